/*
 * Joins the paths of two bars and reduces a bar's ends to plan lines that can be crossed with
 * those of another bar. A path with arcs is first broken into pieces of chord points, which
 * EndLine builds on demand and then reuses. Append clears these pieces; other code that changes
 * vertices or bulges must do the same, or EndLine goes on answering from the old path.
 */
#include "plugins/korvath/beamcalc/beam_bar.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/beamcalc/bulge_arc.h"

namespace korvath {

namespace {

sys::Point2d BeamBarUnit(double x, double y)
{
    const double len = std::hypot(x, y);
    // A segment without plan length gives a zero direction, which CrossEndLines later rejects as
    // parallel.
    if (len <= 0.0) {
        return {};
    }
    return {x / len, y / len};
}

// The chord points of the arc from a to b with the given bulge, b included, a not.
void AppendArcPoints(const sys::Point3d& a, const sys::Point3d& b, double bulge,
                     std::vector<sys::Point3d>& out)
{
    BulgeArc arc;
    if (!BulgeArc::From({a.x, a.y}, {b.x, b.y}, bulge, &arc)) {
        out.push_back(b);
        return;
    }
    // Chords span at most about 5 degrees, and an arc has at least two. A sweep of 12 degrees
    // gives 3 steps, so two inner points and then b; heights run evenly from a to b.
    const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(arc.sweep) / (std::numbers::pi / 36.0))));
    for (int k = 1; k < steps; ++k) {
        const double t = static_cast<double>(k) / steps;
        const sys::Point2d p = arc.PointAt(arc.startAngle + arc.sweep * t);
        out.push_back({p.x, p.y, a.z + (b.z - a.z) * t});
    }
    out.push_back(b);
}

} // namespace

void BeamBar::Append(const BeamBar& other)
{
    // Must be taken before the insertion: with 3 own vertices it records 2, the last vertex ahead
    // of the joint. The bulges line up with the joined path only if this bar has one for each
    // vertex, its last one then belonging to the joining segment.
    jointVertices.push_back(static_cast<int>(vertices.size()) - 1);
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    bulges.insert(bulges.end(), other.bulges.begin(), other.bulges.end());
    endKind = other.endKind;
    endSpacing = other.endSpacing;
    endSideOffset = other.endSideOffset;
    kindCopy = other.kindCopy;
    endCalc = other.endCalc;
    endAnchor = other.endAnchor;
    pieces.clear();
}

int BeamBar::SpanKey() const
{
    const int startSpan = startCalc != nullptr ? startCalc->spanIndex : 0;
    const int endSpan = endCalc != nullptr ? endCalc->spanIndex : 0;
    // From span 1 with start kind 2 to span 3 with end kind 4 the key is 2 * 100 + 4 - 2 = 202. A
    // missing calculator counts as span 0.
    return (endSpan - startSpan) * 100 + static_cast<int>(endKind) - static_cast<int>(startKind);
}

bool BeamBar::HasArc() const
{
    for (double b : bulges) {
        if (b != 0.0) { // also true for a NaN
            return true;
        }
    }
    return false;
}

void BeamBar::FlattenPieces()
{
    pieces.clear();
    if (vertices.empty()) {
        return;
    }
    std::vector<sys::Point3d> current{vertices.front()};
    for (std::size_t i = 0; i + 1 < vertices.size(); ++i) {
        const double bulge = i < bulges.size() ? bulges[i] : 0.0;
        if (bulge == 0.0 || !std::isfinite(bulge)) {
            current.push_back(vertices[i + 1]);
            continue;
        }
        // The straight run is closed before the arc and the next one starts at the arc's end, so
        // neighbouring pieces share a point. Four vertices with a bulge on the middle segment give
        // three pieces.
        if (current.size() > 1) {
            pieces.push_back(current);
        }
        std::vector<sys::Point3d> arc{vertices[i]};
        AppendArcPoints(vertices[i], vertices[i + 1], bulge, arc);
        pieces.push_back(std::move(arc));
        current.assign(1, vertices[i + 1]);
    }
    // A bar of a single vertex still gets one piece.
    if (current.size() > 1 || pieces.empty()) {
        pieces.push_back(current);
    }
}

BarEndLine BeamBar::EndLine(bool atStart)
{
    const std::vector<sys::Point3d>* points = &vertices;
    // The pieces are used for every bar with an arc, whether they were filled before or
    // here, so that repeated calls see the same line.
    if (HasArc()) {
        if (pieces.empty()) {
            FlattenPieces();
        }
        if (!pieces.empty()) {
            points = atStart ? &pieces.front() : &pieces.back();
        }
    }
    BarEndLine line;
    if (points->size() < 2) {
        if (!points->empty()) {
            line.point = {points->front().x, points->front().y};
        }
        return line;
    }
    // The direction follows the bar from start to end at both ends. At the end, the line's point
    // is therefore the vertex before the last, not the bar end itself.
    const sys::Point3d& a = atStart ? (*points)[0] : (*points)[points->size() - 2];
    const sys::Point3d& b = atStart ? (*points)[1] : points->back();
    line.point = {a.x, a.y};
    line.direction = BeamBarUnit(b.x - a.x, b.y - a.y);
    return line;
}

sys::Point2d BeamBar::EndPoint(bool atStart, sys::Point2d side) const
{
    const BeamRebarCalculator* calc = atStart ? startCalc : endCalc;
    if (calc == nullptr || calc->centreLine.empty()) {
        return {};
    }
    const sys::Point2d& p = atStart ? calc->centreLine.front() : calc->centreLine.back();
    // With width 300 and side offset 40 the point moves 110 along side, which must be a unit
    // vector for this to be a true distance.
    const double shift = static_cast<int>(calc->section.width) * 0.5 - (atStart ? startSideOffset : endSideOffset);
    return {p.x + side.x * shift, p.y + side.y * shift};
}

bool CrossEndLines(const BarEndLine& p, const BarEndLine& q, sys::Point2d* at)
{
    const double denom = p.direction.x * q.direction.y - p.direction.y * q.direction.x;
    if (std::fabs(denom) < 1e-12) {
        return false;
    }
    const double dx = q.point.x - p.point.x;
    const double dy = q.point.y - p.point.y;
    // The lines count as endless, so the crossing may lie outside both segments. From (0,0) along
    // (1,0) and (5,3) along (0,1), t is 5 and the result (5,0).
    const double t = (dx * q.direction.y - dy * q.direction.x) / denom;
    *at = {p.point.x + p.direction.x * t, p.point.y + p.direction.y * t};
    return true;
}

} // namespace korvath
