// One vertex of a raft's plan outline. The bulge and the two 16-bit values are 0 in every
// vertex this module makes; they are copied, compared and stored with the vertex as read.
#pragma once

#include <cstdint>

#include "tolvek/sys/geometry/point2d.h"

namespace nostrel {

struct RaftOutlineVertex {
    sys::Point2d point;
    float bulge = 0.0f;
    std::uint16_t first = 0;
    std::int16_t second = 0;

    bool operator==(const RaftOutlineVertex& o) const {
        return point.x == o.point.x && point.y == o.point.y && bulge == o.bulge && first == o.first &&
               second == o.second;
    }
};

} // namespace nostrel
