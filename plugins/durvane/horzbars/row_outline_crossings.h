// Where a bar row's line crosses the plan outlines of its segment: the points at which the
// segment's concrete begins and ends along the row, and where its plan pieces meet.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace durvane {

// Every point where the segment from start to end crosses an edge of one of the closed
// outlines (bulges ignored), in order from start to end; a crossing at a vertex shared by two
// edges counts once.
void RowOutlineCrossings(const std::vector<std::vector<sys::PolyVertex>>& outlines, const sys::Point2d& start,
                         const sys::Point2d& end, std::vector<sys::Point2d>& out);

} // namespace durvane
