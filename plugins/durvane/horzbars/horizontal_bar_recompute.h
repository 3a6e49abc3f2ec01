// A horizontal bar's joints laid out again after an edit outside the wall's calculation (a bar
// broken in two, stock lengths typed for a combined join): the wall's end conditions at the
// bar's two ends and its row go to the joint layout; nothing else of the bar changes.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"

namespace durvane {

class CQiangGouJian;

// The bar row across the thickness in which the point lies on that segment: with two rows the
// side of the axis (1 unless on its negative side), otherwise the distance from one face.
std::int32_t QiangRowIndexAt(const sys::Point2d& point, const CQiangGouJian& wall, int segment);

// Rebuilds the bar's joints against the wall with that id (null stock: the spec's stock
// length). A wall that is gone, or has no segment, leaves the bar as it is.
void RecomputeHorizontalBar(CQiang_SPGangJin& bar, std::uint64_t wallId, const std::vector<std::int32_t>* stock,
                            bool compare, bool fromEnd);

} // namespace durvane
