// Arc2d: bounding box, line and segment intersections, arcs from bulges and the
// tessellation of bulged polylines.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tolvek/sys/geometry/angle.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/geometry/bulge_polyline.h"

namespace {

using sys::kPi;
using sys::kTwoPi;

void ExpectNear(const sys::Point2d& a, const sys::Point2d& b, double tolerance = 1e-9) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
}

sys::Arc2d FromBulge(sys::Point2d p, sys::Point2d q, double bulge) {
    sys::Arc2d a;
    EXPECT_TRUE(sys::Arc2d::FromBulge(p, q, bulge, a));
    return a;
}

struct BoxCase {
    const char* name;
    sys::Arc2d arc;
    sys::Point2d min, max;
};

class ArcBox : public testing::TestWithParam<BoxCase> {};

TEST_P(ArcBox, HoldsTheArcAndItsCentre) {
    const BoxCase& c = GetParam();
    const sys::Bound2d b = c.arc.BoundingBox();
    ExpectNear(b.min, c.min);
    ExpectNear(b.max, c.max);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ArcBox,
    testing::Values(BoxCase{"Quarter", sys::Arc2d({0, 0}, 1, 0, kPi / 2), {0, 0}, {1, 1}},
                    BoxCase{"FullCircle", sys::Arc2d({5, 5}, 2, 0, kTwoPi), {3, 3}, {7, 7}},
                    BoxCase{"LargeArcAcrossZero",
                            sys::Arc2d({0, 0}, 1, 3 * kPi / 4, kPi / 4),
                            {-1, -1},
                            {1, std::sqrt(0.5)}},
                    BoxCase{"SmallArcOffCentre",
                            sys::Arc2d({10, 0}, 1, kPi / 6, kPi / 3),
                            {10, 0},
                            {10 + std::cos(kPi / 6), std::sin(kPi / 3)}},
                    // Raw angles from bulges: pi to 0 below the chord, 0 to pi above it.
                    BoxCase{"BulgeBelow", FromBulge({0, 0}, {2000, 0}, 1), {0, -1000}, {2000, 0}},
                    BoxCase{"BulgeAbove", FromBulge({0, 0}, {2000, 0}, -1), {0, 0}, {2000, 1000}},
                    BoxCase{"NegativeStart",
                            [] {
                                sys::Arc2d a;
                                a.radius = 1;
                                a.startAngle = -kPi / 2;
                                a.endAngle = 0;
                                return a;
                            }(),
                            {0, -1},
                            {1, 0}}),
    [](const testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

// The upper half of the unit circle.
const sys::Arc2d kUpper({0, 0}, 1, 0, kPi);

TEST(Arc2dIntersectLine, TwoPointsFilteredByTheArc) {
    sys::Point2d out[2];
    ASSERT_EQ(kUpper.IntersectLine(sys::Line2d({0, 0.5}, {1, 0}), out), 2);
    const double w = std::sqrt(0.75);
    ExpectNear(out[0], {-w, 0.5}); // against the direction first
    ExpectNear(out[1], {w, 0.5});
    EXPECT_EQ(kUpper.IntersectLine(sys::Line2d({0, -0.5}, {1, 0}), out), 0);
    // The line x = 0.5 meets the circle twice; only the upper point is on the arc.
    ASSERT_EQ(kUpper.IntersectLine(sys::Line2d({0.5, -3}, {0, 1}), out), 1);
    ExpectNear(out[0], {0.5, w});
}

TEST(Arc2dIntersectLine, TangentWritesTheTouchingPointTwice) {
    sys::Point2d out[2];
    ASSERT_EQ(kUpper.IntersectLine(sys::Line2d({5, 1}, {-1, 0}), out), 2);
    EXPECT_TRUE(out[0].IsEqual(out[1]));
    ExpectNear(out[0], {0, 1}, 1e-15);
    // Just inside counts as a tangent too; just outside misses.
    ASSERT_EQ(kUpper.IntersectLine(sys::Line2d({0, 1 - 1e-6}, {1, 0}), out), 2);
    EXPECT_TRUE(out[0].IsEqual(out[1]));
    EXPECT_EQ(kUpper.IntersectLine(sys::Line2d({0, 1 + 1e-6}, {1, 0}), out), 0);
    // A tangent point outside the arc's range.
    EXPECT_EQ(sys::Arc2d({0, 0}, 1, kPi, kTwoPi).IntersectLine(sys::Line2d({0, 1}, {1, 0}), out), 0);
}

TEST(Arc2dIntersectSegment, LimitsToTheSegmentAndCountsATangentOnce) {
    sys::Point2d out[2];
    ASSERT_EQ(kUpper.IntersectSegment(sys::Segment2d({-2, 0.5}, {0, 0.5}), out), 1);
    ExpectNear(out[0], {-std::sqrt(0.75), 0.5});
    EXPECT_EQ(kUpper.IntersectSegment(sys::Segment2d({2, 0.5}, {3, 0.5}), out), 0);
    ASSERT_EQ(kUpper.IntersectSegment(sys::Segment2d({-2, 0.5}, {2, 0.5}), out), 2);
    ASSERT_EQ(kUpper.IntersectSegment(sys::Segment2d({-1, 1}, {1, 1}), out), 1);
    ExpectNear(out[0], {0, 1}, 1e-15);
}

TEST(Arc2dIntersectSegment, SegmentOfNoLengthMeetsNothing) {
    // Its line would have no direction and run through the centre.
    sys::Point2d out[2];
    EXPECT_EQ(sys::Arc2d({0, 0}, 1, 0, kTwoPi).IntersectSegment(sys::Segment2d({0, 0}, {0, 0}), out), 0);
    EXPECT_EQ(kUpper.IntersectSegment(sys::Segment2d({3, 3}, {3, 3}), out), 0);
}

TEST(Arc2dFromBulge, HalfCircleAndDirection) {
    const sys::Arc2d below = FromBulge({0, 0}, {2000, 0}, 1);
    EXPECT_TRUE(below.center.IsEqual({1000, 0}));
    EXPECT_EQ(below.radius, 1000);
    EXPECT_EQ(below.startAngle, kPi); // raw atan2 angles
    EXPECT_EQ(below.endAngle, 0);
    EXPECT_EQ(below.Sweep(), kPi);

    // A negative bulge runs clockwise from p to q, stored as counter-clockwise from q to p.
    const sys::Arc2d above = FromBulge({0, 0}, {2000, 0}, -1);
    EXPECT_TRUE(above.center.IsEqual({1000, 0}));
    EXPECT_EQ(above.startAngle, 0);
    EXPECT_EQ(above.endAngle, kPi);

    // The included angle is 4 atan(bulge).
    const sys::Arc2d quarter = FromBulge({1, 0}, {0, 1}, std::tan(kPi / 8));
    ExpectNear(quarter.center, {0, 0}, 1e-15);
    EXPECT_NEAR(quarter.radius, 1, 1e-15);
    EXPECT_NEAR(quarter.Sweep(), kPi / 2, 1e-15);
}

TEST(Arc2dFromBulge, DegenerateInputGivesFalse) {
    sys::Arc2d a({7, 7}, 3, 1, 2);
    EXPECT_FALSE(sys::Arc2d::FromBulge({1, 1}, {1, 1}, 1, a));
    EXPECT_FALSE(sys::Arc2d::FromBulge({0, 0}, {1, 1}, 0, a));
    EXPECT_FALSE(sys::Arc2d::FromBulge({0, 0}, {1, 1}, -0.0, a));
    EXPECT_FALSE(sys::Arc2d::FromBulge({0, 0}, {1, 1}, std::nan(""), a));
    EXPECT_TRUE(a.center.IsEqual({7, 7}));
}

// Every point of out[from, to) lies on the circle; the x coordinates rise strictly.
void ExpectOnCircleRising(const std::vector<sys::Point2d>& out, size_t from, size_t to, sys::Point2d c,
                          double r) {
    for (size_t i = from; i < to; ++i) {
        EXPECT_NEAR(out[i].Subtract(c).Length(), r, 1e-9) << i;
        if (i > from) {
            EXPECT_GT(out[i].x, out[i - 1].x) << i;
        }
    }
}

TEST(TessellateBulgePolyline, HalfCircleIsCutIntoAPowerOfTwo) {
    // Radius 1000, so pieces at most 100 long: 32 pieces of pi * 1000 / 32.
    const sys::PolyVertex v[2] = {sys::PolyVertex({0, 0}, 1.0f), sys::PolyVertex(2000, 0)};
    std::vector<sys::Point2d> out;
    sys::TessellateBulgePolyline(v, 2, false, out);
    ASSERT_EQ(out.size(), 33u);
    EXPECT_TRUE(out.front().IsEqual({0, 0}));
    EXPECT_TRUE(out.back().IsEqual({2000, 0}));
    ExpectOnCircleRising(out, 0, 33, {1000, 0}, 1000);
    for (const sys::Point2d& p : out)
        EXPECT_LE(p.y, 1e-9); // counter-clockwise from left to right runs below
    EXPECT_NEAR(out[1].Subtract(out[0]).Length(), 2000 * std::sin(kPi / 64), 1e-9);
}

TEST(TessellateBulgePolyline, NegativeBulgeRunsClockwiseFromTheVertex) {
    const sys::PolyVertex v[2] = {sys::PolyVertex({0, 0}, -1.0f), sys::PolyVertex(2000, 0)};
    std::vector<sys::Point2d> out;
    sys::TessellateBulgePolyline(v, 2, false, out);
    ASSERT_EQ(out.size(), 33u);
    ExpectOnCircleRising(out, 0, 33, {1000, 0}, 1000);
    for (const sys::Point2d& p : out)
        EXPECT_GE(p.y, -1e-9);
}

TEST(TessellateBulgePolyline, SmallRadiusUsesTheTenMillimetreStep) {
    // Radius 10: pieces at most 10 long, pi * 10 / 4 = 7.85.
    const sys::PolyVertex v[2] = {sys::PolyVertex({0, 0}, 1.0f), sys::PolyVertex(20, 0)};
    std::vector<sys::Point2d> out;
    sys::TessellateBulgePolyline(v, 2, false, out);
    EXPECT_EQ(out.size(), 5u);
}

TEST(TessellateBulgePolyline, ClosedPolylineTessellatesTheClosingArcWithoutRepeatingTheStart) {
    const sys::PolyVertex v[2] = {sys::PolyVertex({0, 0}, 1.0f), sys::PolyVertex({2000, 0}, 1.0f)};
    std::vector<sys::Point2d> out;
    sys::TessellateBulgePolyline(v, 2, true, out);
    ASSERT_EQ(out.size(), 64u);
    EXPECT_TRUE(out[32].IsEqual({2000, 0}));
    EXPECT_GT(out[33].y, 0); // the closing arc runs back above
    EXPECT_TRUE(out[63].Differs({0, 0}));
    for (const sys::Point2d& p : out)
        EXPECT_NEAR(p.Subtract({1000, 0}).Length(), 1000, 1e-9);
}

TEST(TessellateBulgePolyline, StraightEdgesAndDegenerateInput) {
    std::vector<sys::Point2d> out{{9, 9}};
    sys::TessellateBulgePolyline(nullptr, 3, true, out);
    const sys::PolyVertex one[1] = {sys::PolyVertex({1, 1}, 1.0f)};
    sys::TessellateBulgePolyline(one, 1, true, out);
    EXPECT_EQ(out.size(), 1u) << "nothing appended";

    // Equal points make no arc; an open polyline ignores the last vertex's bulge.
    const sys::PolyVertex v[4] = {sys::PolyVertex(0, 0), sys::PolyVertex({100, 0}, 0.5f),
                                  sys::PolyVertex(100, 0), sys::PolyVertex({0, 100}, 1.0f)};
    out.clear();
    sys::TessellateBulgePolyline(v, 4, false, out);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_TRUE(out[3].IsEqual({0, 100}));
}

} // namespace
