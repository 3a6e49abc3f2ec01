// The boundaries that two construction partitions of a floor share, where bars are cut and
// joined (the floor's PartitionEdges).
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/partition/partition_edge.h"
#include "tolvek/sys/partition/point_pool.h"

namespace sys {

class PartitionTask;

// One directed polygon edge while the shared boundaries are sought. Its ends are indices
// into the point pool; partner is the index of the record of the other partition that
// runs along it in the opposite direction.
struct PartitionEdgeRecord {
    std::size_t start = 0;
    std::size_t end = 0;
    Point2d direction;
    std::optional<std::size_t> partner;
    int partition = 0;
};

// Enters s into the list: when an unpaired record of the list runs opposite to s along
// the same line (within 5 mm) and overlaps it, the overlap becomes a pair of partnered
// records and the parts of both beyond the overlap are entered again; otherwise s is
// appended as it is.
void InsertPartitionEdge(std::vector<PartitionEdgeRecord>& list, PointPool& pool,
                         const PartitionEdgeRecord& s);

// Appends every piece of boundary where two of the task's partitions meet, once per pair,
// taken from the partition with the smaller number.
void CollectPartitionEdges(const PartitionTask& task, std::vector<PartitionEdge>& out);

} // namespace sys
