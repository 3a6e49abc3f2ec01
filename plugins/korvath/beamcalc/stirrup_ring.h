// StirrupRing: one stirrup ring kind of a span as the calculator makes it. It is the stirrup
// set of the ring groups (ZrdGroupRing), so that a ring moves into a group without a
// conversion; KeyedStirrupRing adds the zone key the stirrup steps give it, and RingBundle
// gathers the equal rings of all spans during a full calculation.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/korvath/bars/stirrup_set.h"

namespace korvath {

using StirrupRing = StirrupSet;

struct KeyedStirrupRing {
    std::int32_t key = 0;
    StirrupRing ring;
};

// The rings of all spans that may share one ring group; the first ring decides what joins.
struct RingBundle {
    std::int32_t key = 0;
    std::vector<StirrupRing> rings;
};

} // namespace korvath
