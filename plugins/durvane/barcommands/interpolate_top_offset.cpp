/*
 * Turns the point into a fraction t of the way from a to b and blends the two top offsets by it,
 * taking t from a projection on a straight segment and from angles on an arc.
 */
#include "plugins/durvane/barcommands/interpolate_top_offset.h"

#include <cmath>
#include <numbers>

#include "tolvek/sys/geometry/arc2d.h"

namespace durvane {

double InterpolateTopOffset(const WallPathVertex& a, const WallPathVertex& b, const sys::Point2d& p) {
    double t = 0;
    if (std::fabs(a.bulge) < 0.01) {
        const double dx = b.point.x - a.point.x;
        const double dy = b.point.y - a.point.y;
        const double length = std::sqrt(dx * dx + dy * dy);
        if (length < 0.01) return 0;
        // The point's distance sideways does not count: from (0, 0) to (3000, 0), the point (750,
        // 40) gives 0.25.
        t = (((p.x - a.point.x) * dx + (p.y - a.point.y) * dy) / length) / length;
    } else {
        sys::Arc2d arc;
        if (!sys::Arc2d::FromBulge(a.point, b.point, a.bulge, arc)) return 0;
        const double theta = std::atan2(p.y - arc.center.y, p.x - arc.center.x);
        double delta = 0;
        if (a.bulge > 0) {
            delta = theta - arc.startAngle;
            // Unwraps the angle across the jump at pi: start 3.0 and theta -3.0 give about 0.28,
            // not -6.
            if (theta < arc.startAngle) delta += 2 * std::numbers::pi;
        } else {
            double end = arc.endAngle;
            if (theta > end) end += 2 * std::numbers::pi;
            delta = end - theta;
        }
        const double sweep = arc.Sweep();
        if (sweep < 0.01) return 0;
        t = delta / sweep;
    }
    return a.topOffset + (b.topOffset - a.topOffset) * t;
}

} // namespace durvane
