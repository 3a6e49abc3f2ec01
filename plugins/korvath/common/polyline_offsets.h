// Offsets of open polylines used by the beam module: the plan band of a beam and the line of
// a sloped beam's bottom under its top profile.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace korvath {

// Appends the polyline moved to the right of its direction of travel by d (to the left for a
// negative d), mitred at the inner vertices: one point per input point. A distance of exactly
// 0 appends a copy; fewer than two points append nothing.
void OffsetPolyline(const std::vector<sys::Point2d>& points, double d, std::vector<sys::Point2d>& out);

// Appends the profile moved downwards by d within the vertical plane of each segment, one
// point per input point, its ends squared in plan with the input's ends. A distance of exactly
// 0 appends a copy. A vertical end segment keeps its end point as offset; two segments that
// fold back onto each other meet at the offset of their common vertex.
void OffsetProfile3d(const std::vector<sys::Point3d>& points, double d, std::vector<sys::Point3d>& out);

// Appends the closed polygon moved to the left of its direction of travel by d (inwards for a
// counter-clockwise polygon), mitred at every vertex. A distance of exactly 0 appends a copy.
void OffsetClosedPolyline(const std::vector<sys::Point2d>& points, double d, std::vector<sys::Point2d>& out);

// Makes a polygon of three or more points counter-clockwise and, with rotate, starts it at the
// point of least x + y (the earliest of equal sums), keeping the cyclic order.
void OrientPolygon(std::vector<sys::Point2d>& points, bool rotate);

} // namespace korvath
