// The project's length rounding (长度取整) that the modules bring a bar length in the rebar list
// through: the document answers one setting whose low digit picks the unit and whose next digit
// picks the threshold a remainder must exceed to round up.
#pragma once

#include <cstdint>

namespace sys {

class Document;

// The document query that answers the setting.
inline constexpr int kQueryLengthRounding = 10;

// The threshold of a setting; its unit into *unit when given: digit 1, 2, 3, 4 are 1, 5, 10 and
// 50 mm, any other digit is the unit itself. The next digit 0 takes half the unit, 1 takes 1,
// 2 the whole unit, any other digit is the threshold itself.
std::int32_t LengthRoundingOfSetting(std::int32_t setting, std::int32_t* unit);

// The same for the setting the document answers; 5 (unit 5, threshold 2) without a document
// or an answer.
std::int32_t ProjectLengthRounding(Document* document, std::int32_t* unit);

// value brought to a multiple of unit: up when the remainder exceeds threshold. A unit of 0 or
// less, and a result past int32, leave the value as it is.
std::int32_t RoundToUnit(std::int32_t unit, std::int32_t threshold, std::int32_t value);

} // namespace sys
