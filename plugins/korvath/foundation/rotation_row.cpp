#include "plugins/korvath/foundation/rotation_row.h"

#include <cmath>

#include "tolvek/sys/prompt/typed_leading_number.h"

namespace korvath {

int RotationRowDegrees(double angle) {
    // The angle is stored from a single-precision product, so 40 degrees come back as
    // 39.9999993: a ten-thousandth of a degree keeps whole degrees whole when truncated.
    return static_cast<int>(57.29578018 * angle + (angle >= 0.0 ? 1e-4 : -1e-4));
}

double TypedRotationDegrees(std::wstring_view typed) {
    // Whole turns are taken off as the row takes them, one at a time down to 360 and up to 0;
    // the remainder gives the same without counting the turns of a long number.
    const double v = std::trunc(sys::ReadTypedDecimal(typed));
    if (v > 360.0) {
        const double r = std::fmod(v, 360.0);
        return r == 0.0 ? 360.0 : r;
    }
    if (v < 0.0) {
        const double r = std::fmod(v, 360.0);
        return r < 0.0 ? r + 360.0 : 0.0;
    }
    return v;
}

double RotationRowRadians(double degrees) {
    return static_cast<double>(0.017453292F * static_cast<float>(degrees));
}

} // namespace korvath
