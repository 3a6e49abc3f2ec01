// The kind of a stirrup path as a plain number, for code that also sees the stirrup set's own
// shape kinds (the same numbers under other names): 1 a rectangular hoop, 2 a straight tie,
// 3 any other path.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/poly_vertex.h"

namespace pellimor {

int StirrupPathKindCode(const std::vector<sys::PolyVertex>& path);

} // namespace pellimor
