// Plan polygon tests of the roof code: inside-or-on with a boundary band, as the polygon
// clipper's point test counts points within 0.1 mm of an edge as on it.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

// The distance of p from the segment a-b.
double DistanceToSegment(const sys::Point2d& p, const sys::Point2d& a, const sys::Point2d& b);
// True when p lies inside the closed polygon or within `band` of its boundary.
bool InsideOrOnPolygon(const std::vector<sys::Point2d>& polygon, const sys::Point2d& p, double band = 0.1);

} // namespace korvath
