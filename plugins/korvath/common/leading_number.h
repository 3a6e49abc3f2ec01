// Numbers read from the front of a typed text the way the C library reads them (atoi, _wtof),
// through the library's leading-number reads, brought into the ints the members keep: blanks
// skipped, an optional sign, the digits up to the first other character. A text that does not
// begin with a number reads 0; nothing is refused and nothing is said.
#pragma once

#include <string_view>

namespace korvath {

// The integer at the front ("12abc" 12, "-3" -3, "abc" 0, "2.9" 2), held at the ends of the
// int range beyond them.
int LeadingInt(std::wstring_view text);

// The longest decimal number at the front, with point and exponent ("350.7mm" 350.7); 0 for
// none, and for one that reads as infinite or as no number ("inf", "nan", "1e999").
double LeadingDouble(std::wstring_view text);

// The whole part of LeadingDouble, cut towards zero (350.7 gives 350, -0.5 gives 0), held at
// the ends of the int range.
int LeadingWholeNumber(std::wstring_view text);

} // namespace korvath
