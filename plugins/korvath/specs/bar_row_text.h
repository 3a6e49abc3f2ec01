// The two parsers that turn a beam's longitudinal bar notation into bar rows: top bars
// ("2C25+(2C12)", "6C25 4/2") and bottom bars ("6C25 2(-2)/4"), and the not-anchored mark
// "(-2)" of bottom bars. Texts are read as views and never beyond their end.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "plugins/korvath/specs/bar_row.h"

namespace korvath {

// Top bars: bars in parentheses are erection bars. Rows are numbered from the top face
// inwards and arranged symmetrically (arrangement 0) or alternately (any other value).
// False, with no rows, for a character the notation cannot hold.
bool ParseBarRowsText(std::wstring_view text, BarRows* rows, std::uint8_t arrangement);
// Bottom bars: a mark "(-N)" makes the last N bars not extend into the support. The rows
// come lowest first (number 1) and are arranged symmetrically. False, with no rows, for a
// text of fewer than 3 characters or an unreadable character before the first bar.
bool ParseBottomBarRowsText(std::wstring_view text, BarRows* rows);
// "(" or "（", an optional "-" or "—", one or two significant digits, ")" or "）": the
// characters read, bracket to bracket, and the number in *out; 0 (out untouched) otherwise.
int ParseNotAnchoredMark(std::wstring_view text, int* out);

} // namespace korvath
