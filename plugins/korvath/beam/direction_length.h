// DirectionLength: the summed length of a span's segments that run in one direction.
#pragma once

#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

struct DirectionLength {
    double length = 0.0;
    // Unit vector.
    sys::Point2d direction;
};

} // namespace korvath
