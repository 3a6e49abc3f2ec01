// Which bar dots of a selected sheet belong to one column section: bars that lie close
// together form one detail, and each detail gets a frame box around its bars in which its
// geometry and texts are looked for.
#pragma once

#include <cstddef>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace pellimor {

// Drawing units, in the field order the recognition keeps them.
struct DetailFrame {
    double maxX = -1.79769e+308;
    double maxY = -1.79769e+308;
    double minX = 1.79769e+308;
    double minY = 1.79769e+308;
};

// The least squared distance from p to the points of cluster (indices into positions);
// the largest double for an empty cluster.
double DistanceToCluster(const std::vector<sys::Point2d>& positions, const std::vector<std::size_t>& cluster,
                         const sys::Point2d& p);

// The bars as clusters of indices into positions, in the order they were found: a bar
// joins a cluster when it lies nearer than reach to any of its bars, so a chain of close
// bars is one cluster however long it is. Clusters of a single bar are included.
std::vector<std::vector<std::size_t>> ClusterBarPositions(const std::vector<sys::Point2d>& positions,
                                                          double reach);

// The box of the cluster's bar positions grown by margin on every side.
DetailFrame FrameAroundCluster(const std::vector<sys::Point2d>& positions, const std::vector<std::size_t>& cluster,
                               double margin);

} // namespace pellimor
