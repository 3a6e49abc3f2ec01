// LayRoofBottomBars: the bottom bars of a roof-slab panel in both directions, on the bottom
// bar layer of the panel's faces, anchored into the beams, walls and columns under its edges.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/korvath/roof/roof_slab_bar_set.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class Transaction;
}

namespace korvath {

class ZrdRoofDiJin;

// Appends the ids of the new bar entities to rebarIds.
void LayRoofBottomBars(const ZrdRoofDiJin& member, const RoofSlabBarSet& settings, const sys::Point2d& direction,
                       sys::Transaction* transaction, std::vector<std::uint64_t>* rebarIds);

} // namespace korvath
