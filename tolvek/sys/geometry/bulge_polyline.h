// TessellateBulgePolyline: a polyline with bulged (arc) edges cut into straight pieces.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {

// Appends the polyline's points to out: every vertex, and after a vertex whose bulge
// makes an arc the inner points of that arc, cut into a power of two of equal pieces no
// longer than max(10, radius / 10). A closed polyline's closing edge is included without
// repeating the first point. Nothing happens for a null array or fewer than 2 vertices.
void TessellateBulgePolyline(const PolyVertex* vertices, int count, bool closed, std::vector<Point2d>& out);

} // namespace sys
