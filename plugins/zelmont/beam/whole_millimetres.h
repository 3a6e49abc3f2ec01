// Doubles truncated to whole numbers the way the geometry stores lengths, offsets and
// counts, kept inside the int range: coordinates come from model files and imported
// drawings, and a value beyond the range (or not a number) must not reach a plain cast.
#pragma once

#include <climits>
#include <cmath>
#include <cstdint>

namespace zelmont {

inline int TruncatedInt(double value) {
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

inline std::uint32_t TruncatedUInt32(double value) {
    if (!(value > 0)) return 0;
    if (value >= 4294967295.0) return UINT32_MAX;
    return static_cast<std::uint32_t>(value);
}

} // namespace zelmont
