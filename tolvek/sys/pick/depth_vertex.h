// sys::DepthVertex, sys::DepthEdge and sys::DepthHit: the records of the depth picking sink.
#pragma once

#include <cstdint>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {

// A point after the model transform, and its window position in pixels (not rounded).
struct DepthVertex {
    Point3d world;
    Point2d screen;
};

// An edge that touched the pick box, kept for intersections with later edges.
struct DepthEdge {
    DepthVertex start;
    DepthVertex end;
    // The candidate entity that drew it.
    std::uint64_t key = 0;
};

// One recorded hit: the sink's key and the object (entity, part tag or text key) hit.
struct DepthHit {
    std::uint64_t key = 0;
    std::uint64_t object = 0;

    bool operator==(const DepthHit& other) const { return key == other.key && object == other.object; }
};

} // namespace sys
