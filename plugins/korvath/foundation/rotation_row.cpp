#include "plugins/korvath/foundation/rotation_row.h"

namespace korvath {

int RotationRowDegrees(double angle) {
    // The angle is stored from a single-precision product, so 40 degrees come back as
    // 39.9999993: a ten-thousandth of a degree keeps whole degrees whole when truncated.
    return static_cast<int>(57.29578018 * angle + (angle >= 0.0 ? 1e-4 : -1e-4));
}

double RotationRowRadians(double degrees) {
    return static_cast<double>(0.017453292F * static_cast<float>(degrees));
}

} // namespace korvath
