// ReadApplicableBar: the bars a user schematic applies to, typed as its label shows them ("C25":
// the grade letter, then the smallest diameter).
#pragma once

#include <cstdint>
#include <string_view>

#include "tolvek/ui/text/typed_number.h"

namespace pellimor {

// The first character's place is the letter's: an ASCII letter there is taken upper-cased into
// *letter, anything else leaves *letter as it was. What follows is the diameter, read by the rule
// for typed numbers in whole millimetres from 1 to 255 (a schematic keeps it in a byte, and 0
// would make it the default one): not taken, the message names 适用钢筋, the number typed after
// the letter and the range, and *letter is left alone.
ui::TypedNumber ReadApplicableBar(std::wstring_view typed, std::uint8_t* letter);

} // namespace pellimor
