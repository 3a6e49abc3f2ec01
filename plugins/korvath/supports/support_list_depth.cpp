// How far the members of a beam end reach along a line: the support's depth along the beam
// and the reach of a hooked end in the beam kinds whose hooks follow the support's far face.
#include <algorithm>
#include <cmath>
#include <vector>

#include "plugins/korvath/specs/beam_kind.h"
#include "plugins/korvath/supports/support_list.h"

namespace korvath {

namespace {

constexpr double kCrossTolerance = 1.0;

// The stretch the line runs inside the pieces, from its first crossing to its last one; the
// origin may lie inside a piece (an end point on a column's axis), so crossings behind it
// count too. Negative when it meets none.
double ReachAlong(const std::vector<SupportPart*>& parts, const sys::Line2d& line) {
    std::vector<SupportHit> hits;
    for (SupportPart* part : parts)
        if (part != nullptr) part->CrossLine(line, &hits, kCrossTolerance);
    if (hits.size() < 2) return -1.0;
    const auto [low, high] = std::minmax_element(
        hits.begin(), hits.end(), [](const SupportHit& a, const SupportHit& b) { return a.along < b.along; });
    return high->along - low->along;
}

} // namespace

int SupportList::Depth() const {
    if (direction.LengthSquared() == 0.0) return 0;
    const double reach = ReachAlong(parts, sys::Line2d(origin, direction.Normalized()));
    return reach > 0.0 ? static_cast<int>(std::trunc(reach)) : 0;
}

bool SupportList::HookReach(const sys::Line3d& endSegment, int* out, int flags, int beamKind, int offset) const {
    if (out == nullptr) return false;
    if (beamKind != kBeamKindWKL && beamKind != kBeamKindKZL) return false;
    if (beamKind == kBeamKindKZL && (flags & kHookReachOrdinaryRow) == 0) return false;
    const sys::Point2d plan(endSegment.direction.x, endSegment.direction.y);
    if (plan.LengthSquared() == 0.0) return false;
    const double reach =
        ReachAlong(parts, sys::Line2d(sys::Point2d(endSegment.origin.x, endSegment.origin.y), plan.Normalized()));
    if (reach <= 0.0) return false;
    *out = static_cast<int>(std::trunc(reach)) - offset;
    return true;
}

} // namespace korvath
