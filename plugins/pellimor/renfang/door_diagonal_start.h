// The start of a door member's diagonal bar that runs into a framing column or wall: the
// bar is moved so that its station lies on the member's face, and shortened so that it ends
// the end cover (and a fixed 50 mm) behind the last framing member in line; the cut-off
// part becomes a leg.
#pragma once

#include "tolvek/sys/geometry/point3d.h"

namespace sys {
class HandledObject;
}

namespace pellimor {

// a and b are the bar's first and second points, p its station on the member's axis (all
// in and out, floor coordinates); support and k the framing member beyond p and its
// outline polygon. The leg length in whole mm (0: no leg). A line that crosses the polygon
// fewer than two times (after the midpoint rule) moves nothing.
int FitDiagonalStart(sys::Point3d& a, sys::Point3d& b, sys::Point3d& p, const sys::HandledObject& support, int k,
                     double diagonalLength, double endCover);

} // namespace pellimor
