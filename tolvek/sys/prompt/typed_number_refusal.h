// The refusal of a typed value that a field cannot take, in the words of the rule for typed
// numbers (ui::ReadTypedNumber), for a field that reads its number from the front of the text
// as the C library does and leaves refusing what its record cannot hold to its caller.
#pragma once

#include <string>
#include <string_view>

#include "tolvek/ui/text/typed_number.h"

namespace sys {

// The value read from the text is named when the text begins with a number and the value is
// one (NaN for none); else the text as typed, and so is a number the rule reads whole.
std::wstring TypedNumberRefusal(const ui::NumberField& field, std::wstring_view typed, double value);

} // namespace sys
