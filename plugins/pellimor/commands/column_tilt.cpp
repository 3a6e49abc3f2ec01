// The tilt command's inclination.
#include "plugins/pellimor/commands/column_tilt.h"

#include <cmath>

namespace pellimor {

ColumnTilt ColumnTilt::FromPoints(const sys::Point2d& base, const sys::Point2d& tiltPoint) {
    const double dx = tiltPoint.x - base.x;
    const double dy = tiltPoint.y - base.y;
    ColumnTilt tilt;
    tilt.amount = std::hypot(dx, dy);
    // The guard avoids dividing by zero for equal points. From (0, 0) to (30, 40) the amount is 50
    // and the direction (0.6, 0.8).
    if (tilt.amount > 0) tilt.direction = sys::Point2d(dx / tilt.amount, dy / tilt.amount);
    return tilt;
}

} // namespace pellimor
