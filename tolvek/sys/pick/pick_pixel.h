// sys::PickPixel: an integer window pixel, its point-in-polygon test, and the saturating
// truncation by which every picking sink turns projected doubles into pixels.
#pragma once

#include <cstdint>

#include "tolvek/sys/geometry/point2d.h"

namespace sys {

// Projected coordinates are kept within +-kPixelLimit. Anything farther lies far outside
// every window either way, and the limit keeps all integer arithmetic on pixels exact:
// a conversion of a huge or non-finite double would be undefined.
inline constexpr std::int64_t kPixelLimit = std::int64_t{1} << 30;

// v truncated toward zero and held within +-kPixelLimit; NaN gives +kPixelLimit.
std::int64_t TruncatePixel(double v);

// A position in a window's client area: origin at the top left, y growing downwards.
struct PickPixel {
    std::int64_t x = 0;
    std::int64_t y = 0;

    constexpr PickPixel() = default;
    constexpr PickPixel(std::int64_t ax, std::int64_t ay) : x(ax), y(ay) {}

    // Both coordinates truncated toward zero (TruncatePixel).
    static PickPixel FromPoint(const Point2d& p) { return {TruncatePixel(p.x), TruncatePixel(p.y)}; }

    // Where this point lies against the polygon of n vertices (closed implicitly): 1 inside,
    // 0 outside, -1 on its boundary (a vertex or a point of an edge). Fewer than 3 vertices:
    // 0. The crossing-number test with boundary detection of Hormann and Agathos.
    int InPolygon(const PickPixel* polygon, int n) const;

    bool operator==(const PickPixel& b) const { return x == b.x && y == b.y; }
};

} // namespace sys
