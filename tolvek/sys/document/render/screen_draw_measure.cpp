/*
 * Acts as a drawing target that collects points and draws nothing. Each draw call adds points
 * through the current matrix to the inherited world bound, and states any thickness or curvature
 * beyond those points through Reaches. Measure resets this state, runs the drawing, and grows the
 * bound by the largest reach on every side. The result may therefore be larger than the drawing. A
 * drawing that no box can hold sets a flag that overrides the box for the caller.
 */
#include "tolvek/sys/document/render/screen_draw_measure.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tolvek/sys/draw/pattern_fill.h"
#include "tolvek/sys/draw/rebar_path_drawer.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/shx/text_type.h"

namespace sys {

namespace {

// A band's corner is mitred at most 1 / sin(4.5 degrees) half widths from its vertex: the
// screen bevels corners that turn back by more than about 171 degrees.
constexpr double kMiterReach = 13.0;
// Five degrees in radians, the widest step AddArc takes between two points.
constexpr double kArcStep = 5.0 * std::numbers::pi / 180.0;

} // namespace

ScreenDrawMeasure::Reach ScreenDrawMeasure::Measure(Entity& entity) {
    return Measure([&entity](WorldDraw* draw) { entity.WorldDraw(draw, 0); });
}

ScreenDrawMeasure::Reach ScreenDrawMeasure::Measure(const std::function<void(WorldDraw*)>& draw) {
    // All state is reset here and not after the drawing, because a drawing that threw may have
    // left matrices pushed and a bound half filled.
    worldBound.SetEmpty();
    matrixStack.clear();
    current.SetIdentity();
    reach_ = 0.0;
    everywhere_ = false;
    draw(this);
    Reach out;
    out.everywhere = everywhere_;
    // Without a single point the box stays empty, whatever reach was stated. Otherwise points from
    // (0, 0, 0) to (10, 0, 0) with a reach of 2 give (-2, -2, -2) to (12, 2, 2).
    if (!worldBound.IsEmpty()) {
        const Point3d grow(reach_, reach_, reach_);
        out.box = Bound3d(worldBound.min.Subtract(grow), worldBound.max.Add(grow));
    }
    return out;
}

void ScreenDrawMeasure::StartPass() {
    texts_.StartFrame();
}

void ScreenDrawMeasure::Reaches(double distance) {
    // Zero, negative and NaN distances add nothing.
    if (!(distance > 0.0)) return;
    // In the model's units: the longest image of the frame's three axes.
    const double sx = current.TransformVector3d(Point3d(1.0, 0.0, 0.0)).Length();
    const double sy = current.TransformVector3d(Point3d(0.0, 1.0, 0.0)).Length();
    const double sz = current.TransformVector3d(Point3d(0.0, 0.0, 1.0)).Length();
    // Under a frame scaled by 1, 2 and 1, a distance of 3 becomes 6. The largest scale serves for
    // all directions, since the box is grown equally on every side.
    const double reach = distance * std::max({sx, sy, sz});
    if (std::isfinite(reach))
        reach_ = std::max(reach_, reach);
    else
        everywhere_ = true;
}

void ScreenDrawMeasure::AddArc(const Point2d& centre, double radius, double startAngle, double sweep) {
    // A clockwise arc is walked from its other end: start 90 degrees with sweep -90 becomes start
    // 0 with sweep 90, the same points.
    if (sweep < 0.0) {
        startAngle += sweep;
        sweep = -sweep;
    }
    sweep = std::min(sweep, 2.0 * std::numbers::pi);
    // A sweep of 12 degrees gives 3 steps of 4 degrees and 4 points. At least one step is kept, so
    // a zero sweep does not divide by zero.
    const int steps = std::max(1, static_cast<int>(std::ceil(sweep / kArcStep)));
    const double step = sweep / steps;
    for (int k = 0; k <= steps; ++k) {
        const double a = startAngle + k * step;
        AddPoint(Point3d(centre.x + radius * std::cos(a), centre.y + radius * std::sin(a), 0.0));
    }
    // The arc bulges past its chords by at most this sag: about 0.95 for a radius of 1000 at 5
    // degree steps. The absolute value matters because a band's inner radius can be negative.
    Reaches(std::fabs(radius) * (1.0 - std::cos(step / 2.0)));
}

// ---- lines and bands ------------------------------------------------------------------

void ScreenDrawMeasure::DrawPolyline(const Point2d* points, int count, double width, bool closed) {
    if (points == nullptr || count < 2) return;
    // A negative width with two points marks a line that runs across the whole view; with any
    // other count nothing is measured.
    if (width < 0.0) {
        if (count == 2) everywhere_ = true;
        return;
    }
    InWorldMeasure::DrawPolyline(points, count, width, closed);
    // A single open segment has no corner to mitre: a width of 100 reaches 50 there, but 650 on a
    // line with corners.
    if (width > 0.0) Reaches(count == 2 && !closed ? width / 2.0 : kMiterReach * width / 2.0);
}

void ScreenDrawMeasure::DrawBulgePolyline(const PolyVertex* vertices, int count, double width, bool closed) {
    if (vertices == nullptr || count < 2) return;
    InWorldMeasure::DrawBulgePolyline(vertices, count, width, closed);
    const int edges = closed ? count : count - 1;
    // A closed line has one edge more, which the modulo leads from the last vertex back to the
    // first.
    for (int i = 0; i < edges; ++i) {
        const PolyVertex& from = vertices[i];
        const PolyVertex& to = vertices[(i + 1) % count];
        AddPoint(from.point.ToPoint3d());
        AddPoint(to.point.ToPoint3d());
        Arc2d arc;
        // A straight edge, or one from which no arc can be made, is covered by its two end points
        // alone.
        if (from.bulge != 0.0f && Arc2d::FromBulge(from.point, to.point, from.bulge, arc))
            AddArc(arc.center, arc.radius, arc.startAngle, arc.Sweep());
    }
    if (width != 0.0) Reaches(kMiterReach * std::fabs(width) / 2.0);
}

void ScreenDrawMeasure::DrawArcBand2d(const Point2d& p1, const Point2d& p2, double bulge, double width,
                                      float reserved, double opacity) {
    // Widths of 1 or less, and NaN, add nothing to the box.
    if (!(width > 1.0)) return;
    Arc2d arc;
    if (bulge != 0.0 && Arc2d::FromBulge(p1, p2, bulge, arc)) {
        // The band's two edges, the arc's radius -+ half the width, over the arc's own sweep.
        AddArc(arc.center, arc.radius - width / 2.0, arc.startAngle, arc.Sweep());
        AddArc(arc.center, arc.radius + width / 2.0, arc.startAngle, arc.Sweep());
        return;
    }
    InWorldMeasure::DrawArcBand2d(p1, p2, bulge, width, reserved, opacity);
}

// ---- texts ----------------------------------------------------------------------------

void ScreenDrawMeasure::TextBox(const Point3d& position, const wchar_t* text, float height, float angle,
                                int alignment, float widthFactor, const float* linePitch) {
    // The strokes are asked for without position or angle, so equal texts placed elsewhere or
    // turned can share one kept box.
    const TextStrokeCache::Strokes& strokes = texts_.Get(
        GlobalTextType, text, height, static_cast<unsigned>(alignment), widthFactor, linePitch, true);
    if (strokes.stroked == 0) return;
    PushMatrix();
    // Moved first and turned second, so that the box turns about the text's insertion point.
    TranslateBy(position);
    if (angle != 0.0f) Rotate(static_cast<double>(angle), Point3d::ZAxis);
    // The two low bits of the corner number choose low or high in x and y: 0 is low-low, 3 is
    // high-high.
    for (int corner = 0; corner < 4; ++corner)
        AddPoint(Point3d((corner & 1) ? strokes.high[0] : strokes.low[0],
                         (corner & 2) ? strokes.high[1] : strokes.low[1], 0.0));
    PopMatrix();
}

void ScreenDrawMeasure::DrawText(const Point3d& position, const wchar_t* text, float height, float angle,
                                 int alignment, float widthFactor) {
    TextBox(position, text, height, angle, alignment, widthFactor, nullptr);
}

void ScreenDrawMeasure::DrawTextScaled(const Point3d& position, const wchar_t* text, float height,
                                       float angle, int alignment, float widthFactor, float linePitch) {
    TextBox(position, text, height, angle, alignment, widthFactor, &linePitch);
}

// ---- bars -----------------------------------------------------------------------------

void ScreenDrawMeasure::BarPath(const PolyVertex* vertices, int count, int startHook, int endHook,
                                double innerBendRadius, double barDiameter, double halfWidth) {
    if (vertices == nullptr) return;
    for (int i = 0; i < count; ++i)
        AddPoint(vertices[i].point.ToPoint3d());
    // The drawer lays out hooks and bends and hands the pieces to these two callbacks, which
    // record points where a screen would draw.
    RebarPathDrawer drawer;
    drawer.segment = [this](WorldDraw*, const Point2d& start, const Point2d& end, const Point2d&, double) {
        AddPoint(start.ToPoint3d());
        AddPoint(end.ToPoint3d());
    };
    drawer.arc = [this](WorldDraw*, const Point2d& centre, double radius, double startAngle, double sweep,
                        double) { AddArc(centre, radius, startAngle, sweep); };
    drawer.Draw(vertices, count, startHook, endHook, innerBendRadius, barDiameter, this);
    Reaches(halfWidth);
}

void ScreenDrawMeasure::DrawTube(double radius, double innerBendRadius, const Point3d* points, int count,
                                 int segments, bool textured) {
    if (points == nullptr) return;
    // The points are not read for this count, yet a null pointer has already returned above. The
    // full circle is taken, however much of it the bar covers.
    if (count == -1) {
        // A bar bent about the frame's Z axis, its centre line the bend radius from it.
        AddArc(Point2d(0.0, 0.0), innerBendRadius, 0.0, 2.0 * std::numbers::pi);
        Reaches(std::fabs(radius));
        return;
    }
    InWorldMeasure::DrawTube(radius, innerBendRadius, points, count, segments, textured);
    Reaches(std::fabs(radius));
}

void ScreenDrawMeasure::DrawBulgeTube(const PolyVertex* vertices, int count, double radius,
                                      double innerBendRadius, int startHook, int endHook, int, bool) {
    // BarPath takes the diameter for laying out the path and the reach to either side separately,
    // hence both 2 * radius and the absolute radius.
    BarPath(vertices, count, startHook, endHook, innerBendRadius, 2.0 * radius, std::fabs(radius));
}

void ScreenDrawMeasure::DrawStrokedPolyline(const PolyVertex* vertices, int count, double barDiameter,
                                            double innerBendRadius, int startHook, int endHook, bool) {
    // The reach passed is the whole diameter: a bar of 20 grows the box by 20 on each side.
    BarPath(vertices, count, startHook, endHook, innerBendRadius, barDiameter, std::fabs(barDiameter));
}

// ---- fills and bodies -----------------------------------------------------------------

void ScreenDrawMeasure::DrawVertexBuffer(const PatternFill& fill) {
    if (fill.points == nullptr) return;
    for (int i = 0; i < fill.count; ++i)
        AddPoint(fill.points[i].ToPoint3d());
}

void ScreenDrawMeasure::DrawSphere(const Point3d& center, double radius, int) {
    // One point and a reach are enough for a sphere, but the reach grows the entity's whole box,
    // not just the part around the centre.
    AddPoint(center);
    Reaches(std::fabs(radius));
}

} // namespace sys
