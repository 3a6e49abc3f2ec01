// Numbers read from the front of a typed text the way the C library reads them (wcstod; the
// whole number as wcstol reads it is sys::ReadTypedLeadingInteger): blanks skipped, an
// optional sign, then the digits up to the first character that cannot continue the number. A
// text that does not begin with a number reads 0; nothing is refused and nothing is said. What
// a record cannot hold is the caller's to refuse (RefusalText words it as the rule for typed
// numbers does).
#pragma once

#include <string>
#include <string_view>

#include "tolvek/ui/text/typed_number.h"

namespace mirvale {

// The longest decimal number at the front, with point and exponent ("350.7mm" 350.7); 0 for
// none. Unlike sys::ReadTypedDecimal, a number past what a double holds stays infinite, for the
// caller to refuse as past its field.
double LeadingDecimal(std::wstring_view text);

// The refusal of a value the field cannot take, in the words of the rule for typed numbers:
// the value read from the text when the text begins with a number and the value is one (NaN
// for none), else the text as typed.
std::wstring RefusalText(const ui::NumberField& field, std::wstring_view typed, double value);

} // namespace mirvale
