// The command "柱查询" over two stacked columns stored in a project database: the bar points
// of the sections and the diameters of the linked bars set the upper column's markers.
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/commands/column_comparison_command.h"
#include "plugins/pellimor/commands/column_comparison_markers.h"
#include "plugins/pellimor/commands/tests/column_selection_editor.h"
#include "plugins/pellimor/common/tests/project_doubles.h"

namespace pellimor {
namespace {

// A square with one corner at the origin, given by its four corners without repeating the first.
BianKuang_Base SquareOutline(double size) {
    const sys::PolyVertex v[] = {{0, 0}, {size, 0}, {size, size}, {0, size}};
    return BianKuang_Base(v, 4);
}

// Two floors of 3000 mm with a 600x600 KZ on each: 12 bar points above, 8 below, and one
// bar above linked to one bar below at the first point.
class StackedColumns : public ::testing::Test {
protected:
    // Stacks the two columns so that the lower one's top meets the upper one's bottom at 3000; the
    // command finds the column below through that contact. The bars share a diameter at first,
    // which leaves the differing point count as the only reason for a marker.
    StackedColumns() : project(L"/tmp") {
        upper.bottomElevation = 3000;
        auto& database = project.document.database;
        database.Store(kLower, &lower);
        database.Store(kUpper, &upper);
        database.buildings[0]->floors = {kLower, kUpper};
        database.currentFloor = kUpper;
        project.document.editor = &editor;
        Place(below, kLower, kBelow, lower, 8);
        Place(column, kUpper, kColumn, upper, 12);
        lowerBar = Bar(below, kLowerBar, 25, 0);
        upperBar = Bar(column, kUpperBar, 25, kLowerBar);
        // A mark the comparison itself does not set. If it is gone afterwards, the command cleared
        // the markers; if it is still there, the command left the column alone.
        column.markerFlags = 0x10;
    }
    // Registers a column on its floor in both directions and in the database. The dots stand 40
    // apart from x = 50, so the twelfth lies at 50 + 11 x 40 = 490, still inside the 600 section.
    void Place(CZhuGouJian& c, std::uint64_t floor, std::uint64_t handle, testing::ProjectFloor& f, int dots) {
        c.columnType = 3;
        c.sectionOutlines = {SquareOutline(600)};
        for (int i = 0; i < dots; ++i)
            c.sectionBarDots.emplace_back(50.f + 40.f * static_cast<float>(i), 50.f, false, sys::GradeDiameter(3, 25));
        c.SetBlockHandle(floor);
        project.document.database.Store(handle, &c);
        f.entities.push_back(handle);
    }
    // Gives the owner exactly one bar, replacing its id list, with one run at the first dot.
    // Passing 0 for linkedBelow leaves the run without a bar below. The caller has to keep the
    // returned bar alive, since the database stores only its address.
    std::unique_ptr<CZhuJin_GangJin> Bar(CZhuGouJian& owner, std::uint64_t handle, int diameter,
                                         std::uint64_t linkedBelow) {
        auto bar = std::make_unique<CZhuJin_GangJin>(owner);
        bar->barSet.isDowel = false;
        bar->barSet.topHook = kTopContinues;
        bar->barSet.gradeDiameter = sys::GradeDiameter(3, diameter);
        ZhuJinRun run;
        run.position = {50, 50};
        run.bottom = 750;
        run.top = 750;
        run.lowerBarId = linkedBelow;
        bar->runs = {run};
        project.document.database.Store(handle, bar.get());
        owner.barRebarIds = {handle};
        return bar;
    }
    // Picks the upper column again on each call and returns its markers as the command left them.
    // Repeated calls in one test work because the command starts by clearing the old markers.
    std::uint16_t Compare() {
        editor.Pick({kColumn});
        CompareColumnsWithBelow();
        return column.markerFlags;
    }
    static constexpr std::uint64_t kLower = 0x201, kUpper = 0x202, kBelow = 0x401, kColumn = 0x402,
                                   kLowerBar = 0x501, kUpperBar = 0x502;
    testing::OpenProject project;
    testing::ColumnSelectionEditor editor;
    testing::ProjectFloor lower, upper;
    CZhuGouJian below, column;
    std::unique_ptr<CZhuJin_GangJin> lowerBar, upperBar;
};

TEST_F(StackedColumns, MoreBarPointsThanBelowSetMarker2) {
    EXPECT_EQ(Compare(), kMarkerMoreBars) << "cleared first: the editor's mark goes";
    EXPECT_EQ(editor.prompts, (std::vector<std::wstring>{L"选择柱,比较下层钢筋与本层钢筋"}));
    EXPECT_EQ(editor.filters[0], "CZhuGouJian");
}

TEST_F(StackedColumns, TheLinkedBarsDiametersSetTheThinnerOrThickerMarker) {
    // The diameters are compared only along the link between the two bars. The count of 12 over 8
    // stays the same throughout, so the marker for more bars appears in each case beside the
    // diameter one.
    const struct {
        int here, below;
        std::uint16_t markers;
    } cases[] = {{20, 25, kMarkerMoreBars | kMarkerThinnerBar},
                 {28, 25, kMarkerMoreBars | kMarkerThickerBar},
                 {25, 25, kMarkerMoreBars}};
    for (const auto& c : cases) {
        upperBar->barSet.gradeDiameter = sys::GradeDiameter(3, c.here);
        lowerBar->barSet.gradeDiameter = sys::GradeDiameter(3, c.below);
        EXPECT_EQ(Compare(), c.markers) << c.here << " over " << c.below;
    }
}

TEST_F(StackedColumns, FewerOrEqualBarPoints) {
    // Only the number of dots changes: 6 against 8 is fewer, and 8 against 8 sets nothing. The
    // linked bars are both 25 and add no marker.
    column.sectionBarDots.resize(6);
    EXPECT_EQ(Compare(), kMarkerFewerBars);
    column.sectionBarDots.resize(8);
    EXPECT_EQ(Compare(), 0);
}

TEST_F(StackedColumns, WithoutAColumnBelowOrLockedTheMarkersStay) {
    // Lowers the lower column's top to 2950, while the upper column starts at 3000.
    below.section.topOffset = -50; // its top no longer meets this column's bottom
    EXPECT_EQ(Compare(), 0x10);
    // Restores the contact so that the lock is the only thing left that can stop the comparison.
    // The old mark survives both times, so the clearing must come after these checks.
    below.section.topOffset = 0;
    column.locked = 1;
    EXPECT_EQ(Compare(), 0x10);
}

TEST_F(StackedColumns, ACancelledPickChangesNothing) {
    editor.Cancel();
    CompareColumnsWithBelow();
    EXPECT_EQ(column.markerFlags, 0x10);
}

} // namespace
} // namespace pellimor
