// The pick-box hit-testing sink: which entities of a small drawing a box finds, near misses
// by one pixel, touching and window modes, the hit list, and what it does not test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tolvek/sys/geometry/angle.h"
#include "tolvek/sys/pick/in_world_point.h"
#include "tolvek/sys/pick/tests/pick_test_support.h"

namespace {

using namespace picktest;
using sys::InWorldPoint;
using sys::PolyVertex;

struct FixtureEntity {
    std::uint64_t id;
    std::function<void(sys::WorldDraw&)> draw;
};

const Point2d kSquare[4] = {{160, 90}, {200, 90}, {200, 130}, {160, 130}};
const Point3d kTube[2] = {{20, 180, 0}, {100, 180, 0}};
const Point2d kPolyline[3] = {{100, 20}, {140, 20}, {140, 60}};

// Pixels equal drawing coordinates in the test view (y grows downwards on the screen).
std::vector<FixtureEntity> Fixture() {
    return {
        {1, [](sys::WorldDraw& d) { d.DrawLine2d(Point2d(20, 20), Point2d(60, 20)); }},
        {2, [](sys::WorldDraw& d) { d.DrawPolyline(kPolyline, 3, 0.0, false); }},
        {3, [](sys::WorldDraw& d) { d.DrawCircle(Point3d(60, 100, 0), 20); }},
        {4, [](sys::WorldDraw& d) { d.FillPolygon2d(kSquare, 4, 0, 1.0); }},
        {5, [](sys::WorldDraw& d) { d.DrawTube(5, 10, kTube, 2, 8, false); }},
        {6, [](sys::WorldDraw& d) { d.DrawText(Point3d(150, 200, 0), L"A", 20, 0, 0, 1); }},
    };
}

// Entity by entity, asking for the verdict after each, as a command's pick does.
std::set<std::uint64_t> PickEach(const PickBox& box, int mode) {
    InWorldPoint sink = PointSink(box, mode);
    std::set<std::uint64_t> found;
    for (const FixtureEntity& e : Fixture()) {
        sink.SetEntity(e.id);
        e.draw(sink);
        if (sink.TakeResult()) found.insert(e.id);
    }
    return found;
}

std::string Describe(const std::set<std::uint64_t>& s) {
    std::string out = "{";
    for (std::uint64_t v : s)
        out += std::to_string(v) + " ";
    return out + "}";
}

TEST(InWorldPoint, FixtureBoxesFindExactlyTheTouchedEntities) {
    const struct {
        const char* what;
        PickBox box;
        std::set<std::uint64_t> expected;
    } cases[] = {
        {"the middle of the line", {35, 15, 45, 25}, {1}},
        {"the box's edge lies on the line", {35, 20, 45, 30}, {}},
        {"one pixel over the line", {35, 19, 45, 30}, {1}},
        {"the line's end on the box's edge", {60, 15, 70, 25}, {}},
        {"the line's end one pixel inside", {59, 15, 70, 25}, {1}},
        {"the polyline's corner", {135, 15, 145, 25}, {2}},
        {"inside the polyline's bend, one pixel short", {120, 25, 140, 55}, {}},
        {"inside the polyline's bend, reaching it", {120, 25, 141, 55}, {2}},
        {"inside the circle, clear of its outline", {55, 95, 65, 105}, {}},
        {"the circle's rightmost point inside", {79, 95, 85, 105}, {3}},
        {"the circle's rightmost point on the box's edge", {80, 95, 85, 105}, {}},
        {"inside the filled square", {170, 100, 190, 120}, {4}},
        {"the square's edge on the box's edge", {200, 100, 210, 120}, {}},
        {"the square's edge one pixel inside", {199, 100, 210, 120}, {4}},
        {"on the tube's centre line", {50, 175, 60, 185}, {5}},
        {"within the tube's radius, off its centre line", {50, 181, 60, 190}, {}},
        {"a box of one point inside the fill", {180, 110, 180, 110}, {4}},
        {"a box of one point on the line", {40, 20, 40, 20}, {}},
        {"the empty box", PickBox(), {}},
        {"a window over the line and the polyline", {10, 10, 150, 30}, {1, 2}},
        {"everything", {0, 0, 255, 255}, {1, 2, 3, 4, 5, 6}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Describe(PickEach(c.box, 0)), Describe(c.expected)) << c.what;
}

// The text is hit through its strokes: its rightmost stroke point decides a box that comes
// from the right, to the pixel.
TEST(InWorldPoint, TextIsHitByItsStrokes) {
    const std::vector<Point2d> strokes = TextStrokes(L"A", 20, 0, 1);
    ASSERT_FALSE(strokes.empty());
    const Point2d right = *std::max_element(strokes.begin(), strokes.end(),
                                            [](const Point2d& a, const Point2d& b) { return a.x < b.x; });
    const PickPixel p = PickPixel::FromPoint(Point2d(150 + right.x, 200 + right.y));
    EXPECT_EQ(Describe(PickEach(PickBox(p.x - 1, p.y - 3, p.x + 5, p.y + 3), 0)), Describe({6}));
    EXPECT_EQ(Describe(PickEach(PickBox(p.x, p.y - 3, p.x + 5, p.y + 3), 0)), Describe({}));
    EXPECT_EQ(Describe(PickEach(PickBox(p.x + 1, p.y - 3, p.x + 5, p.y + 3), 0)), Describe({}));
}

TEST(InWorldPoint, WindowModeWantsEverythingInside) {
    // Only the line lies wholly inside; the polyline's last segment leaves the window.
    EXPECT_EQ(Describe(PickEach(PickBox(10, 10, 150, 30), 2)), Describe({1}));
    EXPECT_EQ(Describe(PickEach(PickBox(10, 10, 150, 61), 2)), Describe({1, 2}));
    // The filled square counts as inside only when all its triangles are.
    EXPECT_EQ(Describe(PickEach(PickBox(150, 80, 210, 140), 2)), Describe({4}));
    EXPECT_EQ(Describe(PickEach(PickBox(170, 80, 210, 140), 2)), Describe({}));
}

TEST(InWorldPoint, LinesAroundTheCursor) {
    const PickBox box = BoxAround(PickPixel(100, 100));
    InWorldPoint sink = PointSink(box, 0);
    sink.DrawLine2d(Point2d(50, 100), Point2d(150, 100));
    EXPECT_TRUE(sink.TakeResult());
    sink.DrawLine2d(Point2d(50, 111), Point2d(150, 111));
    EXPECT_FALSE(sink.TakeResult());
    sink.DrawLine2d(Point2d(50, 110), Point2d(150, 110)); // on the box's edge: no contact
    EXPECT_FALSE(sink.TakeResult());
    sink.DrawLine2d(Point2d(50, 109), Point2d(150, 109));
    EXPECT_TRUE(sink.TakeResult());
}

TEST(InWorldPoint, TouchingModeSkipsLinesAndTrianglesOnceDecided) {
    InWorldPoint sink = PointSink(BoxAround(PickPixel(100, 100)), 0);
    sink.DrawLine2d(Point2d(95, 95), Point2d(105, 105));
    EXPECT_TRUE(sink.IsDecided());
    EXPECT_EQ(sink.counts[2], 1);
    sink.DrawLine3d(Point3d(0, 0, 0), Point3d(1, 1, 0));
    sink.DrawTriangle(Point3d(0, 0, 0), Point3d(5, 0, 0), Point3d(0, 5, 0));
    EXPECT_EQ(sink.counts[0], 0); // both skipped
    // Pen strokes, polylines and texts are still tested.
    sink.DrawCircle(Point3d(20, 20, 0), 5); // 4 chords, all far away
    EXPECT_EQ(sink.counts[0], 4);
    const Point2d far[2] = {{0, 0}, {1, 0}};
    sink.DrawPolyline(far, 2, 0, false);
    EXPECT_EQ(sink.counts[0], 5);
    EXPECT_TRUE(sink.TakeResult());
    EXPECT_EQ(sink.counts[0] + sink.counts[1] + sink.counts[2], 0);
    EXPECT_FALSE(sink.TakeResult()); // nothing counted since
}

TEST(InWorldPoint, PolylinesAndPenLoops) {
    InWorldPoint sink = PointSink(PickBox(0, 0, 255, 255), 2);
    const Point2d tri[3] = {{10, 10}, {50, 10}, {30, 40}};
    sink.DrawPolyline(tri, 3, 0, true);
    EXPECT_EQ(sink.counts[2], 3);
    EXPECT_TRUE(sink.TakeResult());
    sink.DrawPolyline(tri, 3, 0, false);
    EXPECT_EQ(sink.counts[2], 2);
    sink.DrawPolyline(tri, 1, 0, false);
    sink.DrawPolyline(nullptr, 3, 0, false);
    EXPECT_EQ(sink.counts[2], 2);
    EXPECT_TRUE(sink.TakeResult());
    // A pen loop ends at the point End passes; a strip's End tests nothing.
    sink.Begin(2, 10, 10);
    sink.Vertex(20, 10);
    sink.End(2, 10, 10);
    EXPECT_EQ(sink.counts[2], 2);
    sink.Begin(3, 10, 10);
    sink.Vertex(20, 10);
    sink.End(3, 0, 0);
    EXPECT_EQ(sink.counts[2], 3);
    EXPECT_EQ(sink.penPixel, PickPixel(20, 10));
}

TEST(InWorldPoint, HitListHoldsEachEntityOnceInOrderOfContact) {
    std::vector<std::uint64_t> hits;
    InWorldPoint sink = PointSink(BoxAround(PickPixel(100, 100)), 2);
    sink.hits = &hits;
    const std::uint64_t a = 0xA000, b = 0xB000, c = 0xC000;
    sink.SetEntity(b);
    for (int i = 0; i < 3; ++i)
        sink.DrawLine2d(Point2d(50, 95 + i), Point2d(150, 95 + i));
    sink.SetEntity(c);
    sink.DrawLine2d(Point2d(0, 0), Point2d(10, 0)); // misses
    sink.SetEntity(a);
    sink.DrawCircle(Point3d(100, 100, 0), 5);
    sink.SetEntity(b); // drawn again: already listed
    sink.DrawLine2d(Point2d(50, 100), Point2d(150, 100));
    EXPECT_EQ(hits, (std::vector<std::uint64_t>{b, a}));
    // Triangles count but never enter the list.
    sink.SetEntity(c);
    sink.DrawTriangle(Point3d(90, 90, 0), Point3d(110, 90, 0), Point3d(100, 110, 0));
    EXPECT_EQ(hits.size(), 2u);
    EXPECT_EQ(sink.hitEntity, c);
}

TEST(InWorldPoint, BarPartsAreTaggedWhenAsked) {
    std::vector<std::uint64_t> hits;
    InWorldPoint sink = PointSink(PickBox(0, 0, 255, 255), 2);
    sink.hits = &hits;
    const PolyVertex bar[3] = {PolyVertex(20, 20), PolyVertex(120, 20), PolyVertex(120, 120)};
    sink.SetEntity(0x77);
    sink.DrawStrokedPolyline(bar, 3, 10, 20, 1, 1, true);
    EXPECT_EQ(hits, (std::vector<std::uint64_t>{0x10000, 1, 2, 0x20000}));
    hits.clear();
    sink.SetEntity(0x77);
    sink.DrawStrokedPolyline(bar, 3, 10, 20, 1, 1, false);
    sink.DrawBulgeTube(bar, 3, 5, 20, 0, 0, 8, false);
    EXPECT_EQ(hits, (std::vector<std::uint64_t>{0x77}));
}

TEST(InWorldPoint, FacesAreTestedOnlyAsTriangles) {
    const PickBox box = BoxAround(PickPixel(100, 100));
    const Point3d face[4] = {{50, 50, 0}, {150, 50, 0}, {150, 150, 0}, {50, 150, 0}};
    for (int mode : {0, 2}) {
        InWorldPoint sink = PointSink(box, mode, 1);
        sink.DrawPolygon(face, 4);
        sys::PlanarFace planar;
        planar.loops.push_back(std::vector<Point3d>(face, face + 4));
        sink.DrawPolygonWithHoles(planar);
        sink.DrawCylinder(Point3d(100, 100, 0), 5, 10);
        sink.DrawSphere(Point3d(100, 100, 0), 5, 8);
        EXPECT_FALSE(sink.TakeResult());
        // A triangle that covers the whole box crosses it: contact, but not inside.
        sink.DrawTriangle(face[0], face[1], face[2]);
        sink.DrawTriangle(face[0], face[2], face[3]);
        EXPECT_EQ(sink.TakeResult(), mode == 0) << "mode " << mode;
    }
}

TEST(InWorldPoint, BandsAndFills) {
    const PickBox box = BoxAround(PickPixel(100, 100));
    InWorldPoint sink = PointSink(box, 0);
    sink.DrawArcBand2d(Point2d(0, 100), Point2d(200, 100), 0, 1, 0, 1); // too thin
    EXPECT_FALSE(sink.TakeResult());
    sink.DrawArcBand2d(Point2d(0, 100), Point2d(200, 100), 0, 40, 0, 1);
    EXPECT_TRUE(sink.TakeResult());
    // A half-circle band of radius 100 about (100, 0), 20 wide, passes (100, 100).
    sink.DrawArcBand2d(Point2d(200, 0), Point2d(0, 0), 1, 20, 0, 1);
    EXPECT_TRUE(sink.TakeResult());
    sink.DrawArcBand2d(Point2d(200, 0), Point2d(0, 0), 1, 2, 0, 1); // radius 99..101 only
    EXPECT_TRUE(sink.TakeResult());
    sink.DrawArcBand2d(Point2d(180, 0), Point2d(20, 0), 1, 2, 0, 1); // radius 79..81
    EXPECT_FALSE(sink.TakeResult());
    // A hatch is tested by its lines; a solid fill by its triangles.
    const Point2d square[4] = {{80, 80}, {120, 80}, {120, 120}, {80, 120}};
    std::vector<std::uint64_t> hits;
    sink.hits = &hits;
    sink.SetEntity(9);
    sink.FillPolygon2d(square, 4, 1, 2.0);
    EXPECT_TRUE(sink.TakeResult());
    EXPECT_EQ(hits, (std::vector<std::uint64_t>{9}));
    sink.FillPolygon2d(square, 4, 7, 0.5);
    EXPECT_TRUE(sink.TakeResult());
    // A disc: two vertices of bulge 1 tessellated into a filled circle.
    const PolyVertex disc[2] = {PolyVertex(Point2d(90, 100), 1.0f), PolyVertex(Point2d(110, 100), 1.0f)};
    sink.DrawPolyline2d(disc, 2, 0, 1.0);
    EXPECT_TRUE(sink.TakeResult());
    // Prepared buffers: pairs are lines, triples triangles.
    const Point2d buffer[3] = {{90, 90}, {110, 110}, {200, 0}};
    sys::PatternFill pair, triangle, pointless, empty;
    pair.Append(buffer, 2);
    pair.pattern = 1;
    triangle.Append(buffer, 3);
    pointless.count = 3; // a count without points
    empty.pattern = 1;
    sink.DrawVertexBuffer(pair);
    EXPECT_EQ(sink.counts[2], 1);
    sink.DrawVertexBuffer(triangle);
    EXPECT_EQ(sink.counts[1] + sink.counts[2], 1); // skipped: already decided
    sink.TakeResult();
    sink.DrawVertexBuffer(triangle); // two corners in the box, one far out
    EXPECT_EQ(sink.counts[1], 1);
    sink.DrawVertexBuffer(pointless);
    sink.DrawVertexBuffer(empty);
    EXPECT_EQ(sink.counts[0] + sink.counts[1] + sink.counts[2], 1);
}

TEST(InWorldPoint, TransformsApplyNewestFirstAndPopRestores) {
    InWorldPoint sink = PointSink(BoxAround(PickPixel(100, 100)), 0);
    sink.PopMatrix(); // nothing pushed: nothing changes
    sink.PushMatrix();
    sink.Translate(100, 100, 0);
    sink.Rotate(sys::kHalfPi, Point3d::ZAxis);
    sink.DrawLine2d(Point2d(50, -5), Point2d(60, 5)); // turned to x about -5..5, y 50..60
    EXPECT_FALSE(sink.TakeResult());
    sink.DrawLine2d(Point2d(-5, -1), Point2d(5, 1)); // at the origin, moved to (100, 100)
    EXPECT_TRUE(sink.TakeResult());
    sink.PopMatrix();
    sink.PopMatrix();
    sink.DrawLine2d(Point2d(-5, -1), Point2d(5, 1));
    EXPECT_FALSE(sink.TakeResult());
    sink.MultMatrix(sys::Matrix44::Translation(100, 100, 0));
    sink.DrawLine2d(Point2d(-5, -1), Point2d(5, 1));
    EXPECT_TRUE(sink.TakeResult());
}

TEST(InWorldPoint, ReportsItsKindAndTheViewsRenderMode) {
    InWorldPoint sink = PointSink(PickBox(), 0, 3);
    EXPECT_EQ(sink.Kind(), 2);
    EXPECT_EQ(sink.RenderMode(), 3);
    EXPECT_EQ(sink.PixelSize(), 1.0);
    EXPECT_EQ(sink.Project(Point3d(17, 33, 0)), PickPixel(17, 33));
    // Rows are truncated as counted from the bottom, so a fraction rounds the row down the
    // screen.
    EXPECT_EQ(sink.Project2d(Point2d(17.9, 33.9)), PickPixel(17, 34));
}

} // namespace
