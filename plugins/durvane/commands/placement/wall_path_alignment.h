// The path of a wall picked beside its face moved onto the wall's axis: each segment shifted by
// half the thickness to the left (alignment 0) or the right (alignment 2) of the path's
// direction, the ends moved with their segments and each corner the crossing of its two
// shifted segments.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace durvane {

// Alignments other than 0 and 2 leave the path alone. A corner whose shifted segments,
// extended by twice the thickness at both ends, do not meet within both (boxes widened by
// 1 mm) stays where it was picked.
void ShiftPathByAlignment(std::vector<sys::Point2d>& path, int alignment, std::int32_t thickness);

} // namespace durvane
