/*
 * Tells the turning direction of three points by the sign of twice their area.
 */
#include "plugins/durvane/vertbars/path_utilities.h"

namespace durvane {

bool IsTriangleCounterClockwise(const sys::Point2d& p0, const sys::Point2d& p1, const sys::Point2d& p2) {
    const sys::Point2d p[3] = {p0, p1, p2};
    double s = 0.0;
    for (int i = 0; i < 3; ++i) {
        const int j = (i + 1) % 3;
        // (0,0), (1,0), (0,1) give 0 + 1 + 0 = 1, so true.
        s += p[i].x * p[j].y - p[i].y * p[j].x;
    }
    return s > 0.0;
}

} // namespace durvane
