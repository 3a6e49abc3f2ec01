// Bar positions along a run: from a start offset on, one per spacing, and the end itself when
// the gap left before it is more than half a spacing. Only runs towards +x are divided.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace mirvale {

// Appends to out; nothing for a run that does not go towards +x, or for a spacing that is
// not positive (it would never reach the end).
void DistributePositions(const sys::Point2d& from, const sys::Point2d& to, double startOffset, double endOffset,
                         double spacing, std::vector<sys::Point2d>& out);

} // namespace mirvale
