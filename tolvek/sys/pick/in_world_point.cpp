// sys::InWorldPoint: drawing calls projected to pixels and classified against the pick box.
#include "tolvek/sys/pick/in_world_point.h"

#include <algorithm>
#include <cmath>

#include "tolvek/sys/draw/circle_outline.h"
#include "tolvek/sys/draw/dimension.h"
#include "tolvek/sys/draw/fill_polygon_class.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/geometry/bulge_polyline.h"
#include "tolvek/sys/pick/arc_samples.h"
#include "tolvek/sys/pick/bar_path_lines.h"
#include "tolvek/sys/pick/bulge_edges.h"
#include "tolvek/sys/pick/in_world_point_text_draw.h"
#include "tolvek/sys/pick/sink_helpers.h"
#include "tolvek/sys/shx/text_type.h"

namespace sys {

// The two camera matrices are folded into one, with the model-view acting first. hits stays null
// here, so nothing is collected until the caller sets it.
InWorldPoint::InWorldPoint(double viewportX, double viewportY, double viewportWidth, double viewportHeight,
                           const Matrix44& modelView, const Matrix44& projection, double, double,
                           const PickPixel&, const PickBox& pickBox, int pickMode, int viewRenderMode)
    : renderMode(viewRenderMode), viewport{viewportX, viewportY, viewportWidth, viewportHeight},
      combined(Matrix44::Multiply(modelView, projection)), box(pickBox), mode(pickMode) {}

// ---- projection and the pen path ------------------------------------------------------

namespace {

// Takes -1..1 to 0..1 and then to the viewport. In an 800 by 600 viewport at (0, 0), the point
// (0.5, 0.5) gives a = b = 0.75, so column 600 and row 600 - 450 = 150. Values beyond -1..1 are
// not cut off and give pixels outside the viewport.
PickPixel ToPixel(const Point3d& c, const InWorldPoint::Viewport& v) {
    const double a = c.x * 0.5 + 0.5;
    const double b = c.y * 0.5 + 0.5;
    // The row is counted from the top: the window's height less the whole rows below.
    const double rows = static_cast<double>(TruncatePixel(b * v.height));
    // Truncating the rows on their own decides the pixel: 450.7 rows below give 600 - 450 = 150,
    // while truncating 600 - 450.7 in one go would give 149.
    return {TruncatePixel(a * v.width + v.x), TruncatePixel(v.height - rows - v.y)};
}

} // namespace

PickPixel InWorldPoint::Project(const Point3d& p) const {
    return ToPixel(combined.TransformPoint3d(p), viewport);
}

PickPixel InWorldPoint::Project2d(const Point2d& p) const {
    const Point2d c = combined.TransformPoint2d(p);
    return ToPixel(Point3d(c.x, c.y, 0.0), viewport);
}

void InWorldPoint::MoveTo(const Point3d& p) {
    penPixel = Project(p);
}

void InWorldPoint::LineTo(const Point3d& p) {
    const PickPixel q = Project(p);
    // The segment has to be classified before penPixel moves on. The pen moves even when the
    // segment is outside, because the next one starts there. k is also the index into counts, so
    // the kPick values must stay within 0 to 2.
    const int k = box.ClassifySegment(penPixel, q);
    ++counts[k];
    penPixel = q;
    if (k != kPickOutside) RecordHit();
}

// In window mode the answer is always false, since a later piece may still fall outside and
// overturn the verdict.
bool InWorldPoint::IsDecided() const {
    return mode < 2 && (counts[kPickCrossing] > 0 || counts[kPickInside] > 0);
}

// Counts of 0 outside, 0 crossing and 5 inside pass in both modes; one more piece outside fails
// window mode but still passes touching mode. With nothing counted both modes answer false, so an
// entity that draws nothing is not picked.
bool InWorldPoint::TakeResult() {
    bool verdict;
    if (mode < 2)
        verdict = counts[kPickCrossing] > 0 || counts[kPickInside] > 0;
    else
        verdict = counts[kPickOutside] == 0 && counts[kPickCrossing] == 0 && counts[kPickInside] > 0;
    // Without the reset the next entity would inherit these counts, and in touching mode IsDecided
    // would skip its lines.
    counts[0] = counts[1] = counts[2] = 0;
    return verdict;
}

void InWorldPoint::RecordHit() {
    if (hits == nullptr || hitEntity == 0) return;
    if (std::find(hits->begin(), hits->end(), hitEntity) == hits->end()) hits->push_back(hitEntity);
    // With the tag cleared, the entity's further touching segments leave at the first test without
    // another search. The search still matters when the same tag is set again later.
    hitEntity = 0;
}

void InWorldPoint::CountTriangle2d(const Point2d& a, const Point2d& b, const Point2d& c) {
    const PickPixel t[3] = {Project2d(a), Project2d(b), Project2d(c)};
    ++counts[box.ClassifyTriangle(t)];
}

// ---- transforms ---------------------------------------------------------------------

int InWorldPoint::PushMatrix() {
    matrixStack.push_back(combined);
    return static_cast<int>(matrixStack.size());
}

void InWorldPoint::PopMatrix() {
    if (matrixStack.empty()) return;
    combined = matrixStack.back();
    matrixStack.pop_back();
}

// The shift goes in front, in model units. Multiplied behind the projection it would move the
// projected point instead, and a dx of 1 would be half the viewport's width.
void InWorldPoint::Translate(double dx, double dy, double dz) {
    combined = Matrix44::Multiply(Matrix44::Translation(dx, dy, dz), combined);
}

void InWorldPoint::TranslateBy(const Point3d& offset) {
    Translate(offset.x, offset.y, offset.z);
}

void InWorldPoint::Rotate(double angle, const Point3d& axis) {
    combined = Matrix44::Multiply(Matrix44::Rotation(axis, angle), combined);
}

void InWorldPoint::MultMatrix(const Matrix44& matrix) {
    combined = Matrix44::Multiply(matrix, combined);
}

// ---- lines and outlines ---------------------------------------------------------------

void InWorldPoint::DrawLine2d(const Point2d& a, const Point2d& b) {
    DrawLine3d(a.ToPoint3d(), b.ToPoint3d());
}

void InWorldPoint::DrawLine2dAlt(const Point2d& a, const Point2d& b) {
    DrawLine3d(a.ToPoint3d(), b.ToPoint3d());
}

void InWorldPoint::DrawLine3d(const Point3d& a, const Point3d& b) {
    DrawLine3dAlt(a, b);
}

void InWorldPoint::DrawLine3dAlt(const Point3d& a, const Point3d& b) {
    // The other three line calls end up here, so this one test covers them. Once decided, a
    // skipped line is not recorded either, so collecting into hits needs a mode of 2 or above.
    if (IsDecided()) return;
    MoveTo(a);
    LineTo(b);
}

void InWorldPoint::DrawCircle(const Point3d& center, double radius) {
    // The outline comes back through Begin, Vertex and End, which use MoveTo and LineTo directly
    // and so do not ask IsDecided.
    PushMatrix();
    TranslateBy(center);
    PenDrawCircle(this, radius);
    PopMatrix();
}

void InWorldPoint::DrawArc(const Point3d& center, double radius, double startAngle, double endAngle) {
    PushMatrix();
    TranslateBy(center);
    PenDrawArc(this, radius, startAngle, endAngle);
    PopMatrix();
}

void InWorldPoint::DrawPolyline(const Point2d* points, int count, double, bool closed) {
    if (points == nullptr || count < 2) return;
    MoveTo(points[0].ToPoint3d());
    for (int i = 1; i < count; ++i)
        LineTo(points[i].ToPoint3d());
    // Here the closing edge counts, since the box may touch that edge alone: four points make
    // three segments when open and four when closed.
    if (closed) LineTo(points[0].ToPoint3d());
}

void InWorldPoint::DrawBulgePolyline(const PolyVertex* vertices, int count, double, bool closed) {
    DrawBulgeEdges(*this, vertices, count, closed);
}

// ---- faces ----------------------------------------------------------------------------

void InWorldPoint::DrawTriangle(const Point3d& a, const Point3d& b, const Point3d& c) {
    if (IsDecided()) return;
    const PickPixel t[3] = {Project(a), Project(b), Project(c)};
    ++counts[box.ClassifyTriangle(t)];
}

// ---- texts ----------------------------------------------------------------------------

void InWorldPoint::DrawText(const Point3d& position, const wchar_t* text, float height, float angle,
                            int alignment, float widthFactor) {
    InWorldPoint_TextDraw strokes(this);
    // The position and angle are passed to nothing but frame, so it has to exist while the text is
    // stroked.
    TextFrame frame(*this, position, angle);
    GlobalTextType.DrawText(&strokes, text, height, static_cast<unsigned>(alignment), widthFactor, true);
}

void InWorldPoint::DrawTextScaled(const Point3d& position, const wchar_t* text, float height, float angle,
                                  int alignment, float widthFactor, float linePitch) {
    InWorldPoint_TextDraw strokes(this);
    TextFrame frame(*this, position, angle);
    GlobalTextType.DrawTextLines(&strokes, text, height, static_cast<unsigned>(alignment), widthFactor,
                                 linePitch, true);
}

// ---- bars -----------------------------------------------------------------------------

void InWorldPoint::DrawTube(double radius, double innerBendRadius, const Point3d* points, int count,
                            int segments, bool) {
    DrawTubeAlong(radius, innerBendRadius, points, count, segments);
}

void InWorldPoint::DrawBulgeTube(const PolyVertex* vertices, int count, double radius, double innerBendRadius,
                                 int startHook, int endHook, int, bool) {
    // DrawBarPathLines takes a diameter where this call has a radius, hence 2 * radius: 8 becomes
    // 16. DrawStrokedPolyline passes its barDiameter in the same place unchanged.
    DrawBarPathLines(*this, vertices, count, startHook, endHook, innerBendRadius, 2 * radius, true, false);
}

void InWorldPoint::DrawStrokedPolyline(const PolyVertex* vertices, int count, double barDiameter,
                                       double innerBendRadius, int startHook, int endHook, bool tagParts) {
    DrawBarPathLines(*this, vertices, count, startHook, endHook, innerBendRadius, barDiameter, false,
                     tagParts);
}

// ---- dimensions and 2D fills -----------------------------------------------------------

void InWorldPoint::DrawDimension(const Point2d& p1, const Point2d& p2, const Point2d& p3, double gap,
                                 double overshoot, double tickSize, const wchar_t* textTemplate,
                                 double textHeight, double textOffset, std::int32_t color, double scale) {
    DrawLinearDimension(this, p1, p2, p3, gap, overshoot, tickSize, textTemplate, textHeight, textOffset,
                        color, scale);
}

void InWorldPoint::DrawDimensionEx(const Point2d& p1, const Point2d& p2, const Point2d& p3, double angle,
                                   double gap, double overshoot, double tickSize, const wchar_t* textTemplate,
                                   double textHeight, double textOffset, std::int32_t color, double scale) {
    DrawRotatedDimension(this, p1, p2, p3, angle, gap, overshoot, tickSize, textTemplate, textHeight,
                         textOffset, color, scale);
}

void InWorldPoint::DrawPolyline2d(const PolyVertex* vertices, int count, int fillType, double opacity) {
    std::vector<Point2d> points;
    TessellateBulgePolyline(vertices, count, true, points);
    if (!points.empty()) FillPolygon2d(points.data(), static_cast<int>(points.size()), fillType, opacity);
}

void InWorldPoint::FillPolygon2d(const Point2d* points, int count, int fillType, double value) {
    // HatchFill is asked first, and true ends the call; only the other fills are cut into
    // triangles.
    if (HatchFill(points, count, fillType, value)) return;
    if (points == nullptr || count < 3) return;
    // One unfit point drops the whole fill, before the tessellator has been given anything.
    for (int i = 0; i < count; ++i)
        if (!FitForTessellation(points[i])) return;
    FillPolygonClass fill(this, [](const Point2d* a, const Point2d* b, const Point2d* c, WorldDraw* sink) {
        static_cast<InWorldPoint*>(sink)->CountTriangle2d(*a, *b, *c);
    });
    fill.BeginPolygon();
    fill.BeginContour();
    // Addresses go in and the callback gets addresses back, so the points must stay in place until
    // EndPolygon has run.
    for (int i = 0; i < count; ++i)
        fill.Vertex(&points[i], &points[i]);
    fill.EndContour();
    fill.EndPolygon();
}

void InWorldPoint::DrawArcBand2d(const Point2d& p1, const Point2d& p2, double bulge, double width, float,
                                 double) {
    if (!(width > 1.0)) return;
    const double h = width / 2;
    Arc2d arc;
    // The order of the tests matters: FromBulge is not called for a zero bulge, and past this
    // block it has succeeded, so arc can be used.
    if (bulge == 0.0 || !Arc2d::FromBulge(p1, p2, bulge, arc)) {
        const Point2d n = p2.Subtract(p1).Normalized().Perpendicular().Multiply(h);
        const Point2d A = p1.Subtract(n), B = p1.Add(n), C = p2.Subtract(n), D = p2.Add(n);
        // A and B lie at p1, C and D at p2, and the two triangles share the diagonal from B to C.
        // For (0, 0) to (100, 0) and a width of 20 they cover y from -10 to 10. Each is counted,
        // so window mode needs both inside.
        CountTriangle2d(A, B, C);
        CountTriangle2d(C, B, D);
        return;
    }
    ForEachArcBandTriangle(
        arc, h, [&](const Point2d& a, const Point2d& b, const Point2d& c) { CountTriangle2d(a, b, c); });
}

void InWorldPoint::DrawVertexBuffer(const PatternFill& fill) {
    if (fill.points == nullptr || fill.count <= 0) return;
    const Point2d* p = fill.points;
    // The loop bounds drop an incomplete tail: 5 points give two lines, and 7 give two triangles.
    // Both go through calls that ask IsDecided, unlike the triangles of FillPolygon2d.
    if (fill.pattern != 0) {
        for (int i = 0; i + 1 < fill.count; i += 2)
            DrawLine2d(p[i], p[i + 1]);
    } else {
        for (int i = 0; i + 2 < fill.count; i += 3)
            DrawTriangle(p[i].ToPoint3d(), p[i + 1].ToPoint3d(), p[i + 2].ToPoint3d());
    }
}

// ---- pen ------------------------------------------------------------------------------

void InWorldPoint::Begin(int, double x, double y) {
    MoveTo(Point3d(x, y, 0.0));
}

void InWorldPoint::End(int primitive, double x, double y) {
    // The pen remembers only the last pixel, not where the loop began, so the caller has to give
    // the start point again for the closing segment.
    if (primitive == 2) LineTo(Point3d(x, y, 0.0));
}

void InWorldPoint::Vertex(double x, double y) {
    LineTo(Point3d(x, y, 0.0));
}

} // namespace sys
