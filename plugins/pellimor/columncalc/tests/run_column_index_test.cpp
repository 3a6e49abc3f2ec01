// Within a calculation run a floor's columns are found by their plan cells: the same columns
// in the same order as a walk of the floor, leaned tops included, nothing outside a run, and
// a new run sees columns where they are now.
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/columncalc/run_column_index.h"
#include "plugins/pellimor/columncalc/support_lookup.h"
#include "plugins/pellimor/common/calculation_run.h"
#include "plugins/pellimor/common/tests/project_doubles.h"

namespace pellimor {
namespace {

class RunColumnIndex : public ::testing::Test {
protected:
    RunColumnIndex() : project(L"/tmp") {
        project.document.database.Store(kFloor, &floor);
        project.document.database.buildings[0]->floors = {kFloor};
        // A row of 400x400 columns 3 m apart; the third leans 2 m towards +x.
        for (int i = 0; i < 6; ++i) {
            auto c = std::make_unique<CZhuGouJian>();
            const sys::PolyVertex v[] = {{0, 0}, {400, 0}, {400, 400}, {0, 400}};
            c->sectionOutlines = {BianKuang_Base(v, 4)};
            c->placement = sys::Matrix44::Translation(3000.0 * i, 0, 0);
            c->SetBlockHandle(kFloor);
            const std::uint64_t handle = 0x1000 + static_cast<std::uint64_t>(i);
            project.document.database.Store(handle, c.get());
            floor.entities.push_back(handle);
            columns.push_back(std::move(c));
        }
        columns[2]->tiltDirection = {1, 0};
        columns[2]->tiltOffset = 2000;
        ClearSupportCaches();
    }
    ~RunColumnIndex() override { ClearSupportCaches(); }
    std::vector<std::uint64_t> Near(double x0, double x1) {
        sys::Bound2d box;
        box.min = {x0, 100};
        box.max = {x1, 300};
        std::vector<std::uint64_t> found;
        EXPECT_TRUE(RunColumnsNear(kFloor, box, found));
        return found;
    }
    static constexpr std::uint64_t kFloor = 0x201;
    testing::OpenProject project;
    testing::ProjectFloor floor;
    std::vector<std::unique_ptr<CZhuGouJian>> columns;
};

TEST_F(RunColumnIndex, FindsTheColumnsNearABoxInListOrderOnlyWithinARun) {
    sys::Bound2d box;
    std::vector<std::uint64_t> found;
    EXPECT_FALSE(RunColumnsNear(kFloor, box, found)) << "outside a run";
    const CalculationRunScope run(7);
    EXPECT_EQ(Near(3100, 3300), (std::vector<std::uint64_t>{0x1001}));
    EXPECT_EQ(Near(8200, 8300), (std::vector<std::uint64_t>{0x1002})) << "the leaned top of the third";
    EXPECT_EQ(Near(100, 15300), (std::vector<std::uint64_t>{0x1000, 0x1001, 0x1002, 0x1003, 0x1004, 0x1005}));
    EXPECT_EQ(Near(415, 430), (std::vector<std::uint64_t>{0x1000})) << "within the margin";
    EXPECT_TRUE(Near(1000, 2000).empty());
}

TEST_F(RunColumnIndex, ANewRunSeesTheColumnsWhereTheyAreNow) {
    {
        const CalculationRunScope run(7);
        EXPECT_TRUE(Near(1000, 2000).empty());
    }
    columns[0]->placement = sys::Matrix44::Translation(1200, 0, 0);
    {
        const CalculationRunScope again(7);
        EXPECT_TRUE(Near(1000, 1100).empty()) << "the same run keeps what it found";
    }
    const CalculationRunScope next(8);
    EXPECT_EQ(Near(1000, 1300), (std::vector<std::uint64_t>{0x1000}));
}

} // namespace
} // namespace pellimor
