// Whether two free stirrup paths (neither a hoop nor a tie) bend alike: the turn at each
// inner vertex (and, for a closed path, at its first vertex) compared along the paths, with
// any starting vertex, in either running direction, and as a mirror image. The shaped-node and
// door-member stirrups merge entities whose paths pass this test.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/poly_vertex.h"

namespace pellimor {

// Closed: the first and last vertex within 0.01 in x and in y.
bool IsClosedStirrupPath(const std::vector<sys::PolyVertex>& path);
// Both closed or both open, at least three vertices, and some rotation of mine's turns (or of
// them reversed) within 10 of theirs, or, where none of them is, of their negatives.
bool SameTurnShape(const std::vector<sys::PolyVertex>& mine, const std::vector<sys::PolyVertex>& theirs);

} // namespace pellimor
