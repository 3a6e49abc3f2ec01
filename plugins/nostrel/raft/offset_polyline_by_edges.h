// A closed outline with each edge shifted to the right of its direction by its own distance.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace nostrel {

// Each new vertex is the intersection of the shifted lines of its incoming and outgoing
// edges; where the two are parallel the vertex is shifted with its outgoing edge. distances
// holds one entry per edge (edge i runs from vertex i to vertex i + 1, the last closes).
std::vector<sys::Point2d> OffsetPolylineByEdges(const std::vector<sys::Point2d>& outline,
                                                const std::vector<double>& distances);

} // namespace nostrel
