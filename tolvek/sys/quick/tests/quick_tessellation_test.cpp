// The tessellation both quick renderers share: arc steps, circle points, bulge subdivision.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "tolvek/sys/quick/quick_tessellation.h"

namespace {

using sys::Point2d;
namespace quick = sys::quick;

// Pins the numbers of the tessellation with tables and fixed points: how many steps a sweep gets,
// where the points of a circle lie, and how often a bulge arc is halved. SubdivideBulgeArc answers
// whether there is an arc at all and fills a BulgeArcPoints with the points and their circle, so
// the bulge tests assert its answer before they read a point.
TEST(QuickTessellation, ArcStepCounts) {
    const struct {
        double sweep;
        int steps;
    } cases[] = {{0.1, 1},
                 {0.0, 1},
                 {0.174533, 1},
                 {0.35, 2},
                 {-0.35, 2},
                 {2 * std::numbers::pi, 35},
                 {1e300, quick::kMaxArcSteps},
                 {std::nan(""), 1},
                 {std::numeric_limits<double>::infinity(), quick::kMaxArcSteps}};
    for (const auto& c : cases)
        EXPECT_EQ(quick::ArcStepCount(c.sweep), c.steps) << c.sweep;
}

TEST(QuickTessellation, CirclePoints) {
    EXPECT_EQ(quick::CirclePoint(10, 0), Point2d(10, 0));
    const Point2d quarter = quick::CirclePoint(10, 9);
    // At the quarter turn x changes in proportion to an error in the angle but y only with its
    // square, so x needs the looser tolerance.
    EXPECT_NEAR(quarter.x, 0, 1e-7);
    EXPECT_NEAR(quarter.y, 10, 1e-12);
}

// The threshold is the literal, not tan(pi/128) computed in double, which is larger and
// would stop a half circle one level short.
TEST(QuickTessellation, BulgeThresholdIsTheLiteral) {
    EXPECT_EQ(quick::kBulgeThreshold, 0.02454862210892457);
    EXPECT_GT(std::tan(std::numbers::pi / 128), quick::kBulgeThreshold);
}

TEST(QuickTessellation, BulgeLevels) {
    // Each halving doubles the segments, so n levels give 2^n + 1 points. Bulge 1 is still at
    // tan(pi/128) after five levels, just above the threshold, and takes a sixth: 64 segments, 65
    // points. A bulge equal to the threshold is halved once, giving 3.
    const struct {
        double bulge;
        int count;
    } cases[] = {{1.0, 65}, {0.02, 2}, {0.02454862210892457, 3}, {0.05, 5}, {-1.0, 65}, {20.0, 65}};
    const Point2d a(10, 0), b(-10, 0);
    for (const auto& c : cases) {
        quick::BulgeArcPoints arc;
        ASSERT_TRUE(quick::SubdivideBulgeArc(a, b, c.bulge, arc)) << c.bulge;
        EXPECT_EQ(arc.count, c.count) << c.bulge;
        for (int i = 0; i < arc.count; ++i)
            EXPECT_NEAR(arc.points[i].Subtract(arc.arc.center).Length(), arc.arc.radius, 1e-9)
                << c.bulge << " " << i;
    }
}

TEST(QuickTessellation, BulgeArcsRunCounterClockwise) {
    const Point2d a(10, 0), b(-10, 0);
    quick::BulgeArcPoints up, down;
    ASSERT_TRUE(quick::SubdivideBulgeArc(a, b, 1.0, up));
    EXPECT_EQ(up.points[0], a);
    EXPECT_EQ(up.points[64], b);
    EXPECT_NEAR(up.points[32].x, 0, 1e-12);
    EXPECT_NEAR(up.points[32].y, 10, 1e-12);
    // A negative bulge swaps the ends: the arc from b to a, below.
    ASSERT_TRUE(quick::SubdivideBulgeArc(a, b, -1.0, down));
    EXPECT_EQ(down.points[0], b);
    EXPECT_EQ(down.points[64], a);
    EXPECT_NEAR(down.points[32].y, -10, 1e-12);
    // Below the threshold: the chord alone.
    quick::BulgeArcPoints flat;
    ASSERT_TRUE(quick::SubdivideBulgeArc(a, b, 0.01, flat));
    ASSERT_EQ(flat.count, 2);
    EXPECT_EQ(flat.points[1], b);
}

TEST(QuickTessellation, StraightSegmentsHaveNoArc) {
    quick::BulgeArcPoints arc;
    EXPECT_FALSE(quick::SubdivideBulgeArc(Point2d(1, 1), Point2d(1, 1), 1.0, arc));
    EXPECT_FALSE(quick::SubdivideBulgeArc(Point2d(0, 0), Point2d(1, 1), 0.0, arc));
    // Both refusals, coincident ends and a zero bulge, leave the count at 0, so a loop over the
    // points has nothing to visit.
    EXPECT_EQ(arc.count, 0);
}

} // namespace
