// sys::EdgeFace: a planar face given by its edges in order around it, and where a point
// lies against it.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/geometry/segment3d.h"

namespace sys {

struct EdgeFace {
    std::vector<Segment3d> edges; // in order around the face
    Point3d normal;               // of the face's plane, not normalised

    // 1 inside, 0 outside or off the plane, -1 on an edge or a vertex. A point is in the
    // plane when normal . (point - start of the first edge) is within 2^-26 of 0; a face of
    // fewer than three edges holds nothing.
    int Locate(const Point3d& point) const;
};

} // namespace sys
