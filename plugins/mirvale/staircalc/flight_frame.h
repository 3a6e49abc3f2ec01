// Small helpers of the bar layouts of the flight types with flat parts: points of the section
// plane (y, z), the bar plane x = 50, and the crossing of two lines.
#pragma once

#include <cmath>
#include <optional>

#include "tolvek/sys/geometry/line2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace mirvale::flightframe {

inline constexpr double kBarPlane = 50.0;

inline sys::Point2d Along(const sys::Point2d& p, double k, const sys::Point2d& d) {
    return {p.x + k * d.x, p.y + k * d.y};
}

inline sys::Point3d Bar(const sys::Point2d& p) {
    return {kBarPlane, p.x, p.y};
}

// Where the two lines cross; nothing for parallel lines.
inline std::optional<sys::Point2d> Cross(const sys::Point2d& p, const sys::Point2d& dp, const sys::Point2d& q,
                                         const sys::Point2d& dq) {
    sys::Point2d out;
    if (sys::Line2d(p, dp).Intersect(sys::Line2d(q, dq), out) == 0) return std::nullopt;
    return out;
}

} // namespace mirvale::flightframe
