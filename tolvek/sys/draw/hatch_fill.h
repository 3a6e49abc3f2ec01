// LineCrossings: where a hatch line crosses a polygon's edges. The hatch and pattern
// families themselves are operations of sys::WorldDraw (world_draw.h, hatch_fill.cpp).
#pragma once

#include <vector>

#include "tolvek/sys/geometry/line2d.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {

// Appends to out the parameters t (position origin + direction * t) at which the line
// crosses the edges of the closed polygon, the closing edge first. A vertex lying on the
// line counts once for every one of its two edges that leaves it towards the line's left
// side, so pairs of parameters always bound inside pieces.
void LineCrossings(const Point2d* points, int count, const Line2d& line, std::vector<double>& out);

} // namespace sys
