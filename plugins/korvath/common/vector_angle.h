// The angle between two plan directions, for callers that want radians rather than the whole
// degrees of the bar-end code.
#pragma once

#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

// The angle from 0 to pi between a and b in radians; 0 when either has no length. Rounding
// that carries the cosine just past ±1 (two parallel directions) is clamped, so the answer is
// never NaN.
double AngleBetween(const sys::Point2d& a, const sys::Point2d& b);

} // namespace korvath
