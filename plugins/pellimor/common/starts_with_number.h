// Whether a text typed into the column module's rows, boxes, cells and prompts starts with a
// number at all, as the C library's wide-text conversions see it.
#pragma once

namespace pellimor {

// Blanks, a sign, then a digit, or a point and a digit; false for a null text.
bool StartsWithNumber(const wchar_t* text);

} // namespace pellimor
