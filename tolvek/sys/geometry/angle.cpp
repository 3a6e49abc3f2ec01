// NormalizeAngle.
#include "tolvek/sys/geometry/angle.h"

#include <cmath>

namespace sys {

// Subtracts the floored count of turns, so -kHalfPi gains one: 1.5*kPi.
double NormalizeAngle(double angle) {
    if (angle < 0.0 || angle > kTwoPi) return angle - kTwoPi * std::floor(angle / kTwoPi);
    return angle;
}

} // namespace sys
