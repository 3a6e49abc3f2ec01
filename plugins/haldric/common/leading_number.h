// Numbers read from the front of a typed text the way the C library reads them (wcstol,
// wcstod): blanks skipped, an optional sign, then the digits up to the first character that
// cannot continue the number. A text that does not begin with a number reads 0; nothing is
// refused and nothing is said. What a record cannot hold is the caller's to refuse
// (RefusalText words it as the rule for typed numbers does).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tolvek/ui/text/typed_number.h"

namespace haldric {

// The whole number at the front ("12abc" 12, "-3" -3, "abc" 0, "2.9" 2); a run of digits past
// the 64-bit range is held at the range's end.
std::int64_t LeadingInteger(std::wstring_view text);

// The decimal digits at the front, after blanks, with no sign ("150" 150, "-150" 0).
std::int64_t LeadingDigits(std::wstring_view text);

// The longest decimal number at the front, with point and exponent ("350.7mm" 350.7); 0 for
// none.
double LeadingDecimal(std::wstring_view text);

// The number when a 32-bit field holds it: a whole number as it is, a decimal cut toward zero;
// nothing past the field's range and for a value that is no number.
std::optional<std::int32_t> Int32Of(std::int64_t value);
std::optional<std::int32_t> CutToInt32(double value);

// The refusal of a value the field cannot take, in the words of the rule for typed numbers:
// the value read from the text when the text begins with a number and the value is one (NaN
// for none), else the text as typed.
std::wstring RefusalText(const ui::NumberField& field, std::wstring_view typed, double value);

} // namespace haldric
