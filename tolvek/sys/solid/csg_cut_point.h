// sys::CsgCutPoint: a point where a Boolean working face is cut, with its ordering parameter.
#pragma once

#include "tolvek/sys/geometry/point3d.h"

namespace sys {

struct CsgCutPoint {
    Point3d point;
    // The parameter along an edge or a cut line; used only to order the points.
    double t = 0.0;
};

} // namespace sys
