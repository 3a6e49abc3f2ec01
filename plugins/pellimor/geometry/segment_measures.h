// Measures on points and straight segments: turns, distances, boxes, crossings and the
// position of a point along an edge.
#pragma once

#include "plugins/pellimor/geometry/line.h"
#include "tolvek/sys/geometry/point2d.h"

namespace pellimor {

// (b - a) x (c - a), computed in doubles and rounded to a float: positive when a, b, c turn
// counter-clockwise.
float Cross2d(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& c);
double Distance2d(double ax, double ay, double bx, double by);
// p lies strictly inside the box of a and b grown by 1 on every side.
bool InSegmentBox(double ax, double ay, double bx, double by, double px, double py);
// InSegmentBox holds and p lies within 1 of the line through a and b; a segment of no
// length holds no point.
bool PointOnSegment(double ax, double ay, double bx, double by, double px, double py);
// The distance from p to the segment: 0 on it; with ends, the distance to the nearer end
// when the foot lies beyond it, without ends 10000 then.
double DistancePointToSegment(double ax, double ay, double bx, double by, double px, double py, bool ends);
// Touching ends and collinear overlaps count as crossing.
bool SegmentsIntersect(const sys::Point2d& p1, const sys::Point2d& p2, const sys::Point2d& p3,
                       const sys::Point2d& p4);
// The crossing of the segments' lines by their slopes (a segment whose end x values lie
// within the tolerance counts as vertical), kept only when it lies in both segments' boxes
// grown by 1.
bool SegmentIntersectionPoint(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& c,
                              const sys::Point2d& d, double tolerance, sys::Point2d& out);
// p lies on the straight edge (the distance sum within 1 of its length, the edge at least 1
// long): true with t = |p - start| / length; t untouched otherwise.
bool PointOnEdgeParam(const sys::Point2d& p, const Line& edge, float& t);
// The distance from p to the foot of its perpendicular on the edge's line, when that foot
// lies on the edge (within 0.001); false (distance untouched) otherwise.
bool PerpendicularDistanceToEdge(const sys::Point2d& p, const Line& edge, double& distance);
// Sets the edge to run from p - d * length / 2 to p + d * length / 2.
void SetCenteredSegment(const sys::Point2d& p, const sys::Point2d& d, float length, Line& edge);

} // namespace pellimor
