// StirrupRing: one stirrup ring kind of a span, and the ring with its zone key.
// stub: filled in with the stirrup rings; until then a ring carries only its bars.
#pragma once

#include <cstdint>
#include <vector>

namespace korvath {

class BeamBar;

struct StirrupRing {
    std::vector<BeamBar*> bars;
};

struct KeyedStirrupRing {
    std::int32_t key = 0;
    StirrupRing ring;
};

} // namespace korvath
