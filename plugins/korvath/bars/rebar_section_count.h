// RebarSectionCount: one entry of the tally of bars that cross a section line.
#pragma once

#include <cstdint>

#include "plugins/korvath/specs/rebar_spec_n.h"

namespace korvath {

struct RebarSectionCount {
    // The spec and the number of bars counted.
    RebarSpecN specCount;
    // The bar length (mm); bars of two lengths keep (shorter << 16) | longer.
    std::int32_t length = 0;
};

} // namespace korvath
