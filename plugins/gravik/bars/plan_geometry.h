// Plan geometry of slab bar groups: ordering a pair of picked points, projecting onto a line,
// the parallel test of two bar directions and the crossing of a region side with a partition
// edge.
#pragma once

#include "tolvek/sys/geometry/point2d.h"

namespace sys {
struct PartitionEdge;
}

namespace gravik {

bool IsMostlyHorizontal(const sys::Point2d& v);
// Left to right for a mostly horizontal pair, else bottom to top; an out-of-order pair is
// swapped and false returned.
bool OrderRangeEnds(sys::Point2d& a, sys::Point2d& b);
// The point replaced by its foot on the line a–b; true when the foot lies within [−tol,
// |b − a| + tol] from a.
bool ProjectOntoLine(sys::Point2d& p, const sys::Point2d& a, const sys::Point2d& b, double tolerance);
bool IsParallel(const sys::Point2d& a, const sys::Point2d& b, double tolerance);
// Where the segment from–to crosses the edge's line (its ends strictly on both sides), the crossing at least 50 mm from both
// ends of the edge measured along it; false without such a crossing.
bool CrossPartitionEdge(const sys::PartitionEdge& edge, const sys::Point2d& from, const sys::Point2d& to,
                        sys::Point2d* at);
// Where the two segments cross (ends included); false when they do not or are parallel.
bool SegmentsCross(const sys::Point2d& a1, const sys::Point2d& a2, const sys::Point2d& b1, const sys::Point2d& b2,
                   sys::Point2d* at);
// Where the two infinite lines meet; false when they are parallel.
bool LinesMeet(const sys::Point2d& a1, const sys::Point2d& a2, const sys::Point2d& b1, const sys::Point2d& b2,
               sys::Point2d* at);

} // namespace gravik
