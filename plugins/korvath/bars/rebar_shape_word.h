// The integer arithmetic of end codes shared by the code's operations and its standard
// ends: MakeShapeWord packs one segment (length × 512, the positive-turn flag, the turn's
// magnitude); TruncateToInt turns a computed length into an int.
#pragma once

#include <climits>
#include <cstdint>

namespace korvath {

// Computed in 64 bits and kept to the word's 32 bits, so that no length overflows.
inline std::int32_t MakeShapeWord(long long length, bool positive, long long magnitude)
{
    const long long value = length * 512 + (positive ? 256 : 0) + magnitude;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<unsigned long long>(value)));
}

// Truncated toward zero and held to the int range, which corrupt heights or settings could
// leave; NaN gives 0.
inline int TruncateToInt(double v)
{
    if (v != v) return 0;
    if (v <= -2147483648.0) return INT_MIN;
    if (v >= 2147483648.0) return INT_MAX;
    return static_cast<int>(v);
}

} // namespace korvath
