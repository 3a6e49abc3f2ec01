/*
 * Takes the first bar of each close pair out of a list of positions and computes where it goes
 * back.
 */
#include "plugins/pellimor/library/close_bar_pairs.h"

#include <cmath>

namespace pellimor {

CloseBarPairsResult CloseBarPairs(const std::vector<sys::Point2d>& positions, double scale) {
    CloseBarPairsResult result;
    const double reach = kCloseBarDistance / scale;
    std::vector<std::size_t> list(positions.size());
    for (std::size_t i = 0; i < list.size(); ++i) list[i] = i;
    for (std::size_t i = 0; i < list.size();) {
        const sys::Point2d& pi = positions[list[i]];
        bool removed = false;
        for (std::size_t j = i + 1; j < list.size(); ++j) {
            const sys::Point2d& pj = positions[list[j]];
            const double dx = pi.x - pj.x;
            const double dy = pi.y - pj.y;
            // x and y are tested separately, so with scale 1 the dots (0,0) and (30,30) pair
            // although they lie 42.4 apart.
            if (std::abs(dx) < reach && std::abs(dy) < reach) {
                const double length = std::hypot(dx, dy);
                // Two dots on the same spot give no direction; the pair is still kept
                // apart, and the direction is worked out again when the bar goes back.
                const sys::Point2d direction = length > 0.0 ? sys::Point2d(dx / length, dy / length)
                                                            : sys::Point2d(0.0, 0.0);
                result.pairs.push_back({direction, list[i], list[j]});
                // Slot i now holds the next bar, so the scan restarts there. A second bar can
                // itself leave later: x = 0, 30, 60 at scale 1 gives the pairs (0,1) and (1,2) and
                // keeps only 2.
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                removed = true;
                break;
            }
        }
        if (!removed) ++i;
    }
    result.kept = std::move(list);
    return result;
}

// The distance is not divided by a scale, so secondPosition must be in millimetres: (100,0) with
// direction (-1,0) gives (60,0).
sys::Point2d ReplacedFirstBar(const sys::Point2d& secondPosition, const sys::Point2d& direction) {
    return {secondPosition.x + kCloseBarDistance * direction.x, secondPosition.y + kCloseBarDistance * direction.y};
}

} // namespace pellimor
