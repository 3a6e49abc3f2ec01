// The outline of a column-wall drawn by points: two points are the opposite corners of a
// rectangle (none when they lie on one horizontal or vertical line), three or more are the
// outline itself; outlines are kept counter-clockwise.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/poly_vertex.h"

namespace durvane {

// Empty when no member is to be made.
std::vector<sys::PolyVertex> ColumnWallOutline(std::vector<sys::PolyVertex> points);

} // namespace durvane
