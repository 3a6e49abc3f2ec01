// The circle routines behind the offset of a centre line with arcs: a full circle against a
// line or another circle, the choice between two crossings, and the bulge of an arc piece.
#pragma once

#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/geometry/line2d.h"
#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

// The line's direction is a unit vector. A line within 1 mm of the centre gives the two
// points at the radius along it; a tangent within 1 mm gives the foot of the perpendicular.
void CircleLineIntersect(const sys::Arc2d& arc, const sys::Line2d& line, sys::Point2d points[2], int& count);
// Circles touching from outside within 1 mm give one point. A circle inside the other, or
// concentric with it, gives none.
void CircleCircleIntersect(const sys::Arc2d& a, const sys::Arc2d& b, sys::Point2d points[2], int& count);
// Of two crossings, the one ahead on the line (the one nearer to `near` when both are);
// with one, that one; with none, `near` itself.
sys::Point2d PickIntersection(const sys::Line2d& line, const sys::Point2d& near, const sys::Point2d points[2],
                              int count);
// The bulge of the piece of the arc's circle from `from` to `to`, running the way the arc
// runs; the arc's angles are set to that piece.
double ArcBulgeBetween(const sys::Point2d& from, const sys::Point2d& to, sys::Arc2d& arc);

} // namespace korvath
