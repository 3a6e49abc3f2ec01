// sys::InWorldMeasure: every drawing call reduced to measured points.
#include "tolvek/sys/pick/in_world_measure.h"

#include <algorithm>
#include <cmath>

#include "tolvek/sys/draw/circle_outline.h"
#include "tolvek/sys/draw/dimension.h"
#include "tolvek/sys/draw/draw_steps.h"
#include "tolvek/sys/geometry/angle.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/geometry/bulge_polyline.h"
#include "tolvek/sys/pick/arc_samples.h"
#include "tolvek/sys/pick/bulge_edges.h"
#include "tolvek/sys/pick/display_mode.h"
#include "tolvek/sys/pick/in_world_measure_text_draw.h"
#include "tolvek/sys/pick/sink_helpers.h"
#include "tolvek/sys/shx/text_type.h"
#include "tolvek/ui/shape/bar/bar_line.h"

namespace sys {

// Each point goes through both matrices by itself, so viewBound fits the points as the view turns
// them; turning the finished worldBound instead could give a larger box. viewMatrix is tested per
// point, so points added before it was set are in worldBound only.
void InWorldMeasure::AddPoint(const Point3d& p) {
    const Point3d w = current.TransformPoint3d(p);
    worldBound.Extend(w);
    if (viewMatrix != nullptr) viewBound.Extend(viewMatrix->TransformPoint3d(w));
}

// The copy must come before SetEmpty, or the caller would get the empty box. current and
// matrixStack stay as they are, so the next batch is measured under the same transforms.
Bound3d& InWorldMeasure::TakeBound(Bound3d& out) {
    out = worldBound;
    worldBound.SetEmpty();
    return out;
}

int InWorldMeasure::RenderMode() {
    if (viewMatrix == nullptr) return 0;
    switch (GetDisplayMode()) {
    case kDisplayRebar:
        return 3;
    case kDisplayBuilding:
    case kDisplayFloor3d:
    case kDisplayAllBuildings:
        return 1;
    default:
        return 2;
    }
}

// ---- transforms ---------------------------------------------------------------------

int InWorldMeasure::PushMatrix() {
    matrixStack.push_back(current);
    return static_cast<int>(matrixStack.size());
}

// Puts back the matrix of the latest push and so drops every transform made since. The empty test
// is needed because back() on an empty vector is undefined.
void InWorldMeasure::PopMatrix() {
    if (matrixStack.empty()) return;
    current = matrixStack.back();
    matrixStack.pop_back();
}

// The new matrix is the left factor, so it acts on a point before those already in current. From
// an identity, Translate(10, 0, 0) followed by a half turn about z takes (1, 0, 0) to (-1, 0, 0)
// and then to (9, 0, 0); with the factors swapped it would land at (-11, 0, 0).
void InWorldMeasure::Translate(double dx, double dy, double dz) {
    current = Matrix44::Multiply(Matrix44::Translation(dx, dy, dz), current);
}

void InWorldMeasure::TranslateBy(const Point3d& offset) {
    Translate(offset.x, offset.y, offset.z);
}

void InWorldMeasure::Rotate(double angle, const Point3d& axis) {
    current = Matrix44::Multiply(Matrix44::Rotation(axis, angle), current);
}

void InWorldMeasure::MultMatrix(const Matrix44& matrix) {
    current = Matrix44::Multiply(matrix, current);
}

// ---- lines and outlines ---------------------------------------------------------------

void InWorldMeasure::DrawLine2d(const Point2d& a, const Point2d& b) {
    AddPoint(a.ToPoint3d());
    AddPoint(b.ToPoint3d());
}

void InWorldMeasure::DrawLine2dAlt(const Point2d& a, const Point2d& b) {
    DrawLine2d(a, b);
}

void InWorldMeasure::DrawLine3d(const Point3d& a, const Point3d& b) {
    AddPoint(a);
    AddPoint(b);
}

void InWorldMeasure::DrawLine3dAlt(const Point3d& a, const Point3d& b) {
    DrawLine3d(a, b);
}

void InWorldMeasure::DrawCircle(const Point3d& center, double radius) {
    // PenDrawCircle gets a radius but no centre, so the centre has to go into the transform. The
    // outline comes back through Begin and Vertex, and the pop keeps the shift from reaching the
    // next shape.
    PushMatrix();
    TranslateBy(center);
    PenDrawCircle(this, radius);
    PopMatrix();
}

void InWorldMeasure::DrawArc(const Point3d& center, double radius, double startAngle, double endAngle) {
    PushMatrix();
    TranslateBy(center);
    PenDrawArc(this, radius, startAngle, endAngle);
    PopMatrix();
}

// A closing edge would only join two points already measured, so closed is ignored. A lone point
// adds nothing here, while DrawPolygon takes it.
void InWorldMeasure::DrawPolyline(const Point2d* points, int count, double, bool) {
    if (points == nullptr || count < 2) return;
    for (int i = 0; i < count; ++i)
        AddPoint(points[i].ToPoint3d());
}

// Bulged edges need more than their vertices, since an arc can leave the box of its ends: a bulge
// of 1 is a half circle, which between (0, 0) and (100, 0) reaches 50 away from the chord.
void InWorldMeasure::DrawBulgePolyline(const PolyVertex* vertices, int count, double, bool closed) {
    DrawBulgeEdges(*this, vertices, count, closed);
}

// ---- faces and bodies -----------------------------------------------------------------

void InWorldMeasure::DrawTriangle(const Point3d& a, const Point3d& b, const Point3d& c) {
    AddPoint(a);
    AddPoint(b);
    AddPoint(c);
}

void InWorldMeasure::DrawPolygonWithHoles(const PlanarFace& face) {
    for (const std::vector<Point3d>& loop : face.loops)
        for (const Point3d& p : loop)
            AddPoint(p);
}

void InWorldMeasure::DrawPolygon(const Point3d* points, int count) {
    if (points == nullptr) return;
    for (int i = 0; i < count; ++i)
        AddPoint(points[i]);
}

void InWorldMeasure::DrawArcWall(const Arc2d& arc, double height) {
    const Point2d c = arc.center;
    const double r = arc.radius;
    // The step is an angle, 50 / r, which makes 50 along the arc: for a radius of 1000 it is 0.05
    // radians.
    ForEachArcSample(arc.startAngle, arc.endAngle, arc.Sweep(), 50.0 / r, [&](double angle) {
        const Point3d p(c.x + r * std::cos(angle), c.y + r * std::sin(angle), 0.0);
        AddPoint(p);
        AddPoint(Point3d(p.x, p.y, height));
    });
}

void InWorldMeasure::DrawArcBand(const Arc2d& arc, double width) {
    // The negated comparison also turns away a NaN width, which width <= 1.0 would let through.
    if (!(width > 1.0)) return;
    const double h = width / 2;
    const Point2d c = arc.center;
    const double r = arc.radius;
    // The step is taken on the centre line: with radius 1000 and width 200 the edges lie at 900
    // and 1100, where 0.05 radians make 45 and 55.
    ForEachArcSample(arc.startAngle, arc.endAngle, arc.Sweep(), 50.0 / r, [&](double angle) {
        const double cs = std::cos(angle), sn = std::sin(angle);
        AddPoint(Point3d(c.x + (r - h) * cs, c.y + (r - h) * sn, 0.0));
        AddPoint(Point3d(c.x + (r + h) * cs, c.y + (r + h) * sn, 0.0));
    });
}

void InWorldMeasure::DrawCylinder(const Point3d& baseCenter, double radius, double height) {
    const Point3d& c = baseCenter;
    const double r = radius;
    AddPoint(Point3d(c.x + r, c.y, 0.0));
    AddPoint(Point3d(c.x + r, c.y, height));
    const double step = 50.0 / r;
    const int k = std::min(StepCount(kTwoPi / step), kMaxArcSamples);
    double angle = 0.0;
    // The loop steps before it adds, because the pair at angle 0 is already in. The last pass sets
    // the angle to exactly 0, so the ring ends on its first pair without the rounding summed up in
    // angle.
    for (int i = 0; i < k; ++i) {
        if (i == k - 1)
            angle = 0.0;
        else
            angle += step;
        const double x = c.x + r * std::cos(angle), y = c.y + r * std::sin(angle);
        AddPoint(Point3d(x, y, 0.0));
        AddPoint(Point3d(x, y, height));
    }
}

// ---- texts ----------------------------------------------------------------------------

void InWorldMeasure::DrawText(const Point3d& position, const wchar_t* text, float height, float angle,
                              int alignment, float widthFactor) {
    // The position and angle are passed only to frame, so it must be built before the text is
    // drawn and stay in scope meanwhile, though nothing names it again. strokes hands each stroke
    // point to AddPoint.
    InWorldMeasure_TextDraw strokes(this);
    TextFrame frame(*this, position, angle);
    GlobalTextType.DrawText(&strokes, text, height, static_cast<unsigned>(alignment), widthFactor, true);
}

void InWorldMeasure::DrawTextScaled(const Point3d& position, const wchar_t* text, float height, float angle,
                                    int alignment, float widthFactor, float linePitch) {
    InWorldMeasure_TextDraw strokes(this);
    TextFrame frame(*this, position, angle);
    GlobalTextType.DrawTextLines(&strokes, text, height, static_cast<unsigned>(alignment), widthFactor,
                                 linePitch, true);
}

// ---- bars -----------------------------------------------------------------------------

void InWorldMeasure::DrawTube(double, double, const Point3d* points, int count, int, bool) {
    if (points == nullptr) return;
    for (int i = 0; i < count; ++i)
        AddPoint(points[i]);
}

void InWorldMeasure::DrawBulgeTube(const PolyVertex* vertices, int count, double, double, int, int, int,
                                   bool) {
    if (vertices == nullptr) return;
    for (int i = 0; i < count; ++i)
        AddPoint(vertices[i].point.ToPoint3d());
}

void InWorldMeasure::DrawStrokedPolyline(const PolyVertex* vertices, int count, double, double, int, int,
                                         bool) {
    // The zeros do no harm only while DrawBulgeTube reads nothing but vertices and count; if it
    // starts to use a radius or a hook, the real arguments have to be passed on.
    DrawBulgeTube(vertices, count, 0.0, 0.0, 0, 0, 0, false);
}

void InWorldMeasure::DrawBandOutline(const float* xyBulge, int count, int startCode, int endCode, float radius,
                                     float width) {
    // The bar line's pieces come back here as DrawLine2d and DrawArc.
    ui::DrawBarLine(xyBulge, count, startCode, endCode, radius, width, this);
}

// ---- dimensions and 2D fills -----------------------------------------------------------

void InWorldMeasure::DrawDimension(const Point2d& p1, const Point2d& p2, const Point2d& p3, double gap,
                                   double overshoot, double tickSize, const wchar_t* textTemplate,
                                   double textHeight, double textOffset, std::int32_t color, double scale) {
    DrawLinearDimension(this, p1, p2, p3, gap, overshoot, tickSize, textTemplate, textHeight, textOffset,
                        color, scale);
}

void InWorldMeasure::DrawDimensionEx(const Point2d& p1, const Point2d& p2, const Point2d& p3, double angle,
                                     double gap, double overshoot, double tickSize,
                                     const wchar_t* textTemplate, double textHeight, double textOffset,
                                     std::int32_t color, double scale) {
    DrawRotatedDimension(this, p1, p2, p3, angle, gap, overshoot, tickSize, textTemplate, textHeight,
                         textOffset, color, scale);
}

void InWorldMeasure::DrawPolyline2d(const PolyVertex* vertices, int count, int fillType, double opacity) {
    if (vertices == nullptr || count < 2) return;
    std::vector<Point2d> points;
    // Unlike DrawBulgeTube, this measures curved edges by points along them. points must outlive
    // the FillPolygon2d call, which gets a bare pointer into it.
    TessellateBulgePolyline(vertices, count, true, points);
    if (!points.empty()) FillPolygon2d(points.data(), static_cast<int>(points.size()), fillType, opacity);
}

void InWorldMeasure::FillPolygon2d(const Point2d* points, int count, int, double) {
    // Two points pass here, since even a fill without area has a box; InWorldPoint asks for three.
    if (points == nullptr || count < 2) return;
    for (int i = 0; i < count; ++i)
        AddPoint(points[i].ToPoint3d());
}

void InWorldMeasure::DrawArcBand2d(const Point2d& p1, const Point2d& p2, double bulge, double width, float,
                                   double) {
    if (!(width > 1.0)) return;
    const double h = width / 2;
    Arc2d arc;
    // A zero bulge or a failed FromBulge falls through to the straight band. The two edge arcs are
    // enough, since the band's straight ends join points at the ends of these arcs.
    if (bulge != 0.0 && Arc2d::FromBulge(p1, p2, bulge, arc)) {
        const Point3d c(arc.center.x, arc.center.y, 0.0);
        DrawArc(c, arc.radius - h, arc.startAngle, arc.endAngle);
        DrawArc(c, arc.radius + h, arc.startAngle, arc.endAngle);
        return;
    }
    // n is half the width, across the direction from p1 to p2: for (0, 0) to (100, 0) and a width
    // of 20 the corners lie at y = -10 and y = 10.
    const Point2d n = p2.Subtract(p1).Normalized().Perpendicular().Multiply(h);
    const Point2d A = p1.Subtract(n), B = p1.Add(n), C = p2.Subtract(n), D = p2.Add(n);
    DrawLine2d(A, B);
    DrawLine2d(C, D);
    DrawLine2d(A, C);
    DrawLine2d(B, D);
}

// ---- pen ------------------------------------------------------------------------------

void InWorldMeasure::Begin(int, double x, double y) {
    // ToSingle rounds before the transform is applied, so a large offset held in current keeps its
    // double precision. The primitive is ignored: a loop's closing edge adds no new point, so End
    // has nothing to measure.
    AddPoint(Point3d(ToSingle(x), ToSingle(y), 0.0));
}

void InWorldMeasure::Vertex(double x, double y) {
    Begin(3, x, y);
}

} // namespace sys
