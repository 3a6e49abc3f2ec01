// The numbers typed into the column module's rows, boxes, cells and prompts as the C library's
// wide-text conversions read them: the number at the start of the text ("800mm" is 800, "abc"
// is 0), what follows it not read.
#pragma once

#include <cstdint>

namespace pellimor {

// The decimal at the start of the text (blanks, a sign, digits with a point, an exponent); 0
// for none, for a null text, and for one that reads as no finite number ("nan", "1e999"),
// which would go on into the sizes it gives.
double LeadingNumber(const wchar_t* text);

// The whole number at the start of the text (blanks, a sign, decimal digits); 0 for none. A
// run of digits beyond what an int32 holds is held at its end.
std::int32_t LeadingInteger(const wchar_t* text);

// LeadingNumber cut towards zero and held to low..high, the limit applied to the whole number.
std::int32_t LeadingWhole(const wchar_t* text, std::int32_t low, std::int32_t high);

// Whether the text starts with a number at all, as the conversions see it (blanks, a sign, then
// a digit, or a point and a digit).
bool StartsWithNumber(const wchar_t* text);

} // namespace pellimor
