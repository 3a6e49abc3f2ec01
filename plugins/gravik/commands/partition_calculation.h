// 分区计算 (FenQuJiSuan): the joints of picked slab bar groups placed at the floor's partition
// boundaries, each bar running on past a boundary by the partition extension length; with two
// extension lengths that differ the second bar line's joints are staggered to the second.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace sys {
struct PartitionEdge;
}

namespace gravik {

class ZSteel;

// The joint positions of the group's first and second bar lines on its centre line, sorted
// along the bars; true when the second line is staggered.
bool PartitionJointPositions(const ZSteel& group, const std::vector<sys::PartitionEdge>& edges,
                             std::vector<sys::Point2d>& first, std::vector<sys::Point2d>& second);
// Lays out the group's joints at the partition boundaries, or by stock length when none
// falls on the group.
void ComputePartitionJoints(ZSteel& group, const std::vector<sys::PartitionEdge>& edges);
// The command: picks groups until cancelled, one transaction each.
void FenQuJiSuan();

} // namespace gravik
