/*
 * Finds the hull by sorting the points and walking them twice, left to right for the lower side
 * and back for the upper. Both walks drop the last corner while Turn says it does not bend left.
 * Input that lies on one line, with more than three points, shrinks to two.
 */
#include "plugins/korvath/haunch/convex_hull.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace korvath {

namespace {

// The turn of o, a, b in whole units: positive for a left turn.
std::int32_t Turn(const sys::Point2d& o, const sys::Point2d& a, const sys::Point2d& b) {
    const double t = (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
    // An overflow or NaN counts as no turn, which also keeps it out of the integer conversion
    // below.
    if (!std::isfinite(t)) return 0;
    // Truncation drops very flat corners: for (0,0), (1,0), (1,0.5) the value 0.5 becomes 0. The
    // clamp keeps the conversion in range.
    return static_cast<std::int32_t>(std::clamp(t, -2147483648.0, 2147483647.0));
}

} // namespace

std::vector<sys::Point2d> ConvexHull(std::vector<sys::Point2d> points) {
    if (points.size() <= 3) return points;
    std::sort(points.begin(), points.end(),
              [](const sys::Point2d& a, const sys::Point2d& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    std::vector<sys::Point2d> hull;
    for (const sys::Point2d& p : points) {
        while (hull.size() >= 2 && Turn(hull[hull.size() - 2], hull.back(), p) <= 0) hull.pop_back();
        hull.push_back(p);
    }
    // The rightmost point ends the lower side and starts the upper. Requiring more than this many
    // points keeps the second walk from removing it.
    const std::size_t lower = hull.size();
    // Starts at the last but one point, as the last is already on the hull.
    for (std::size_t i = points.size() - 1; i-- > 0;) {
        while (hull.size() > lower && Turn(hull[hull.size() - 2], hull.back(), points[i]) <= 0) hull.pop_back();
        hull.push_back(points[i]);
    }
    // The second walk ends on the leftmost point, which is already the first corner.
    hull.pop_back();
    return hull;
}

} // namespace korvath
