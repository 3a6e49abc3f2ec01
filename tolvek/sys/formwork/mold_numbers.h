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

// The value rounded half away from zero, a value within a millionth of a half taken as that
// half: a measure is computed from solids whose corners carry noise of far less, and a face
// of 1.7775 m² that comes out as 1.77749999 is still 1.778 at three decimals, as two equal
// bodies measured in different orders round alike. NaN and infinities come back as they are.
inline double RoundHalfAway(double v) {
    const double magnitude = std::fabs(v);
    double whole = std::floor(magnitude);
    if (magnitude - whole >= 0.5 - 1e-6) whole += 1.0;
    return v < 0 ? -whole : whole;
}

inline int RoundHalfAwayToInt(double v) {
    return TruncToInt(RoundHalfAway(v));
}

// The value rounded half away from zero at three decimals, as the formulas and the report
// show it.
inline double RoundThousandths(double v) {
    return RoundHalfAway(v * 1000.0) / 1000.0;
}

} // namespace sys
