// Bottom rows at a middle support of a sloped top of three profile points: each row's end at
// the support comes to the profile's height there less the depth the bar keeps below it.
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/beamcalc/bar_run.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/top_profile_height.h"

namespace korvath {
namespace {

// Span 1 rises from 3000 at x 0 to 3600 at x 3000 and falls back to 3300 at the support at
// 6000; span 2 runs level at 3300 from there. A bottom bar of span 1 lies 560 below the top
// at x 4500 (top 3600 - 300 / 2 = 3450, bar at 2890) and ends at 6200 at 2890 as laid: fitted,
// it ends 560 below the support's 3300, at 2740. The bar of span 2 starting at 5800, 560
// below the level top, stays at 2740.
TEST(FitRowToProfile, TheBottomRowsOfASlopedSpanMeetAtTheSupportAtTheirDepth) {
    const std::vector<sys::Point3d> rising{{0, 0, 3000}, {3000, 0, 3600}, {6000, 0, 3300}};
    const std::vector<sys::Point3d> level{{6000, 0, 3300}, {12000, 0, 3300}};
    BeamBar a;
    a.vertices = {{3000, 0, 3040}, {4500, 0, 2890}, {6200, 0, 2890}};
    BeamBar b;
    b.vertices = {{5800, 0, 2740}, {12000, 0, 2740}};
    BarRun rowA;
    rowA.bars = {&a};
    BarRun rowB;
    rowB.bars = {&b};
    FitRowToProfile(rowA, rising, true);
    FitRowToProfile(rowB, level, false);
    EXPECT_DOUBLE_EQ(a.vertices.back().z, 2740);
    EXPECT_DOUBLE_EQ(a.vertices[1].z, 2890) << "only the end at the support moves";
    EXPECT_DOUBLE_EQ(b.vertices.front().z, 2740) << "a top of two points is left as it is";
    EXPECT_DOUBLE_EQ(a.vertices.back().z, b.vertices.front().z);
}

TEST(TopProfileHeight, HeightsOnTheNearestSegmentAndLevelBeyondTheEnds) {
    const std::vector<sys::Point3d> top{{0, 0, 3000}, {3000, 0, 3600}, {6000, 0, 3300}};
    EXPECT_DOUBLE_EQ(TopHeightAt(top, 1500, 0), 3300);
    EXPECT_DOUBLE_EQ(TopHeightAt(top, 4500, 0), 3450);
    EXPECT_DOUBLE_EQ(TopHeightAt(top, 7000, 0), 3300);
}

} // namespace
} // namespace korvath
