// The reflection across the line through two plan points, as a 4x4 matrix: what reverses a
// stair's run or swaps its landings.
#pragma once

#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point2d.h"

namespace mirvale {

void MirrorAcrossLine(const sys::Point2d& p1, const sys::Point2d& p2, sys::Matrix44& out);

} // namespace mirvale
