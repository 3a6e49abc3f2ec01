// Small numeric helpers shared by the geometry routines: AbsValue, SignWithin, IntPow.
#pragma once

#include <bit>
#include <cstdint>

namespace sys {

// Clears the sign bit and nothing else, so -0.0 gives +0.0 and a NaN keeps its payload.
inline double AbsValue(double v) {
    return std::bit_cast<double>(std::bit_cast<std::uint64_t>(v) & ~(std::uint64_t{1} << 63));
}

// 1 above tol, -1 below -tol, 0 in between (NaN gives 0).
inline int SignWithin(double a, double tol) {
    if (a > tol) return 1;
    if (a < -tol) return -1;
    return 0;
}

// The C library's pow on the two integers taken as doubles.
double IntPow(int base, int exponent);

} // namespace sys
