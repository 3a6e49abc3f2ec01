// DoorLineFrame: what every lengthwise bar computation of a door member knows of the member's
// line; the diagonal and the horizontal bars each add their own facts to it.
#pragma once

#include <cstdint>

#include "plugins/pellimor/renfang/door_kind.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point2d.h"

namespace pellimor {

struct DoorLineFrame {
    DoorKind kind = DoorKind::kOther;
    std::uint64_t owner = 0;
    sys::Matrix44 placement; // the member's PlacementMatrix
    double length = 0;       // |end - start|
    sys::Point2d d{1, 0};    // unit plan direction from start to end
    double endCover = 0;     // the end cover 两端
};

} // namespace pellimor
