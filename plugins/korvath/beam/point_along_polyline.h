// PointAlongPolyline: the point and direction at a whole-millimetre distance along a
// polyline of straight segments.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

// The exact end of a segment belongs to the next one. When the distance is not below the
// whole length, nothing is written and the result is false.
bool PointAlongPolyline(const std::vector<sys::Point2d>& points, int distance, sys::Point2d& point,
                        sys::Point2d& direction);

} // namespace korvath
