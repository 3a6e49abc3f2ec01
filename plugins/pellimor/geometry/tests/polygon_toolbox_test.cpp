// The polygon toolbox: point and segment measures, arcs by their bulges, point location,
// hulls and generated shapes.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/geometry/arc_measures.h"
#include "plugins/pellimor/geometry/polygon_shapes.h"
#include "plugins/pellimor/geometry/segment.h"
#include "plugins/pellimor/geometry/segment_measures.h"

namespace pellimor {
namespace {

constexpr double kPolygonToolboxPi = 3.141592653589793;

// Cross2d is positive when the third point lies to the left of the line from the first to the
// second, and swapping the last two points flips the sign. Small whole-number inputs keep the
// results exact, so they are compared without a tolerance.
TEST(PolygonToolbox, PointAndSegmentMeasures) {
    EXPECT_EQ(Cross2d({0, 0}, {1, 0}, {0, 1}), 1.0f);
    EXPECT_EQ(Cross2d({0, 0}, {0, 1}, {1, 0}), -1.0f);

    // With ends true, a point whose foot falls outside the segment is measured to the nearer end:
    // (-3, 4) gives hypot(3, 4) = 5. With ends false the same point gives 10000, which stands for
    // no perpendicular distance. A segment of no length is measured as a point: from (1, 1) to (3,
    // 4) is sqrt(4 + 9).
    const struct {
        double px, py;
        bool ends;
        double ax, ay, bx, by;
        double expected;
    } distances[] = {
        {5, 5, true, 0, 0, 10, 0, 5},       {-3, 4, true, 0, 0, 10, 0, 5},
        {-3, 4, false, 0, 0, 10, 0, 10000}, {13, 4, true, 0, 0, 10, 0, 5},
        {13, 4, false, 0, 0, 10, 0, 10000}, {3, 4, true, 1, 1, 1, 1, std::sqrt(13.0)},
        {4, 0, false, 0, 0, 10, 0, 0},
    };
    for (const auto& d : distances) {
        EXPECT_NEAR(DistancePointToSegment(d.ax, d.ay, d.bx, d.by, d.px, d.py, d.ends), d.expected, 1e-9)
            << d.px << ", " << d.py << " ends " << d.ends;
    }

    EXPECT_TRUE(SegmentsIntersect({0, 0}, {10, 0}, {10, 0}, {10, 5})) << "touching ends";
    EXPECT_TRUE(SegmentsIntersect({0, 0}, {10, 0}, {5, 0}, {15, 0})) << "collinear overlap";
    EXPECT_FALSE(SegmentsIntersect({0, 0}, {10, 0}, {11, 0}, {15, 0}));
    // The lines are not parallel, but y = 1 + x / 10 reaches y = 0 only at x = -10, outside both
    // segments.
    EXPECT_FALSE(SegmentsIntersect({0, 0}, {10, 0}, {0, 1}, {10, 2}));

    sys::Point2d x;
    ASSERT_TRUE(SegmentIntersectionPoint({0, 0}, {10, 10}, {0, 10}, {10, 0}, 0.001, x));
    EXPECT_NEAR(x.x, 5, 1e-12);
    EXPECT_NEAR(x.y, 5, 1e-12);
    EXPECT_FALSE(SegmentIntersectionPoint({0, 0}, {10, 0}, {0, 5}, {10, 5}, 0.001, x)) << "parallel";
    // The two lines do meet, at (20, 0), but that is 10 past the end of the first segment, far
    // more than the 0.001 passed in.
    EXPECT_FALSE(SegmentIntersectionPoint({0, 0}, {10, 0}, {20, -5}, {20, 5}, 0.001, x))
        << "beyond the first";
    // A vertical segment has no slope, so it needs a case of its own. The crossing is at x = 3,
    // and the other segment is y = x, so y is 3 too.
    ASSERT_TRUE(SegmentIntersectionPoint({3, -5}, {3, 5}, {0, 0}, {10, 10}, 0.001, x)) << "one vertical";
    EXPECT_NEAR(x.y, 3, 1e-12);

    // The segment comes first and the point last. A point 0.9 off the segment is on it and one 1.1
    // off is not.
    EXPECT_TRUE(PointOnSegment(0, 0, 10, 0, 5, 0.9));
    EXPECT_FALSE(PointOnSegment(0, 0, 10, 0, 5, 1.1));
    EXPECT_TRUE(PointOnSegment(0, 0, 10, 0, 10.9, 0)) << "inside the box grown by 1";
    // The limit itself is outside: x = 11 is exactly 1 past the end and is refused, while 10.9
    // above is accepted.
    EXPECT_FALSE(PointOnSegment(0, 0, 10, 0, 11, 0));
    EXPECT_FALSE(PointOnSegment(3, 3, 3, 3, 3, 3)) << "no length, no point";

    // The parameter is the fraction of the edge's length from its start, so 25 along an edge of
    // 100 gives 0.25.
    const Segment edge(0, 0, 100, 0);
    float t = -1;
    EXPECT_TRUE(PointOnEdgeParam({25, 0}, edge, t));
    EXPECT_FLOAT_EQ(t, 0.25f);
    t = -1;
    EXPECT_TRUE(PointOnEdgeParam({25, 5}, edge, t)) << "the distance sum is 0.66 longer: still on it";
    t = -1;
    // At (25, 10) the distances to the two ends add up to about 26.93 + 75.66 = 102.59, 2.59
    // longer than the edge, which is too much. The parameter keeps its -1, so callers must look at
    // the result before they read it.
    EXPECT_FALSE(PointOnEdgeParam({25, 10}, edge, t));
    EXPECT_EQ(t, -1);
    EXPECT_FALSE(PointOnEdgeParam({0.2, 0}, Segment(0, 0, 0.5, 0), t)) << "edges shorter than 1";
    double distance = -1;
    // The distance has no sign: a point 7 below the edge gives 7, not -7.
    EXPECT_TRUE(PerpendicularDistanceToEdge({30, -7}, edge, distance));
    EXPECT_DOUBLE_EQ(distance, 7);
    distance = -1;
    // The foot of (130, -7) falls 30 past the end of the edge, so there is no perpendicular
    // distance and the output keeps its -1.
    EXPECT_FALSE(PerpendicularDistanceToEdge({130, -7}, edge, distance));
    EXPECT_EQ(distance, -1);
    Segment centred;
    // The length is split evenly about the centre along the direction: 10 - 5000 = -4990 and 10 +
    // 5000 = 5010.
    SetCenteredSegment({10, 10}, {0, 1}, 10000, centred);
    EXPECT_EQ(centred.Start(), sys::Point2d(10, -4990));
    EXPECT_EQ(centred.End(), sys::Point2d(10, 5010));
}

// A bulge is the tangent of a quarter of the arc's sweep, positive for a counter-clockwise arc. A
// half circle therefore has bulge 1 or -1, a quarter circle tan(pi / 8), about 0.414, and three
// quarters of a circle tan(3 pi / 8), about 2.414.
TEST(PolygonToolbox, ArcsByTheirBulges) {
    sys::Point2d c;
    double r = 0;
    ArcCentreFromBulge(1, {-1, 0}, {1, 0}, c, r);
    EXPECT_NEAR(c.x, 0, 1e-12);
    EXPECT_NEAR(c.y, 0, 1e-12);
    EXPECT_NEAR(r, 1, 1e-12);
    // For a half circle the centre is the middle of the chord, so the sign of the bulge does not
    // move it.
    ArcCentreFromBulge(-1, {-1, 0}, {1, 0}, c, r);
    EXPECT_NEAR(c.x, 0, 1e-12);
    EXPECT_NEAR(c.y, 0, 1e-12);
    // A quarter circle from (1, 0) to (0, 1) about the origin, and the three-quarter one the
    // other way round.
    const double quarter = std::tan(kPolygonToolboxPi / 8);
    ArcCentreFromBulge(quarter, {1, 0}, {0, 1}, c, r);
    EXPECT_NEAR(c.x, 0, 1e-12);
    EXPECT_NEAR(c.y, 0, 1e-12);
    EXPECT_NEAR(r, 1, 1e-12);
    // Beyond a half circle, where the bulge exceeds 1, the centre passes to the other side of the
    // chord. A formula that ignored this would give (1, 1) here instead of the origin.
    ArcCentreFromBulge(std::tan(3 * kPolygonToolboxPi / 8), {0, 1}, {1, 0}, c, r);
    EXPECT_NEAR(c.x, 0, 1e-12);
    EXPECT_NEAR(c.y, 0, 1e-12);
    ArcCentreFromBulge(-quarter, {0, 1}, {1, 0}, c, r);
    EXPECT_NEAR(c.x, 0, 1e-12);
    EXPECT_NEAR(c.y, 0, 1e-12);

    sys::Point2d mid;
    ArcMidPoint(1, {1, 0}, {-1, 0}, mid);
    EXPECT_NEAR(mid.x, 0, 1e-12);
    EXPECT_NEAR(mid.y, 1, 1e-12);
    ArcMidPoint(-quarter, {0, 1}, {1, 0}, mid);
    EXPECT_NEAR(mid.x, std::sqrt(0.5), 1e-12);
    EXPECT_NEAR(mid.y, std::sqrt(0.5), 1e-12);

    // The ends and centre of a half circle fit both directions, so the second argument, a point on
    // the arc, decides the sign.
    EXPECT_NEAR(ArcBulge({1, 0}, {0, 1}, {-1, 0}, {0, 0}), 1, 1e-12);
    EXPECT_NEAR(ArcBulge({-1, 0}, {0, 1}, {1, 0}, {0, 0}), -1, 1e-12);
    // No point on the arc is given here, so the sweep is taken counter-clockwise from the first
    // point to the second. Swapping the ends turns the quarter circle into the three-quarter one
    // and leaves the sign positive.
    EXPECT_NEAR(BulgeFromCentre({1, 0}, {0, 1}, {0, 0}, 1), quarter, 1e-12);
    EXPECT_NEAR(BulgeFromCentre({0, 1}, {1, 0}, {0, 0}, 1), std::tan(3 * kPolygonToolboxPi / 8), 1e-12)
        << "the long way round";
    EXPECT_NEAR(BulgeFromCentre({1, 0}, {-1, 0}, {0, 0}, 1), 1, 1e-12);

    ASSERT_TRUE(CircleThrough3Points({1, 0}, {0, 1}, {-1, 0}, c, r));
    EXPECT_NEAR(c.x, 0, 1e-12);
    EXPECT_NEAR(c.y, 0, 1e-12);
    EXPECT_NEAR(r, 1, 1e-12);
    // Three points on one line have no circle. The marker (7, 7) shows that the centre is left as
    // it was when the call fails.
    c = {7, 7};
    EXPECT_FALSE(CircleThrough3Points({0, 0}, {1, 1}, {2, 2}, c, r));
    EXPECT_EQ(c, sys::Point2d(7, 7));

    sys::Point2d out[2];
    // The line x = 0 meets the full circle at y = 5 and y = -5, but the arc is only the upper
    // half, so one point is counted and stored first. The second argument of Line2d is a
    // direction, not a point.
    ASSERT_EQ(ArcLineIntersections(1, {5, 0}, {-5, 0}, sys::Line2d({0, -10}, {0, 1}), out), 1);
    EXPECT_NEAR(out[0].y, 5, 1e-12);
    EXPECT_EQ(ArcLineIntersections(1, {5, 0}, {-5, 0}, sys::Line2d({0, -10}, {1, 0}), out), 0);

    EXPECT_TRUE(PointWithinArcSweep(1, {5, 0}, {-5, 0}, {0, 0}, {5, 0.0001}));
    // At radius 5 the slack of 0.001 rad is about 0.005 across: 0.004 below the start is about
    // 0.0008 rad and passes, 0.006 is about 0.0012 rad and fails.
    EXPECT_TRUE(PointWithinArcSweep(1, {5, 0}, {-5, 0}, {0, 0}, {5, -0.004})) << "0.001 rad of slack";
    EXPECT_FALSE(PointWithinArcSweep(1, {5, 0}, {-5, 0}, {0, 0}, {5, -0.006}));
    EXPECT_TRUE(PointWithinArcSweep(-1, {-5, 0}, {5, 0}, {0, 0}, {0, 5})) << "a clockwise arc, same sweep";
    EXPECT_TRUE(PointWithinArcSweep(1, {0, -5}, {0, 5}, {0, 0}, {5, 0})) << "a sweep across the angle pi";
    // This sweep runs from 90 to 270 degrees through the left side, where atan2 angles jump from
    // pi to -pi. The end angle is then numerically below the start angle, so a plain range
    // comparison would fail.
    EXPECT_TRUE(PointWithinArcSweep(1, {0, 5}, {0, -5}, {0, 0}, {-5, 0}));
    EXPECT_FALSE(PointWithinArcSweep(1, {0, 5}, {0, -5}, {0, 0}, {5, 0}));

    // The two points only give directions from the centre. The length uses the radius passed in,
    // so points at distance 1 with radius 10 give 10 * pi / 2.
    EXPECT_NEAR(ArcSweepLength({0, 0}, {1, 0}, {0, 1}, 10), 10 * kPolygonToolboxPi / 2, 1e-12);
    EXPECT_NEAR(ArcSweepLength({0, 0}, {0, 1}, {1, 0}, 1), 3 * kPolygonToolboxPi / 2, 1e-12);
    // True means that the shorter turn from the first vector to the second is counter-clockwise
    // with y pointing up, as from (1, 0) to (0, 1).
    EXPECT_TRUE(IsClockwiseTurn({1, 0}, {0, 1}));
    EXPECT_FALSE(IsClockwiseTurn({0, 1}, {1, 0}));
    EXPECT_TRUE(IsClockwiseTurn({-1, 0.1}, {-1, -0.1})) << "across the angle pi";
    EXPECT_FALSE(IsClockwiseTurn({-1, -0.1}, {-1, 0.1}));
}

TEST(PolygonToolbox, ArcPointsAndBoxes) {
    std::vector<sys::Point2d> points;
    // The half circle is cut into eight steps of 22.5 degrees. The start is included and the end
    // is not: the last point is at 157.5 degrees, and (-1, 0) is left to whatever follows the arc.
    ArcToPoints(sys::PolyVertex({1, 0}, 1.0f), {-1, 0}, points);
    ASSERT_EQ(points.size(), 8u);
    for (std::size_t i = 0; i < points.size(); ++i) {
        EXPECT_NEAR(points[i].x, std::cos(kPolygonToolboxPi / 8 * static_cast<double>(i)), 1e-6);
        EXPECT_NEAR(points[i].y, std::sin(kPolygonToolboxPi / 8 * static_cast<double>(i)), 1e-6);
    }
    points.clear();
    ArcToPoints(sys::PolyVertex({1, 0}, -1.0f), {-1, 0}, points);
    ASSERT_EQ(points.size(), 8u);
    EXPECT_NEAR(points[1].y, -std::sin(kPolygonToolboxPi / 8), 1e-6) << "a clockwise arc steps the other way";
    points.clear();
    // A bulge of 0.01 sweeps only about 0.04 rad. Such a flat arc gives its two ends, so unlike
    // the half circle above the end point is included.
    ArcToPoints(sys::PolyVertex({0, 0}, 0.01f), {10, 0}, points);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[1], sys::Point2d(10, 0));

    // The box has to reach each axis extreme that the sweep passes, not only the two ends. The
    // three-quarter arc from (0, 1) to (1, 0) passes (-1, 0) and (0, -1), so its box is the whole
    // circle's, while the quarter arc passes none and keeps the box of its ends.
    const struct {
        sys::PolyVertex v;
        sys::Point2d e;
        float minX, minY, maxX, maxY;
    } boxes[] = {
        {sys::PolyVertex({1, 0}, 1.0f), {-1, 0}, -1, 0, 1, 1},
        {sys::PolyVertex({-1, 0}, -1.0f), {1, 0}, -1, 0, 1, 1},
        {sys::PolyVertex({1, 0}, static_cast<float>(std::tan(kPolygonToolboxPi / 8))), {0, 1}, 0, 0, 1, 1},
        {sys::PolyVertex({0, 1}, static_cast<float>(std::tan(3 * kPolygonToolboxPi / 8))), {1, 0}, -1, -1, 1, 1},
        {sys::PolyVertex({1, 0}, -1.0f), {-1, 0}, -1, -1, 1, 0},
    };
    for (const auto& b : boxes) {
        // The 9s lie outside the expected boxes, so a maximum merged with the old value instead of
        // overwriting it would show.
        float minX = 9, minY = 9, maxX = 9, maxY = 9;
        ArcBounds(b.v, b.e, minX, minY, maxX, maxY);
        SCOPED_TRACE(testing::Message() << "#" << (&b - boxes));
        EXPECT_NEAR(minX, b.minX, 1e-5);
        EXPECT_NEAR(minY, b.minY, 1e-5);
        EXPECT_NEAR(maxX, b.maxX, 1e-5);
        EXPECT_NEAR(maxY, b.maxY, 1e-5);
    }
}

TEST(PolygonToolbox, LocatesPointsInPolygons) {
    const std::vector<sys::Point2d> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    std::vector<sys::PolyVertex> vertices;
    for (const auto& p : square)
        vertices.emplace_back(p);
    // 2 is inside, 1 on the boundary and 0 outside. The boundary is a band: points 0.05 from a
    // side count as on it from within and from without, and points 0.2 outside do not.
    const struct {
        double x, y;
        int expected;
    } cases[] = {{5, 5, 2},     {10, 5, 1},   {0.05, 0.05, 1}, {15, 5, 0},
                 {5, 10.05, 1}, {5, 10.2, 0}, {-0.2, 5, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(LocatePointInPolygon({c.x, c.y}, square), c.expected) << c.x << ", " << c.y;
        EXPECT_EQ(LocatePointInPolygon({c.x, c.y}, vertices), c.expected) << c.x << ", " << c.y;
    }
    EXPECT_EQ(LocatePointInPolygon({0, 0}, std::vector<sys::Point2d>{}), 0);

    // These codes differ from LocatePointInPolygon's: 1 is inside, -1 on the boundary, and 0 is
    // the answer for an outline without vertices. A test for nonzero therefore takes in the
    // boundary.
    EXPECT_EQ(PointInOutline(vertices.data(), 0, {5, 5}), 0);
    EXPECT_EQ(PointInOutline(vertices.data(), 4, {5, 5}), 1);
    EXPECT_EQ(PointInOutline(vertices.data(), 4, {10, 5}), -1);
    EXPECT_FALSE(OutlinesOverlap(vertices.data(), 0, vertices.data(), 4));
    EXPECT_TRUE(OutlinesOverlap(vertices.data(), 4, vertices.data(), 4));
    EXPECT_FALSE(EdgeTouchesOutline(vertices.data(), 0, {5, 5}, {6, 6}, 0));
    // The segment lies wholly inside and meets no side, yet it counts as touching.
    EXPECT_TRUE(EdgeTouchesOutline(vertices.data(), 4, {5, 5}, {6, 6}, 0));

    // Two points enclose no area, and that case counts as counter-clockwise.
    EXPECT_TRUE(IsCounterClockwise(std::vector<sys::Point2d>{{0, 0}, {5, 5}}));
    EXPECT_TRUE(IsCounterClockwise(square));
    EXPECT_FALSE(IsCounterClockwise(std::vector<sys::Point2d>{{0, 0}, {0, 10}, {10, 10}, {10, 0}}));
}

TEST(PolygonToolbox, SideOfAPolyline) {
    // A counter-clockwise L: left is inside.
    const std::vector<sys::PolyVertex> l{{0, 0}, {600, 0}, {600, 200}, {200, 200}, {200, 600}, {0, 600}};
    // For (150, 150) the nearest point of the outline is the reflex corner itself, about 70.7
    // away, since its feet on the two lines meeting there fall outside both edges.
    const struct {
        double x, y;
        bool left;
    } cases[] = {
        {100, 100, true},  // near (0, 0), a convex corner, inside
        {-50, -50, false}, // below the first edge
        {300, 100, true},  // along the first edge
        {550, -50, false}, // outside the convex corner (600, 0)
        {250, 250, false}, // near the reflex corner (200, 200), outside the L
        {150, 150, true},  // inside at the reflex corner
        {190, 300, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PointLeftOfPolyline(l, {c.x, c.y}), c.left) << c.x << ", " << c.y;
    }
    EXPECT_FALSE(PointLeftOfPolyline({}, {0, 0}));
}

TEST(PolygonToolbox, ConvexHullAndShapes) {
    const sys::Point2d points[] = {{0, 0}, {10, 0}, {10, 10}, {5, 5}, {0, 10}};
    // The hull is written closed, with its first point repeated, while the returned count leaves
    // the repeat out. The buffer therefore needs one entry more than there are input points.
    sys::PolyVertex hull[6];
    ASSERT_EQ(ConvexHullOfPolyline(points, 5, hull), 4);
    const sys::Point2d expected[] = {{0, 10}, {0, 0}, {10, 0}, {10, 10}, {0, 10}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(hull[i].point, expected[i]) << i;
        EXPECT_EQ(hull[i].bulge, 0.0f);
    }
    const sys::Point2d line[] = {{0, 0}, {1, 1}, {2, 2}};
    // Points on one line, or fewer than three points, have no hull and give -1, so the result must
    // be checked before it is used as a count.
    EXPECT_EQ(ConvexHullOfPolyline(line, 3, hull), -1);
    EXPECT_EQ(ConvexHullOfPolyline(points, 2, hull), -1);

    sys::PolyVertex rect[5];
    RectangleFromCorners({10, 10}, {0, 0}, rect);
    const sys::Point2d corners[] = {{10, 10}, {0, 10}, {0, 0}, {10, 0}, {10, 10}};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(rect[i].point, corners[i]) << i;
    // The order of the corners adapts to stay counter-clockwise: here the second corner takes its
    // x from the first argument, while in the call above it takes its x from the second.
    RectangleFromCorners({0, 10}, {10, 0}, rect);
    EXPECT_EQ(rect[1].point, sys::Point2d(0, 0));
    EXPECT_EQ(rect[3].point, sys::Point2d(10, 10));

    // The first point lies to the right of the centre and the rest follow counter-clockwise, here
    // in steps of 90 degrees. A count of zero gives null instead of an array.
    const auto polygon = RegularPolygonPoints({100, 200}, 10, 4);
    ASSERT_NE(polygon, nullptr);
    EXPECT_NEAR(polygon[0].x, 110, 1e-12);
    EXPECT_NEAR(polygon[1].x, 100, 1e-12);
    EXPECT_NEAR(polygon[1].y, 210, 1e-12);
    EXPECT_EQ(polygon[3].z, 0);
    EXPECT_EQ(RegularPolygonPoints({0, 0}, 1, 0), nullptr);
    // The point already in the vector must be gone afterwards: three corners are expected, not
    // four. The second is at 120 degrees, (2 cos 120, 2 sin 120) = (-1, 1.732).
    std::vector<sys::Point2d> filled{{1, 1}};
    FillRegularPolygon(filled, {0, 0}, 2, 3);
    ASSERT_EQ(filled.size(), 3u);
    EXPECT_NEAR(filled[1].x, -1, 1e-12);
    EXPECT_NEAR(filled[1].y, std::sqrt(3.0), 1e-12);
}

} // namespace
} // namespace pellimor
