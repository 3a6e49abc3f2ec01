// The project's rounding of developed bar lengths in the rebar list (document query 10): the
// unit (1, 5, 10 or 50 mm) and the threshold above which a remainder rounds up.
#pragma once

#include <cstdint>

namespace durvane {

// The threshold; the unit into *unit (may be null). 5 (unit 5, threshold 2) without a document.
std::int32_t GetLengthRounding(std::int32_t* unit);
// value rounded to a multiple of unit: up when the remainder exceeds threshold. A unit of 0 or
// less, and a result beyond the int32 range, leave the value as it is.
std::int32_t RoundToModulus(std::int32_t unit, std::int32_t threshold, std::int32_t value);
// GetLengthRounding applied to the value.
std::int32_t RoundBarLength(std::int32_t value);

} // namespace durvane
