// The roofs a wall's segment rises to when its top follows the roof.
#pragma once

#include <cstdint>

#include "plugins/durvane/common/member_queries.h"

namespace durvane {

class CQiangGouJian;

// The roofs of the wall's own floor whose plan box meets the segment's; where that floor has
// none, those of `floorAbove` (0: none), since a top storey's roof is modelled on the floor
// over it. fromFloorAbove says which of the two the lists hold.
struct SegmentRoofs {
    OutlineList outlines;
    EntityList roofs;
    bool fromFloorAbove = false;
};

SegmentRoofs RoofsOverSegment(const CQiangGouJian& wall, int segment, std::uint64_t floorAbove);

} // namespace durvane
