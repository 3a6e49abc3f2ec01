// What a stirrup path is as the bar drawings and records tell it: a straight tie (two
// vertices), a rectangular hoop (five vertices that close on the first, with right angles),
// or any other path. Its number is what the stirrup records store.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {

enum StirrupPathKind {
    kRectangularHoop = 1,
    kStraightTie = 2,
    kOtherPath = 3,
};

// A hoop closes to within 2 mm in x and y, and its sides, taken with the bulge difference of
// their ends as a third coordinate, meet at right angles (|cos| < 0.01) at the second and the
// fourth vertex; a side of no length counts as meeting any side at a right angle.
StirrupPathKind ClassifyStirrupPath(const std::vector<PolyVertex>& path);

} // namespace sys
