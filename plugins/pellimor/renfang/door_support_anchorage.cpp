/*
 * Finds where a bar's end stops inside its support and how long a leg it needs. The bar's line is
 * cut with the support's polygon to get the depth, the end cover is taken off, and the rest is
 * compared with the required anchorage length. While that is too short, members lying directly
 * behind add their own chords.
 */
#include "plugins/pellimor/renfang/door_support_anchorage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "plugins/pellimor/common/member_properties.h"
#include "plugins/pellimor/geometry/segment_outline_crossings.h"
#include "plugins/pellimor/renfang/door_support_search.h"
#include "plugins/pellimor/renfang/renfang_anchor_factor.h"
#include "tolvek/sys/entity/handled_object.h"

namespace pellimor {
namespace {

constexpr double kLineReach = 100000;
// A leg is never shorter than this many diameters.
constexpr int kShortestLegDiameters = 15;

double Length(const sys::Point2d& v) { return std::hypot(v.x, v.y); }

} // namespace

int AnchorIntoSupport(const sys::Point2d& middle, const sys::Point3d& a, const sys::Point3d& b,
                      const sys::Point2d& dir, sys::GradeDiameter bar, const sys::HandledObject& support, int k,
                      double endCover, sys::Point3d& end) {
    const OutlineList outlines = Outlines(support);
    if (k < 0 || static_cast<std::size_t>(k) >= outlines.size()) return -1;
    const std::vector<sys::PolyVertex>& polygon = outlines[static_cast<std::size_t>(k)];
    // The line is drawn out far past both ends, since the bar itself may stop short of the
    // support's far face.
    const sys::Point2d from = sys::Point2d(a.x, a.y) - dir * kLineReach;
    const sys::Point2d to = sys::Point2d(b.x, b.y) + dir * kLineReach;
    std::vector<SegmentOutlineCrossing> crossings = CrossSegmentWithOutline(from, to, polygon);
    const std::size_t n = polygon.size();
    std::stable_sort(crossings.begin(), crossings.end(), [&](const SegmentOutlineCrossing& l,
                                                             const SegmentOutlineCrossing& r) {
        return Length(l.point - middle) < Length(r.point - middle);
    });
    if (crossings.size() < 2) return -1;
    const sys::Point2d i0 = crossings[0].point, i1 = crossings[1].point;
    const double depth = Length(i1 - i0);
    // Two crossings in one point (a corner) give no direction into the support.
    if (!(depth > 0.0)) return -1;
    const sys::Point2d u = (i1 - i0) / depth;
    const sys::Point2d edge = polygon[(crossings[1].edge + 1) % n].point - polygon[crossings[1].edge].point;
    sys::Point2d m(-edge.y, edge.x);
    m = m / Length(m);
    // The normal is turned to the bar's side, so t does not go negative whichever way the polygon
    // winds.
    if (u.x * m.x + u.y * m.y < 0) m = -m;
    const double t = u.x * m.x + u.y * m.y;
    const double e = endCover;
    // The cover is measured square to the exit face and takes e / t along the bar: a cover of 40
    // at t = 0.8 uses 50, so a depth of 600 leaves 550.
    double available = depth - e / t;

    std::int32_t concrete = 0, seismic = 0;
    support.GetProperty(1002, &concrete);
    support.GetProperty(1001, &seismic);
    const int d = bar.DiameterInt();
    const double anchorage = RenFangAnchorFactor(concrete, seismic, bar.grade, d);

    while (available <= anchorage) {
        // Adding e / t back gives the far face reached so far, where the next member must begin.
        // The cover thus stays deducted once, however many chords are added.
        const sys::Point2d p = i0 + u * (available + e / t);
        const DoorSupportHit next = FindSupportAt({p.x, p.y, a.z}, u);
        if (next.support == nullptr) break;
        const int more = ChordLength(p, u, *next.support, next.polygon);
        if (more == 0) break;
        available += more;
    }
    int leg = 0;
    // With an anchorage of 800, a bar of 16 and 570 available, the missing 230 is raised to 15 *
    // 16 = 240; with 400 available the leg is 400.
    if (anchorage >= available)
        leg = std::max(kShortestLegDiameters * d, static_cast<int>(anchorage - available));
    else
        available = anchorage;
    const sys::Point2d placed = i0 + u * available;
    end = {placed.x, placed.y, a.z};
    return leg;
}

} // namespace pellimor
