/*
 * Cuts a closed polygon with an infinite line, edge by edge in plan, and appends each accepted
 * crossing with its interpolated level. Crossings near a corner are probed along the line first,
 * since two edges can report the same one. Results come in edge order, not in order along the
 * line.
 */
#include "plugins/pellimor/geometry/line_polygon_crossings.h"

#include <cmath>

#include "plugins/pellimor/geometry/polygon_shapes.h"
#include "tolvek/sys/geometry/segment2d.h"

namespace pellimor {

namespace {

constexpr double kNearEnd = 1.0;
constexpr double kProbe = 10.0;

bool Inside(const sys::Point2d& p, const std::vector<sys::Point2d>& plan) {
    return LocatePointInPolygon(p, plan) == 2;
}

} // namespace

void CrossLineWithPolygon(const sys::Line2d& line, const std::vector<sys::Point3d>& polygon,
                          std::vector<sys::Point3d>& points) {
    const std::size_t n = polygon.size();
    if (n < 2) return;
    const double length = std::hypot(line.direction.x, line.direction.y);
    // A zero, infinite or NaN direction gives no unit vector to probe with.
    if (!(length > 0) || !std::isfinite(length)) return;
    const sys::Point2d unit(line.direction.x / length, line.direction.y / length);
    std::vector<sys::Point2d> plan;
    plan.reserve(n);
    for (const sys::Point3d& p : polygon)
        plan.emplace_back(p.x, p.y);
    // Corner crossings already taken, so that the second edge at a corner adds nothing.
    std::vector<sys::Point2d> corners;
    for (std::size_t i = 0; i < n; ++i) {
        const sys::Point3d& a = polygon[i];
        const sys::Point3d& b = polygon[(i + 1) % n];
        const sys::Point2d a2(a.x, a.y), b2(b.x, b.y);
        sys::Point2d q;
        if (line.IntersectSegment(sys::Segment2d(a2, b2), &q) == 0) continue;
        const double edge = std::hypot(b2.x - a2.x, b2.y - a2.y);
        const double fromA = std::hypot(q.x - a2.x, q.y - a2.y);
        const double fromB = std::hypot(q.x - b2.x, q.y - b2.y);
        if (fromA < kNearEnd || fromB < kNearEnd) {
            const sys::Point2d before(q.x - unit.x * kProbe, q.y - unit.y * kProbe);
            const sys::Point2d after(q.x + unit.x * kProbe, q.y + unit.y * kProbe);
            // Where the line only touches a tip, both probes are outside; where it passes through
            // the corner, one is inside.
            if (Inside(before, plan) == Inside(after, plan)) continue;
            bool taken = false;
            for (const sys::Point2d& c : corners)
                taken = taken || std::hypot(c.x - q.x, c.y - q.y) < kNearEnd;
            if (taken) continue;
            corners.push_back(q);
        }
        // On a 400 mm edge rising from 0 to 3000, a crossing 100 mm from a gives t = 0.25 and
        // level 750.
        const double t = edge > 0 ? fromA / edge : 0.0;
        points.emplace_back(q.x, q.y, a.z + (b.z - a.z) * t);
    }
}

} // namespace pellimor
