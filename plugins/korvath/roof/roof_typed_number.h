// The number a roof member's row or drawn text takes from what was typed: the decimal number at
// its front as the C library reads it (a text that does not begin with one is 0), its fraction
// dropped, held at the ends of the int range. The members then hold it to their own limits,
// and refuse only what their records cannot keep.
#pragma once

#include <string>

#include "tolvek/ui/text/typed_number.h"

namespace sys {
class Variant;
} // namespace sys

namespace korvath {

int TypedWholeNumber(const std::wstring& text);
int TypedWholeNumber(const sys::Variant& value);

// The refusal of a number the member cannot keep, in the words of the rule for typed numbers:
// the field, the number, its range.
std::wstring RefusalText(const ui::NumberField& field, double number);

} // namespace korvath
