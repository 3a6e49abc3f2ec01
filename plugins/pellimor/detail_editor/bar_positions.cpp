/*
 * Computes evenly spaced positions between two points, ends left out; the count and spacing
 * variants check the line's length and then share DivisionPositions.
 */
#include "plugins/pellimor/detail_editor/bar_positions.h"

#include <cmath>

namespace pellimor {

std::vector<sys::Point2d> DivisionPositions(const sys::Point2d& a, const sys::Point2d& b, int n) {
    std::vector<sys::Point2d> positions;
    if (n <= 0)
        return positions;
    positions.reserve(static_cast<std::size_t>(n));
    const sys::Point2d d = b - a;
    for (int i = 1; i <= n; ++i)
        positions.push_back(a + d * (static_cast<double>(i) / (static_cast<double>(n) + 1.0)));
    return positions;
}

std::vector<sys::Point2d> SpacingPositions(const sys::Point2d& a, const sys::Point2d& b, int s) {
    const double length = (b - a).Length();
    if (s <= 0 || length <= s)
        return {};
    // A line far longer than its spacing still asks for a count an int holds.
    const double k = std::trunc(length / s + 0.5) - 1.0;
    // For a length of 1000 at spacing 300, k is trunc(3.83) - 1 = 2 bars, which makes three parts
    // of 333.3 each.
    if (k > 100000.0)
        return {};
    return DivisionPositions(a, b, static_cast<int>(k));
}

std::vector<sys::Point2d> InnerBarsByCount(const sys::Point2d& a, const sys::Point2d& b, int n) {
    // Three bars need a line longer than 96; at exactly 96 none are given.
    if ((b - a).Length() > 24.0 * (static_cast<double>(n) + 1.0))
        return DivisionPositions(a, b, n);
    return {};
}

} // namespace pellimor
