// Exact integer arithmetic on pick pixels: the side-of-line products of the box and
// polygon tests, free of overflow for any 64-bit coordinates.
#pragma once

#include <cstdint>

namespace sys::pixelmath {

// Products of two coordinate differences need up to 126 bits.
using Wide = __int128;

// A coordinate held within +-2^61, so that differences fit in 63 bits and the difference
// of two of their products in 127. Window pixels are far inside; only a caller's absurd
// box is moved, and a coordinate that far out is outside every window either way.
inline Wide Held(std::int64_t v) {
    constexpr std::int64_t kLimit = std::int64_t{1} << 61;
    if (v > kLimit) return kLimit;
    if (v < -kLimit) return -kLimit;
    return v;
}

inline int Sign(Wide v) {
    return v > 0 ? 1 : v < 0 ? -1 : 0;
}

} // namespace sys::pixelmath
