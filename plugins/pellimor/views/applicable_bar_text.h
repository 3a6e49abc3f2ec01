// ReadApplicableBar: the bars a user schematic applies to, typed as its label shows them ("C25":
// the grade letter, then the smallest diameter).
#pragma once

#include <cstdint>
#include <string_view>

namespace pellimor {

// The first character's place is the letter's: an ASCII letter there is taken upper-cased into
// *letter, anything else leaves *letter as it was ("25" is the diameter 5). What follows is the
// diameter, the whole number it begins with, 0 when none (a schematic of diameter 0 is labelled
// 默认). A schematic keeps the diameter in a byte: one outside 0..255 would come back as another
// diameter, so it is refused on the prompt line (适用钢筋, the number, the range), both left as
// they were, and the answer is false.
bool ReadApplicableBar(std::wstring_view typed, std::uint8_t* letter, std::uint8_t* diameter);

} // namespace pellimor
