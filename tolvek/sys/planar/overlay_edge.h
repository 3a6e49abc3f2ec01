// sys::OverlayEdge: one directed boundary edge of the polygon overlay's rings.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace sys {

struct OverlayEdge {
    Point2d start;
    Point2d end; // equals the next edge's start
    OverlayEdge* next = nullptr;
    OverlayEdge* previous = nullptr;
    Point2d direction;
    std::uint8_t directionKnown = 0;
    std::vector<OverlayEdge*>* owner = nullptr; // the edge list of the set it belongs to

    // The unit vector from start to end, worked out on first use; the ends must be set.
    const Point2d& Direction() {
        if (directionKnown == 0) {
            direction = end.Subtract(start).Normalized();
            directionKnown = 1;
        }
        return direction;
    }
};

} // namespace sys
