// The column's side of the calculation batch: a locked column is never touched, a column of no
// height loses its bars and gets none, and the rebar list takes the column's bars in its fixed
// order (stirrup sets of the body, then dowels, then the foundation zone's sets), restricted
// to one partition when asked.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/cgu_jin_gang_jin.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/columncalc/register_column_calculation.h"
#include "plugins/pellimor/common/tests/in_place_transaction.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"

namespace pellimor {
namespace {

// The columns' ComputeRebar reaches the calculation handed over as the module does.
[[maybe_unused]] const bool columnRebarBatchTestCalculationRegistered = (RegisterColumnCalculation(), true);

constexpr std::uint64_t kColumnRebarBatchFloor = 0x300;

class IdList final : public sys::HandledTableOnlyAdd {
public:
    void AddRebar(sys::ZrRebarBase*) override {}
    void AddRebarId(std::uint64_t id) override { ids.push_back(id); }
    std::vector<std::uint64_t> ids;
};

// Partition 1 is the half plane x < 5000; everything else lies in none (0).
class LeftHalf final : public sys::PartitionObj {
public:
    explicit LeftHalf(std::int32_t selected) : selected_(selected) {}
    std::int32_t Selected() const override { return selected_; }
    std::int32_t IndexOfEdge(const sys::PolyVertex*, const sys::Point2d*) const override { return 0; }
    std::int32_t IndexOfPoint(const sys::Point2d* p) const override { return p->x < 5000 ? 1 : 0; }

private:
    std::int32_t selected_;
};

class ColumnRebarBatch : public ::testing::Test {
protected:
    ColumnRebarBatch() : project(L"/tmp") {
        InitProjectColumnDefaults(CurrentColumnSettings());
        project.document.database.Store(kColumnRebarBatchFloor, &floor);
        project.document.database.buildings[0]->floors = {kColumnRebarBatchFloor};
        column.SetBlockHandle(kColumnRebarBatchFloor);
        const sys::PolyVertex outline[] = {{0, 0}, {600, 0}, {600, 600}, {0, 600}};
        column.sectionOutlines.emplace_back(outline, 4);
    }
    std::uint64_t Bar(bool dowel, std::uint8_t joint, double x = 100) {
        bars.push_back(std::make_unique<CZhuJin_GangJin>());
        bars.back()->barSet.isDowel = dowel;
        bars.back()->barSet.jointType = joint;
        bars.back()->runs.push_back(ZhuJinRun{});
        bars.back()->runs.back().position = {x, 100};
        const std::uint64_t id = 0x500 + bars.size();
        project.document.database.Store(id, bars.back().get());
        column.barRebarIds.push_back(id);
        return id;
    }
    std::uint64_t Set(bool foundation, bool tie, bool core, const wchar_t* name = nullptr) {
        sets.push_back(std::make_unique<CGuJin_GangJin>());
        CGuJin_GangJin& s = *sets.back();
        s.baseZone = foundation ? 1 : 0;
        s.shapeKind = tie ? kStraightTie : kClosedHoop;
        s.text = name != nullptr ? name : core ? L"核心箍@100" : L"C8@100/200";
        s.paths = {{sys::PolyVertex(40, 40), sys::PolyVertex(560, 40)}};
        const std::uint64_t id = 0x700 + sets.size();
        project.document.database.Store(id, sets.back().get());
        column.stirrupRebarIds.push_back(id);
        return id;
    }
    testing::OpenProject project;
    testing::ProjectFloor floor;
    CZhuGouJian column;
    std::vector<std::unique_ptr<CZhuJin_GangJin>> bars;
    std::vector<std::unique_ptr<CGuJin_GangJin>> sets;
};

TEST_F(ColumnRebarBatch, ALockedColumnKeepsItsBarsItsIdsAndItsColour) {
    const std::uint64_t bar = Bar(false, 1);
    const std::uint64_t set = Set(false, false, false);
    column.SetColor(sys::Color::FromRgb(1, 2, 3));
    column.SetLocked(true);
    testing::InPlaceTransaction tx(project.document.database);
    column.ComputeRebar(&tx, nullptr, nullptr, 0);
    EXPECT_EQ(column.barRebarIds, std::vector<std::uint64_t>{bar});
    EXPECT_EQ(column.stirrupRebarIds, std::vector<std::uint64_t>{set});
    EXPECT_FALSE(bars[0]->IsErased());
    EXPECT_FALSE(sets[0]->IsErased());
    EXPECT_EQ(column.GetColor().Value(), sys::Color::FromRgb(1, 2, 3).Value());
    EXPECT_TRUE(tx.added.empty());
}

// Storey 3000 with the top offset -3000: the column has no height on its floor.
TEST_F(ColumnRebarBatch, AColumnOfNoHeightLosesItsOldBarsAndGetsNone) {
    Bar(false, 1);
    Set(false, false, false);
    column.section.topOffset = -3000;
    column.SetColor(sys::Color::FromRgb(1, 2, 3));
    testing::InPlaceTransaction tx(project.document.database);
    column.ComputeRebar(&tx, nullptr, nullptr, 0);
    EXPECT_TRUE(bars[0]->IsErased());
    EXPECT_TRUE(sets[0]->IsErased());
    EXPECT_TRUE(column.barRebarIds.empty());
    EXPECT_TRUE(column.stirrupRebarIds.empty());
    EXPECT_TRUE(tx.added.empty());
    const std::uint32_t white = CurrentColumnSettings().defaultColour;
    EXPECT_EQ(column.GetColor().Value(), sys::Color::FromRgb(white & 0xFF, (white >> 8) & 0xFF, (white >> 16) & 0xFF).Value())
        << "the uncomputed colour";
}

// A 600 x 600 outline whose bar line was never built: computing builds it 40 inside, from
// (40, 40) to (560, 560).
TEST_F(ColumnRebarBatch, ComputingBuildsTheBarLineFortyInsideTheOutline) {
    ASSERT_TRUE(column.sectionOutlines.front().Edges().empty());
    testing::InPlaceTransaction tx(project.document.database);
    column.ComputeRebar(&tx, nullptr, nullptr, 0);
    const auto& edges = column.sectionOutlines.front().Edges();
    ASSERT_EQ(edges.size(), 4u);
    double minX = 1e9, maxX = -1e9, minY = 1e9, maxY = -1e9;
    for (const auto& e : edges)
        for (const sys::Point2d& p : {e->Start(), e->End()}) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y);
            maxY = std::max(maxY, p.y);
        }
    EXPECT_NEAR(minX, 40, 1e-6);
    EXPECT_NEAR(minY, 40, 1e-6);
    EXPECT_NEAR(maxX, 560, 1e-6);
    EXPECT_NEAR(maxY, 560, 1e-6);
}

TEST_F(ColumnRebarBatch, ClearingWithoutATransactionForgetsTheIdsAndLeavesTheEntities) {
    Bar(false, 1);
    Set(false, false, false);
    std::vector<std::uint64_t> handed;
    column.ClearRebar(&handed);
    EXPECT_EQ(handed.size(), 2u);
    EXPECT_TRUE(column.barRebarIds.empty());
    EXPECT_TRUE(column.stirrupRebarIds.empty());
    EXPECT_FALSE(bars[0]->IsErased());
    EXPECT_FALSE(sets[0]->IsErased());
}

// The ids made in a scrambled order come out in the list's ten passes: continuation bars with
// a joint, the body's hoops, ties, core hoops, core ties, the dowels, then the same four of
// the foundation zone; a continuation bar without a joint of its own is never listed.
TEST_F(ColumnRebarBatch, TheRebarListTakesTheColumnsBarsInItsFixedOrder) {
    const std::uint64_t footCoreTie = Set(true, true, true);
    const std::uint64_t bodyCoreHoop = Set(false, false, true);
    const std::uint64_t footHoop = Set(true, false, false);
    const std::uint64_t bodyTie = Set(false, true, false);
    const std::uint64_t footCoreHoop = Set(true, false, true);
    const std::uint64_t bodyHoop = Set(false, false, false);
    const std::uint64_t footTie = Set(true, true, false);
    const std::uint64_t bodyCoreTie = Set(false, true, true);
    const std::uint64_t dowel = Bar(true, 1);
    Bar(false, 0);
    const std::uint64_t continuing = Bar(false, 2);
    IdList list;
    column.CollectRebarIn(&list, nullptr);
    const std::vector<std::uint64_t> order = {continuing, bodyHoop, bodyTie, bodyCoreHoop, bodyCoreTie, dowel,
                                              footHoop,   footTie,  footCoreHoop, footCoreTie};
    EXPECT_EQ(list.ids, order);
}

// Only a core stirrup (核心箍 in the name) waits for the core passes; a set that merely names
// the core zone is listed with the other sets of its zone.
TEST_F(ColumnRebarBatch, OnlyACoreStirrupNameIsListedInTheCorePasses) {
    struct Case {
        const wchar_t* name;
        bool listedAsCore;
    };
    const Case cases[] = {
        {L"核心箍@100", true},
        {L"2；核心箍@100", true},
        {L"核心区C10@100", false},
        {L"C8@100/200", false},
    };
    for (const Case& c : cases) {
        sets.clear();
        column.stirrupRebarIds.clear();
        const std::uint64_t core = Set(false, false, true);
        const std::uint64_t named = Set(false, false, false, c.name);
        IdList list;
        column.CollectRebarIn(&list, nullptr);
        const std::vector<std::uint64_t> order =
            c.listedAsCore ? std::vector<std::uint64_t>{core, named} : std::vector<std::uint64_t>{named, core};
        EXPECT_EQ(list.ids, order) << "case " << (&c - cases);
    }
}

// Column placed at x 4800: its bar at section x 100 lies at plan x 4900 (partition 1), the
// one at section x 300 at 5100 (no partition, 0); the stirrup set starts at 4840 (partition 1).
TEST_F(ColumnRebarBatch, APartitionListsOnlyTheBarsWhoseFirstPointLiesInIt) {
    column.placement = sys::Matrix44::Translation(4800, 0, 0);
    const std::uint64_t inside = Bar(false, 1, 100);
    const std::uint64_t outside = Bar(false, 1, 300);
    const std::uint64_t set = Set(false, false, false);
    IdList first;
    const LeftHalf one(1);
    column.CollectRebarIn(&first, &one);
    EXPECT_EQ(first.ids, (std::vector<std::uint64_t>{inside, set}));
    IdList none;
    const LeftHalf zero(0);
    column.CollectRebarIn(&none, &zero);
    EXPECT_EQ(none.ids, std::vector<std::uint64_t>{outside}) << "outside every partition: only number 0";
}

} // namespace
} // namespace pellimor
