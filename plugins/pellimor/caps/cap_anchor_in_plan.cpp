/*
 * Tests which end of the bar the outline holds, takes the first crossing as the entry and probes
 * 50 beyond la to choose between a straight and a bent end.
 */
#include "plugins/pellimor/caps/cap_anchor_in_plan.h"

#include <optional>

#include "plugins/pellimor/caps/first_edge_crossing.h"
#include "plugins/pellimor/common/member_properties.h"

namespace pellimor {

CapPlanAnchorage AnchorInPlan(const sys::Point2d& p, const sys::Point2d& q,
                              const std::vector<sys::PolyVertex>& obstacle, double la) {
    CapPlanAnchorage a;
    const bool inP = OutlineHolds(obstacle, p);
    const bool inQ = OutlineHolds(obstacle, q);
    if (inP && inQ) {
        a.result = CapPlanAnchorage::kRejected;
        return a;
    }
    if (!inP && !inQ) return a;

    sys::Point2d edgeStart, edgeEnd;
    const std::optional<sys::Point2d> x = FirstEdgeCrossing(p, q, obstacle, &edgeStart, &edgeEnd);
    // Squared lengths: 100 stands for 10 mm.
    if (!x || x->Subtract(edgeStart).LengthSquared() < 100 || x->Subtract(edgeEnd).LengthSquared() < 100)
        return a;
    const sys::Point2d r = q.Subtract(p).Normalized();
    const sys::Point2d inside = inP ? p : q;
    // Points into the member whichever end is held, so the steps below serve both ends.
    const sys::Point2d u = inP ? r.Negated() : r;
    a.result = CapPlanAnchorage::kAnchored;
    a.atStart = inP;
    a.entry = *x;
    const sys::Point2d reach = x->Add(u.Multiply(la + 50));
    if (OutlineHolds(obstacle, reach)) {
        a.end = x->Add(u.Multiply(la));
        return a;
    }
    // With la 400 and the far face 300 from the entry, the end stops at 250 and the leg takes the
    // other 150.
    const sys::Point2d farFace = FirstEdgeCrossing(inside, reach, obstacle).value_or(reach);
    a.end = farFace.Subtract(u.Multiply(50));
    a.straight = false;
    a.leg = la - a.end.Subtract(*x).Length();
    if (a.leg < 20) a.leg = 50;
    return a;
}

} // namespace pellimor
