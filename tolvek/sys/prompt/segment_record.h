// sys::SegmentRecord: an edge found by the view's edge pick: the handle of the entity whose
// outline holds it (0 for an edge of the floor's imported drawing) and the edge itself.
#pragma once

#include <cstdint>

#include "tolvek/sys/geometry/segment3d.h"

namespace sys {

struct SegmentRecord {
    std::uint64_t entityId = 0;
    Segment3d segment;
};

} // namespace sys
