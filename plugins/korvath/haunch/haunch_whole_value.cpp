/*
 * Converts a double to int, excluding values whose cast would be undefined.
 */
#include "plugins/korvath/haunch/haunch_whole_value.h"

#include <algorithm>
#include <cmath>

namespace korvath {

int HaunchWholeValue(double v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::clamp(v, -2.0e9, 2.0e9));
}

} // namespace korvath
