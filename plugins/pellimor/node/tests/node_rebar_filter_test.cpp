// A node's bars through a bar list's filter: taken only when some path piece classifies to the
// wanted code and none below it; without a filter every bar that still exists.
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/node/czao_xing_gou_jian.h"
#include "plugins/pellimor/node/czao_xing_gu_jin.h"
#include "plugins/pellimor/node/czao_xing_sp_jin.h"
#include "plugins/pellimor/node/node_rebar_filter.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"

namespace pellimor {
namespace {

class IdList final : public sys::HandledTableOnlyAdd {
public:
    void AddRebar(sys::ZrRebarBase*) override {}
    void AddRebarId(std::uint64_t id) override { ids.push_back(id); }
    std::vector<std::uint64_t> ids;
};

// Code 1 for a piece along x, 2 for one along y.
class ByDirection final : public NodeRebarFilter {
public:
    explicit ByDirection(int wanted) : wanted_(wanted) {}
    int WantedCode() const override { return wanted_; }
    int SegmentCode(const sys::Point2d& a, const sys::Point2d& b) const override {
        return std::fabs(b.x - a.x) >= std::fabs(b.y - a.y) ? 1 : 2;
    }

private:
    int wanted_;
};

class NodeRebarFiltering : public ::testing::Test {
protected:
    NodeRebarFiltering() : project(L"/tmp") {
        node.fields.path = {sys::PolyVertex(0, 0), sys::PolyVertex(1000, 0), sys::PolyVertex(1000, 1000)};
        project.document.database.Store(kBar, &bar);
        project.document.database.Store(kStirrup, &stirrup);
        node.fields.barIds = {kBar, kGone};
        node.fields.stirrupIds = {kStirrup};
    }
    static constexpr std::uint64_t kBar = 0x701, kStirrup = 0x702, kGone = 0x7FF;
    testing::OpenProject project;
    CZaoXingGouJian node;
    CZaoXing_SpJin bar;
    CZaoXing_GuJin stirrup;
};

TEST_F(NodeRebarFiltering, APieceOfTheWantedCodeAndNoneBelowItTakesTheBars) {
    const std::vector<std::uint64_t> all = {kBar, kStirrup};
    const struct {
        int wanted;
        std::vector<std::uint64_t> ids;
    } cases[] = {
        {1, all}, // pieces 1 and 2: one wanted, none below
        {2, {}},  // the piece along x is below the wanted code
        {0, {}},  // no piece of the wanted code
        {3, {}},
    };
    for (const auto& c : cases) {
        IdList list;
        const ByDirection filter(c.wanted);
        EXPECT_EQ(node.CollectRebar(&list, &filter), static_cast<int>(c.ids.size())) << c.wanted;
        EXPECT_EQ(list.ids, c.ids) << c.wanted;
    }
    // A node along y alone is wanted by code 2.
    node.fields.path = {sys::PolyVertex(0, 0), sys::PolyVertex(0, 1000)};
    IdList list;
    const ByDirection wantsY(2);
    EXPECT_EQ(node.CollectRebar(&list, &wantsY), 2);
}

// A list made by partition hands the library's partition, which filters as the node's filter
// does; partition 0 is the whole floor.
TEST_F(NodeRebarFiltering, AListsPartitionFiltersTheBarsAsTheFilterDoes) {
    struct ByDirectionPartition final : sys::PartitionObj {
        std::int32_t selected = 0;
        std::int32_t Selected() const override { return selected; }
        std::int32_t IndexOfEdge(const sys::PolyVertex* vertex, const sys::Point2d* next) const override {
            return std::fabs(next->x - vertex->point.x) >= std::fabs(next->y - vertex->point.y) ? 1 : 2;
        }
        std::int32_t IndexOfPoint(const sys::Point2d*) const override { return 0; }
    } partition;
    for (const auto& [selected, count] : {std::pair{1, 2}, std::pair{2, 0}, std::pair{0, 2}}) {
        partition.selected = selected;
        IdList list;
        sys::ZrRebarOwner& member = node;
        EXPECT_EQ(member.CollectRebar(&list, 0, &partition), count) << selected;
    }
}

TEST_F(NodeRebarFiltering, WithoutAFilterEveryBarThatStillExistsBarsFirst) {
    IdList list;
    EXPECT_EQ(node.CollectRebar(&list, 0, nullptr), 2);
    EXPECT_EQ(list.ids, (std::vector<std::uint64_t>{kBar, kStirrup})) << "the erased-from-the-database id skipped";
    IdList filtered;
    const ByDirection none(1);
    node.fields.path = {sys::PolyVertex(0, 0)};
    EXPECT_EQ(node.CollectRebar(&filtered, &none), 0) << "no piece at all";
}

} // namespace
} // namespace pellimor
