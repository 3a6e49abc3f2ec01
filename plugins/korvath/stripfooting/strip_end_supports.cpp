// The isolated footings and pile caps that carry an end of a strip footing: there the
// distribution bars get no end zone and lap on past the end.
#include <algorithm>
#include <vector>

#include "tolvek/sys/geometry/plan_points.h"
#include "plugins/korvath/stripfooting/strip_layout.h"
#include "plugins/korvath/supports/support_hit.h"
#include "plugins/korvath/supports/support_part.h"
#include "tolvek/sys/geometry/line2d.h"

namespace korvath {

namespace {

// The probe line runs from inside the piece's outline outwards, or starts in it: the piece
// holds the footing's end at that level.
bool ProbeEndSupport(SupportPart& piece, const sys::Line2d& line, int z) {
    if (z > piece.top || z < piece.bottom) return false;
    std::vector<SupportHit> hits;
    piece.CrossLine(line, &hits, 2.0);
    if (hits.size() < 2) return false;
    const auto first = std::min_element(hits.begin(), hits.end(),
                                        [](const SupportHit& a, const SupportHit& b) { return a.along < b.along; });
    return first->along > -10;
}

} // namespace

void StripLayout::FindEndSupports(std::vector<SupportPart>& candidates) {
    if (candidates.empty()) return;
    const sys::Point2d t = PlanPoint(endPoint - startPoint).Normalized();
    const sys::Point2d n = t.Perpendicular();
    const double length = PlanPoint(endPoint - startPoint).Dot(t);
    bool startTaken = false;
    bool endTaken = false;
    for (const JunctionRecord& r : junctions) {
        if (r.role == JunctionRecord::kRoleBothEnd) {
            startTaken |= r.position < -5;
            endTaken |= length - 5 < r.position + r.width;
        } else if (r.role == JunctionRecord::kRoleT && r.stem == 1) {
            startTaken |= r.position < 0;
            endTaken |= length - 5 < r.position;
        }
    }
    if (startTaken && endTaken) return;
    const sys::Point2d s = PlanPoint(startPoint);
    const sys::Point2d e = PlanPoint(endPoint);
    const sys::Point2d right = n * (wR / 2 - 1);
    const sys::Point2d left = n * (wL / 2 - 1);
    const sys::Line2d startLines[2] = {{s + right, t * -1.0}, {s - left, t * -1.0}};
    const sys::Line2d endLines[2] = {{e + right, t}, {e - left, t}};
    const int zs = static_cast<int>(profile.empty() ? startPoint.z : profile.front().z);
    const int ze = static_cast<int>(profile.empty() ? endPoint.z : profile.back().z);
    for (SupportPart& piece : candidates) {
        if (!startTaken && !startSupported && ProbeEndSupport(piece, startLines[0], zs) &&
            ProbeEndSupport(piece, startLines[1], zs))
            startSupported = true;
        if (!endTaken && !endSupported && ProbeEndSupport(piece, endLines[0], ze) &&
            ProbeEndSupport(piece, endLines[1], ze))
            endSupported = true;
        if (startSupported && endSupported) break;
    }
}

} // namespace korvath
