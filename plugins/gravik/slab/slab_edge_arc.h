// Turns the slab edge whose line lies nearest to the point into an arc (bulge 0.2, about 45
// degrees) when it is straight, and back when it is an arc.
#pragma once

#include "tolvek/sys/geometry/point2d.h"

namespace gravik {

class Gravik;

void ToggleEdgeArc(Gravik& slab, const sys::Point2d& point);

} // namespace gravik
