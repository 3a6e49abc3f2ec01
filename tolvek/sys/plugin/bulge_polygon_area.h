// sys::BulgePolygonArea: the signed area of a closed polygon whose edges may be arcs.
#pragma once

#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {

// The chord polygon's area by the shoelace rule (positive counter-clockwise), plus the
// circular segment of every edge with a positive bulge and minus that of every edge with a
// negative one. 0 for fewer than 2 vertices or a null array.
double BulgePolygonArea(const PolyVertex* vertices, int count);

} // namespace sys
