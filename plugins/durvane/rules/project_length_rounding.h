// The project's length rounding (长度取整) that a bar length shown in the rebar list goes
// through: its unit and threshold from the open document, and the rounding itself.
#pragma once

#include <cstdint>

namespace durvane {

// The unit (out: 1, 5, 10 or 50 mm, or the setting's own low digit) and the threshold a
// remainder must exceed to round up (document query 10; 5 unless answered).
std::int32_t ProjectLengthRounding(std::int32_t* unit);
// The value brought to a multiple of the unit: up when the remainder exceeds the threshold. A
// unit of 0 or less, or a result past int32, leaves the value as it is.
std::int32_t RoundLengthToUnit(std::int32_t unit, std::int32_t threshold, std::int32_t value);

} // namespace durvane
