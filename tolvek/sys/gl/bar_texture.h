// The bar texture: rolled steel, 32 x 64 texels, laid around the bar tubes.
#pragma once

#include <array>
#include <cstdint>

namespace sys {

inline constexpr int kBarTextureWidth = 32;
inline constexpr int kBarTextureHeight = 64;

// Blue, green, red, alpha per texel, rows from the first texture row; fully opaque, a
// mottled dark warm grey.
extern const std::array<std::uint8_t, kBarTextureWidth * kBarTextureHeight * 4> kBarTexture;

} // namespace sys
