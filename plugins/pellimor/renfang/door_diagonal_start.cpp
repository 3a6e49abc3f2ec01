/*
 * Fits the outer end of a diagonal to the framing members it runs into, working in plan along the
 * bar's direction. The whole bar is first shifted so that its station meets the near face, then
 * the solid length behind that face is added up member by member. Only when that length is too
 * short for the bar is the start pulled back along the slope and a leg returned. The shift stays
 * in force even when no leg is needed.
 */
#include "plugins/pellimor/renfang/door_diagonal_start.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "plugins/pellimor/common/member_properties.h"
#include "plugins/pellimor/geometry/segment_outline_crossings.h"
#include "plugins/pellimor/renfang/door_bar_end_fitting.h"
#include "plugins/pellimor/renfang/door_support_search.h"
#include "tolvek/sys/geometry/plan_points.h"
#include "tolvek/sys/geometry/point2d.h"

namespace pellimor {
namespace {

// Held back behind the end cover of the last framing member; it has no setting.
constexpr double kEndOffset = 50;
constexpr double kDoorDiagonalStartRoot2 = 1.414;

double SquaredDistance(const sys::Point2d& a, const sys::Point2d& b) {
    const sys::Point2d d = a - b;
    return d.x * d.x + d.y * d.y;
}

} // namespace

int FitDiagonalStart(sys::Point3d& a, sys::Point3d& b, sys::Point3d& p, const sys::HandledObject& support, int k,
                     double diagonalLength, double endCover) {
    const OutlineList outlines = Outlines(support);
    if (k < 0 || static_cast<std::size_t>(k) >= outlines.size()) return 0;
    const std::vector<sys::PolyVertex>& polygon = outlines[static_cast<std::size_t>(k)];
    const double c = endCover;
    const sys::Point2d toA = sys::PlanPoint(a) - sys::PlanPoint(b);
    const double span = std::hypot(toA.x, toA.y);
    // A bar that stands upright in plan has no direction to search along.
    if (!(span > 0.0)) return 0;
    const sys::Point2d u = toA / span;

    // The line is drawn out past the start by the end cover, so a face just beyond the bar's tip
    // is still met.
    const sys::Point2d from = sys::PlanPoint(a) + u * c, to = sys::PlanPoint(b);
    std::vector<sys::Point2d> points;
    for (const SegmentOutlineCrossing& crossing : CrossSegmentWithOutline(from, to, polygon))
        points.push_back(crossing.point);
    // A single crossing nearer the start than the second point is taken as the far face, and the
    // bar's midpoint stands in for the near one.
    if (points.size() == 1 &&
        SquaredDistance(points[0], sys::PlanPoint(a)) < SquaredDistance(points[0], sys::PlanPoint(b)))
        points.push_back((sys::PlanPoint(a) + sys::PlanPoint(b)) * 0.5);
    if (points.size() < 2) return 0;
    const auto along = [&](const sys::Point2d& q) { return q.x * u.x + q.y * u.y; };
    // Sorting from the second point outward makes x0 the near face and x1 the next crossing behind
    // it.
    std::stable_sort(points.begin(), points.end(),
                     [&](const sys::Point2d& l, const sys::Point2d& r) { return along(l) < along(r); });
    const sys::Point2d x0 = points[0], x1 = points[1];

    const sys::Point2d shift = x0 - sys::PlanPoint(p);
    p.x = x0.x, p.y = x0.y;
    a.x += shift.x, a.y += shift.y;
    b.x += shift.x, b.y += shift.y;

    const double limit = std::sqrt(SquaredDistance(x0, sys::PlanPoint(a))) + c;
    double t = std::sqrt(SquaredDistance(x1, x0));
    // Each pass looks for another member where the last one ends and adds its chord. A zero chord
    // must stop the loop, since t would no longer grow.
    while (t <= limit) {
        const sys::Point2d q = x0 + u * t;
        const DoorSupportHit next = FindSupportAt({q.x, q.y, a.z}, u);
        if (next.support == nullptr) break;
        const int s = ChordLength(q, u, *next.support, next.polygon);
        if (s == 0) break;
        t += s;
    }
    if (t > limit) return 0;

    // With a diagonal length of 1414, t = 400 and c = 30, cut is 320 and delta is 500 - 320 = 180.
    // Over a rise of 1000, f is 0.82 and the leg is 254.
    const double cut = t - c - kEndOffset;
    const double delta = DiagonalHalfProjection(diagonalLength) - cut;
    const double rise = std::abs(a.z - b.z);
    // A bar without rise has no slope to slide its start along in plan.
    if (rise > 0.0) {
        const double f = 1.0 - delta / rise;
        const sys::Point2d moved = sys::PlanPoint(b) + (sys::PlanPoint(a) - sys::PlanPoint(b)) * f;
        a.x = moved.x, a.y = moved.y;
    }
    a.z = a.z <= b.z ? a.z + delta : a.z - delta;
    return static_cast<int>(std::abs(delta) * kDoorDiagonalStartRoot2);
}

} // namespace pellimor
