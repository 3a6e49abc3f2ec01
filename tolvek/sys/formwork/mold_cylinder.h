// sys::MoldCylinder: an upright cylinder body drawn whole (a round column).
#pragma once

#include "tolvek/sys/geometry/point3d.h"

namespace sys {

// The base centre is already in model coordinates; radius and height in mm.
struct MoldCylinder {
    Point3d center;
    double radius = 0.0;
    double height = 0.0;
};

} // namespace sys
