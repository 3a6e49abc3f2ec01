// WholeMillimetres and ClampToInt: bar lengths and gaps as the int millimetres the records
// keep. Real bars stay far inside int; larger values, and NaN, only come from damaged files
// and must not make the conversion undefined.
#pragma once

#include <climits>
#include <cstdint>

namespace korvath {

// Truncated toward 0; held at the limits of int; NaN gives 0.
inline int WholeMillimetres(double value) {
    if (value != value) return 0;
    if (value <= -2147483648.0) return INT_MIN;
    if (value >= 2147483647.0) return INT_MAX;
    return static_cast<int>(value);
}

inline int ClampToInt(std::int64_t value) {
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

} // namespace korvath
