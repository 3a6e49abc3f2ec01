// The bar texture, computed at compile time into constant data.
#include "tolvek/sys/gl/bar_texture.h"

namespace sys {

namespace {

constexpr std::uint32_t Hash(std::uint32_t x, std::uint32_t y, std::uint32_t seed) {
    std::uint32_t h = x * 0x27d4eb2dU ^ y * 0x165667b1U ^ seed * 0x9e3779b9U;
    h ^= h >> 15;
    h *= 0x85ebca6bU;
    h ^= h >> 13;
    h *= 0xc2b2ae35U;
    h ^= h >> 16;
    return h;
}

// Value noise in [0, 1): the hashes of a lattice of `cell` texels blended across each cell,
// wrapping at the texture's edges so that the tube shows no seam.
constexpr double Noise(int x, int y, int cell, std::uint32_t seed) {
    const int cellsX = kBarTextureWidth / cell, cellsY = kBarTextureHeight / cell;
    const int x0 = x / cell, y0 = y / cell;
    const double fx = static_cast<double>(x % cell) / cell, fy = static_cast<double>(y % cell) / cell;
    auto corner = [&](int cx, int cy) {
        return (Hash(static_cast<std::uint32_t>(cx % cellsX), static_cast<std::uint32_t>(cy % cellsY), seed) &
                0xFFFF) /
               65536.0;
    };
    const double top = corner(x0, y0) * (1 - fx) + corner(x0 + 1, y0) * fx;
    const double bottom = corner(x0, y0 + 1) * (1 - fx) + corner(x0 + 1, y0 + 1) * fx;
    return top * (1 - fy) + bottom * fy;
}

constexpr std::array<std::uint8_t, kBarTextureWidth * kBarTextureHeight * 4> MakeTexture() {
    std::array<std::uint8_t, kBarTextureWidth * kBarTextureHeight * 4> t{};
    for (int y = 0; y < kBarTextureHeight; ++y) {
        for (int x = 0; x < kBarTextureWidth; ++x) {
            // Broad patches, finer grain and single-texel specks of scale.
            const double grain = (Hash(static_cast<std::uint32_t>(x), static_cast<std::uint32_t>(y), 7) & 0xFF) / 256.0;
            double v = 0.45 * Noise(x, y, 16, 1) + 0.35 * Noise(x, y, 4, 2) + 0.2 * grain;
            if (v < 0) v = 0;
            if (v > 1) v = 1;
            const int red = 13 + static_cast<int>(v * 172);
            const int i = (y * kBarTextureWidth + x) * 4;
            t[i + 0] = static_cast<std::uint8_t>(red * 79 / 100); // blue
            t[i + 1] = static_cast<std::uint8_t>(red * 94 / 100); // green
            t[i + 2] = static_cast<std::uint8_t>(red > 155 ? 155 : red);
            t[i + 3] = 255;
        }
    }
    return t;
}

} // namespace

constexpr std::array<std::uint8_t, kBarTextureWidth * kBarTextureHeight * 4> kBarTextureData = MakeTexture();
const std::array<std::uint8_t, kBarTextureWidth * kBarTextureHeight * 4> kBarTexture = kBarTextureData;

} // namespace sys
