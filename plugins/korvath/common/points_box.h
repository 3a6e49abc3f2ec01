// BoxOf: the plan box of a list of points, which the pile caps, the foundation solids and the
// roof slabs take of their outlines.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

// The empty box for no points.
sys::Bound2d BoxOf(const std::vector<sys::Point2d>& points);

} // namespace korvath
