// PenDrawCircle, PenDrawArc and BuildCirclePoints: circle and arc outlines about the origin.
#pragma once

#include "tolvek/sys/draw/draw_pen.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {

// Outlines are cut into chords no longer (in arc length) than max(0.1 r, 10) mm, halving
// the step from a quarter turn (circle) or the whole sweep (arc); the radius counts by
// its absolute value. The caller has moved the pen's frame to the centre.

// Begin(2, r, 0), the other vertices counter-clockwise, End(2, r, 0).
void PenDrawCircle(DrawPen* pen, double radius);
// Begin(3) at the start angle, one vertex per chord counter-clockwise, End(3, 0, 0). The
// end angle is raised by whole turns until it is not below the start angle.
void PenDrawArc(DrawPen* pen, double radius, double startAngle, double endAngle);

// The fixed circle of the depth pick: 61 points at z = 0, from (r, 0) counter-clockwise
// back to (r, 0), 15 equal steps per quarter. out must hold 61 points; returns 61.
int BuildCirclePoints(Point3d* out, double radius);

} // namespace sys
