// The commands' neighbour lookups through the floor index: the scope opens a run only where
// none is on, and what it indexed is gone with it, so a column moved since is found where it
// now stands.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/columncalc/column_bars.h"
#include "plugins/pellimor/commands/neighbour_lookup_scope.h"
#include "plugins/pellimor/common/calculation_run.h"
#include "plugins/pellimor/common/tests/project_doubles.h"

namespace pellimor {
namespace {

// Checks how long a neighbour index lives, using one column on each of two floors and counting the
// columns found below the upper one. Whether a calculation run is on is state outside the fixture,
// so it is cleared after each test. The lower column starts far off to the side, and a test moves
// it under the upper one between two scopes.
class NeighbourLookup : public ::testing::Test {
protected:
    NeighbourLookup() : project(L"/tmp") {
        upper.bottomElevation = 3000;
        auto& database = project.document.database;
        database.Store(kLower, &lower);
        database.Store(kUpper, &upper);
        database.buildings[0]->floors = {kLower, kUpper};
        database.currentFloor = kUpper;
        const sys::PolyVertex v[] = {{0, 0}, {600, 0}, {600, 600}, {0, 600}};
        for (CZhuGouJian* c : {&below, &column}) {
            c->columnType = 3;
            c->sectionOutlines = {BianKuang_Base(v, 4)};
        }
        below.SetBlockHandle(kLower);
        column.SetBlockHandle(kUpper);
        below.placement = sys::Matrix44::Translation(50000, 0, 0);
        database.Store(kBelow, &below);
        database.Store(kColumn, &column);
        lower.entities.push_back(kBelow);
        upper.entities.push_back(kColumn);
    }
    // Clears the run even when a test fails midway, so the next test starts with none on.
    void TearDown() override { ClearCalculationRun(); }
    std::size_t FoundBelow() {
        std::vector<const CZhuGouJian*> list;
        CollectColumnsBelow(column, list, true);
        return list.size();
    }
    static constexpr std::uint64_t kLower = 0x201, kUpper = 0x202, kBelow = 0x401, kColumn = 0x402;
    testing::OpenProject project;
    testing::ProjectFloor lower, upper;
    CZhuGouJian below, column;
};

TEST_F(NeighbourLookup, TheIndexLivesWithTheScopeSoAColumnMovedUnderIsFoundNextTime) {
    {
        const NeighbourLookupScope scope;
        EXPECT_TRUE(CalculationRunOn());
        EXPECT_EQ(FoundBelow(), 0u) << "50 m away";
    }
    EXPECT_FALSE(CalculationRunOn());
    // The identity placement puts the lower column at the origin, right under the upper one. It is
    // moved while no scope is open, so the next scope has to index it anew.
    below.placement = sys::Matrix44();
    {
        const NeighbourLookupScope scope;
        EXPECT_EQ(FoundBelow(), 1u) << "the index of the first scope is not kept";
    }
}

TEST_F(NeighbourLookup, InsideACalculationRunItLeavesTheRunAsItIs) {
    // The stamp 7 marks this outer run: reading 7 inside the scope and again after it shows that
    // the scope neither replaced the run nor ended it.
    const CalculationRunScope run(7);
    {
        const NeighbourLookupScope scope;
        int stamp = 0;
        EXPECT_TRUE(CalculationRunOn(&stamp));
        EXPECT_EQ(stamp, 7);
    }
    int stamp = 0;
    EXPECT_TRUE(CalculationRunOn(&stamp)) << "the run goes on after the scope";
    EXPECT_EQ(stamp, 7);
}

} // namespace
} // namespace pellimor
