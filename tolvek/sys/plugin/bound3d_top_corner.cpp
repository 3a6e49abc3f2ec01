// sys::Bound3d::TopCorner: the corners of a box's top face.
#include "tolvek/sys/geometry/bound3d.h"

namespace sys {

const Point3d& Bound3d::TopCorner(Point3d& out, int n) const {
    if (IsEmpty()) {
        out = Point3d();
        return out;
    }
    out = Corner(n);
    out.z = max.z;
    return out;
}

} // namespace sys
