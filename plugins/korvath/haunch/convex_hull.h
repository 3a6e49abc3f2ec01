// ConvexHull: the corners of the convex hull of plan points, counter-clockwise, for the haunch
// made from picked drawing lines.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

// Three points or fewer come back as they are. Points on a hull side (their turn truncated
// to 0) are dropped.
std::vector<sys::Point2d> ConvexHull(std::vector<sys::Point2d> points);

} // namespace korvath
