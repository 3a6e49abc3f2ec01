// The scan line of the raft's tie-bar and chair layout: where a line of bars crosses the
// edges of the bar area, paired into the segments the bars lie on.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace nostrel {

struct RaftEdge {
    sys::Point2d start;
    sys::Point2d end;
    double length = 0;
    sys::Point2d direction; // unit

    static RaftEdge Between(const sys::Point2d& start, const sys::Point2d& end);
};

// Every edge of every polygon, from each vertex's predecessor to the vertex.
std::vector<RaftEdge> PolygonEdges(const std::vector<std::vector<sys::Point2d>>& polygons);

// The segments of the line through o along a (across direction c) inside the edges, in
// order along a.
std::vector<RaftEdge> ScanLineSegments(const std::vector<RaftEdge>& edges, const sys::Point2d& o,
                                       const sys::Point2d& a, const sys::Point2d& c);

} // namespace nostrel
