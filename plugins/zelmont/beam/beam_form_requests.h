// The records through which the module's commands ask a member to break or to connect
// (query keys 4004 and 4005).
#pragma once

#include <cstdint>

#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class Transaction;
}

namespace zelmont {

class ZrdMBFouces;

// Mode 2: split the member after span `span`; other modes: cut span `span` between a and b
// (the piece between them disappears); mode 3 also splits the member after it.
struct BeamFormBreakRequest {
    sys::Transaction* transaction = nullptr;
    std::int32_t span = 0;
    std::int32_t mode = 0;
    sys::Point2d a;
    sys::Point2d b;
};

// Joins span a of this member with span b of `other` (or of this member). On return,
// joined is set when one member gave its spans to the other, and `other` names the one
// that gave them (to be erased).
struct BeamFormConnectRequest {
    ZrdMBFouces* other = nullptr;
    std::int32_t a = 0;
    std::int32_t b = 0;
    std::uint8_t joined = 0;
};

} // namespace zelmont
