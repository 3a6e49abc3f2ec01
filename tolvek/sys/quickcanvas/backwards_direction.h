// Whether a text laid along a direction would read backwards.
#pragma once

#include "tolvek/sys/geometry/point2d.h"

namespace sys {

// True for a unit direction along which a text would read right to left or top to bottom.
bool IsBackwardsDirection(const Point2d& dir);

} // namespace sys
