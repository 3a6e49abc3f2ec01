// The top of a column-wall under the roofs over it: the pieces of its outline that each roof
// covers, each lifted to 1 mm below that roof, and the uncovered rest carried on on the plane
// of the first roof piece (or flat at the storey top when no roof covers it at all).
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {
class HandledObject;
}

namespace durvane {

using ColumnWallRing = std::vector<sys::Point2d>;
using ColumnWallFace = std::vector<sys::Point3d>;

// Heights are in the floor's frame. roofs[i] answers its height through key 9 and roofRings[i]
// is its outline; the host's polygon clipping cuts the rings (none: no roof piece and the rest
// left whole). Faces are appended in order: roof pieces, then the rest.
void ComputeColumnWallTopUnderRoofs(double storeyHeight, double topOffset,
                                    const std::vector<sys::HandledObject*>& roofs,
                                    const std::vector<ColumnWallRing>& roofRings, const ColumnWallRing& ownRing,
                                    std::vector<ColumnWallFace>& faces);

} // namespace durvane
