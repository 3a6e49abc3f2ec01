// Point-in-polygon test and signed polygon area for 2D outlines.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace sys {

// 1 inside, 0 outside, -1 exactly on a vertex or an edge of the implicitly closed
// polygon (fewer than 3 points: 0). Counts crossings even-odd, so self-overlapping
// outlines alternate; all comparisons are exact.
int PointInPolygon2d(const std::vector<Point2d>& polygon, const Point2d& p);

// Signed area, positive for a counter-clockwise outline; 0 for a null array or fewer
// than 3 points.
double PolygonArea(const Point2d* points, int count);

} // namespace sys
