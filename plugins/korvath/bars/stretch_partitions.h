// AssignStretchPartitions: which floor partition each stretch of a bar lies in, for the
// rebar list computed per partition.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point3d.h"

namespace sys {
class PartitionObj;
} // namespace sys

namespace korvath {

// One number per stretch: the partition of the first of its segments that lies in one (0
// when none does). A stretch of fewer than two points takes the number of the stretch
// before it, or 0.
std::vector<int> AssignStretchPartitions(const std::vector<std::vector<sys::Point3d>>& stretches,
                                         const sys::PartitionObj& partitions);

} // namespace korvath
