// sys::Line3d::IntersectLine: the meeting point of two lines of one plane.
#include "tolvek/sys/geometry/line3d.h"

namespace sys {

bool Line3d::IntersectLine(const Line3d& other, Point3d* out) const {
    const Point3d& o = origin;
    const Point3d& d = direction;
    const Point3d& p = other.origin;
    const Point3d& f = other.direction;
    // The plane the two lines span may stand square to XY (a bar rising through a
    // horizontal one), so each coordinate plane is tried in turn, and the first one
    // in which they cross gives the parameter along this line.
    double t = 0.0;
    if (const double xy = d.y * f.x - d.x * f.y; xy != 0.0)
        t = (f.x * (p.y - o.y) - f.y * (p.x - o.x)) / xy;
    else if (const double xz = d.z * f.x - d.x * f.z; xz != 0.0)
        t = (f.x * (p.z - o.z) - f.z * (p.x - o.x)) / xz;
    else if (const double yz = d.y * f.z - d.z * f.y; yz != 0.0)
        t = (f.z * (p.y - o.y) - f.y * (p.z - o.z)) / yz;
    else
        return false;
    if (out != nullptr) *out = o.Add(d.Multiply(t));
    return true;
}

} // namespace sys
