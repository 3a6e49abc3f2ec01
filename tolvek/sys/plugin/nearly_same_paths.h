// Whether two members' bar paths are the same as drawn: the same paths with the same vertices
// in the same order, each vertex within a tenth of a millimetre and its bulge within a
// hundredth, so that a path read back from a record, or worked out again, still counts as the
// one it was.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {

bool NearlySamePaths(const std::vector<std::vector<PolyVertex>>& a,
                     const std::vector<std::vector<PolyVertex>>& b);

} // namespace sys
