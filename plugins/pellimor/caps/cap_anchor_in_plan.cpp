#include "plugins/pellimor/caps/cap_anchor_in_plan.h"

#include <cstddef>
#include <optional>

#include "tolvek/sys/geometry/polygon.h"
#include "tolvek/sys/geometry/segment2d.h"

namespace pellimor {

namespace {

// The first edge, in vertex order, that the segment crosses: the crossing and the edge's ends.
std::optional<sys::Point2d> FirstCrossing(const sys::Segment2d& piece, const std::vector<sys::PolyVertex>& o,
                                          sys::Point2d* edgeStart = nullptr, sys::Point2d* edgeEnd = nullptr) {
    const std::size_t n = o.size();
    for (std::size_t k = 0; k < n; ++k) {
        const sys::Segment2d edge(o[k].point, o[(k + 1) % n].point);
        sys::Point2d x;
        if (piece.Intersect(edge, x) == 0) continue;
        if (edgeStart != nullptr) *edgeStart = edge.start;
        if (edgeEnd != nullptr) *edgeEnd = edge.end;
        return x;
    }
    return std::nullopt;
}

} // namespace

CapPlanAnchorage AnchorInPlan(const sys::Point2d& p, const sys::Point2d& q,
                              const std::vector<sys::PolyVertex>& obstacle, double la) {
    CapPlanAnchorage a;
    std::vector<sys::Point2d> polygon;
    polygon.reserve(obstacle.size());
    for (const sys::PolyVertex& v : obstacle) polygon.push_back(v.point);
    const bool inP = sys::PointInPolygon2d(polygon, p) != 0;
    const bool inQ = sys::PointInPolygon2d(polygon, q) != 0;
    if (inP && inQ) {
        a.result = CapPlanAnchorage::kRejected;
        return a;
    }
    if (!inP && !inQ) return a;

    sys::Point2d edgeStart, edgeEnd;
    const std::optional<sys::Point2d> x = FirstCrossing(sys::Segment2d(p, q), obstacle, &edgeStart, &edgeEnd);
    if (!x || x->Subtract(edgeStart).LengthSquared() < 100 || x->Subtract(edgeEnd).LengthSquared() < 100)
        return a;
    const sys::Point2d r = q.Subtract(p).Normalized();
    const sys::Point2d inside = inP ? p : q;
    const sys::Point2d u = inP ? r.Negated() : r;
    a.result = CapPlanAnchorage::kAnchored;
    a.atStart = inP;
    a.entry = *x;
    const sys::Point2d reach = x->Add(u.Multiply(la + 50));
    if (sys::PointInPolygon2d(polygon, reach) != 0) {
        a.end = x->Add(u.Multiply(la));
        return a;
    }
    const sys::Point2d farFace = FirstCrossing(sys::Segment2d(inside, reach), obstacle).value_or(reach);
    a.end = farFace.Subtract(u.Multiply(50));
    a.straight = false;
    a.leg = la - a.end.Subtract(*x).Length();
    if (a.leg < 20) a.leg = 50;
    return a;
}

} // namespace pellimor
