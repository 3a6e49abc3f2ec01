// sys::InWorldDepth, the drawing calls: how each operation of the sink hands vertices,
// edges, faces and texts to the snapping engine (in_world_depth.cpp), and in which modes.
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "tolvek/sys/draw/circle_outline.h"
#include "tolvek/sys/draw/dimension.h"
#include "tolvek/sys/draw/fill_polygon_class.h"
#include "tolvek/sys/geometry/angle.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/geometry/bulge_polyline.h"
#include "tolvek/sys/pick/arc_samples.h"
#include "tolvek/sys/pick/bar_path_lines.h"
#include "tolvek/sys/pick/bulge_edges.h"
#include "tolvek/sys/pick/in_world_depth.h"
#include "tolvek/sys/pick/in_world_depth_text_draw.h"
#include "tolvek/sys/pick/sink_helpers.h"
#include "tolvek/sys/shx/text_type.h"
#include "tolvek/ui/shape/bar/bar_line.h"

namespace sys {

// ---- transforms ---------------------------------------------------------------------

int InWorldDepth::PushMatrix() {
    // Saves only the model matrix, which itself stays as it is; the normal is not part of the
    // stack, so a SetNormal made after a push outlives the matching PopMatrix. The result is the
    // depth after the push, 1 for the first one.
    matrixStack.push_back(model);
    return static_cast<int>(matrixStack.size());
}

void InWorldDepth::PopMatrix() {
    // A pop without a matching push leaves the model unchanged.
    if (matrixStack.empty()) return;
    model = matrixStack.back();
    matrixStack.pop_back();
}

void InWorldDepth::Translate(double dx, double dy, double dz) {
    // The new matrix goes in as the left operand, as in Rotate and MultMatrix, so it acts on local
    // points before what the model already holds. DrawCircle relies on this: it moves to the
    // centre and then projects an outline built round the origin.
    model = Matrix44::Multiply(Matrix44::Translation(dx, dy, dz), model);
}

void InWorldDepth::TranslateBy(const Point3d& offset) {
    Translate(offset.x, offset.y, offset.z);
}

void InWorldDepth::Rotate(double angle, const Point3d& axis) {
    model = Matrix44::Multiply(Matrix44::Rotation(axis, angle), model);
}

void InWorldDepth::MultMatrix(const Matrix44& matrix) {
    model = Matrix44::Multiply(matrix, model);
}

void InWorldDepth::SetNormal(const Point3d& n) {
    // The normal is turned by the model of this moment and kept in world directions, ready to be
    // compared with the ray. Later matrix calls do not update it, so set the transforms first and
    // the normal after them.
    normal = model.TransformVector3d(n);
}

// ---- lines and polylines: vertex walks ------------------------------------------------

void InWorldDepth::DrawLine2d(const Point2d& a, const Point2d& b) {
    DrawLine3d(a.ToPoint3d(), b.ToPoint3d());
}

void InWorldDepth::DrawLine2dAlt(const Point2d& a, const Point2d& b) {
    DrawLine3d(a.ToPoint3d(), b.ToPoint3d());
}

void InWorldDepth::DrawLine3d(const Point3d& a, const Point3d& b) {
    DrawLine3dAlt(a, b);
}

void InWorldDepth::DrawLine3dAlt(const Point3d& a, const Point3d& b) {
    if (mode == kDepthText) return;
    // The second vertex is not tried once the first is accepted, and a line records at most one
    // hit.
    if (StartVertex(a) || NextVertex(b)) RecordHit();
}

// Walks the points as one chain and stops at the first vertex call that returns true, so the whole
// polyline records at most one hit. With four points and closed set, the walk is p0, p1, p2, p3
// and p0 again for the closing edge.
void InWorldDepth::DrawPolyline(const Point2d* points, int count, double, bool closed) {
    if (points == nullptr || count < 2) return;
    bool any = StartVertex(points[0].ToPoint3d());
    for (int i = 1; !any && i < count; ++i)
        any = NextVertex(points[i].ToPoint3d());
    if (!any && closed) any = NextVertex(points[0].ToPoint3d());
    if (any) RecordHit();
}

void InWorldDepth::DrawBulgePolyline(const PolyVertex* vertices, int count, double, bool closed) {
    DrawBulgeEdges(*this, vertices, count, closed);
}

// ---- circles --------------------------------------------------------------------------

void InWorldDepth::DrawCircle(const Point3d& center, double radius) {
    if (mode == kDepthText) return;
    // When snapping, the centre is tried before the outline, and an accepted centre ends the call,
    // so no point on the rim competes with it.
    if (mode == kDepthSnap && StartVertex(center)) {
        // Accepted while ranked as an end point; reported as a centre.
        bestKind = kSnapCentre;
        return;
    }
    // A negative radius draws the same circle as its positive value.
    const double r = std::fabs(radius);
    Point3d outline[61];
    const int n = BuildCirclePoints(outline, r);
    bool touched = false;
    // The outline lies round the local origin, so the model is moved to the centre just for
    // projecting it. The pop must come before the early return below, or a missed circle would
    // leave the sink shifted for whatever is drawn next.
    PushMatrix();
    TranslateBy(center);
    SetNormal(Point3d(0.0, 0.0, 1.0));
    PickPixel last = ProjectLocal(outline[0]);
    for (int i = 1; i < n && !touched; ++i) {
        const PickPixel q = ProjectLocal(outline[i]);
        touched = box.ClassifySegment(last, q) != kPickOutside;
        last = q;
    }
    PopMatrix();
    if (!touched) return;
    RecordHit();
    // The model is back to the caller's here, so the centre itself has to be transformed to reach
    // the same world point that the shifted origin had.
    const Point3d e = model.TransformPoint3d(center);
    Point3d h;
    // The point offered lies r away from the world centre e in the direction of h. With e at (0,
    // 0, 0), h at (3, 4, 0) and r = 10 it is (6, 8, 0).
    if (RayPlane(e, h)) Offer(e.Add(h.Subtract(e).Normalized().Multiply(r)), kSnapNearest);
}

// ---- faces ----------------------------------------------------------------------------

void InWorldDepth::DrawTriangle(const Point3d& a, const Point3d& b, const Point3d& c) {
    if (mode == kDepthText) return;
    // When snapping, a face counts only if its normal points against the ray. The negated
    // comparison also refuses a face seen edge-on, where the product is 0, and one whose normal
    // holds a NaN. The normal is the one last set, not one worked out from a, b and c.
    if (mode == kDepthSnap && !(normal.Dot(ray.direction) < 0.0)) return;
    const Point3d wp = model.TransformPoint3d(a);
    const Point3d wq = model.TransformPoint3d(b);
    const Point3d wr = model.TransformPoint3d(c);
    const PickPixel t[3] = {ProjectWorld(wp), ProjectWorld(wq), ProjectWorld(wr)};
    if (box.ClassifyTriangle(t) == kPickOutside) return;
    // Touching the pick box is enough in pick mode; snapping also asks that the cursor lies within
    // the projected triangle.
    if (mode == kDepthSnap && cursor.InPolygon(t, 3) == 0) return;
    OfferOnPlane(wp);
}

namespace {

// The GLU tessellator's callbacks, forwarded to the sink given as polygon data.
void GLAPIENTRY TessBeginCallback(GLenum type, void* sink) {
    // The sink arrives here because TessellateFaces hands itself to gluTessBeginPolygon and
    // registers the _DATA kinds of callback, which get that pointer as their last argument.
    if (sink != nullptr) static_cast<InWorldDepth*>(sink)->TessBegin(type);
}

void GLAPIENTRY TessVertexCallback(void* vertex, void* sink) {
    if (sink != nullptr) static_cast<InWorldDepth*>(sink)->TessVertex(static_cast<const Point3d*>(vertex));
}

void GLAPIENTRY TessEndCallback(void* sink) {
    if (sink != nullptr) static_cast<InWorldDepth*>(sink)->TessEnd();
}

} // namespace

void InWorldDepth::TessBegin(unsigned type) {
    tessType = type;
    tessCount = 0;
}

void InWorldDepth::TessEnd() {
    tessType = 0;
    tessCount = 0;
}

// Gathers the tessellator's vertices in a small buffer and calls DrawTriangle as soon as one is
// complete. Points are copied by value, and after each call the buffer keeps just the vertices
// that the next triangle of the strip or fan shares.
void InWorldDepth::TessVertex(const Point3d* p) {
    // A vertex the tessellator made up itself (where an outline crosses itself) carries no
    // data: there is no point of ours to pass on.
    if (p == nullptr || tessCount >= 5) return;
    tessBuffer[tessCount++] = *p;
    Point3d* b = tessBuffer;
    switch (tessType) {
    case GL_TRIANGLES:
        if (tessCount == 3) {
            DrawTriangle(b[0], b[1], b[2]);
            tessCount = 0;
        }
        break;
    case GL_TRIANGLE_STRIP:
        // Strip triangles are handled in pairs so that all keep the same winding. For v0 to v4 the
        // first is v0 v1 v2, and the buffer stays at three; v3 then gives v2 v1 v3 and leaves v2
        // v3, from which v4 makes v2 v3 v4.
        if (tessCount == 3) {
            DrawTriangle(b[0], b[1], b[2]);
        } else if (tessCount == 4) {
            // Copies are taken first because the assignments below overwrite the very slots they
            // read from.
            const Point3d b1 = b[1], b2 = b[2], b3 = b[3];
            b[0] = b2;
            b[1] = b1;
            b[2] = b3;
            DrawTriangle(b[0], b[1], b[2]);
            b[0] = b2;
            b[1] = b3;
            tessCount = 2;
        }
        break;
    case GL_TRIANGLE_FAN:
        // Slot 0 keeps the hub and slot 1 the last rim point: v0 to v3 give v0 v1 v2 and then v0
        // v2 v3.
        if (tessCount == 3) {
            DrawTriangle(b[0], b[1], b[2]);
            b[1] = b[2];
            tessCount = 2;
        }
        break;
    default:
        // Vertices of another primitive type, or ones that come outside a begin and end pair, are
        // dropped.
        tessCount = 0;
        break;
    }
}

// Splits one face, given as outlines, into triangles that come back through the callbacks to
// DrawTriangle before this returns. The two vectors run in parallel: counts[k] is the number of
// points in loops[k].
void InWorldDepth::TessellateFaces(const std::vector<const Point3d*>& loops, const std::vector<int>& counts) {
    // DrawTriangle makes the same test, so a face turned away is left here before any tessellation
    // work is spent on it.
    if (mode == kDepthSnap && !(normal.Dot(ray.direction) < 0.0)) return;
    // A single unfit point in any loop drops the whole face, and this is settled before the
    // tessellator is created, so there is nothing to release.
    for (std::size_t k = 0; k < loops.size(); ++k)
        for (int i = 0; i < counts[k]; ++i)
            if (!FitForTessellation(loops[k][i])) return;
    GLUtesselator* tess = gluNewTess();
    if (tess == nullptr) return;
    gluTessCallback(tess, GLU_TESS_BEGIN_DATA, reinterpret_cast<_GLUfuncptr>(&TessBeginCallback));
    gluTessCallback(tess, GLU_TESS_VERTEX_DATA, reinterpret_cast<_GLUfuncptr>(&TessVertexCallback));
    gluTessCallback(tess, GLU_TESS_END_DATA, reinterpret_cast<_GLUfuncptr>(&TessEndCallback));
    gluTessNormal(tess, normal.x, normal.y, normal.z);
    tessType = 0;
    tessCount = 0;
    gluTessBeginPolygon(tess, this);
    for (std::size_t k = 0; k < loops.size(); ++k) {
        gluTessBeginContour(tess);
        for (int i = 0; i < counts[k]; ++i) {
            const Point3d* p = &loops[k][i];
            GLdouble coords[3] = {p->x, p->y, p->z};
            // The point's address travels as vertex data and comes back in TessVertexCallback,
            // possibly not before gluTessEndPolygon, so the loops must stay in place until then.
            // The const_cast only suits the GLU signature; the callback reads the point as const.
            gluTessVertex(tess, coords, const_cast<Point3d*>(p));
        }
        gluTessEndContour(tess);
    }
    gluTessEndPolygon(tess);
    gluDeleteTess(tess);
    tessType = 0;
    tessCount = 0;
}

void InWorldDepth::DrawPolygonWithHoles(const PlanarFace& face) {
    if (mode == kDepthText || RenderMode() != 1) return;
    SetNormal(face.plane.normal);
    std::vector<const Point3d*> loops;
    std::vector<int> counts;
    for (const std::vector<Point3d>& loop : face.loops) {
        // An empty loop is left out of both vectors together, which keeps them in step.
        if (loop.empty()) continue;
        loops.push_back(loop.data());
        counts.push_back(static_cast<int>(loop.size()));
    }
    TessellateFaces(loops, counts);
}

// Unlike DrawPolygonWithHoles this takes no normal of its own: the one last given to SetNormal
// serves for the facing test and the tessellation, so the caller has to set it beforehand.
void InWorldDepth::DrawPolygon(const Point3d* points, int count) {
    if (mode == kDepthText || RenderMode() != 1) return;
    if (points == nullptr || count < 3) return;
    TessellateFaces({points}, {count});
}

// ---- texts ----------------------------------------------------------------------------

double InWorldDepth::GapToTextBox(const Point3d& origin, double x0, double y0, double w, double h) const {
    Point3d hit;
    Matrix44 inverse = model;
    if (!RayPlane(origin, hit) || !inverse.Invert()) return std::numeric_limits<double>::infinity();
    const Point3d p = inverse.TransformPoint3d(hit);
    // At most one of the two differences is positive. For x0 = 0 and w = 10, p.x = 13 gives dx =
    // 3; with p.y lying 4 below the box the gap is 5.
    const double dx = std::max({x0 - p.x, 0.0, p.x - (x0 + w)});
    const double dy = std::max({y0 - p.y, 0.0, p.y - (y0 + h)});
    return std::hypot(dx, dy);
}

void InWorldDepth::SetTextKey(std::uint64_t value) {
    // The key is taken only when no hit list is attached. In text mode TextTest clears it after
    // each text, so it has to be set again before the next.
    if (hits == nullptr) currentObject = value;
}

void InWorldDepth::DrawText(const Point3d& position, const wchar_t* text, float height, float angle,
                            int alignment, float widthFactor) {
    TextTest(position, text, height, angle, alignment, widthFactor, height, false);
}

void InWorldDepth::DrawTextScaled(const Point3d& position, const wchar_t* text, float height, float angle,
                                  int alignment, float widthFactor, float linePitch) {
    TextTest(position, text, height, angle, alignment, widthFactor, linePitch, true);
}

// Tests a text in two stages: its measured rectangle against the pick box first, and the strokes
// only if that touches. Only a touched stroke makes a hit, so the gaps between letters do not
// count.
void InWorldDepth::TextTest(const Point3d& position, const wchar_t* text, float height, float angle,
                            int alignment, float widthFactor, float linePitch, bool lines) {
    if (mode == kDepthSnap) return;
    double w;
    double blockHeight;
    if (lines) {
        int n = 1;
        w = GlobalTextType.MeasureTextLines(text, height, widthFactor, true, n);
        // MeasureTextLines sets n to the number of lines: a pitch of 5 and three lines make a
        // block 15 high.
        blockHeight = static_cast<double>(linePitch) * n;
    } else {
        w = GlobalTextType.MeasureText(text, height, widthFactor, true);
        blockHeight = height;
    }
    // Bits 0 and 1 of the alignment choose the horizontal placing, bits 2 and 3 the vertical one;
    // 0 and 3 both leave the offset at 0. Alignment 6 means horizontal 2 and vertical 1, so a text
    // of 40 by 10 starts at x0 = -40, y0 = -5.
    const unsigned horizontal = static_cast<unsigned>(alignment) & 3u;
    const unsigned vertical = (static_cast<unsigned>(alignment) >> 2) & 3u;
    const double x0 = horizontal == 1 ? -w / 2 : horizontal == 2 ? -w : 0.0;
    const double y0 = vertical == 1 ? -blockHeight / 2 : vertical == 2 ? -blockHeight : 0.0;
    {
        // The frame puts the model into the text's own axes. Everything that uses it, from the
        // corners to GapToTextBox and the saved textMatrix, has to stay within this block.
        TextFrame frame(*this, position, angle);
        const PickPixel c1 = ProjectLocal(Point3d(x0, y0, 0.0));
        const PickPixel c2 = ProjectLocal(Point3d(x0 + w, y0, 0.0));
        const PickPixel c3 = ProjectLocal(Point3d(x0 + w, y0 + blockHeight, 0.0));
        const PickPixel c4 = ProjectLocal(Point3d(x0, y0 + blockHeight, 0.0));
        const PickPixel first[3] = {c1, c2, c3};
        const PickPixel second[3] = {c3, c4, c1};
        if (box.ClassifyTriangle(first) != kPickOutside || box.ClassifyTriangle(second) != kPickOutside) {
            InWorldDepth_TextDraw strokes(this);
            if (lines)
                GlobalTextType.DrawTextLines(&strokes, text, height, static_cast<unsigned>(alignment),
                                             widthFactor, linePitch, true);
            else
                GlobalTextType.DrawText(&strokes, text, height, static_cast<unsigned>(alignment), widthFactor,
                                        true);
            if (strokes.touched) {
                SetNormal(Point3d(0.0, 0.0, 1.0));
                const Point3d o = model.TransformPoint3d(Point3d(0.0, 0.0, 0.0));
                // Text mode ranks a text by its gap to the hit, the other mode by its plane.
                const bool offered = mode == kDepthText ? OfferText(o, GapToTextBox(o, x0, y0, w, blockHeight))
                                                        : OfferOnPlane(o);
                // The details are kept only for a text whose offer was accepted, so an earlier,
                // better text is not overwritten. The hit is recorded either way.
                if (offered && textBuffer != nullptr) {
                    textMatrix = model;
                    textLines = lines;
                    textHeight = height;
                    textAlign = alignment;
                    textWidthFactor = widthFactor;
                    textPitch = lines ? linePitch : height;
                    // The caller's buffer holds kTextBufferLength characters: a longer text
                    // is cut so that the terminating zero still fits.
                    int i = 0;
                    if (text != nullptr)
                        for (; i < kTextBufferLength - 1 && text[i] != 0; ++i)
                            textBuffer[i] = text[i];
                    textBuffer[i] = 0;
                }
                RecordHit();
            }
        }
    }
    if (mode == kDepthText) currentObject = 0;
}

// ---- bars -----------------------------------------------------------------------------

void InWorldDepth::DrawTube(double radius, double innerBendRadius, const Point3d* points, int count,
                            int segments, bool) {
    DrawTubeAlong(radius, innerBendRadius, points, count, segments);
}

void InWorldDepth::DrawBulgeTube(const PolyVertex* vertices, int count, double radius, double innerBendRadius,
                                 int startHook, int endHook, int, bool) {
    // DrawBarPathLines takes a diameter, so the radius is doubled: 8 goes in as 16.
    DrawBarPathLines(*this, vertices, count, startHook, endHook, innerBendRadius, 2 * radius, true, false);
}

void InWorldDepth::DrawStrokedPolyline(const PolyVertex* vertices, int count, double barDiameter,
                                       double innerBendRadius, int startHook, int endHook, bool tagParts) {
    DrawBarPathLines(*this, vertices, count, startHook, endHook, innerBendRadius, barDiameter, false,
                     tagParts);
}

void InWorldDepth::DrawBandOutline(const float* xyBulge, int count, int startCode, int endCode, float radius,
                                   float width) {
    // The bar line's lines come back here as DrawLine2d (this sink passes its arcs over).
    ui::DrawBarLine(xyBulge, count, startCode, endCode, radius, width, this);
}

// ---- dimensions and 2D fills -----------------------------------------------------------

void InWorldDepth::DrawDimension(const Point2d& p1, const Point2d& p2, const Point2d& p3, double gap,
                                 double overshoot, double tickSize, const wchar_t* textTemplate,
                                 double textHeight, double textOffset, std::int32_t color, double scale) {
    DrawLinearDimension(this, p1, p2, p3, gap, overshoot, tickSize, textTemplate, textHeight, textOffset,
                        color, scale);
}

void InWorldDepth::DrawDimensionEx(const Point2d& p1, const Point2d& p2, const Point2d& p3, double angle,
                                   double gap, double overshoot, double tickSize, const wchar_t* textTemplate,
                                   double textHeight, double textOffset, std::int32_t color, double scale) {
    DrawRotatedDimension(this, p1, p2, p3, angle, gap, overshoot, tickSize, textTemplate, textHeight,
                         textOffset, color, scale);
}

void InWorldDepth::DrawPolyline2d(const PolyVertex* vertices, int count, int fillType, double opacity) {
    if (mode != kDepthPick) return;
    // Two vertices with the same non-zero bulge are taken as a full circle whose diameter runs
    // between them: (0, 0) and (200, 0) give the centre (100, 0) and r = 100.
    if (vertices != nullptr && fillType == 0 && count == 2 && vertices[0].bulge != 0.0f &&
        vertices[0].bulge == vertices[1].bulge) {
        const Point2d p = vertices[0].point, q = vertices[1].point;
        const Point3d c((p.x + q.x) / 2, (p.y + q.y) / 2, 0.0);
        const double r = q.Subtract(p).Length() / 2;
        // A fan from the angle 2 pi downwards, a triangle every 50 mm of arc, closed back to
        // the first point; a circle too large for that many triangles gets fewer.
        double s = 50.0 / r;
        if (std::isnan(s))
            s = kTwoPi;
        else if (s < kTwoPi / kMaxArcSamples)
            s = kTwoPi / kMaxArcSamples;
        const Point3d start(c.x + r, c.y, 0.0);
        Point3d a = start;
        double angle = kTwoPi;
        // With r = 100 the step is 0.5 rad: twelve triangles bring the angle down to about 0.28,
        // and the call after the loop closes the rest. A zero radius makes the step infinite, so
        // only that closing triangle is drawn. The count on i bounds the loop should rounding
        // leave a little over.
        for (int i = 0; angle > s && i <= kMaxArcSamples; ++i) {
            angle -= s;
            const Point3d b(c.x + r * std::cos(angle), c.y + r * std::sin(angle), 0.0);
            DrawTriangle(c, a, b);
            a = b;
        }
        DrawTriangle(c, a, start);
        return;
    }
    std::vector<Point2d> points;
    TessellateBulgePolyline(vertices, count, true, points);
    if (!points.empty()) FillPolygon2d(points.data(), static_cast<int>(points.size()), fillType, opacity);
}

void InWorldDepth::FillPolygon2d(const Point2d* points, int count, int fillType, double value) {
    if (mode != kDepthPick) return;
    // A true result means the fill has been dealt with as a hatch. This runs before the checks on
    // points and count, so HatchFill receives them just as the caller gave them.
    if (HatchFill(points, count, fillType, value)) return;
    if (points == nullptr || count < 3) return;
    for (int i = 0; i < count; ++i)
        if (!FitForTessellation(points[i])) return;
    FillPolygonClass fill(this, [](const Point2d* a, const Point2d* b, const Point2d* c, WorldDraw* sink) {
        sink->DrawTriangle(a->ToPoint3d(), b->ToPoint3d(), c->ToPoint3d());
    });
    fill.BeginPolygon();
    fill.BeginContour();
    // The vertices go in as pointers into the caller's array, which must not move before
    // EndPolygon.
    for (int i = 0; i < count; ++i)
        fill.Vertex(&points[i], &points[i]);
    fill.EndContour();
    fill.EndPolygon();
}

void InWorldDepth::DrawArcBand2d(const Point2d& p1, const Point2d& p2, double bulge, double width, float,
                                 double) {
    // Widths up to 1 and NaN draw nothing.
    if (!(width > 1.0)) return;
    const double h = width / 2;
    Arc2d arc;
    // A zero bulge, or one that gives no arc, makes a straight band: a rectangle with corners h to
    // either side of p1 and p2, cut along the diagonal from C to B into two triangles of equal
    // winding.
    if (bulge == 0.0 || !Arc2d::FromBulge(p1, p2, bulge, arc)) {
        const Point2d n = p2.Subtract(p1).Normalized().Perpendicular().Multiply(h);
        const Point3d A = p1.Subtract(n).ToPoint3d(), B = p1.Add(n).ToPoint3d();
        const Point3d C = p2.Subtract(n).ToPoint3d(), D = p2.Add(n).ToPoint3d();
        DrawTriangle(A, C, B);
        DrawTriangle(C, D, B);
        return;
    }
    ForEachArcBandTriangle(arc, h, [&](const Point2d& a, const Point2d& b, const Point2d& c) {
        DrawTriangle(a.ToPoint3d(), b.ToPoint3d(), c.ToPoint3d());
    });
}

void InWorldDepth::DrawVertexBuffer(const PatternFill& fill) {
    if (mode != kDepthPick || fill.points == nullptr || fill.count <= 0) return;
    const Point2d* p = fill.points;
    // A pattern is a list of point pairs drawn as lines, a plain fill a list of point triples
    // drawn as triangles. Points left over at the end are ignored: seven make three lines or two
    // triangles.
    if (fill.pattern != 0) {
        for (int i = 0; i + 1 < fill.count; i += 2)
            DrawLine2d(p[i], p[i + 1]);
    } else {
        for (int i = 0; i + 2 < fill.count; i += 3)
            DrawTriangle(p[i].ToPoint3d(), p[i + 1].ToPoint3d(), p[i + 2].ToPoint3d());
    }
}

} // namespace sys
