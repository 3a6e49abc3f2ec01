// The number at the start of a typed text, as the C library's wide-text conversions read it:
// the reading most prompts, cells and boxes give what the user typed.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace sys {

// A decimal number at the start of the text (leading white space, a sign, digits with a
// point, an exponent; what follows is not read), as the C library's conversion to double
// reads its longest valid prefix. 0 for a text that does not start with one, and for one that
// reads as infinite or as no number ("inf", "nan", "1e999"): such a value would go on into
// the coordinates and records it sizes.
double ReadTypedDecimal(std::wstring_view text);

// A whole number at the start of the text (leading white space, a sign, decimal digits; what
// follows is not read), as the C library's conversion to long reads it. 0 when no digit comes
// first; a run of digits beyond the 64-bit range is held at the range's end.
std::int64_t ReadTypedLeadingInteger(std::wstring_view text);

// Metres typed as whole millimetres, cut toward zero. The cut is made on the decimal the user
// typed, not on its binary neighbour: 2.01 m is 2010 mm, though 2.01 × 1000 computes as
// 2009.9999999999998. Nothing for a size beyond what an int holds, which would wrap.
std::optional<int> CutToMillimetres(double metres);

} // namespace sys
