/*
 * Picks an outline edge for a row of n bars, spaces the bars along it and replaces the dots
 * already there. FindPlacementEdge and PlacementEdgeOfPick yield the edge, PlacementEdgePositions
 * turns it into points, and LayBarsOnPlacementEdge puts dots at those points within one undo
 * record. An edge is a start, a bulge and an end; for a circular outline the two points are read
 * as the top and bottom of its vertical diameter.
 */
#include "plugins/pellimor/detail_editor/placement_edge.h"

#include <cmath>
#include <memory>

#include "plugins/pellimor/detail_editor/bar_positions.h"
#include "plugins/pellimor/detail_editor/bian_kuang_tu_y.h"
#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "plugins/pellimor/detail_editor/dian_jin_tu_y.h"
#include "tolvek/sys/geometry/arc2d.h"

namespace pellimor {
namespace {

constexpr double kPi = 3.141592653589793;

// An arc that cannot be built from its bulge counts as length 0, so it fails the length test below
// for ordinary n and d.
double EdgeLength(const Line& edge) {
    if (edge.TypeCode() == Line::kArc) {
        sys::Arc2d arc;
        return sys::Arc2d::FromBulge(edge.Start(), edge.End(), edge.GetBulge(), arc) ? arc.Length() : 0.0;
    }
    return (edge.End() - edge.Start()).Length();
}

} // namespace

bool FindPlacementEdge(const BianKuang_Base& outline, const sys::Point2d& p, int n, double d, PlacementEdge& out) {
    for (const auto& edge : outline.Edges()) {
        if (!edge->ContainsPoint(p, 0.5))
            continue;
        // With n = 3 and d = 20 the edge must be longer than 160. A shorter one does not end the
        // search, so near a corner the neighbouring edge can still be taken.
        if (EdgeLength(*edge) > (2.0 * n + 2.0) * d) {
            out = {edge->Start(), edge->GetBulge(), edge->End()};
            return true;
        }
    }
    return false;
}

bool PlacementEdgeOfPick(const std::vector<sys::PolyVertex>& shown, const BianKuang_Base& outline,
                         const sys::Point2d& p, int n, double d, PlacementEdge& out) {
    // The first two shown vertices win over the outline, with neither the distance nor the length
    // test applied.
    if (shown.size() >= 2) {
        out = {shown[0].point, shown[0].bulge, shown[1].point};
        return true;
    }
    return FindPlacementEdge(outline, p, n, d, out);
}

std::vector<sys::Point2d> PlacementEdgePositions(bool circle, const PlacementEdge& edge, int n) {
    std::vector<sys::Point2d> positions;
    if (n <= 0)
        return positions;
    const sys::Point2d& a = edge.start;
    const sys::Point2d& b = edge.end;
    if (circle) {
        const sys::Point2d c(a.x, (a.y + b.y) / 2);
        // The radius is cut to a whole number, and it is positive only when the start lies above
        // the end.
        const double r = std::trunc((a.y - b.y) / 2);
        // Starting half a step past the top keeps the bars symmetrical about the vertical axis: n
        // = 4 gives 135°, 225°, 315° and 405°.
        const double t = 2 * kPi / n, start = kPi / 2 + t / 2;
        for (int j = 0; j < n; ++j)
            positions.push_back(c + sys::Point2d(std::cos(start + j * t), std::sin(start + j * t)) * r);
        return positions;
    }
    if (std::abs(edge.bulge) > 0.001) {
        sys::Arc2d arc;
        if (!sys::Arc2d::FromBulge(a, b, edge.bulge, arc))
            return positions;
        const double w = arc.Sweep();
        for (int k = 1; k <= n; ++k)
            positions.push_back(arc.PointAt(arc.StartAngle() + k * w / (n + 1)));
        return positions;
    }
    return DivisionPositions(a, b, n);
}

void LayBarsOnPlacementEdge(DaYang_Quick& canvas, sys::GradeDiameter barType, const PlacementEdge* edge, int n) {
    canvas.BeginRecord();
    std::vector<DianJin_TuY*> dots;
    canvas.CollectBarDots(dots);
    // Every dot is recorded before the removals and AssignStubLevels, so that undo has the earlier
    // state of each.
    for (DianJin_TuY* dot : dots)
        canvas.RecordModify(dot);
    const BianKuang_TuY* outline = canvas.FirstOutline();
    // With a null edge or no outline no dot is removed or added, and just the stub levels are
    // assigned again. With an edge and n = 0 the old dots go and none replace them.
    if (edge != nullptr && outline != nullptr) {
        const bool circle = outline->IsCircle();
        if (circle)
            canvas.RemoveBarDotsOnCircle(edge->start, edge->end);
        else if (std::abs(edge->bulge) > 0.001)
            canvas.RemoveBarDotsOnArc(edge->start, edge->end, edge->bulge);
        else
            canvas.RemoveBarDotsOnSegment(edge->start, edge->end, false, nullptr);
        sys::GradeDiameter whole = barType;
        whole.diameter = static_cast<std::uint8_t>(whole.DiameterInt());
        for (const sys::Point2d& q : PlacementEdgePositions(circle, *edge, n)) {
            auto dot = std::make_unique<DianJin_TuY>(
                DianJin_Base(static_cast<float>(q.x), static_cast<float>(q.y), true, whole));
            dot->ownerDrawing = &canvas;
            canvas.AddShape(dot.release()); // the canvas owns it from here on
        }
    }
    // Runs after the new dots are on the canvas, so they are present when the levels are assigned,
    // and inside the same undo step.
    canvas.AssignStubLevels();
    canvas.EndRecord();
}

// Each dot is recorded before its flip. A dot listed twice ends as it began, and the pointers must
// not be null.
void SwapStubLevels(DaYang_Quick& canvas, const std::vector<DianJin_TuY*>& dots) {
    canvas.BeginRecord();
    for (DianJin_TuY* dot : dots) {
        canvas.RecordModify(dot);
        dot->SetHighStub(!dot->IsHighStub());
    }
    canvas.EndRecord();
}

} // namespace pellimor
