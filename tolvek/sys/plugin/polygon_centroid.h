// The area centroid of a plain polygon.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace sys {

// Fans triangles from the first point and weights their centroids by their signed areas.
// Callers pass polygons of non-zero area; a polygon of no area (or fewer than 3 points)
// gives its first point (the origin when there is none) rather than a division by zero.
Point2d PolygonCentroid(Point2d& out, const std::vector<Point2d>& points);

} // namespace sys
