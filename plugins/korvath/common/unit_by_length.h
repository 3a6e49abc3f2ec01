// A direction as the bar calculations take it: the vector divided by its length.
#pragma once

#include <cmath>

#include "tolvek/sys/geometry/point3d.h"

namespace korvath {

// The zero vector for a zero vector. Point3d::Normalized scales by the largest coordinate
// first, which can differ from this in the last bit; the bars laid through this keep the
// lengths and places they have always had.
inline sys::Point3d UnitByLength(const sys::Point3d& v) {
    const double n = std::sqrt(v.Dot(v));
    return n > 0.0 ? sys::Point3d(v.x / n, v.y / n, v.z / n) : sys::Point3d();
}

} // namespace korvath
