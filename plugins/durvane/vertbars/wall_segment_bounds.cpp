/*
 * Grows a default-constructed box point by point over the loops of one wall segment, and returns
 * it unchanged when the index is out of range or the loops hold no vertices.
 */
#include "plugins/durvane/vertbars/wall_segment_bounds.h"

#include <cstddef>

#include "plugins/durvane/wall/cqiang_gou_jian.h"

namespace durvane {

sys::Bound2d WallSegmentBounds(const CQiangGouJian& wall, int segment) {
    sys::Bound2d box;
    if (segment < 0 || static_cast<std::size_t>(segment) >= wall.segments.size()) return box;
    for (const WallLoopVertices& loop : wall.segments[static_cast<std::size_t>(segment)].loops)
        for (const sys::PolyVertex& v : loop)
            box.Extend(v.point);
    return box;
}

} // namespace durvane
