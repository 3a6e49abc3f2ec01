// The plan box of one segment of a wall, over all its loops' vertices.
#pragma once

#include "tolvek/sys/geometry/bound2d.h"

namespace durvane {

class CQiangGouJian;

// An empty box for an index the wall has no segment at.
sys::Bound2d WallSegmentBounds(const CQiangGouJian& wall, int segment);

} // namespace durvane
