// The wall calculation's unit direction: the plain division by the length, which its bar
// positions were worked with (sys::Point2d::Normalized pre-scales and may differ in the last
// place), and no direction at all for a zero vector.
#pragma once

#include "tolvek/sys/geometry/point2d.h"

namespace durvane {

inline sys::Point2d UnitOrZero(const sys::Point2d& v) {
    const double l = v.Length();
    return l > 0.0 ? v.Multiply(1.0 / l) : sys::Point2d(0.0, 0.0);
}

} // namespace durvane
