// Adding a drawn partition outline to a floor's partitions: tidied, clipped against the
// partitions already there, and appended when one clean piece is left.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace sys {

class PartitionTask;

// Appends the polygon (floor millimetres, no arcs) to the partitions as a new partition
// without a name: made counter-clockwise, cleaned (vertices nearly collinear with their
// neighbours or within 1.415 of one are dropped), refused when fewer than 4 vertices remain
// or when it crosses itself into several pieces, then cut by the partitions already there;
// it is added only when exactly one piece of an area above 5 mm² is left. The polygon may be
// reordered and thinned. True when a partition was added.
bool AddPartitionPolygon(PartitionTask& partitions, std::vector<Point2d>& polygon);

} // namespace sys
