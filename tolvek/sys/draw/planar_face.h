// sys::PlanarFace: a planar face with holes, the argument of
// sys::WorldDraw::DrawPolygonWithHoles and the first part of every formwork face record.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/plane3d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {

struct PlanarFace {
    // The outer boundary first, then the holes; a loop does not repeat its first point.
    std::vector<std::vector<Point3d>> loops;
    // Its normal is the face normal. A new face has no loops and a zero plane.
    Plane3d plane;
};

} // namespace sys
