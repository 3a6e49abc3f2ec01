// The plane-geometry routines the wall code shares, with the tolerances, precisions and
// tie-breaks their callers rely on.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/outline_tests.h"
#include "plugins/durvane/common/wall_geometry.h"
#include "tolvek/sys/cad/cad_line.h"

namespace durvane {
namespace {

// Pins down the results of the shared plane routines on small shapes whose answers can be worked
// out by hand: locating points, crossing lines, snapping, centre lines, circles, arcs and
// interpolated heights. Many cases sit just inside or just outside a tolerance, so a changed limit
// or comparison shows up here. Several routines write through reference arguments, and the tests
// reuse or preset those variables to see whether a call without a result leaves them alone or
// resets them. The corners built here run counter-clockwise when x0 < x1 and y0 < y1.
std::vector<sys::PolyVertex> Square(double x0, double y0, double x1, double y1) {
    return {sys::PolyVertex(x0, y0), sys::PolyVertex(x1, y0), sys::PolyVertex(x1, y1), sys::PolyVertex(x0, y1)};
}

TEST(GeometryHelpers, LocatingWithinATolerance) {
    const std::vector<sys::PolyVertex> square = Square(0, 0, 1000, 1000);
    struct Case {
        sys::Point2d p;
        double tolerance;
        int answer;
    };
    // Answers are 2 inside, 1 on the edge within the tolerance and 0 outside. The limit itself is
    // outside: x 1005 with tolerance 5 gives 0. Near a corner the straight distance does not
    // decide, as (1004, 1004) is about 5.66 from the corner and still gives 1.
    const Case cases[] = {{{500, 500}, 5, 2},   {{1003, 500}, 5, 1},  {{1006, 500}, 5, 0}, {{500, -3}, 5, 1},
                          {{1004, 1004}, 5, 1}, {{1000.05, 500}, 0.1, 1}, {{1000.2, 500}, 0.1, 0},
                          {{1005, 500}, 5, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(LocatePointInPolygonWithin(c.p, square, c.tolerance), c.answer) << c.p.x << "," << c.p.y;
    EXPECT_EQ(LocatePointInPolygon({500, 500}, {}), 0);
    // No tolerance is passed here, yet a point 0.05 beyond the top edge still counts as on it.
    EXPECT_EQ(LocatePointInPointPolygon({500, 1000.05}, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}), 1);
    EXPECT_EQ(PointInOutline(nullptr, 0, {0, 0}), 0);
    // This routine marks the edge with -1, where the locating routines above use 1, so their
    // answers cannot be interchanged.
    EXPECT_EQ(PointInOutline(square, {1000, 500}), -1);
}

TEST(GeometryHelpers, SegmentsTouchOrCross) {
    EXPECT_TRUE(SegmentsIntersect({0, 0}, {10, 0}, {5, -5}, {5, 5}));
    EXPECT_TRUE(SegmentsIntersect({0, 0}, {10, 0}, {10, 0}, {10, 5})) << "touching at an end";
    EXPECT_FALSE(SegmentsIntersect({0, 0}, {10, 0}, {11, -5}, {11, 5}));
    // The bounding boxes overlap, but the second segment stays above the first throughout, by 1 at
    // its start and 1.5 at its end.
    EXPECT_FALSE(SegmentsIntersect({0, 0}, {10, 10}, {0, 1}, {9, 10.5}));
}

TEST(GeometryHelpers, SnappingAndOrdering) {
    sys::Point2d v(0.99995, 0.00009);
    SnapUnitVector(v);
    EXPECT_EQ(v, sys::Point2d(1, 0));
    // Each component is snapped by itself: x is 0.00009 from -1 and becomes -1, while y at 0.0002
    // from 0 is kept. The result need not have length 1 exactly.
    sys::Point2d w(-0.99991, -0.0002);
    SnapUnitVector(w);
    EXPECT_EQ(w, sys::Point2d(-1, -0.0002));
    // An x difference of 5 or 9 counts as one column and y decides; at 20 x decides, whatever y
    // says.
    EXPECT_TRUE(PointPrecedesByXThenY({0, 0}, {5, 10}));
    EXPECT_FALSE(PointPrecedesByXThenY({0, 0}, {9, -10})) << "one column: by y";
    EXPECT_TRUE(PointPrecedesByXThenY({0, 0}, {20, -50}));
    EXPECT_FALSE(PointPrecedesByXThenY({0, 0}, {-20, 50}));
}

TEST(GeometryHelpers, IntersectionsBySlopeAndInSinglePrecision) {
    sys::Point2d out(7, 7);
    // Both segments lean slightly, by 0.005 and 0.01 over a height of 10, and are still taken as
    // vertical.
    EXPECT_EQ(IntersectSegmentsBySlope({0, 0}, {0.005, 10}, {5, 0}, {5.01, 10}, out), 0);
    EXPECT_EQ(out, sys::Point2d(7, 7)) << "two vertical lines leave the point";
    EXPECT_EQ(IntersectSegmentsBySlope({0, 0}, {10, 0}, {5, -5}, {5, 5}, out), 1);
    EXPECT_EQ(out, sys::Point2d(5, 0));
    // The slopes 1 and 1.005 count as equal, yet the call returns 1 and sets a point, unlike the
    // vertical pair above.
    EXPECT_EQ(IntersectSegmentsBySlope({0, 0}, {10, 10}, {0, 1}, {10, 11.05}, out), 1);
    EXPECT_EQ(out, sys::Point2d(5, 5.525)) << "parallel by slope: the midpoint of p1 and p4";
    EXPECT_EQ(IntersectSegmentsBySlope({0, 0}, {10, 0}, {20, -5}, {20, 5}, out), 0) << "outside the first box";

    sys::Point2d crossing;
    std::uint8_t both = 1;
    ASSERT_TRUE(IntersectLines({0, 0}, {10, 0}, {5, -5}, {5, 5}, crossing, &both, &both));
    EXPECT_EQ(both, 1);
    // The flags work both ways: nonzero on entry asks for the test, and the value on return is its
    // result. The crossing (50, 0) lies beyond the first segment, so its flag drops to 0, but the
    // call still succeeds because the lines do cross.
    std::uint8_t onFirst = 1, onSecond = 0;
    ASSERT_TRUE(IntersectLines({0, 0}, {10, 0}, {50, -5}, {50, 5}, crossing, &onFirst, &onSecond));
    EXPECT_EQ(onFirst, 0);
    EXPECT_EQ(onSecond, 0) << "a zero flag is not tested";
    EXPECT_FALSE(IntersectLines({0, 0}, {10, 0}, {0, 5}, {10, 5}, crossing, nullptr, nullptr));
    // Far from the origin the float arithmetic differs from the exact crossing.
    const sys::Point2d a(1e6 + 0.3, 1e6), b(1e6 + 0.3, 1e6 + 10), c(1e6, 1e6 + 3.7), d(1e6 + 10, 1e6 + 3.7);
    ASSERT_TRUE(IntersectLines(a, b, c, d, crossing, nullptr, nullptr));
    // Near 1,000,000 a float moves in steps of 0.0625, so 1000000.3 cannot be held; the nearest
    // value is 1000000.3125.
    EXPECT_NE(crossing, sys::Point2d(1e6 + 0.3, 1e6 + 3.7));
    EXPECT_EQ(crossing.x, static_cast<double>(static_cast<float>(crossing.x)));
}

TEST(GeometryHelpers, ParallelAtADistance) {
    EXPECT_TRUE(IsParallelAtDistance({0, 0}, {1000, 0}, {0, 200}, {1000, 200}, 200));
    // A deviation of 0.9 from the distance passes and one of 2 does not; in the last case one end
    // fits exactly and the other, 5 off, is enough to refuse.
    EXPECT_TRUE(IsParallelAtDistance({0, 0}, {1000, 0}, {0, 200.9}, {1000, 200.9}, 200));
    EXPECT_FALSE(IsParallelAtDistance({0, 0}, {1000, 0}, {0, 202}, {1000, 202}, 200));
    EXPECT_FALSE(IsParallelAtDistance({0, 0}, {1000, 0}, {0, 200}, {1000, 205}, 200));
}

TEST(GeometryHelpers, CentreLineOfTwoImportedLines) {
    const sys::CadLine a({0, 0}, {3000, 0});
    // Pairing start with start and end with end would give the midpoint (1500, 100) twice, a line
    // without direction, so the opposite drawing order must be handled. The centre line lies at y
    // 100.
    const sys::CadLine b({3000, 200}, {0, 200}); // drawn the other way
    sys::Point2d p(100, 50), q(2000, 170);
    ProjectOntoCentreLine(a, b, p, q);
    EXPECT_NEAR(p.x, 100, 1e-3);
    EXPECT_NEAR(p.y, 100, 1e-3);
    EXPECT_NEAR(q.y, 100, 1e-3);
    sys::Point2d r(100, 50), s(101, 60);
    ProjectOntoCentreLine(a, b, r, s);
    EXPECT_EQ(r, sys::Point2d(100, 50)) << "projections 1 mm apart leave both";
}

TEST(GeometryHelpers, CirclesArcsAndSides) {
    sys::Point2d centre;
    double radius = 0;
    ASSERT_TRUE(CircleThrough3PointsOrZero({1000, 0}, {0, 1000}, {-1000, 0}, centre, radius));
    EXPECT_NEAR(centre.x, 0, 1e-9);
    EXPECT_NEAR(centre.y, 0, 1e-9);
    EXPECT_NEAR(radius, 1000, 1e-9);
    // Three points in a line have no circle. The radius still holds 1000 from the call before, so
    // the 0 expected below shows that the outputs are reset on failure.
    EXPECT_FALSE(CircleThrough3PointsOrZero({0, 0}, {1, 1}, {2, 2}, centre, radius));
    EXPECT_EQ(centre, sys::Point2d(0, 0));
    EXPECT_EQ(radius, 0);

    EXPECT_GT(SideOfBulgeEdge(sys::PolyVertex(0, 0), {10, 0}, {5, 1}), 0);
    EXPECT_LT(SideOfBulgeEdge(sys::PolyVertex(0, 0), {10, 0}, {5, -1}), 0);
    // The circle has centre (5, 0) and radius 5. The point (5, -1) is right of the chord, which
    // gave a negative side for the straight edge, but it lies inside the arc and gives 1; (5, -6)
    // is outside and gives -1.
    const sys::PolyVertex arc({0, 0}, 1.0f); // a half circle through (5, -5)
    EXPECT_EQ(SideOfBulgeEdge(arc, {10, 0}, {5, -1}), 1);
    EXPECT_EQ(SideOfBulgeEdge(arc, {10, 0}, {5, -6}), -1);
    EXPECT_EQ(SideOfBulgeEdge(arc, {10, 0}, {5, -5}), -1) << "on the circle";
}

TEST(GeometryHelpers, ArcsAreCutIntoPowersOfTwo) {
    std::vector<sys::Point3d> points;
    ASSERT_TRUE(TessellateBulgeEdge(QiangBarVertex::FromPolyVertex(sys::PolyVertex({-1000, 0}, 1.0f), 0),
                                    QiangBarVertex(1000, 0, 100), points));
    // The half circle is about 3141.6 long: 16 pieces would be about 196 each, 32 are about 98.
    // The height step 100 / 32 is cut to 3, so point 31 stands at 31 * 3 = 93 and the last point
    // takes the end height 100 directly.
    ASSERT_EQ(points.size(), 33u) << "32 pieces of at most 100";
    EXPECT_EQ(points[1].z, 3);
    EXPECT_EQ(points[31].z, 93);
    EXPECT_EQ(points[32].z, 100);
    EXPECT_NEAR(points[16].y, -1000, 1e-6) << "a counter-clockwise half circle from the left passes below";
    for (const sys::Point3d& p : points) EXPECT_NEAR(std::hypot(p.x, p.y), 1000, 1e-6);
    std::vector<sys::Point3d> none;
    // A straight edge is refused and adds no points, so a caller has to handle it apart.
    EXPECT_FALSE(TessellateBulgeEdge(QiangBarVertex(0, 0, 0), QiangBarVertex(10, 0, 0), none));
    EXPECT_TRUE(none.empty());
    std::vector<sys::Point2d> plan;
    ASSERT_TRUE(TessellateBulgeEdge2d(sys::PolyVertex({-1000, 0}, -1.0f), {1000, 0}, plan));
    EXPECT_NEAR(plan[16].y, 1000, 1e-6) << "clockwise passes above";
}

TEST(GeometryHelpers, CrossingsWithHeights) {
    // A square with heights 0 at the bottom edge and 100 at the top.
    const std::vector<sys::Point3d> square{{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 100}, {0, 1000, 100}};
    std::vector<sys::Point3d> out;
    LineCrossingsWithHeights(sys::Line2d({500, -500}, {0, 1}), square, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], sys::Point3d(500, 0, 0));
    EXPECT_EQ(out[1], sys::Point3d(500, 1000, 100));
    out.clear();
    // The line runs along the right edge itself; only that something is reported is required, not
    // how many crossings.
    LineCrossingsWithHeights(sys::Line2d({1000, -500}, {0, 1}), square, out);
    EXPECT_TRUE(out.empty() == false);
    out.clear();
    // Through a corner where the ray only touches the square.
    LineCrossingsWithHeights(sys::Line2d({-500, 500}, sys::Point2d(1, -1).Normalized()), square, out);
    EXPECT_TRUE(out.empty());
    out.clear();
    // Through a corner into the square: the crossing once per edge that reports it.
    LineCrossingsWithHeights(sys::Line2d({-500, -500}, sys::Point2d(1, 1).Normalized()), square, out);
    EXPECT_GE(out.size(), 2u);
    out.clear();
    // The segment starts on the left edge, and that start counts as a crossing. Halfway up, the
    // height is 500 / 1000 * 100 = 50.
    SegmentCrossingsWithHeights(sys::Segment2d({0, 500}, {2000, 500}), square, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_DOUBLE_EQ(out[0].z, 50) << "interpolated along the right edge";

    const std::vector<QiangBarVertex> barOutline{QiangBarVertex(0, 0, 0), QiangBarVertex(1000, 0, 0),
                                                  QiangBarVertex(1000, 1000, 200), QiangBarVertex(0, 1000, 200)};
    std::vector<sys::Point3d> bar;
    LineCrossingsWithBarOutline(sys::Line2d({500, 500}, {1, 0}), barOutline, bar);
    ASSERT_EQ(bar.size(), 2u) << "the whole line, both ways";
    EXPECT_DOUBLE_EQ(bar[0].z, 100);
}

TEST(GeometryHelpers, ArcsSplitWhereTheyCrossAnOutline) {
    sys::Arc2d arc;
    ASSERT_TRUE(sys::Arc2d::FromBulge({1000, 0}, {-1000, 0}, 1.0, arc)); // the upper half circle
    const std::vector<QiangBarVertex> outline{QiangBarVertex(-100, 0, 0), QiangBarVertex(100, 0, 0),
                                              QiangBarVertex(100, 2000, 400), QiangBarVertex(-100, 2000, 400)};
    // The list starts with the arc's first point because the split sets the bulge of the point
    // already there. The two crossings, at x 100 and x -100, are appended; the arc's own end is
    // not.
    std::vector<QiangBarVertex> out{QiangBarVertex(1000, 0, 0)};
    SplitArcByOutline(arc, 1.0, outline, out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_NEAR(out[1].point.x, 100, 1e-6);
    // The crossing is at y of about 994.99, which gives 994.99 / 2000 * 400, about 198.997, cut to
    // 198 rather than rounded.
    EXPECT_EQ(out[1].mark, static_cast<std::int32_t>(std::sqrt(1000.0 * 1000 - 100 * 100) / 2000 * 400));
    // A bulge is the tangent of a quarter of the arc's angle. From the start to x 100 the arc
    // turns about 1.47 radians, so the bulge is about 0.385.
    EXPECT_NEAR(out[0].bulge, std::tan((std::atan2(out[1].point.y, 100.0)) / 4), 1e-6);
    EXPECT_GT(out[1].bulge, 0);
    EXPECT_EQ(out[2].bulge, 0.0f) << "the last point keeps its bulge";
}

} // namespace
} // namespace durvane
