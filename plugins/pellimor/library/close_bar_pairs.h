// Bars drawn on top of each other in a section detail (two dots nearer than a bar's
// width) are told apart: the first of each pair leaves the detail while the rest is
// recognised, and comes back a fixed distance from its partner.
#pragma once

#include <cstddef>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace pellimor {

// Millimetres: how near two bars may lie in x and in y to count as a pair, and how far
// apart a pair ends.
inline constexpr double kCloseBarDistance = 40.0;

struct CloseBarPair {
    sys::Point2d direction;  // unit vector from the second bar to the first
    std::size_t first = 0;   // indices into the positions given
    std::size_t second = 0;
};

struct CloseBarPairsResult {
    std::vector<CloseBarPair> pairs;
    std::vector<std::size_t> kept;  // the bars that stay in the detail, in order
};

// Positions in drawing units; scale in millimetres per drawing unit (positive).
CloseBarPairsResult CloseBarPairs(const std::vector<sys::Point2d>& positions, double scale);

// Where a pair's first bar goes back: kCloseBarDistance from its second bar (at
// secondPosition) along direction.
sys::Point2d ReplacedFirstBar(const sys::Point2d& secondPosition, const sys::Point2d& direction);

} // namespace pellimor
