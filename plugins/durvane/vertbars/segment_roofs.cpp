/*
 * Looks for roofs over the segment's box on the wall's own floor, and on the floor above only when
 * there are none.
 */
#include "plugins/durvane/vertbars/segment_roofs.h"

#include "plugins/durvane/vertbars/wall_segment_bounds.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"

namespace durvane {

SegmentRoofs RoofsOverSegment(const CQiangGouJian& wall, int segment, std::uint64_t floorAbove) {
    SegmentRoofs over;
    const sys::Bound2d box = WallSegmentBounds(wall, segment);
    CollectRoofOutlines(wall.BlockId(), box, over.outlines, over.roofs);
    if (!over.roofs.empty() || floorAbove == 0) return over;
    // Tells callers which floor the roof levels belong to, even if nothing is found there.
    over.fromFloorAbove = true;
    CollectRoofOutlines(floorAbove, box, over.outlines, over.roofs);
    return over;
}

} // namespace durvane
