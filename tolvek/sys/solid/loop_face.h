// sys::LoopFace: a face given as closed point loops plus its plane, the form that area
// measurement and polygon drawing take.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/plane3d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {

struct Bound3d;
struct Segment3d;

struct LoopFace {
    // Each loop is an outline without its first point repeated at the end.
    std::vector<std::vector<Point3d>> loops;
    Plane3d plane;

    // Defined only in the plug-ins' build of the library (tolvek/sys/plugin/).
    // Inside or on the boundary: within 1e-6 of the plane and inside the points' box grown by
    // 0.01; holes cancel the outline.
    bool Contains(const Point3d& point) const;
    // Where the segment crosses the plane, when that point is in the face; a segment in the
    // plane (or on one side of it) does not cross.
    bool IntersectSegment(const Segment3d& segment, Point3d* out) const;
    // The box of all loop points.
    Bound3d Bounds() const;
};

} // namespace sys
