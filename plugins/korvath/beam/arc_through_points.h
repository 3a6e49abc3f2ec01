// The circular arc through three points, and the middle point of an arc: used to fit a
// span's arc segment through a dragged point.
#pragma once

#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

// The arc from a to b through c (counter-clockwise, as sys::Arc2d runs, so it starts at b
// when c lies on the clockwise side). False, and `out` untouched, when a-c and c-b are
// nearly in line.
bool ArcThroughPoints(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& c, sys::Arc2d* out);

// The point at half the arc's sweep.
void ArcMiddlePoint(const sys::Arc2d& arc, sys::Point2d* out);

} // namespace korvath
