// Where a door member's diagonal bars stand in its section: along the edge that faces the
// opening (a sill's top edge, a lintel's bottom edge), inset by half the two protective covers.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace pellimor {

// section: the sized section's vertices; h: the section height (the facing edge at |y| = h);
// outerCover, innerCover: the third and fourth covers; count: the diagonal count. No
// positions unless exactly two vertices lie on that edge. A count of 0 or 1 gives the
// midpoint of the inset edge (a single bar has no second corner to share the edge with).
std::vector<sys::Point3d> DiagonalPositions(const std::vector<sys::PolyVertex>& section, double h,
                                            std::int32_t outerCover, std::int32_t innerCover, int count);

} // namespace pellimor
