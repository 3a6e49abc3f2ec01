/*
 * Finds the bulge of an arc through three points and pulls it to whole quarter turns.
 */
#include "plugins/pellimor/node/node_arc_bulge.h"

#include <cmath>
#include <numbers>

#include "plugins/pellimor/geometry/arc_measures.h"

namespace pellimor {

double SnapNodeBulge(double bulge) {
    if (!std::isfinite(bulge)) return bulge;
    const double quarter = std::numbers::pi / 2;
    // A bulge is the tangent of a quarter of the sweep. For 0.4 the sweep is about 87.2°, within
    // 9° of 90°, so the result is tan(22.5°), about 0.4142.
    const double sweep = 4.0 * std::atan(bulge);
    const double n = std::trunc(std::fabs(sweep) / quarter + 0.5);
    if (std::fabs(std::fabs(sweep) - n * quarter) < std::numbers::pi / 20)
        return std::tan((sweep < 0 ? -1.0 : 1.0) * n * quarter / 4.0);
    return bulge;
}

std::optional<double> NodePieceBulge(const sys::Point2d& a, const sys::Point2d* m, const sys::Point2d& b) {
    double bulge = 0.0;
    sys::Point2d centre;
    double radius = 0.0;
    if (m != nullptr && CircleThrough3Points(a, *m, b, centre, radius) && std::isfinite(radius))
        bulge = SnapNodeBulge(ArcBulge(a, *m, b, centre));
    // Tested after snapping: a sweep snapped to 360° gives a huge tangent and is refused here.
    if (!std::isfinite(bulge) || std::fabs(bulge) > kNodeLargestBulge) return std::nullopt;
    if (std::fabs(bulge) < kNodeSmallestBulge) bulge = 0.0;
    return bulge;
}

} // namespace pellimor
