// The plan anchorage of a cap bar's end that lies in the column or a beam: the end is carried
// la into the member from where the bar enters it, or, where the member is too shallow, stopped
// 50 short of its far face with a bent leg for the rest of la.
#pragma once

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

#include <vector>

namespace pellimor {

struct CapPlanAnchorage {
    enum Result { kUnchanged, kRejected, kAnchored };
    Result result = kUnchanged;
    bool atStart = false;      // the anchored end is P (else Q)
    sys::Point2d end;          // its new position
    sys::Point2d entry;        // where the bar enters the member
    bool straight = true;      // else it ends in a bent leg
    double leg = 0;            // the bent leg's length (50 where la leaves less than 20)
};

// Both ends inside (the boundary counts, and an arc edge by its arc) reject the piece, neither changes nothing, nor does
// an entry within 10 mm of a corner of the member.
CapPlanAnchorage AnchorInPlan(const sys::Point2d& p, const sys::Point2d& q,
                              const std::vector<sys::PolyVertex>& obstacle, double la);

} // namespace pellimor
