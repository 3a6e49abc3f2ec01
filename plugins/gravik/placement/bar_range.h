// The stretch of floor one new bar group covers, in floor millimetres. Run layout (kinds 1, 2):
// run start, run end, spread start, spread end. Explicit layout (kinds 11, 12): first bar
// start, first bar end, last bar start, last bar end.
#pragma once

#include "tolvek/sys/geometry/point2d.h"

namespace gravik {

struct BarRange {
    sys::Point2d p1;
    sys::Point2d p2;
    sys::Point2d p3;
    sys::Point2d p4;
};

} // namespace gravik
