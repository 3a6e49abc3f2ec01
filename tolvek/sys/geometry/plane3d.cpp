// sys::Plane3d::IntersectLine.
#include "tolvek/sys/geometry/plane3d.h"

namespace sys {

bool Plane3d::IntersectLine(const Line3d& line, Point3d& out) const {
    const double x = normal.Dot(line.direction);
    if (x == 0.0) return false;
    out = line.origin.Subtract(line.direction.Multiply(SignedDistance(line.origin) / x));
    return true;
}

} // namespace sys
