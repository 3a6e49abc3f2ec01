// sys::LoopFace: a face given as closed point loops plus its plane, the form that area
// measurement and polygon drawing take.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/plane3d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {

struct LoopFace {
    // Each loop is an outline without its first point repeated at the end.
    std::vector<std::vector<Point3d>> loops;
    Plane3d plane;
};

} // namespace sys
