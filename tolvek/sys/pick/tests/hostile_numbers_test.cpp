// Hostile numbers: NaN, infinities, huge and tiny values in every drawing call of the three
// sinks, in their transforms, boxes, viewports and rays. Nothing may crash, overflow, read
// out of bounds or loop without end; the sanitizers watch every call.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

#include "tolvek/sys/geometry/angle.h"
#include "tolvek/sys/pick/in_world_depth.h"
#include "tolvek/sys/pick/in_world_measure.h"
#include "tolvek/sys/pick/in_world_point.h"
#include "tolvek/sys/pick/tests/pick_test_support.h"

namespace {

using namespace picktest;
using sys::PolyVertex;

// Runs the measuring, point and depth sinks through the same hostile inputs. Each sink test feeds
// one value after another to DrawEverything and DrawPen, where the arguments are hostile, and then
// uses DrawLittle, where the shapes are ordinary and the sink's own matrix, box, viewport or ray
// is hostile. There are few expectations: for the most part a test passes by running to its end.
// The last test turns from numbers to text keys and does check what comes back.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// The finite values matter as much as NaN: 1e300 is valid, but its square overflows to infinity;
// 1e-300 is not zero, but its square is; 0.0 collapses radii and scales; 123.5 shows that the same
// calls also run with a plain number.
const double kHostile[] = {kNaN, kInf, -kInf, 1e300, -1e300, 1e-300, 0.0, 123.5};

// The sinks take some sizes, angles and bulges as float, and casting a double beyond the float
// range is undefined. The infinities are therefore made by hand: 1e300 becomes infinity, while
// 1e-300 passes through the cast and becomes 0.
float AsFloat(double v) {
    if (v != v) return std::numeric_limits<float>::quiet_NaN();
    if (v > 3e38) return std::numeric_limits<float>::infinity();
    if (v < -3e38) return -std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}

// Every operation of the sink, each coordinate, length, angle and size being v (or built
// from it), around the ordinary values that make the shapes real.
void DrawEverything(sys::WorldDraw& s, double v) {
    const float f = AsFloat(v);
    // One point is hostile in x, one in y and one in both, so a check on a single coordinate is
    // not enough to stop all three.
    const Point2d p(v, 100), q(120, v), r(v, v);
    const Point3d a(v, 100, 0), b(120, v, v), c(v, v, v);
    s.SetColor(1, 2, 3);
    // Both hostile transforms stand between a push and a pop. Left in the matrix, a NaN
    // translation would make the coordinates of all later shapes NaN, and the calls below that mix
    // ordinary and hostile arguments would lose their point.
    s.PushMatrix();
    s.Translate(v, 0, 0);
    s.TranslateBy(Point3d(0, v, 0));
    s.PopMatrix();
    s.PushMatrix();
    s.Rotate(v, Point3d(0, 0, 1));
    // The angle is ordinary here and the axis hostile: for v = 0 the axis has no length, so
    // normalising it would divide by zero.
    s.Rotate(1, Point3d(v, 0, 0));
    s.PopMatrix();
    s.SetEntity(1);
    s.DrawLine2d(p, q);
    s.DrawLine2dAlt(r, Point2d(100, 100));
    s.DrawLine3d(a, b);
    s.DrawLine3dAlt(c, Point3d(100, 100, 0));
    s.DrawCircle(a, v);
    s.DrawCircle(Point3d(100, 100, 0), v);
    s.DrawArc(Point3d(100, 100, 0), v, v, 1);
    s.DrawArc(Point3d(100, 100, 0), 50, 0, v);
    const Point2d pts[4] = {p, q, r, Point2d(100, 100)};
    s.DrawPolyline(pts, 4, v, true);
    s.DrawPolyline(pts, 2, -v, false);
    const PolyVertex verts[4] = {PolyVertex(p, f), PolyVertex(q, 1.0f), PolyVertex(Point2d(100, 100), f),
                                 PolyVertex(r, 0.5f)};
    s.DrawBulgePolyline(verts, 4, v, true);
    s.SetFaceFlags(0x80);
    s.SetNormal(c);
    s.DrawTriangle(a, b, c);
    s.SetNormal(Point3d(0, 0, 1));
    s.DrawTriangle(Point3d(90, 90, 0), Point3d(110, 90, 0), a);
    sys::PlanarFace face;
    face.plane = sys::Plane3d(Point3d(0, 0, v), 0.0);
    // Besides the hostile outline the face has an empty loop and a loop of one vertex, so code
    // that takes a loop's first or last vertex, or closes it, has to look at its size first.
    face.loops = {{a, b, c, Point3d(100, 100, 0)}, {}, {Point3d(100, 100, v)}};
    s.DrawPolygonWithHoles(face);
    const Point3d poly[4] = {a, b, c, Point3d(100, 100, 0)};
    s.DrawPolygon(poly, 4);
    // The outline is an ordinary square in x and y and sits on the usual pick position; the
    // hostile part is its height, which matters to the ray's intersection with the plane.
    const Point3d square[4] = {{90, 90, v}, {110, 90, v}, {110, 110, v}, {90, 110, v}};
    s.DrawPolygon(square, 4);
    const sys::Arc2d arc(Point2d(100, 100), v, 0, v);
    const sys::Arc2d wide(Point2d(v, 100), v, v, 1);
    s.DrawArcWall(arc, v);
    s.DrawArcWall(wide, 10);
    s.DrawArcBand(arc, v);
    s.DrawArcBand(wide, 100);
    s.DrawCylinder(a, v, v);
    s.DrawCylinder(Point3d(100, 100, 0), v, 10);
    s.SetTextKey(0x20000001);
    s.DrawText(a, L"AB%%1234", f, f, 5, f);
    s.SetTextKey(1);
    // The alignment codes used in the depth sink's tests are a horizontal part of 0 to 2 plus four
    // times a vertical part of 0 to 2, so at most 10. This one and the -1 in the next call lie
    // outside that range on either side.
    s.DrawText(Point3d(100, 100, 0), L"A\nB", 20, f, int(0x7fffffff), 1);
    s.DrawTextScaled(a, L"A\n\nB", f, f, -1, f, f);
    s.DrawTextScaled(Point3d(100, 100, 0), L"AB\nC", 20, 0, 6, 1, f);
    const Point3d tube[3] = {a, b, Point3d(100, 100, 0)};
    s.DrawTube(v, v, tube, 3, 8, false);
    // The point count is -1 although the array holds three points. The argument after it is 1 <<
    // 30 for positive v and -5 otherwise, NaN included because NaN > 0 is false; a loop or an
    // allocation sized by it alone would not end well.
    s.DrawTube(5, 10, tube, -1, int(v > 0 ? 1 << 30 : -5), true);
    s.DrawBulgeTube(verts, 4, v, v, 1, -2, 8, false);
    s.DrawStrokedPolyline(verts, 4, v, v, 3, -3, true);
    const PolyVertex bar[3] = {PolyVertex(100, 100), PolyVertex(200, 100), PolyVertex(200, 200)};
    s.DrawStrokedPolyline(bar, 3, v, 20, 1, 1, true);
    s.DrawBulgeTube(bar, 3, 5, v, 2, 2, 8, false);
    // Nine floats make three triples, and the count passed below is 3, not 9. The hostile value
    // stands in a different place in each triple.
    const float band[9] = {f, 0, 0, 100, f, 0.5f, 200, 200, f};
    s.DrawBandOutline(band, 3, 0, 0, f, f);
    s.DrawDimension(p, q, r, v, v, v, L"<><>", v, v, 0xFF, v);
    // The same call with ordinary points, no text at all and the hostile value in the last
    // argument alone, so that hostile points cannot hide what that argument does.
    s.DrawDimension(Point2d(0, 0), Point2d(100, 0), Point2d(50, 50), 1, 1, 1, nullptr, 10, 1, 0, v);
    s.DrawDimensionEx(p, q, r, v, v, v, v, nullptr, v, v, -1, v);
    // Solid fills of hostile outlines (the sinks' own triangulation), and every fill type
    // with a hostile pattern size. Hatches of hostile outlines are the hatch routines' own
    // concern: their step budget bounds them.
    const Point2d big[4] = {{0, 0}, {v, 0}, {v, v}, {0, v}};
    for (int type : {0, 7, -1}) {
        s.DrawPolyline2d(verts, 4, type, v);
        s.FillPolygon2d(pts, 4, type, v);
        s.FillPolygon2d(big, 4, type, v);
    }
    const Point2d plain[4] = {{90, 90}, {110, 90}, {110, 110}, {90, 110}};
    const PolyVertex plainVerts[4] = {PolyVertex(90, 90), PolyVertex(110, 90), PolyVertex(110, 110),
                                      PolyVertex(90, 110)};
    // The outline is an ordinary square of 20 by 20, so what varies is the fill type and the
    // pattern size. A spacing of 0 or 1e-300 would ask for an endless number of hatch lines across
    // those 20 units.
    for (int type = 0; type <= 8; ++type) {
        s.FillPolygon2d(plain, 4, type, v);
        s.DrawPolyline2d(plainVerts, 4, type, v);
    }
    const PolyVertex disc[2] = {PolyVertex(p, 1.0f), PolyVertex(Point2d(100, 100), 1.0f)};
    s.DrawPolyline2d(disc, 2, 0, 1);
    // The two ends lie at -v and v, so their distance is twice the hostile value: for 1e300 it is
    // 2e300, still finite, but its square is not. For v = 0 the ends coincide and the disc has no
    // size.
    const PolyVertex discBig[2] = {PolyVertex(Point2d(-v, 0), f), PolyVertex(Point2d(v, 0), f)};
    s.DrawPolyline2d(discBig, 2, 0, 1);
    s.DrawArcBand2d(p, q, v, v, f, v);
    s.DrawArcBand2d(Point2d(0, 100), Point2d(200, 100), 1, v, 0, 1);
    s.DrawArcBand2d(Point2d(0, 100), Point2d(v, 100), v, 20, 0, 1);
    sys::PatternFill lines, triangles, negative;
    lines.Append(pts, 4);
    lines.pattern = 1;
    triangles.Append(pts, 3);
    negative.Append(pts, 3);
    // The count is overwritten after three points were appended, so it no longer agrees with the
    // stored vertices. Taken as an unsigned 32-bit number, -7 would be 4294967289 vertices to
    // read.
    negative.count = -7;
    s.DrawVertexBuffer(lines);
    s.DrawVertexBuffer(triangles);
    s.DrawVertexBuffer(negative);
    s.DrawSphere(a, v, int(v > 0 ? 1000 : -3));
}

// Works on the DrawPen interface, through which the sinks are passed as they are. The first path
// has a vertex between its Begin and End; the second has none, so End has to cope with a path that
// was started and got no further point.
void DrawPen(sys::DrawPen& pen, double v) {
    pen.Begin(2, v, v);
    pen.Vertex(v, 1);
    pen.End(2, v, v);
    pen.Begin(3, 1, v);
    pen.End(3, v, 1);
    (void)pen.PixelSize();
}

// A small drawing for the sinks' own states: boxes, cursors, viewports, rays, matrices.
void DrawLittle(sys::WorldDraw& s) {
    // These shapes lie on or around (100, 100), the middle of the box from 90 to 110 that the
    // tests use, so they get past an early rejection and reach the hostile state of the sink.
    s.DrawLine2d(Point2d(0, 0), Point2d(200, 200));
    s.DrawCircle(Point3d(100, 100, 0), 20);
    s.DrawTriangle(Point3d(90, 90, 0), Point3d(110, 90, 0), Point3d(100, 110, 0));
    const Point3d square[4] = {{90, 90, 0}, {110, 90, 0}, {110, 110, 0}, {90, 110, 0}};
    s.DrawPolygon(square, 4);
    const Point2d flat[4] = {{90, 90}, {110, 90}, {110, 110}, {90, 110}};
    s.FillPolygon2d(flat, 4, 0, 1);
    s.DrawArcBand2d(Point2d(0, 100), Point2d(200, 100), 1, 20, 0, 1);
    s.DrawText(Point3d(100, 100, 0), L"AB", 20, 0, 5, 1);
}

TEST(HostileNumbers, MeasuringSink) {
    for (double v : kHostile) {
        sys::InWorldMeasure sink;
        const sys::Matrix44 view = sys::Matrix44::Scaling(v, 1, v);
        // The sink stores the address, not a copy, so the matrix has to live until the last draw
        // of this round. A v of 0 makes it singular.
        sink.viewMatrix = &view;
        DrawEverything(sink, v);
        DrawPen(sink, v);
        // Multiplied in after the hostile drawing, so that DrawEverything runs in an unmoved frame
        // and DrawLittle in the hostile one.
        sink.MultMatrix(sys::Matrix44::Translation(v, v, v));
        DrawLittle(sink);
        sys::Bound3d b;
        sink.TakeBound(b);
        // DrawEverything has popped what it pushed, so these two pops meet a stack on which the
        // test has left nothing.
        sink.PopMatrix();
        sink.PopMatrix();
    }
}

TEST(HostileNumbers, PointSink) {
    const std::int64_t lo = std::numeric_limits<std::int64_t>::min();
    const std::int64_t hi = std::numeric_limits<std::int64_t>::max();
    for (double v : kHostile) {
        std::vector<std::uint64_t> hits;
        sys::InWorldPoint sink = PointSink(PickBox(90, 90, 110, 110), 2, 1);
        sink.hits = &hits;
        DrawEverything(sink, v);
        DrawPen(sink, v);
        (void)sink.TakeResult();
        // In turn: the usual box, a single point (which has no width and so overlaps nothing), the
        // empty box, the whole 64-bit range, and that range with its corners swapped. The width of
        // the fourth is 2^64 - 1, more than 64-bit signed arithmetic can hold.
        const PickBox boxes[] = {PickBox(90, 90, 110, 110), PickBox(100, 100, 100, 100), PickBox(),
                                 PickBox(lo, lo, hi, hi), PickBox(hi, hi, lo, lo)};
        for (const PickBox& box : boxes)
            for (int mode : {0, 2}) {
                // Viewport and depth limits are hostile here and the matrix ordinary; the sink
                // named scaled below has it the other way round. Kept apart, neither can reject
                // the drawing before the other is exercised.
                sys::InWorldPoint odd(v, v, v, v, ModelView(), Projection(), v, v, PickPixel(0, 0), box, mode,
                                      1);
                odd.hits = &hits;
                DrawLittle(odd);
                (void)odd.TakeResult();
                sys::InWorldPoint scaled = PointSink(box, mode, 1);
                scaled.MultMatrix(sys::Matrix44::Scaling(v, v, v));
                DrawLittle(scaled);
                (void)scaled.TakeResult();
            }
    }
}

TEST(HostileNumbers, DepthSink) {
    const std::int64_t lo = std::numeric_limits<std::int64_t>::min();
    const std::int64_t hi = std::numeric_limits<std::int64_t>::max();
    std::vector<wchar_t> text(sys::InWorldDepth::kTextBufferLength);
    for (double v : kHostile)
        for (int mode : {0, 1, 2}) {
            std::vector<sys::DepthHit> hits;
            const sys::Line3d plainRay = RayAt(PickPixel(100, 100));
            sys::InWorldDepth sink = DepthSink(PickPixel(100, 100), mode, &plainRay, 1);
            sink.hits = &hits;
            sink.textBuffer = text.data();
            sink.SetReference(Point3d(v, 100, 0));
            sink.SetCandidate(7);
            DrawEverything(sink, v);
            DrawPen(sink, v);
            Point3d p;
            (void)sink.TakeSnap(p);
            // The hostile drawing offers far more edges than the limit, and the list must stay
            // within it.
            EXPECT_LE(sink.edges.size(), sys::InWorldDepth::kMaxEdges);
            for (const PickPixel& cursor : {PickPixel(100, 100), PickPixel(lo, hi), PickPixel(hi, hi)}) {
                const sys::Line3d ray(Point3d(v, 100, 500), Point3d(0, v, -1));
                // With lo and hi as the far corner the box is a single point for the cursor (lo,
                // hi) and has its x range reversed for the other two, 100 to lo for example.
                sys::InWorldDepth odd(v, v, v, v, ModelView(), Projection(), v, v, cursor,
                                      PickBox(cursor.x, cursor.y, lo, hi), mode, &ray, 1);
                odd.textBuffer = text.data();
                odd.SetReference(Point3d(v, v, 0));
                odd.SetCandidate(7);
                DrawLittle(odd);
                (void)odd.TakeSnap(p);
                sys::InWorldDepth scaled(0, 0, kSize, kSize, ModelView(), Projection(), 1, -1, cursor,
                                         PickBox(90, 90, 110, 110), mode, &plainRay, 1);
                scaled.SetCandidate(7);
                scaled.MultMatrix(sys::Matrix44::Scaling(v, 1, 1));
                DrawLittle(scaled);
                (void)scaled.TakeSnap(p);
            }
        }
}

// Text keys are only ever compared and reported, never read through: keys that are no
// address at all, or the address of freed memory, are harmless.
TEST(HostileNumbers, TextKeysAreNeverDereferenced) {
    const Point3d at(100, 100, 0);
    const std::vector<Point2d> strokes = TextStrokes(L"A", 20, 0, 1);
    // The cursor is set on a stroke point of the glyph, so the text is really hit and its key
    // really comes back; a miss would prove nothing about keys.
    const PickPixel cursor = PickPixel::FromPoint(Point2d(at.x + strokes.at(0).x, at.y + strokes.at(0).y));
    const sys::Line3d ray = RayAt(cursor);
    std::uint64_t freed;
    {
        std::vector<wchar_t> gone(16, L'L');
        // The address is kept as an integer and the vector dies at the end of this block, so
        // during the loop the key names memory that has been given back.
        freed = reinterpret_cast<std::uintptr_t>(gone.data());
    }
    for (std::uint64_t key : {std::uint64_t{1}, std::uint64_t{0x20000000} + 3, freed, ~std::uint64_t{0}}) {
        sys::InWorldDepth sink = DepthSink(cursor, sys::kDepthText, &ray);
        sink.SetTextKey(key);
        sink.DrawText(at, L"A", 20, 0, 0, 1);
        Point3d p;
        // The key must return bit for bit. The last one has all 64 bits set, so a detour through a
        // narrower or signed type of fewer bits would show.
        EXPECT_EQ(sink.TakeSnap(p), key);
        sys::InWorldPoint point = PointSink(BoxAround(cursor), 0);
        point.SetTextKey(key);
        point.DrawText(at, L"A", 20, 0, 0, 1);
        EXPECT_TRUE(point.TakeResult());
        sys::InWorldMeasure measure;
        measure.SetTextKey(key);
        measure.DrawText(at, L"A", 20, 0, 0, 1);
    }
}

} // namespace
