/*
 * Picks a starting quarter point from the reference dot, then steps round the circle in equal
 * angles.
 */
#include "plugins/pellimor/geometry/ring_spread.h"

#include <cmath>
#include <numbers>

namespace pellimor {

std::vector<sys::Point2d> EvenRingPositions(const sys::Point2d& c, double r, const sys::Point2d& reference,
                                            std::size_t count) {
    constexpr double kPi = std::numbers::pi;
    double start = 0;
    // Top and bottom are tested before left. With centre (0,0), radius 100 and reference (0,85),
    // 85 exceeds 80, so four dots run top, left, bottom, right.
    if (reference.y > c.y + r - 20)
        start = kPi / 2;
    else if (reference.y < c.y - r + 20)
        start = -kPi / 2;
    else if (reference.x < c.x - r + 20)
        start = kPi;
    std::vector<sys::Point2d> places;
    places.reserve(count);
    const double n = static_cast<double>(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double a = start + 2 * kPi * static_cast<double>(i) / n;
        places.emplace_back(c.x + r * std::cos(a), c.y + r * std::sin(a));
    }
    return places;
}

} // namespace pellimor
