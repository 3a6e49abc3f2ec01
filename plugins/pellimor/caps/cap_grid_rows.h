// The rows of a cap's bottom mesh (drop panels) and cage stirrups: rows laid across the outer
// outline every spacing from one edge cover inside its extreme to the other, and which outer
// edges face a side of the column (a bar ending on any other edge gets a return).
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace pellimor {

struct CapRowLayout {
    std::vector<sys::Point2d> rows;
    // The largest and smallest projection of the outline's vertices on the direction.
    double tmax = -1.7976931348623157e308;
    double tmin = 1.7976931348623157e308;
};

// Rows along the unit direction d from the centre: every spacing from tmin + cover while
// below tmax - cover, and one at tmax - cover when the rest exceeds the rounding share
// (the digit's tenth of a spacing). A spacing that is not positive lays out no rows (the
// layout would never reach the far side); the extremes are still given.
CapRowLayout LayOutRowPositions(const std::vector<sys::PolyVertex>& outline,
                                const sys::Point2d& centre, const sys::Point2d& d, int spacing,
                                int edgeCover, int roundingDigit);

// Per edge j of the outer outline (vertex j to j+1, the last back to 0): true when the line
// of some column edge crosses the edge's line at a point that lies, itself or 2 mm off it
// diagonally, inside the outer outline (boundary counts).
std::vector<bool> AttachedOuterEdges(const std::vector<sys::PolyVertex>& outer,
                                     const std::vector<sys::PolyVertex>& columnOutline);

// The pieces of each row along the bar direction d inside the outer outline: the row's line
// from R - d·L to R + d·L (L = |a| + |b|) crossed with every edge, the crossings sorted along
// d; z is 1 on a free edge and 0 on an attached one. Consecutive pairs are the pieces; a row
// with an odd number of crossings (one touching a vertex) gives none.
std::vector<sys::Point3d> CutRowsByOutline(double a, double b, const sys::Point2d& d,
                                           const std::vector<sys::Point2d>& rows,
                                           const std::vector<sys::PolyVertex>& outer,
                                           const std::vector<bool>& attached);

} // namespace pellimor
