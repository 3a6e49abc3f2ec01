/*
 * Converts a drawn double to int, clamping first because an out-of-range cast is undefined.
 */
#include "plugins/korvath/recognition/truncated_drawn_value.h"

#include <algorithm>
#include <cmath>

namespace korvath {

int TruncatedDrawnValue(double v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::clamp(std::trunc(v), -2147483647.0, 2147483647.0));
}

} // namespace korvath
