// sys::SegmentCrossing: where one edge of a bar's polyline (straight or an arc) first
// crosses a joint segment, and from which side it comes.
#pragma once

#include "tolvek/sys/geometry/point2d.h"

namespace sys {

// A segment with its unit direction, kept beside it because callers test many edges
// against it.
struct DirectedSegment2d {
    Point2d start;
    Point2d end;
    // A unit vector from start towards end.
    Point2d direction;

    // The segment from a to b with its direction computed (the zero vector when a equals b).
    static DirectedSegment2d Through(const Point2d& a, const Point2d& b) {
        return {a, b, b.Subtract(a).Normalized()};
    }
};

// A polyline vertex with the bulge of the edge that leaves it: 0 for a straight edge, else
// the tangent of a quarter of the included angle, positive for a counter-clockwise arc.
struct BulgeVertex2d {
    Point2d point;
    double bulge = 0.0;
};

// Straight crossings closer than this to either end of the joint segment do not count.
inline constexpr double kSegmentCrossingEndClearance = 50.0;

// The edge runs from `from` to `to` (straight when its bulge is 0, else the arc of that
// bulge). Returns +1 when `from` lies on the left of `segment` (seen along its direction)
// and -1 when it lies on the right, with the crossing point written to *out; 0 when the edge
// does not cross, and *out is then left alone. A point closer than 1e-6 to the segment's
// line lies on it.
// - Straight edge: its ends lie on opposite sides of the segment's line, neither on it, and
//   the crossing lies on the segment at least kSegmentCrossingEndClearance from both ends.
// - Arc: of the points where the arc passes through the segment (ends included), the one
//   nearest the segment's start. A point where the arc only touches the line, and the arc's
//   own end points, are no crossings, so that a walk that moves its start onto a crossing
//   does not find it again; an arc that starts on the line takes the side of its part
//   before the crossing.
int SegmentCrossing(const DirectedSegment2d& segment, const BulgeVertex2d& from, const Point2d& to, Point2d* out);

} // namespace sys
