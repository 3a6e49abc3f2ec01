// StirrupZone: one stretch of a span with one stirrup kind and spacing, as the span stores it.
#pragma once

#include <cstdint>

namespace korvath {

struct StirrupZone {
    // 0 normal spacing, 1 dense, 4 under a haunch, 8 inside a support (an end extension).
    std::uint8_t kind = 0;
    std::uint32_t length = 0;
    std::uint16_t spacing = 0;
    // Filled in by the calculator's stirrup step; 0 when the zone is made.
    std::uint16_t stirrupCount = 0;
    std::uint8_t legs = 0;

    // All five fields: zones that differ only in their legs are different zones.
    bool operator==(const StirrupZone&) const = default;
};

} // namespace korvath
