// The free-drawing command's Shift snap: a point moved onto the horizontal or the vertical
// through the last fixed point.
#pragma once

#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

// Horizontal when the box the two points span is wider than it is high, else vertical;
// without Shift the point is returned unchanged.
sys::Point2d OrthogonalPoint(const sys::Point2d& last, const sys::Point2d& p, bool shift);

} // namespace korvath
