// Fitting the ends of a door member's straight bars: a horizontal bar anchored into the
// foundation member that holds its end, and a diagonal bar pulled back where the depth at its
// end is too small. Each moves the end in place and returns the length of the bent leg in
// whole mm (0 = no leg). The diagonals run at 45 degrees; 1.414 stands for the root of 2.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace pellimor {

// Half the plan (and height) projection of a diagonal bar of the given length.
double DiagonalHalfProjection(double diagonalLength);

// The end lies in the plan polygon of the foundation member found for it (in that member's
// floor frame, which the caller transforms to and from). d: unit plan direction out of the
// member; anchorage: the anchorage length. When the straight anchorage end lies inside the
// polygon the end moves there with no leg; else it stops endCover before the first edge that
// the way back from the anchorage end crosses, and the rest of the anchorage is the leg.
int AnchorEndInOutline(const std::vector<sys::PolyVertex>& polygon, const sys::Point2d& d, double anchorage,
                       double endCover, sys::Point3d& end);

// Pulls b back toward a by the part of the half projection that exceeds the available depth
// r (the caller calls it only when the half projection exceeds r).
int TrimDiagonalEnd(const sys::Point3d& a, sys::Point3d& b, double r, double diagonalLength);

} // namespace pellimor
