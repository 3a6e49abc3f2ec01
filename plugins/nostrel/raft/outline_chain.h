// A closed outline chained from drawing segments (lines and polyline pieces picked in the
// imported drawing), for the raft and sump-pit outline commands. Two points within 1 mm in x
// and in y are one vertex. Duplicate segments count once; segments that touch neither end of
// the chain yet are tried again after each pass, so the order the user picked them in does
// not matter.
#pragma once

#include <utility>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace nostrel {

using OutlineSegment = std::pair<sys::Point2d, sys::Point2d>;

bool PointsNear(const sys::Point2d& a, const sys::Point2d& b);

class OutlineChain {
public:
    explicit OutlineChain(std::vector<OutlineSegment> segments);

    // The vertices counter-clockwise; empty with fewer than three.
    std::vector<sys::Point2d> CounterClockwise();

    const std::vector<sys::Point2d>& Points() const { return points_; }

private:
    bool PrependIfConnected(const OutlineSegment& s);
    bool AppendIfConnected(const OutlineSegment& s);

    std::vector<sys::Point2d> points_;
};

} // namespace nostrel
