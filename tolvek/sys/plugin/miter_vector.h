// sys::MiterVector: the mitre of two unit directions that leave a corner: the point that lies
// 1 from both edges' lines, as an offset from the corner.
#pragma once

#include "tolvek/sys/geometry/point2d.h"

namespace sys {

// With s = d1 + d2 and k = dot((d1.y, -d1.x), s): s / k, or the perpendicular (-d2.y, d2.x)
// when |k| < 1e-8 (the edges turn back on themselves).
Point2d MiterVector(const Point2d& d1, const Point2d& d2);

} // namespace sys
