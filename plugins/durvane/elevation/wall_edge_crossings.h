// Where a partition edge of the floor crosses an axis edge of a wall (straight, or the arc its
// start vertex's bulge gives): the plan marks the crossing across the wall, the elevation draws
// a vertical line there.
#pragma once

#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/partition/partition_edge.h"

namespace durvane {

// The plan's test: +1 when a lies left of the edge, -1 when right, with the crossing in *out;
// 0 for none (*out untouched). A straight axis edge counts only when its ends lie strictly on
// both sides of the edge's line and the crossing keeps 50 mm from both ends of the edge; an arc
// takes, of its crossings within the edge, the one nearest the edge's start.
int CrossingOnWallEdge(const sys::PartitionEdge& edge, const sys::PolyVertex& a, const sys::Point2d& b,
                       sys::Point2d* out);

// The elevation's test: the crossing of the edge with the axis edge from a to b (a line, or the
// arc of a's bulge) nearest the edge's start and not beyond its end; false when there is none.
bool SegmentEdgeCrossing(const sys::PartitionEdge& edge, const sys::PolyVertex& a, const sys::Point2d& b,
                         sys::Point2d* out);

} // namespace durvane
