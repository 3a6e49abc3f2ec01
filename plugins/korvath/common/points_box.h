// BoxOf: the plan box of a list of points, which the pile caps, the foundation solids and the
// roof slabs take of their outlines; BoxesMeet, whether two such boxes meet.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

// The empty box for no points.
sys::Bound2d BoxOf(const std::vector<sys::Point2d>& points);

// Two boxes that overlap or touch. Unlike Bound2d::Intersects, an empty box is not turned
// away first.
inline bool BoxesMeet(const sys::Bound2d& a, const sys::Bound2d& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

} // namespace korvath
