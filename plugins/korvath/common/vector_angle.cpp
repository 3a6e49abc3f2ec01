/*
 * Takes the arccosine of the dot product over the product of the lengths, which is tested for zero
 * before it divides.
 */
#include "plugins/korvath/common/vector_angle.h"

#include <algorithm>
#include <cmath>

namespace korvath {

double AngleBetween(const sys::Point2d& a, const sys::Point2d& b) {
    const double lengths = std::hypot(a.x, a.y) * std::hypot(b.x, b.y);
    if (lengths == 0.0) return 0.0;
    return std::acos(std::clamp(a.Dot(b) / lengths, -1.0, 1.0));
}

} // namespace korvath
