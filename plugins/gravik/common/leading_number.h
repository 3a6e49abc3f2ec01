// Numbers read from the front of a typed text the way the C library's wide conversions read
// them (wcstol, wcstod): blanks skipped, an optional sign, the digits up to the first other
// character. A text that does not begin with a number reads 0; nothing is refused and nothing
// is said. The rows, boxes and prompts of the slabs read their typed numbers so.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace gravik {

// The whole number at the front ("12abc" 12, "-3" -3, "abc" 0, "2.9" 2), held at the ends of
// the 32-bit range beyond them, as the 32-bit wcstol holds it.
std::int32_t LeadingInt(std::wstring_view text);

// Whether the text begins with a whole number as LeadingInt reads one (blanks, a sign, a digit):
// a text for which LeadingInt's 0 is no number typed.
bool BeginsWithNumber(std::wstring_view text);

// The longest decimal number at the front, with point and exponent ("3.600m" 3.6); 0 for none
// and for a text that reads as no finite number ("inf", "1e999").
double LeadingDecimal(std::wstring_view text);

// A number cut toward zero to a whole one (350.7 350, -0.5 0); nothing past the 32-bit range,
// where the conversion would wrap.
std::optional<std::int32_t> CutToInt32(double value);

// Metres typed, as whole millimetres cut toward zero. The cut is made on the decimal the user
// typed, not on its binary neighbour: 2.01 m is 2010 mm, though 2.01 * 1000 computes as
// 2009.9999999999998. Nothing past the 32-bit range.
std::optional<std::int32_t> MetresToMillimetres(double metres);

} // namespace gravik
