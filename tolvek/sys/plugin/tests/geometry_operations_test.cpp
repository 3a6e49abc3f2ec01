/*
 * Checks the plane and space geometry helpers by fixed numbers worked out by hand, from midpoints
 * and miters to boxes, crossings, arcs and vertices. The tests share no fixture and build their
 * own values, so they run in whatever order. Several run a table of cases through one loop. Exact
 * comparison is used where a result must be copied or come out without rounding, and a tolerance
 * where it passes through division or trigonometry.
 */
#include <cmath>
#include <limits>
#include <numbers>

#include <gtest/gtest.h>

#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/line2d.h"
#include "tolvek/sys/geometry/plane3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/geometry/segment2d.h"
#include "tolvek/sys/plugin/miter_vector.h"

using sys::Point2d;
using sys::Point3d;
using std::numbers::pi;

TEST(GeometryOperations, MidPointCopiesEqualCoordinatesExactly) {
    const Point2d m = Point2d::MidPoint({1, 2}, {1, 4});
    EXPECT_EQ(m.x, 1);
    EXPECT_EQ(m.y, 3);
    // 0.1 + 0.2 halves would not give 0.1 back exactly; an equal coordinate is copied.
    const Point2d same = Point2d::MidPoint({0.1, -7}, {0.1, 7});
    EXPECT_EQ(same.x, 0.1);
    EXPECT_EQ(same.y, 0);
    // Adding the two largest doubles gives infinity, so the equal x has to come back by the copy,
    // and the opposite pair has to come to 0.
    const double big = std::numeric_limits<double>::max();
    EXPECT_EQ(Point2d::MidPoint({big, 0}, {big, 0}).x, big);
    EXPECT_EQ(Point2d::MidPoint({big, 0}, {-big, 0}).x, 0); // halves first: no overflow
}

// The result is minus the sum divided by the cross product of the directions: (1,0) and (0,1) give
// sum (1,1) and cross 1, so (-1,-1); with (-1,0) first the cross is -1 and the sum (-1,1) keeps
// its sign. In the last case the sum is (2,0), but the cross is 0 and cannot divide, so the
// perpendicular answers there too.
TEST(GeometryOperations, MiterVectorIsTheSumScaledByItsSideOfTheFirstDirection) {
    const struct {
        Point2d d1, d2, miter;
    } cases[] = {
        // Both directions leaving a corner of a square: the corner offset by 1 along both
        // edges' normals.
        {{-1, 0}, {0, 1}, {-1, 1}},
        {{1, 0}, {0, 1}, {-1, -1}},
        // Edges in one line: the sum is zero, so the second direction's perpendicular.
        {{1, 0}, {-1, 0}, {0, -1}},
        {{1, 0}, {1, 0}, {0, 1}},
    };
    for (const auto& c : cases) {
        const Point2d m = sys::MiterVector(c.d1, c.d2);
        EXPECT_DOUBLE_EQ(m.x, c.miter.x) << c.d1.x << "," << c.d1.y << " " << c.d2.x << "," << c.d2.y;
        EXPECT_DOUBLE_EQ(m.y, c.miter.y) << c.d1.x << "," << c.d1.y << " " << c.d2.x << "," << c.d2.y;
    }
}

TEST(GeometryOperations, ComponentsAndBoxes) {
    const double xyz[3] = {1, 2, 3};
    EXPECT_EQ(Point3d::Component(xyz, 0), 1);
    EXPECT_EQ(Point3d::Component(xyz, 2), 3);
    // Index 4 lies past the three doubles and has to answer the element at 4 mod 3 = 1.
    EXPECT_EQ(Point3d::Component(xyz, 4), 2);
    const sys::Bound2d box({5, 1}, {-2, 4}, {3, -6});
    EXPECT_EQ(box.min.x, -2);
    EXPECT_EQ(box.min.y, -6);
    EXPECT_EQ(box.max.x, 5);
    EXPECT_EQ(box.max.y, 4);
    const sys::Bound2d flat = sys::Bound3d({1, 2, 3}, {4, 5, 6}).ToBound2d();
    EXPECT_EQ(flat.min.x, 1);
    EXPECT_EQ(flat.max.y, 5);
    // An empty box has its min above its max, and dropping z must keep it so, or it would turn
    // into a real box.
    const sys::Bound2d empty = sys::Bound3d().ToBound2d();
    EXPECT_GT(empty.min.x, empty.max.x);
}

TEST(GeometryOperations, LineCrossesASegmentOnlyBetweenItsSides) {
    const sys::Line2d xAxis({0, 0}, {1, 0});
    const struct {
        Point2d a, b;
        int crossings;
        Point2d at;
    } cases[] = {
        {{2, -1}, {2, 3}, 1, {2, 0}},
        {{0, 0}, {5, 0}, 0, {}},      // on the line
        {{1, 1}, {4, 2}, 0, {}},      // one side
        {{3, 0}, {3, 5}, 1, {3, 0}},  // touches with one end
        {{3, 5e-7}, {3, 5}, 1, {3, 0}}, // an end within the tolerance is on the line, the other above
        {{-1, 2}, {1, -2}, 1, {0, 0}},
    };
    for (const auto& c : cases) {
        Point2d at(99, 99);
        EXPECT_EQ(xAxis.IntersectSegment(sys::Segment2d(c.a, c.b), &at), c.crossings) << c.a.x << "," << c.a.y;
        if (c.crossings == 1) {
            // The tolerance case starts at y = 5e-7 yet must answer y = 0 within 1e-12: the point
            // lies on the line and is not the segment's end handed back.
            EXPECT_NEAR(at.x, c.at.x, 1e-12);
            EXPECT_NEAR(at.y, c.at.y, 1e-12);
        }
    }
}

TEST(GeometryOperations, PlanesMeetInALineOnBothPlanes) {
    const struct {
        sys::Plane3d a, b;
    } cases[] = {
        {sys::Plane3d({0, 0, 1}, -5), sys::Plane3d({1, 0, 0}, -2)},
        {sys::Plane3d({1, 2, 3}, 4), sys::Plane3d({-2, 1, 0.5}, -7)},
        {sys::Plane3d({0, 1, 0}, 3), sys::Plane3d({0, 0, 2}, 1)},
        {sys::Plane3d({1, 1, 0}, 0), sys::Plane3d({1, -1, 0}, -2)},
    };
    for (const auto& c : cases) {
        const sys::Line3d line = c.a.IntersectPlane(c.b);
        EXPECT_NEAR(line.direction.Length(), 1, 1e-12);
        // Two points that both satisfy normal · p + d = 0 put the whole line in the plane. The
        // normals need not have unit length.
        for (double t : {0.0, 10.0}) {
            const Point3d p = line.origin + line.direction * t;
            EXPECT_NEAR(c.a.normal.Dot(p) + c.a.d, 0, 1e-9);
            EXPECT_NEAR(c.b.normal.Dot(p) + c.b.d, 0, 1e-9);
        }
    }
    // The point lies at 0 on the axis of the direction's largest component.
    const sys::Line3d alongY = sys::Plane3d({0, 0, 1}, -5).IntersectPlane(sys::Plane3d({1, 0, 0}, -2));
    EXPECT_EQ(alongY.origin.y, 0);
    EXPECT_DOUBLE_EQ(alongY.origin.x, 2);
    EXPECT_DOUBLE_EQ(alongY.origin.z, 5);
    // A direction of zero length is how parallel planes are told, so test it before using the
    // line.
    const sys::Line3d parallel = sys::Plane3d({0, 0, 1}, 0).IntersectPlane(sys::Plane3d({0, 0, 2}, 1));
    EXPECT_EQ(parallel.direction.Length(), 0);
    EXPECT_TRUE(std::isfinite(parallel.origin.x));
}

TEST(GeometryOperations, PlaneMeetsALineUnlessParallel) {
    const sys::Plane3d floor({0, 0, 1}, -3);
    Point3d at;
    // The second argument is a direction: from z = 10 by -2 a step, z = 3 is reached at 3.5 steps.
    EXPECT_TRUE(floor.IntersectLine(Point3d(1, 2, 10), Point3d(0, 0, -2), &at));
    EXPECT_DOUBLE_EQ(at.x, 1);
    EXPECT_DOUBLE_EQ(at.z, 3);
    EXPECT_FALSE(floor.IntersectLine(Point3d(1, 2, 10), Point3d(1, 1, 0), &at));
}

// The setters keep a full turn of 2 pi as it is, while 4 pi and -2 pi become 0.
TEST(GeometryOperations, ArcAnglesAreNormalisedAndTheLengthRunsCounterClockwise) {
    sys::Arc2d arc;
    const struct {
        double given, stored;
    } angles[] = {{-pi / 2, 3 * pi / 2}, {2 * pi, 2 * pi}, {4 * pi, 0}, {pi, pi}, {0, 0}, {-2 * pi, 0}};
    for (const auto& a : angles) {
        arc.SetStartAngle(a.given);
        arc.SetEndAngle(a.given);
        EXPECT_NEAR(arc.startAngle, a.stored, 1e-12) << a.given;
        EXPECT_NEAR(arc.endAngle, a.stored, 1e-12) << a.given;
    }
    arc.center = {10, 20};
    arc.SetRadius(100);
    // The end lies below the start, so the sweep is 10 - 350 + 360 = 20 degrees.
    arc.SetStartAngle(350 * pi / 180);
    arc.SetEndAngle(10 * pi / 180);
    EXPECT_NEAR(arc.Length(), 100 * 20 * pi / 180, 1e-9);
    EXPECT_NEAR(arc.StartPoint().x, 10 + 100 * std::cos(350 * pi / 180), 1e-9);
    EXPECT_NEAR(arc.EndPoint().y, 20 + 100 * std::sin(10 * pi / 180), 1e-9);
    // Adding a full turn to 1e300 leaves it unchanged, so a loop stepping by turns would never
    // finish.
    arc.startAngle = 1e300; // stored unchecked: the length ends all the same
    arc.endAngle = -1e300;
    EXPECT_TRUE(std::isfinite(arc.Length()) || std::isnan(arc.Length()));
}

TEST(GeometryOperations, VerticesAreEqualOnlyExactly) {
    const sys::PolyVertex a({1, 2}, 0.5f);
    EXPECT_TRUE(a.Equals(sys::PolyVertex({1, 2}, 0.5f)));
    EXPECT_TRUE(a.NotEqual(sys::PolyVertex({1, 2}, 0.25f)));
    EXPECT_TRUE(a.NotEqual(sys::PolyVertex({1, 2 + 1e-12}, 0.5f)));
    // NaN differs from itself, so a vertex holding one is unequal even to the same object.
    const sys::PolyVertex nan({std::nan(""), 2}, 0);
    EXPECT_FALSE(nan.Equals(nan));
    EXPECT_TRUE(nan.NotEqual(nan));
}
