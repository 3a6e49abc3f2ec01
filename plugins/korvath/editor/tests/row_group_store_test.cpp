// The bars of a written-back row: their order and the grouped bar entities they share.
#include <climits>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/bars/zrd_group_rebar.h"
#include "plugins/korvath/editor/quick_kua_shape.h"
#include "plugins/korvath/editor/quick_rebar_row_shape.h"
#include "plugins/korvath/editor/row_group_store.h"
#include "plugins/korvath/editor/tests/two_span_beam.h"
#include "tolvek/sys/partition/partition_obj.h"

namespace korvath {
namespace {

using testing::Row;

// A bar of `bars` lines from x0 to x1 (direction from x0 to x1), its drawn length x1 - x0.
std::unique_ptr<QuickRebarRowShape> Bar(int position, double x0, double x1, int diameter = 25, int category = 1) {
    auto bar = std::make_unique<QuickRebarRowShape>(Row(1, position, 1, x0, x1, 0, diameter), category);
    bar->barLength = static_cast<int>(std::abs(x1 - x0));
    return bar;
}

TEST(RowGroupStore, LikeBarsShareAnEntityUnlikeOnesStartTheirOwn) {
    struct Case {
        const char* what;
        int position;
        double x0, x1;
        int diameter;
        int category;
        std::size_t entities; // after a first bar of code 1 from 0 to 6000, C25, top
    } cases[] = {
        {"the same bar", 1, 0, 6000, 25, 1, 1},
        {"5 longer: within the tolerance", 1, 0, 6005, 25, 1, 1},
        {"6 longer", 1, 0, 6006, 25, 1, 2},
        {"another spec", 1, 0, 6000, 22, 1, 2},
        {"running the other way", 1, 6000, 0, 25, 1, 2},
        {"a side bar running the other way", 1, 6000, 0, 25, 3, 1},
        {"code 5 is never grouped", 5, 0, 6000, 25, 1, 2},
    };
    for (const Case& c : cases) {
        std::vector<RowGroup> groups;
        auto first = Bar(1, 0, 6000, 25, c.category);
        auto second = Bar(c.position, c.x0, c.x1, c.diameter, c.category);
        StoreRowIntoGroups(*first, 7, c.category, nullptr, groups);
        StoreRowIntoGroups(*second, 7, c.category, nullptr, groups);
        EXPECT_EQ(groups.size(), c.entities) << c.what;
        std::size_t records = 0;
        for (const auto& group : groups) {
            records += group.entity->records.size();
            EXPECT_EQ(group.entity->kind & 15, c.category) << c.what;
        }
        EXPECT_EQ(records, 2u) << c.what;
    }
}

TEST(RowGroupStore, ABarFromTheFirstSupportToTheLastSortsFirstThenBySpan) {
    QuickKuaShape span0(0), span1(1), span2(2);
    const std::vector<QuickKuaShape*> spans{&span0, &span1, &span2};
    struct Case {
        const QuickKuaShape* start;
        const QuickKuaShape* end;
        int startPlace, endPlace;
        int key;
    } cases[] = {
        {&span0, &span2, 2, 4, INT_MIN},     // near the first support to near the last
        {&span0, &span2, 5, 5, 0},           // in the end supports: by its start span
        {&span1, &span2, 2, 4, 1000},        // not from the first span
        {&span0, &span1, 2, 4, 0},           // not to the last span
        {nullptr, &span2, 0, 3, 2000},       // no start span: by its end span
        {nullptr, nullptr, 0, 0, INT_MAX},   // on no span
    };
    for (const Case& c : cases) {
        auto bar = Bar(1, 0, 6000);
        bar->startSpan = c.start;
        bar->endSpan = c.end;
        bar->startPlace = c.startPlace;
        bar->endPlace = c.endPlace;
        EXPECT_EQ(RowSortKey(*bar, spans), c.key);
    }
}

// Two floor partitions split at x = 6000: partition 1 left of it, partition 2 right.
class SplitAt6000 final : public sys::PartitionObj {
public:
    std::int32_t Selected() const override { return 0; }
    std::int32_t IndexOfEdge(const sys::PolyVertex* vertex, const sys::Point2d* next) const override {
        const sys::Point2d mid((vertex->point.x + next->x) / 2, (vertex->point.y + next->y) / 2);
        return IndexOfPoint(&mid);
    }
    std::int32_t IndexOfPoint(const sys::Point2d* point) const override { return point->x < 6000 ? 1 : 2; }
};

// Like bars share an entity only where they run through the same partitions; without
// partitions the partition makes no difference.
TEST(RowGroupStore, LikeBarsInOtherPartitionsStartTheirOwnEntity) {
    const SplitAt6000 partitions;
    struct Case {
        const char* what;
        double x0;
        const sys::PartitionObj* partitions;
        std::size_t entities; // after a first bar from 0 to 3000, in partition 1
    } cases[] = {
        {"the same partition", 1000, &partitions, 1},
        {"the other partition", 7000, &partitions, 2},
        {"no partitions", 7000, nullptr, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<RowGroup> groups;
        auto first = Bar(1, 0, 3000);
        auto second = Bar(1, c.x0, c.x0 + 3000);
        StoreRowIntoGroups(*first, 7, 1, c.partitions, groups);
        StoreRowIntoGroups(*second, 7, 1, c.partitions, groups);
        EXPECT_EQ(groups.size(), c.entities);
    }
    // Lines over [0, 3000], [6000, 9000] and [1000, 2000]: partitions 1 and 2, each once.
    RebarShapeEdit item = Row(1, 1, 1, 0, 3000, 0);
    item.AddLineFromPoints({{6000, 0, 0}, {9000, 0, 0}}, nullptr);
    item.AddLineFromPoints({{1000, 0, 0}, {2000, 0, 0}}, nullptr);
    EXPECT_EQ(BarMembers(item, &partitions), (std::vector<std::int32_t>{1, 2}));
    EXPECT_TRUE(BarMembers(item, nullptr).empty());
}

// An entity the editor starts for a bar it placed (any code but 0) is shown as edited, as a
// calculated one of code 0 is not.
TEST(RowGroupStore, AnEntityOfAPlacedBarIsShownAsEdited) {
    for (const int position : {0, 1, 4}) {
        SCOPED_TRACE(position);
        std::vector<RowGroup> groups;
        StoreRowIntoGroups(*Bar(position, 0, 6000), 7, 1, nullptr, groups);
        ASSERT_EQ(groups.size(), 1u);
        const ZrdGroupRebar shown(7, 1, position != 0);
        EXPECT_EQ(groups.front().entity->GetColor().Value(), shown.GetColor().Value());
    }
    EXPECT_NE(ZrdGroupRebar(7, 1, true).GetColor().Value(), ZrdGroupRebar(7, 1, false).GetColor().Value());
}

} // namespace
} // namespace korvath
