// Where an infinite plan line crosses a closed polygon of 3D points, each crossing with the
// level of the crossed edge there: the cuts of a column by a vertical plane are made of them.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/line2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace pellimor {

// Appends the crossings of the line with the polygon's edges in plan (the last point joins
// the first), z interpolated along the edge. A crossing within 1 mm of an edge end counts
// only when the points 10 mm before and after it along the line lie on different sides of
// the polygon, and then once, although both edges at the corner meet the line there: a line
// through a corner crosses the outline once, one that only grazes it not at all.
void CrossLineWithPolygon(const sys::Line2d& line, const std::vector<sys::Point3d>& polygon,
                          std::vector<sys::Point3d>& points);

} // namespace pellimor
