#include "plugins/pellimor/column/stored_angle.h"

#include <cmath>

namespace pellimor {

sys::Point2d DirectionFromStoredAngle(float angle) {
    const double a = angle;
    return {std::cos(a), std::sin(a)};
}

float StoredAngleOf(const sys::Point2d& direction) {
    float angle = static_cast<float>(std::atan2(direction.y, direction.x));
    if (!std::isfinite(angle)) return angle;
    // A few steps towards zero always reach a float strictly inside (-π, π), which settles.
    for (int step = 0; step < 4; ++step) {
        const sys::Point2d back = DirectionFromStoredAngle(angle);
        if (static_cast<float>(std::atan2(back.y, back.x)) == angle) break;
        angle = std::nextafter(angle, 0.0f);
    }
    return angle;
}

} // namespace pellimor
