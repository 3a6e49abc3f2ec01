// Segment2d, Line2d and Plane3d intersections, and lines through two points.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "tolvek/sys/geometry/line2d.h"
#include "tolvek/sys/geometry/line3d.h"
#include "tolvek/sys/geometry/plane3d.h"
#include "tolvek/sys/geometry/segment2d.h"

namespace {

struct SegmentCase {
    const char* name;
    sys::Segment2d a;
    sys::Segment2d b;
    int result;
    sys::Point2d point;
};

// A point a little beyond the end (10, 10) of the diagonal (0, 0)-(10, 10), measured along
// it, with a short segment crossing the diagonal's line there at right angles.
sys::Segment2d CrossingBeyondDiagonalEnd(double beyond) {
    const double s = 10 + beyond / std::sqrt(2.0);
    return {{s - 1, s + 1}, {s + 1, s - 1}};
}

class SegmentIntersect : public testing::TestWithParam<SegmentCase> {};

TEST_P(SegmentIntersect, Cases) {
    const SegmentCase& c = GetParam();
    sys::Point2d p(-99, -99);
    ASSERT_EQ(c.a.Intersect(c.b, p), c.result);
    if (c.result == 1) {
        EXPECT_NEAR(p.x, c.point.x, 1e-8);
        EXPECT_NEAR(p.y, c.point.y, 1e-8);
    } else {
        EXPECT_TRUE(p.IsEqual({-99, -99})) << "nothing written on 0";
    }
}

const sys::Segment2d kBase{{0, 0}, {10, 0}};
const sys::Segment2d kDiagonal{{0, 0}, {10, 10}};

INSTANTIATE_TEST_SUITE_P(
    Cases, SegmentIntersect,
    testing::Values(SegmentCase{"Crossing", kBase, {{5, -5}, {5, 5}}, 1, {5, 0}},
                    SegmentCase{"StartsOnTheLine", kBase, {{5, 0}, {5, 5}}, 1, {5, 0}},
                    SegmentCase{"EndsOnTheLine", kBase, {{5, 5}, {5, 0}}, 1, {5, 0}},
                    SegmentCase{"CollinearOverlap", kBase, {{5, 0}, {15, 0}}, 0, {}},
                    SegmentCase{"ParallelTouchingBoxes", {{0, 0}, {10, 1}}, {{0, 1}, {10, 2}}, 0, {}},
                    SegmentCase{"BothEndsOnOneSide", kBase, {{2, 1}, {8, 3}}, 0, {}},
                    SegmentCase{"LinesCrossBeyondTheEnd", kDiagonal, {{9, 13}, {13, 9}}, 0, {}},
                    SegmentCase{"PointSegmentA", {{5, 0}, {5, 0}}, {{5, -5}, {5, 5}}, 0, {}},
                    SegmentCase{"PointSegmentB", kBase, {{5, 0}, {5, 0}}, 0, {}},
                    // The end slack of 1e-8 along the first segment.
                    SegmentCase{
                        "WithinSlackOfTheEnd", kDiagonal, CrossingBeyondDiagonalEnd(5e-9), 1, {10, 10}},
                    SegmentCase{"BeyondSlackOfTheEnd", kDiagonal, CrossingBeyondDiagonalEnd(2e-8), 0, {}},
                    // The box test comes first and is exact: along an axis the slack never
                    // comes into play.
                    SegmentCase{"AxisAlignedBeyondTheBox", kBase, {{10 + 5e-9, -1}, {10 + 5e-9, 1}}, 0, {}}),
    [](const testing::TestParamInfo<SegmentCase>& info) { return std::string(info.param.name); });

TEST(Line2d, IntersectNeedsNoUnitDirections) {
    sys::Point2d p;
    ASSERT_EQ(sys::Line2d({0, 0}, {2, 0}).Intersect(sys::Line2d({5, -5}, {0, 10}), p), 1);
    EXPECT_TRUE(p.IsEqual({5, 0}));
    // Points beyond any segment's ends: lines are infinite.
    ASSERT_EQ(sys::Line2d::XAxis.Intersect(sys::Line2d({-7, 3}, {1, 1}), p), 1);
    EXPECT_TRUE(p.IsEqual({-10, 0}));
}

TEST(Line2d, ParallelAndNaNGiveNothing) {
    sys::Point2d p(1, 1);
    EXPECT_EQ(sys::Line2d({0, 0}, {1, 0}).Intersect(sys::Line2d({0, 5}, {-3, 0}), p), 0);
    EXPECT_EQ(sys::Line2d({0, 0}, {1, 1}).Intersect(sys::Line2d({0, 0}, {2, 2}), p), 0);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(sys::Line2d({0, 0}, {1, 0}).Intersect(sys::Line2d({nan, 0}, {0, 1}), p), 0);
    EXPECT_TRUE(p.IsEqual({1, 1}));
}

TEST(Line, ThroughTwoPointsHasAUnitOrZeroDirection) {
    const sys::Line2d l = sys::Line2d::Through({1, 1}, {4, 5});
    EXPECT_TRUE(l.Origin().IsEqual({1, 1}));
    EXPECT_NEAR(l.Direction().x, 0.6, 1e-15);
    EXPECT_NEAR(l.Direction().y, 0.8, 1e-15);
    EXPECT_TRUE(sys::Line2d::Through({3, 3}, {3, 3}).Direction().IsEqual({0, 0}));
    EXPECT_TRUE(sys::Line3d::Through({1, 1, 1}, {1, 1, 4}).Direction().IsEqual({0, 0, 1}));
    EXPECT_TRUE(sys::Line3d::Through({1, 1, 1}, {1, 1, 1}).Direction().IsEqual({0, 0, 0}));
    // The plain constructor keeps the direction as given.
    EXPECT_TRUE(sys::Line2d({0, 0}, {3, 4}).Direction().IsEqual({3, 4}));
}

TEST(Plane3d, NormalIsKeptAsGiven) {
    const sys::Plane3d p({0, 0, 2}, sys::Point3d{0, 0, 5});
    EXPECT_EQ(p.d, -10);
    EXPECT_EQ(p.SignedDistance({0, 0, 6}), 2); // twice the true distance
    const sys::Plane3d r = p.Reversed();
    EXPECT_TRUE(r.normal.IsEqual({0, 0, -2}));
    EXPECT_EQ(r.SignedDistance({0, 0, 6}), -2);
    EXPECT_EQ(sys::Plane3d({1, 1, 1}).d, 0);
}

TEST(Plane3d, IntersectLine) {
    const sys::Plane3d p({0, 0, 2}, sys::Point3d{0, 0, 5});
    sys::Point3d hit;
    ASSERT_TRUE(p.IntersectLine(sys::Line3d({1, 2, 0}, {0, 0, 1}), hit));
    EXPECT_TRUE(hit.IsEqual({1, 2, 5}));
    // The line is infinite: pointing away still meets the plane.
    ASSERT_TRUE(p.IntersectLine(sys::Line3d({0, 0, 10}, {0, 0, 3}), hit));
    EXPECT_TRUE(hit.IsEqual({0, 0, 5}));
    hit = {7, 7, 7};
    EXPECT_FALSE(p.IntersectLine(sys::Line3d({0, 0, 10}, {1, 0, 0}), hit));
    EXPECT_TRUE(hit.IsEqual({7, 7, 7}));
}

} // namespace
