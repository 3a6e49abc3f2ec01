// The ranges a slab's bars take: a rectangle by itself, a scanned outline, and bars through
// several slabs that form a rectangle of at most 12 m.
#include <vector>

#include <gtest/gtest.h>

#include "plugins/gravik/placement/slab_bar_ranges.h"

namespace gravik {
namespace {

std::vector<sys::Point2d> Box(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

TEST(SlabBarRanges, ARectangleTakesOneRangePerDirectionWithoutAScan) {
    const auto a = AnalyseSlabOutline(Box(0, 0, 3000, 4000), false, {1500, 100});
    EXPECT_TRUE(a.rectangle);
    EXPECT_TRUE(a.edges.empty());
    const auto plan = PlanSlabBars(a, 200, 100, 200, 100, {});
    EXPECT_EQ(plan.kindOffset, 0);
    ASSERT_EQ(plan.rangesA.size(), 1u);
    ASSERT_EQ(plan.rangesB.size(), 1u);
    // A runs along P1→P2 over P2→P3, B along P2→P3 over P1→P2: the whole rectangle each.
    EXPECT_EQ(plan.rangesA[0].p2, sys::Point2d(3000, 0));
    EXPECT_EQ(plan.rangesA[0].p4, sys::Point2d(3000, 4000));
    EXPECT_EQ(plan.rangesB[0].p2, sys::Point2d(3000, 4000));
    EXPECT_EQ(plan.rangesB[0].p4, sys::Point2d(3000, 0));
}

TEST(SlabBarRanges, AnOpeningMakesItAScannedOutline) {
    const auto a = AnalyseSlabOutline(Box(0, 0, 3000, 4000), true, {1500, 100});
    EXPECT_FALSE(a.rectangle);
    EXPECT_EQ(a.edges.size(), 4u);
    // The bottom edge is nearest: A scans up from it, B across.
    EXPECT_NEAR(a.dA.y, 1.0, 1e-9);
    const OpeningRing hole{{1300, 1800}, {1700, 1800}, {1700, 2200}, {1300, 2200}};
    const auto plan = PlanSlabBars(a, 200, 100, 200, 100, {hole});
    EXPECT_EQ(plan.kindOffset, 10);
    EXPECT_GT(plan.rangesA.size(), 1u) << "the bars stop at the opening";
    EXPECT_GT(plan.rangesB.size(), 1u);
}

TEST(SlabBarRanges, ASpacingOf0GivesThatDirectionNoRanges) {
    const auto a = AnalyseSlabOutline(Box(0, 0, 3000, 4000), true, {1500, 100});
    const auto plan = PlanSlabBars(a, 0, 100, 200, 100, {});
    EXPECT_TRUE(plan.rangesA.empty());
    EXPECT_FALSE(plan.rangesB.empty());
}

TEST(ThroughBars, TwoSlabsWithinTwelveMetresTakeBarsThroughTheGap) {
    std::vector<sys::Segment2d> edges;
    sys::Point2d rect[4];
    ASSERT_TRUE(CheckThroughBarGroup({{Box(0, 0, 5800, 4000)}, {Box(6000, 0, 11800, 4000)}}, false, edges, rect));
    const auto plan = PlanThroughBars(edges);
    // Along x: one group from 0 to 11800 over the full 4000.
    ASSERT_EQ(plan.second.size(), 1u);
    EXPECT_NEAR(plan.second[0].p1.x, 0.0, 1e-9);
    EXPECT_NEAR(plan.second[0].p2.x, 11800.0, 1e-9);
    // Along y: one group per slab, none over the 200 gap.
    ASSERT_EQ(plan.first.size(), 2u);
    EXPECT_NEAR(plan.first[0].p4.x, 5800.0, 1e-9);
    EXPECT_NEAR(plan.first[1].p3.x, 6000.0, 1e-9);
}

TEST(ThroughBars, BeyondTwelveMetresOrOneSlabOrAnOpeningThereAreNone) {
    std::vector<sys::Segment2d> edges;
    sys::Point2d rect[4];
    EXPECT_FALSE(CheckThroughBarGroup({{Box(0, 0, 6000, 4000)}, {Box(6200, 0, 12200, 4000)}}, false, edges, rect));
    EXPECT_TRUE(CheckThroughBarGroup({{Box(0, 0, 6000, 4000)}, {Box(6200, 0, 12200, 4000)}}, true, edges, rect))
        << "top bars have no limit";
    EXPECT_FALSE(CheckThroughBarGroup({{Box(0, 0, 5800, 4000)}}, false, edges, rect));
    EXPECT_FALSE(
        CheckThroughBarGroup({{Box(0, 0, 5800, 4000), true}, {Box(6000, 0, 11800, 4000)}}, false, edges, rect));
}

} // namespace
} // namespace gravik
