// sys::Line2d::Intersect.
#include "tolvek/sys/geometry/line2d.h"

#include <cmath>

namespace sys {

int Line2d::Intersect(const Line2d& other, Point2d& out) const {
    const double c = direction.Cross(other.direction);
    if (c == 0.0) return 0;
    const double t = other.origin.Subtract(origin).Cross(other.direction) / c;
    if (std::isnan(t)) return 0;
    out = origin.Add(direction.Multiply(t));
    return 1;
}

} // namespace sys
