// Within a calculation run a floor's columns and the other modules' members are found by
// their plan cells: in the floor's list order, leaned tops included, nothing outside a run,
// and a new run sees columns where they are now.
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/run_column_index.h"
#include "plugins/pellimor/column/support_lookup.h"
#include "plugins/pellimor/columncalc/tests/stub_member.h"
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

namespace pellimor {
namespace {

// The other modules' members near a box within a run: by their plan box, outlines or beam
// spans, in list order, those without any box always, the column module's own never.
TEST_F(RunColumnIndex, OtherMembersComeByTheirBoxesOutlinesOrSpans) {
    std::vector<std::unique_ptr<testing::StubMember>> members;
    auto add = [&](const char* name) -> testing::StubMember& {
        members.push_back(std::make_unique<testing::StubMember>(name));
        const std::uint64_t handle = 0x2000 + members.size();
        project.document.database.Store(handle, members.back().get());
        floor.entities.push_back(handle);
        return *members.back();
    };
    sys::Bound2d near;
    near.min = {100, 100};
    near.max = {300, 300};
    add("ZrdRoof").outlines = {testing::Square(0, 0, 1000)};                              // 0x2001
    add("ZrdFoot").outlines = {testing::Square(50000, 0, 1000)};                          // 0x2002, far
    add("ZrdBasicModelClass").box = near;                                                 // 0x2003
    add("ZrdFoucs").spans = {{near, 600, 3000}};                                          // 0x2004
    add("ZrdSlab");                                                                       // 0x2005, no box
    sys::Bound2d huge;
    huge.min = {-1e9, -1e9};
    huge.max = {1e9, 1e9};
    add("ZrdRaft").box = huge;                                                            // 0x2006, too large
    std::vector<std::uint64_t> found;
    EXPECT_FALSE(RunOtherMembersNear(kFloor, near, found)) << "outside a run";
    const CalculationRunScope run(9);
    ASSERT_TRUE(RunOtherMembersNear(kFloor, near, found));
    EXPECT_EQ(found, (std::vector<std::uint64_t>{0x2001, 0x2003, 0x2004, 0x2005, 0x2006}));
    found.clear();
    RunOtherMembersNear(kFloor, sys::Bound2d(sys::Point2d(50500, 500)), found);
    EXPECT_EQ(found, (std::vector<std::uint64_t>{0x2002, 0x2005, 0x2006}));
    found.clear();
    RunOtherMembersNear(kFloor, huge, found);
    EXPECT_EQ(found.size(), 6u) << "a query over the whole site looks at every member";
}

} // namespace
} // namespace pellimor
