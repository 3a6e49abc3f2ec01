// Point and segment tests on member outlines that the wall code shares with the column
// module's: where a point lies in a bulged outline or a plain polygon, and whether two
// segments touch.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace durvane {

// True when the segments (p1, p2) and (p3, p4) touch or cross: their boxes overlap (touching
// counts) and neither segment has both end points strictly on one side of the other's line.
bool SegmentsIntersect(const sys::Point2d& p1, const sys::Point2d& p2, const sys::Point2d& p3,
                       const sys::Point2d& p4);

// 0 for an empty outline; else 1 inside, -1 on the boundary, 0 outside, arcs by their bulges.
int PointInOutline(const sys::PolyVertex* vertices, int count, const sys::Point2d& point);
int PointInOutline(const std::vector<sys::PolyVertex>& outline, const sys::Point2d& point);

// 1 on a vertex or an edge, 2 inside, 0 outside, bulges ignored and vertex coordinates taken
// as floats: a vertex within t of the point in x and y, or a crossing of the point's row
// within t of it, counts as on the outline; crossings to the right of the point toggle the
// parity. Every comparison with t is strict. The plain form uses t = 0.1.
int LocatePointInPolygonWithin(const sys::Point2d& point, const std::vector<sys::PolyVertex>& outline, double t);
int LocatePointInPolygon(const sys::Point2d& point, const std::vector<sys::PolyVertex>& outline);
int LocatePointInPointPolygon(const sys::Point2d& point, const std::vector<sys::Point2d>& polygon);

} // namespace durvane
