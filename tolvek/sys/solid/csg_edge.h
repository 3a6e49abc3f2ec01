// sys::CsgEdge: a directed edge of a Boolean working face, with its class relative to the
// other operand.
#pragma once

#include "tolvek/sys/geometry/point3d.h"

namespace sys {

// Class codes relative to the other operand's solid.
enum : int {
    kCsgOnPerpendicular = 0, // on a face perpendicular to the ray (never kept)
    kCsgInside = 1,
    kCsgOnOpposite = 2, // on a face whose normal points the opposite way
    kCsgOnSame = 4,     // on a face whose normal points the same way
    kCsgOutside = 8,
};

struct CsgEdge {
    // Vertices of the operation's vertex pool, whose addresses never move.
    const Point3d* start = nullptr;
    const Point3d* end = nullptr;
    int classCode = 0;
};

} // namespace sys
