// The project's length rounding (document query 10): the unit (1, 5, 10 or 50 mm, or the
// code itself) and the threshold above which a remainder rounds up.
#pragma once

#include <cstdint>

namespace haldric {

// The threshold; the unit into *unit when given.
std::int32_t LengthRounding(std::int32_t* unit);
// value brought to a multiple of unit: up when the remainder exceeds threshold. A unit not
// above 0 leaves the value.
std::int32_t RoundToUnit(std::int32_t unit, std::int32_t threshold, std::int32_t value);

} // namespace haldric
