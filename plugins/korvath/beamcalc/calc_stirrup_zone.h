// CalcStirrupZone: one stirrup zone of a group along the beam.
// stub: filled in with the stirrup zones; until then it carries only its extent.
#pragma once

#include <cstdint>

namespace korvath {

struct CalcStirrupZone {
    std::int32_t start = 0;
    std::int32_t end = 0;
};

} // namespace korvath
