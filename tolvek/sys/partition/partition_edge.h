// sys::PartitionEdge: a piece of boundary that two construction partitions share.
#pragma once

#include "tolvek/sys/geometry/point2d.h"

namespace sys {

struct PartitionEdge {
    Point2d start;
    Point2d end;
    Point2d direction; // unit vector from start to end
};

} // namespace sys
