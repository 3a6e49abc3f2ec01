// Polygons with arc edges: where a point lies, their boxes, overlaps and touching edges;
// arc-arc and line-circle crossings; centroids; and the small point, box and matrix
// operations beside them.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/line2d.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/plugin/bulge_polygon.h"
#include "tolvek/sys/plugin/polygon_centroid.h"

namespace {

constexpr double kPi = 3.141592653589793;

std::vector<sys::PolyVertex> Square(double x0, double y0, double side) {
    return {{x0, y0}, {x0 + side, y0}, {x0 + side, y0 + side}, {x0, y0 + side}};
}

// A full circle written as two half circles.
std::vector<sys::PolyVertex> Circle(double x0, double y0, double x1, double y1) {
    return {{sys::Point2d(x0, y0), 1.0f}, {sys::Point2d(x1, y1), 1.0f}};
}

int Locate(const std::vector<sys::PolyVertex>& polygon, double x, double y) {
    return sys::PointInBulgePolygon(polygon.data(), static_cast<int>(polygon.size()), sys::Point2d(x, y));
}

TEST(PointInBulgePolygon, TellsInsideOutsideAndBoundary) {
    const auto square = Square(0, 0, 1);
    const auto circle = Circle(0, 0, 2, 0);
    const auto diamond = std::vector<sys::PolyVertex>{{0, -2}, {2, 0}, {0, 2}, {-2, 0}};
    // A square whose top edge, from (10, 10) to (0, 10), is a counter-clockwise half circle
    // that bulges up to y = 15.
    const auto dome = std::vector<sys::PolyVertex>{{0, 0}, {10, 0}, {sys::Point2d(10, 10), 1.0f}, {0, 10}};
    const struct {
        const std::vector<sys::PolyVertex>* polygon;
        double x, y;
        int expected;
    } cases[] = {
        {&square, 0.5, 0.5, 1}, {&square, 2, 0.5, 0},   {&square, 1, 0.5, -1},   {&square, 0, 0, -1},
        {&square, 0.5, 0, -1},  {&square, 0.5, 1, -1},  {&square, -0.5, 0.5, 0}, {&square, 0.5, 1.5, 0},
        {&square, 0, 0.5, -1},  {&square, 1, 1, -1},    {&circle, 1, 0.5, 1},    {&circle, 3, 0, 0},
        {&circle, 1, -0.9, 1},  {&circle, 1, 1, -1},    {&circle, 1, 1.1, 0},    {&circle, 0, 0, -1},
        {&diamond, 0, 0, 1},    {&diamond, 1, 1, -1},   {&diamond, 1.5, 1, 0},   {&diamond, -1, 0.5, 1},
        {&diamond, 0.5, -1, 1}, {&diamond, 1.5, -1, 0}, // an edge running right across the point's x
        {&dome, 5, 14, 1},      {&dome, 5, 15.5, 0},    {&dome, 5, 15, -1},      {&dome, 12, 10, 0},
        {&dome, 5, 5, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Locate(*c.polygon, c.x, c.y), c.expected)
            << "#" << (&c - cases) << " (" << c.x << ", " << c.y << ")";
    }
    // A rounded corner: the quarter circle from (10, 5) to (5, 10) ends level with the top
    // edge, so a ray along y = 10 from the left touches it once at its end, as a vertex.
    const std::vector<sys::PolyVertex> rounded{
        {0, 0}, {10, 0}, {sys::Point2d(10, 5), static_cast<float>(std::tan(kPi / 8))}, {5, 10}, {0, 10}};
    EXPECT_EQ(Locate(rounded, -1, 10), 0);
    EXPECT_EQ(Locate(rounded, -1, 9.9), 0);
    EXPECT_EQ(Locate(rounded, 8, 8), 1);
    const std::vector<sys::PolyVertex> single{{0, 0}};
    EXPECT_EQ(Locate(single, 0, 0), 0);
    EXPECT_EQ(sys::PointInBulgePolygon(nullptr, 4, sys::Point2d(0, 0)), 0);
}

TEST(BulgePolygonBounds, TakesTheArcEdgesBoxes) {
    const auto dome = std::vector<sys::PolyVertex>{{0, 0}, {10, 0}, {sys::Point2d(10, 10), 1.0f}, {0, 10}};
    sys::Bound2d box;
    sys::BulgePolygonBounds(box, dome.data(), 4);
    EXPECT_DOUBLE_EQ(box.min.x, 0);
    EXPECT_DOUBLE_EQ(box.min.y, 0);
    EXPECT_DOUBLE_EQ(box.max.x, 10);
    EXPECT_NEAR(box.max.y, 15, 1e-9);
    sys::BulgePolygonBounds(box, dome.data(), 0);
    EXPECT_TRUE(box.IsEmpty());
}

bool Overlap(const std::vector<sys::PolyVertex>& a, const std::vector<sys::PolyVertex>& b) {
    return sys::BulgePolygonsOverlap(a.data(), static_cast<int>(a.size()), b.data(),
                                     static_cast<int>(b.size()));
}

TEST(BulgePolygonsOverlap, NeedsAnOpenOverlapOfTheirBoxesAndThenAMeeting) {
    const auto a = Square(0, 0, 10);
    EXPECT_FALSE(Overlap(a, Square(10, 0, 10))) << "sharing an edge only";
    EXPECT_TRUE(Overlap(a, Square(2, 2, 3))) << "one inside the other";
    EXPECT_TRUE(Overlap(Square(2, 2, 3), a));
    EXPECT_TRUE(Overlap(a, Square(5, 5, 10))) << "corners inside";
    EXPECT_FALSE(Overlap(a, Square(20, 0, 5)));
    // A cross: no vertex of either lies in the other, only the edges cross.
    const std::vector<sys::PolyVertex> wide{{-5, 4}, {15, 4}, {15, 6}, {-5, 6}};
    EXPECT_TRUE(Overlap(a, wide));
    // A circle through which a thin bar passes without a vertex inside.
    const std::vector<sys::PolyVertex> bar{{-20, -1}, {20, -1}, {20, 1}, {-20, 1}};
    EXPECT_TRUE(Overlap(Circle(0, -5, 0, 5), bar));
    // Boxes overlap but the circle misses the square's corner region.
    EXPECT_FALSE(Overlap(Circle(0, -5, 0, 5), Square(4, 4, 10)));
    EXPECT_TRUE(sys::BulgePolygonsOverlap(a.data(), 4, a.data(), 4)) << "the same array";
}

TEST(EdgeTouchesBulgePolygon, TestsEndPointsThenCrossings) {
    const auto square = Square(0, 0, 10);
    const auto touches = [&](double x1, double y1, double x2, double y2, double bulge) {
        return sys::EdgeTouchesBulgePolygon(square.data(), 4, sys::Point2d(x1, y1), sys::Point2d(x2, y2),
                                            bulge);
    };
    EXPECT_TRUE(touches(5, 5, 20, 5, 0)) << "an end inside";
    EXPECT_TRUE(touches(-5, 5, 15, 5, 0)) << "passing through";
    EXPECT_FALSE(touches(-5, 15, 15, 15, 0)) << "above";
    // A diagonal chord past the corner (0, 10): straight or bulging away it misses; as a
    // half circle to its right it reaches (4, 6), inside.
    EXPECT_FALSE(touches(-6, 6, 4, 16, 0));
    EXPECT_FALSE(touches(-6, 6, 4, 16, -1));
    EXPECT_TRUE(touches(-6, 6, 4, 16, 1));
    // The chord lies beyond the square's box: the arc, which dips to y = 2, is not looked at.
    EXPECT_FALSE(touches(-5, 12, 15, 12, 1));
}

TEST(ArcIntersectArc, CrossingsInBothArcsRanges) {
    const sys::Arc2d a(sys::Point2d(0, 0), 1, 0, 2 * kPi);
    const sys::Arc2d b(sys::Point2d(1, 0), 1, 0, 2 * kPi);
    sys::Point2d out[2];
    ASSERT_EQ(sys::Arc2d::IntersectArc(a, b, out), 2);
    EXPECT_NEAR(out[0].x, 0.5, 1e-12);
    EXPECT_NEAR(out[0].y, std::sqrt(0.75), 1e-12);
    EXPECT_NEAR(out[1].y, -std::sqrt(0.75), 1e-12);
    EXPECT_EQ(sys::Arc2d::IntersectArc(a, sys::Arc2d(sys::Point2d(0, 0), 2, 0, 2 * kPi), out), 0)
        << "concentric";
    ASSERT_EQ(sys::Arc2d::IntersectArc(a, sys::Arc2d(sys::Point2d(2, 0), 1, 0, 2 * kPi), out), 1)
        << "touching";
    EXPECT_NEAR(out[0].x, 1, 1e-12);
    EXPECT_NEAR(out[0].y, 0, 1e-12);
    // The upper half of b only: the lower crossing is dropped.
    const sys::Arc2d upper(sys::Point2d(1, 0), 1, 0, kPi);
    ASSERT_EQ(sys::Arc2d::IntersectArc(a, upper, out), 1);
    EXPECT_GT(out[0].y, 0);
    EXPECT_EQ(sys::Arc2d::IntersectArc(a, sys::Arc2d(sys::Point2d(5, 0), 1, 0, 2 * kPi), out), 0) << "apart";
}

TEST(LineIntersectCircle, OrdersThePointsAlongTheLine) {
    const struct {
        sys::Point2d origin, direction;
        int count;
        sys::Point2d first, second;
    } cases[] = {
        {{0, 0}, {1, 0}, 2, {-5, 0}, {5, 0}}, // through the centre
        {{3, -20}, {0, 1}, 2, {3, -4}, {3, 4}},   {{3, 20}, {0, -1}, 2, {3, 4}, {3, -4}},
        {{-9, 5}, {1, 0}, 1, {0, 5}, {0, 0}}, // tangent at exactly the radius
        {{-9, 5.001}, {1, 0}, 0, {0, 0}, {0, 0}},
    };
    for (const auto& c : cases) {
        sys::Point2d out[2];
        const int n = sys::Line2d(c.origin, c.direction).IntersectCircle(sys::Point2d(0, 0), 5, out);
        ASSERT_EQ(n, c.count) << "#" << (&c - cases);
        if (n >= 1) {
            EXPECT_NEAR(out[0].x, c.first.x, 1e-12);
            EXPECT_NEAR(out[0].y, c.first.y, 1e-12);
        }
        if (n == 2) {
            EXPECT_NEAR(out[1].x, c.second.x, 1e-12);
            EXPECT_NEAR(out[1].y, c.second.y, 1e-12);
        }
    }
}

TEST(PolygonCentroid, WeightsByArea) {
    sys::Point2d c;
    sys::PolygonCentroid(c, {{0, 0}, {4, 0}, {4, 2}, {0, 2}});
    EXPECT_DOUBLE_EQ(c.x, 2);
    EXPECT_DOUBLE_EQ(c.y, 1);
    // An L: two rectangles of area 8 with centroids (2, 1) and (1, 4).
    sys::PolygonCentroid(c, {{0, 0}, {4, 0}, {4, 2}, {2, 2}, {2, 6}, {0, 6}});
    EXPECT_NEAR(c.x, 1.5, 1e-12);
    EXPECT_NEAR(c.y, 2.5, 1e-12);
    sys::PolygonCentroid(c, {{1, 1}, {2, 2}, {3, 3}});
    EXPECT_DOUBLE_EQ(c.x, 1) << "no area: the first point, no division by zero";
}

TEST(GeometryAdditions, MidpointsScalingAndStrictBoxes) {
    const sys::Point3d m = sys::Point3d::Midpoint({1, 2, 3}, {3, 2, 5});
    EXPECT_EQ(m.x, 2);
    EXPECT_EQ(m.y, 2);
    EXPECT_EQ(m.z, 4);
    const sys::Matrix44 s = sys::Matrix44::ScalingAbout(2, 3, 4, {10, 20, 30});
    const sys::Point3d fixed = s.TransformPoint3d({10, 20, 30});
    EXPECT_DOUBLE_EQ(fixed.x, 10);
    EXPECT_DOUBLE_EQ(fixed.y, 20);
    EXPECT_DOUBLE_EQ(fixed.z, 30);
    const sys::Point3d moved = s.TransformPoint3d({11, 21, 31});
    EXPECT_DOUBLE_EQ(moved.x, 12);
    EXPECT_DOUBLE_EQ(moved.y, 23);
    EXPECT_DOUBLE_EQ(moved.z, 34);
    const sys::Bound2d a({0, 0}, {10, 10});
    for (const sys::Bound2d& touching : {sys::Bound2d({10, 0}, {20, 10}), sys::Bound2d({-10, 0}, {0, 10}),
                                         sys::Bound2d({0, 10}, {10, 20}), sys::Bound2d({0, -10}, {10, 0})}) {
        EXPECT_FALSE(sys::Bound2d::IntersectsStrictly(a, touching))
            << "touching at " << touching.min.x << ", " << touching.min.y;
        EXPECT_FALSE(sys::Bound2d::IntersectsStrictly(touching, a));
    }
    EXPECT_TRUE(a.Intersects(sys::Bound2d({10, 0}, {20, 10})));
    EXPECT_TRUE(sys::Bound2d::IntersectsStrictly(a, sys::Bound2d({9.9, 0}, {20, 10})));
    EXPECT_FALSE(sys::Bound2d::IntersectsStrictly(a, sys::Bound2d()));
}

} // namespace
