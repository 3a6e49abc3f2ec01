// The extent measuring sink: boxes of drawings computed by hand, transforms pushed and
// popped, the sampled walls, bands and cylinders, texts by their strokes, the render mode.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "tolvek/sys/geometry/angle.h"
#include "tolvek/sys/pick/display_mode.h"
#include "tolvek/sys/pick/in_world_measure.h"
#include "tolvek/sys/pick/tests/pick_test_support.h"

namespace {

using namespace picktest;
using sys::Bound3d;
using sys::InWorldMeasure;
using sys::kPi;
using sys::PolyVertex;

double Deg(double d) {
    return d * kPi / 180;
}

void ExpectBox(const Bound3d& b, const Point3d& min, const Point3d& max, double tol, const char* what) {
    EXPECT_NEAR(b.min.x, min.x, tol) << what;
    EXPECT_NEAR(b.min.y, min.y, tol) << what;
    EXPECT_NEAR(b.min.z, min.z, tol) << what;
    EXPECT_NEAR(b.max.x, max.x, tol) << what;
    EXPECT_NEAR(b.max.y, max.y, tol) << what;
    EXPECT_NEAR(b.max.z, max.z, tol) << what;
}

Bound3d Measure(const std::function<void(InWorldMeasure&)>& draw) {
    InWorldMeasure sink;
    draw(sink);
    Bound3d b;
    sink.TakeBound(b);
    return b;
}

TEST(InWorldMeasure, LinesAndTransforms) {
    ExpectBox(Measure([](InWorldMeasure& s) {
                  s.Translate(10, 20, 0);
                  s.DrawLine2d(Point2d(0, 0), Point2d(100, 50));
              }),
              {10, 20, 0}, {110, 70, 0}, 0, "translated line");
    ExpectBox(Measure([](InWorldMeasure& s) {
                  s.Rotate(kPi / 2, Point3d::ZAxis);
                  s.DrawLine2d(Point2d(1, 0), Point2d(2, 0));
              }),
              {0, 1, 0}, {0, 2, 0}, 1e-12, "turned line");
    // The newest transform applies first: turned about the origin, then moved.
    ExpectBox(Measure([](InWorldMeasure& s) {
                  s.Translate(10, 0, 0);
                  s.Rotate(kPi / 2, Point3d::ZAxis);
                  s.DrawLine3d(Point3d(1, 0, 5), Point3d(2, 0, 5));
              }),
              {10, 1, 5}, {10, 2, 5}, 1e-12, "turned, then moved");
    ExpectBox(Measure([](InWorldMeasure& s) {
                  s.PushMatrix();
                  s.TranslateBy(Point3d(100, 0, 0));
                  s.DrawLine2dAlt(Point2d(0, 0), Point2d(1, 1));
                  s.PopMatrix();
                  s.PopMatrix(); // a pop too many changes nothing
                  s.DrawLine3dAlt(Point3d(-5, -5, -1), Point3d(0, 0, 0));
              }),
              {-5, -5, -1}, {101, 1, 0}, 0, "pushed and popped");
    ExpectBox(Measure([](InWorldMeasure& s) {
                  s.MultMatrix(sys::Matrix44::Scaling(2, 3, 4));
                  s.DrawLine3d(Point3d(1, 1, 1), Point3d(-1, 0, 0));
              }),
              {-2, 0, 0}, {2, 3, 4}, 0, "scaled");
}

TEST(InWorldMeasure, CirclesAndArcsMeasureTheirOutline) {
    // Outline vertices lie on the circle and include the quadrant points here; they are
    // measured at single precision.
    const double tol = 1e-4;
    ExpectBox(Measure([](InWorldMeasure& s) { s.DrawCircle(Point3d(10, 20, 5), 50); }), {-40, -30, 5},
              {60, 70, 5}, tol, "circle");
    ExpectBox(Measure([](InWorldMeasure& s) { s.DrawCircle(Point3d(0, 0, 0), -50); }), {-50, -50, 0},
              {50, 50, 0}, tol, "negative radius");
    ExpectBox(Measure([](InWorldMeasure& s) { s.DrawArc(Point3d(0, 0, 0), 100, 0, kPi / 2); }), {0, 0, 0},
              {100, 100, 0}, tol, "quarter arc");
    // Only the swept part: 350 to 10 degrees stays right of the centre.
    ExpectBox(Measure([](InWorldMeasure& s) { s.DrawArc(Point3d(50, 60, 0), 100, Deg(350), Deg(10)); }),
              {50 + 100 * std::cos(Deg(10)), 60 - 100 * std::sin(Deg(10)), 0},
              {150, 60 + 100 * std::sin(Deg(10)), 0}, tol, "arc through 0 degrees");
    // The long way round: the ends bound it on the right; elsewhere the chord vertices lie
    // within a chord's sagitta (0.11 here) of the circle's extremes.
    const Bound3d longWay =
        Measure([](InWorldMeasure& s) { s.DrawArc(Point3d(0, 0, 0), 100, Deg(10), Deg(350)); });
    EXPECT_NEAR(longWay.max.x, 100 * std::cos(Deg(10)), tol);
    EXPECT_NEAR(longWay.min.x, -100, 0.11);
    EXPECT_NEAR(longWay.min.y, -100, 0.11);
    EXPECT_NEAR(longWay.max.y, 100, 0.11);
    // A closed two-vertex polyline of bulge 1: two half circles.
    const PolyVertex two[2] = {PolyVertex(Point2d(-50, 0), 1.0f), PolyVertex(Point2d(50, 0), 1.0f)};
    ExpectBox(Measure([&](InWorldMeasure& s) { s.DrawBulgePolyline(two, 2, 0, true); }), {-50, -50, 0},
              {50, 50, 0}, tol, "two half circles");
    ExpectBox(Measure([&](InWorldMeasure& s) { s.DrawBulgePolyline(two, 2, 0, false); }), {-50, -50, 0},
              {50, 0, 0}, tol, "one half circle");
}

TEST(InWorldMeasure, PenPointsAreSinglePrecision) {
    InWorldMeasure sink;
    sink.Begin(3, 0.1, 0.2);
    sink.Vertex(-0.1, -0.3);
    sink.End(3, 1000, 1000); // ends nothing
    Bound3d b;
    sink.TakeBound(b);
    ExpectBox(b, {double(-0.1f), double(-0.3f), 0}, {double(0.1f), double(0.2f), 0}, 0, "pen");
}

TEST(InWorldMeasure, TextsAreMeasuredByTheirStrokes) {
    const struct {
        const wchar_t* text;
        float height, angle;
        int alignment;
        float widthFactor;
    } cases[] = {
        {L"A", 20, 0, 0, 1},
        {L"AB", 20, float(kPi / 6), 0, 1},
        {L"AB", 10, 0, 1 | (2 << 2), 0.7f}, // centred, top
        {L"%%130x", 10, float(-kPi / 2), 2 | (1 << 2), 1},
    };
    const Point3d at(100, 200, 7);
    for (const auto& c : cases) {
        Bound3d byHand;
        const double cs = std::cos(double(c.angle)), sn = std::sin(double(c.angle));
        for (const Point2d& p : TextStrokes(c.text, c.height, c.alignment, c.widthFactor))
            byHand.Extend(Point3d(at.x + p.x * cs - p.y * sn, at.y + p.x * sn + p.y * cs, at.z));
        ASSERT_FALSE(byHand.IsEmpty());
        const Bound3d b = Measure([&](InWorldMeasure& s) {
            s.DrawText(at, c.text, c.height, c.angle, c.alignment, c.widthFactor);
        });
        ExpectBox(b, byHand.min, byHand.max, 1e-9, "text");
    }
    // Several lines, each a pitch below the last; the last on the insertion point.
    StrokeCollector lines;
    GlobalTextType.DrawTextLines(&lines, L"AB\nA", 10, 0, 1, 30, true);
    Bound3d byHand;
    for (const Point2d& p : lines.points)
        byHand.Extend(Point3d(p.x + 5, p.y, 0));
    const Bound3d b =
        Measure([](InWorldMeasure& s) { s.DrawTextScaled(Point3d(5, 0, 0), L"AB\nA", 10, 0, 0, 1, 30); });
    ExpectBox(b, byHand.min, byHand.max, 1e-9, "two lines");
    EXPECT_GT(b.max.y, 30);
    // An empty or missing text measures nothing.
    EXPECT_TRUE(Measure([](InWorldMeasure& s) { s.DrawText(Point3d(5, 0, 0), L"", 10, 0, 0, 1); }).IsEmpty());
    EXPECT_TRUE(
        Measure([](InWorldMeasure& s) { s.DrawText(Point3d(5, 0, 0), nullptr, 10, 0, 0, 1); }).IsEmpty());
}

// The cylinder is measured from z = 0 to its height whatever its base's z: a raised
// cylinder's box does not rise with it. Kept as the measuring sink has always done it, though
// the sink interface describes the cylinder as standing on its base (from base.z up to
// base.z + height), so zoom to extents may miss the raised part of such a cylinder.
TEST(InWorldMeasure, CylinderIsMeasuredFromZeroNotFromItsBase) {
    const Bound3d b = Measure([](InWorldMeasure& s) { s.DrawCylinder(Point3d(0, 0, 500), 100, 300); });
    EXPECT_EQ(b.min.z, 0.0);
    EXPECT_EQ(b.max.z, 300.0);
    // Samples 0.5 rad apart (50 mm on radius 100): 0.5, 1.0, ... 5.5, then 0 again.
    ExpectBox(b, {100 * std::cos(3.0), 100 * std::sin(4.5), 0}, {100, 100 * std::sin(1.5), 300}, 1e-9,
              "cylinder samples");
}

TEST(InWorldMeasure, WallsAndBandsAreSampledEvery50mm) {
    // An arc of radius 100 from 0 to 2 rad: samples at 0, 0.5, 1.0, 1.5 and 2.0, so the top
    // of the circle (pi / 2) is not among them.
    const sys::Arc2d arc(Point2d(0, 0), 100, 0, 2.0);
    ExpectBox(Measure([&](InWorldMeasure& s) { s.DrawArcWall(arc, 250); }), {100 * std::cos(2.0), 0, 0},
              {100, 100 * std::sin(1.5), 250}, 1e-9, "wall");
    ExpectBox(Measure([&](InWorldMeasure& s) { s.DrawArcWall(arc, -40); }), {100 * std::cos(2.0), 0, -40},
              {100, 100 * std::sin(1.5), 0}, 1e-9, "wall below");
    // A quarter arc ends on its end angle exactly.
    const sys::Arc2d quarter(Point2d(0, 0), 100, 0, kPi / 2);
    ExpectBox(Measure([&](InWorldMeasure& s) { s.DrawArcWall(quarter, 10); }), {0, 0, 0}, {100, 100, 10},
              1e-12, "quarter wall");
    EXPECT_TRUE(Measure([&](InWorldMeasure& s) { s.DrawArcBand(arc, 1); }).IsEmpty());
    ExpectBox(Measure([&](InWorldMeasure& s) { s.DrawArcBand(arc, 2); }), {101 * std::cos(2.0), 0, 0},
              {101, 101 * std::sin(1.5), 0}, 1e-9, "band of radii 99 and 101");
    // A zero sweep is one sample.
    const sys::Arc2d none(Point2d(0, 0), 100, 1.0, 1.0);
    ExpectBox(Measure([&](InWorldMeasure& s) { s.DrawArcWall(none, 0); }),
              {100 * std::cos(1.0), 100 * std::sin(1.0), 0}, {100 * std::cos(1.0), 100 * std::sin(1.0), 0}, 0,
              "zero sweep");
}

TEST(InWorldMeasure, BandsFillsBarsAndDimensions) {
    ExpectBox(
        Measure([](InWorldMeasure& s) { s.DrawArcBand2d(Point2d(0, 0), Point2d(100, 0), 0, 10, 0, 1); }),
        {0, -5, 0}, {100, 5, 0}, 0, "straight band");
    EXPECT_TRUE(Measure([](InWorldMeasure& s) {
                    s.DrawArcBand2d(Point2d(0, 0), Point2d(100, 0), 0, 1, 0, 1);
                }).IsEmpty());
    // Half circle of radius 50 about (50, 0) bulging downwards (counter-clockwise from
    // (0, 0)), 10 wide: radii 45 and 55.
    ExpectBox(
        Measure([](InWorldMeasure& s) { s.DrawArcBand2d(Point2d(0, 0), Point2d(100, 0), 1, 10, 0, 1); }),
        {-5, -55, 0}, {105, 0, 0}, 1e-4, "arc band");
    const Point2d square[4] = {{0, 0}, {40, 0}, {40, 30}, {0, 30}};
    ExpectBox(Measure([&](InWorldMeasure& s) { s.FillPolygon2d(square, 4, 2, 5); }), {0, 0, 0}, {40, 30, 0},
              0, "fill");
    EXPECT_TRUE(Measure([&](InWorldMeasure& s) { s.FillPolygon2d(square, 1, 0, 5); }).IsEmpty());
    EXPECT_TRUE(Measure([&](InWorldMeasure& s) { s.DrawPolyline(square, 1, 0, false); }).IsEmpty());
    EXPECT_TRUE(Measure([&](InWorldMeasure& s) { s.DrawPolyline(nullptr, 4, 0, false); }).IsEmpty());
    ExpectBox(Measure([&](InWorldMeasure& s) { s.DrawPolyline(square, 4, 100, false); }), {0, 0, 0},
              {40, 30, 0}, 0, "polyline: the width plays no part");
    const PolyVertex lens[2] = {PolyVertex(Point2d(0, 0), 1.0f), PolyVertex(Point2d(100, 0), 0.0f)};
    ExpectBox(Measure([&](InWorldMeasure& s) { s.DrawPolyline2d(lens, 2, 0, 1); }), {0, -50, 0}, {100, 0, 0},
              1e-9, "outline with an arc edge");
    const Point3d bar[3] = {{0, 0, 0}, {10, 0, -5}, {10, 20, 3}};
    ExpectBox(Measure([&](InWorldMeasure& s) { s.DrawTube(8, 20, bar, 3, 8, false); }), {0, 0, -5},
              {10, 20, 3}, 0, "tube: its points");
    EXPECT_TRUE(Measure([&](InWorldMeasure& s) { s.DrawTube(8, 20, bar, -1, 8, false); }).IsEmpty());
    const PolyVertex path[2] = {PolyVertex(Point2d(0, 0), 1.0f), PolyVertex(Point2d(100, 0), 0.0f)};
    ExpectBox(Measure([&](InWorldMeasure& s) { s.DrawBulgeTube(path, 2, 8, 20, 1, 1, 8, false); }), {0, 0, 0},
              {100, 0, 0}, 0, "bulge tube: its vertices");
    ExpectBox(Measure([&](InWorldMeasure& s) { s.DrawStrokedPolyline(path, 2, 8, 20, 1, 1, true); }),
              {0, 0, 0}, {100, 0, 0}, 0, "stroked bar: its vertices");
    const Point3d tri[3] = {{1, 2, 3}, {-4, 5, 6}, {7, -8, 9}};
    ExpectBox(Measure([&](InWorldMeasure& s) { s.DrawTriangle(tri[0], tri[1], tri[2]); }), {-4, -8, 3},
              {7, 5, 9}, 0, "triangle");
    ExpectBox(Measure([&](InWorldMeasure& s) { s.DrawPolygon(tri, 3); }), {-4, -8, 3}, {7, 5, 9}, 0,
              "polygon");
    sys::PlanarFace face;
    face.loops = {{tri[0]}, {tri[1], tri[2]}};
    ExpectBox(Measure([&](InWorldMeasure& s) { s.DrawPolygonWithHoles(face); }), {-4, -8, 3}, {7, 5, 9}, 0,
              "face");
    // A dimension 300 above (0, 0)-(1000, 0): the dimension line overshoots by 50 at both
    // ends, the extension lines start at the measured points (gap 0).
    const Bound3d dim = Measure([](InWorldMeasure& s) {
        s.DrawDimension(Point2d(0, 0), Point2d(1000, 0), Point2d(500, 300), 0, 50, 20, nullptr, 100, 10, 0,
                        1);
    });
    EXPECT_EQ(dim.min.x, -50);
    EXPECT_EQ(dim.max.x, 1050);
    EXPECT_EQ(dim.min.y, 0);
    EXPECT_GT(dim.max.y, 350); // the text above the line
}

TEST(InWorldMeasure, BandOutlinesAreMeasuredAsTheBarLineAroundThem) {
    // A straight band with half-circle hooks at both ends: the line runs 6 + 8 from the
    // chain on one side, bends around both ends and comes back along the other side.
    const float straight[] = {0, 0, 0, 100, 0, 0};
    ExpectBox(Measure([&](InWorldMeasure& s) { s.DrawBandOutline(straight, 2, 4, 4, 8, 12); }), {-14, -14, 0},
              {114, 14, 0}, 1e-3, "straight band");
    // Without hooks only the offset line counts: on the outside of the first bend.
    const float corner[] = {0, 0, 0, 100, 0, 0, 100, 50, 0};
    ExpectBox(Measure([&](InWorldMeasure& s) { s.DrawBandOutline(corner, 3, 0, 0, 1, 2); }), {0, -2, 0},
              {102, 50, 0}, 1e-3, "corner");
    // A chain without a segment is nothing.
    const float point[] = {5, 5, 0, 5.5f, 5, 0};
    EXPECT_TRUE(Measure([&](InWorldMeasure& s) { s.DrawBandOutline(point, 2, 4, 4, 8, 12); }).IsEmpty());
}

TEST(InWorldMeasure, TakeBoundEmptiesAndViewBoundFollowsTheViewMatrix) {
    InWorldMeasure sink;
    Bound3d b;
    EXPECT_TRUE(sink.TakeBound(b).IsEmpty()); // nothing drawn
    const sys::Matrix44 view = sys::Matrix44::Translation(0, 0, -7);
    sink.viewMatrix = &view;
    sink.Translate(1, 0, 0);
    sink.DrawLine2d(Point2d(0, 0), Point2d(10, 10));
    ExpectBox(sink.TakeBound(b), {1, 0, 0}, {11, 10, 0}, 0, "world");
    ExpectBox(sink.viewBound, {1, 0, -7}, {11, 10, -7}, 0, "view");
    EXPECT_TRUE(sink.TakeBound(b).IsEmpty());
    EXPECT_FALSE(sink.viewBound.IsEmpty()); // kept
}

TEST(InWorldMeasure, RenderModeFollowsTheDisplayModeOnlyWithAViewMatrix) {
    const int saved = sys::GetDisplayMode();
    const sys::Matrix44 view;
    const struct { int displayMode, withView; } cases[] = {{0, 2}, {1, 3}, {2, 1}, {3, 1}, {4, 1}, {7, 2}};
    for (const auto& c : cases) {
        sys::StoreDisplayMode(c.displayMode);
        InWorldMeasure sink;
        EXPECT_EQ(sink.RenderMode(), 0) << c.displayMode;
        sink.viewMatrix = &view;
        EXPECT_EQ(sink.RenderMode(), c.withView) << c.displayMode;
        EXPECT_EQ(sink.Kind(), 3);
    }
    sys::StoreDisplayMode(saved);
}

} // namespace
