// Whole-number conversions of the formwork measures (millimetres, thousandths), free of
// undefined behaviour for values outside the int range and for NaN.
#pragma once

#include <climits>
#include <cmath>

namespace sys {

// The value cut toward zero; beyond the int range it saturates, NaN gives 0.
inline int TruncToInt(double v) {
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return INT_MAX;
    if (v <= -2147483648.0) return INT_MIN;
    return static_cast<int>(v);
}

// The value rounded half up (floor of v + 0.5), saturating as TruncToInt.
inline int RoundHalfUpToInt(double v) {
    return TruncToInt(std::floor(v + 0.5));
}

} // namespace sys
