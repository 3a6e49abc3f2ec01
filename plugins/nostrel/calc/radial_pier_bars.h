// The radial bars of column piers (柱墩放射筋): on each sloped face of a pier that the context
// lists as radial, a fan of bars at both ends of the face from points close together at the
// bottom corner to points spread along the upper edge, and one bar from the start of the
// bottom edge to the start of the upper edge; each fan and each single bar one raft rebar
// object in the pier's second output list.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point3d.h"

namespace sys {
class PartitionTask;
struct PartitionEdge;
} // namespace sys

namespace nostrel {

class RaftCalcContext;

// One horizontal level of a panel: a straight segment along a direction.
struct LevelSegment {
    sys::Point3d start, end;
};

// The edges turned to run along c; edges at one level (within 1 mm of a segment's start) widen
// that segment to their farthest extent along c, any other edge starts a segment of its own.
void MergeLevelEdges(const sys::Point3d& c, const std::vector<LevelSegment>& edges, std::vector<LevelSegment>& out);

// Lays the radial bars of layer code 14 (the piers' X faces) or 15 (Y faces) on the context's
// pier solid. Nothing is reported: a panel without a horizontal bottom edge, off the pier's
// direction, with more than one bottom segment or without an upper edge lays nothing.
void LayoutRadialPierBars(RaftCalcContext& context, int code, const std::vector<sys::PartitionEdge>* edges,
                          sys::PartitionTask* partitions);

} // namespace nostrel
