// Bar lists of beam notations ("3C22/2C22+1C20", "6C25 2(-2)/4") and the top-elevation token
// ("-0.100").
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace korvath::notation {

// "(" digits (up to two significant) ")", full-width parentheses too; *legs set when read.
std::size_t ParseLegCount(std::wstring_view text, int* legs);
// "(" with an optional "-", up to two significant digits and ")"; full-width parentheses too.
std::size_t ParseRowNote(std::wstring_view text);
// Count-form specs joined by "+", each optionally in parentheses: "2C22+1C12", "2C25+(2C12)".
std::size_t ParseBarGroup(std::wstring_view text);
// The length of the bar list at the start of the text, 0 when no bar group starts there.
std::size_t ScanBarList(std::wstring_view text);
// The first bar list anywhere in the text (at most 199 characters); empty when none.
std::wstring FindFirstBarList(std::wstring_view text);

// A signed metre value with up to two significant digits and three decimals ("-0.050",
// "+3.5"); `before` is the character in front of the text. A token enclosed in parentheses
// without a point, and a zero without a point, are no elevation. The characters read, 0 when
// none; *millimetres set only on success.
std::size_t ParseElevationToken(std::wstring_view text, wchar_t before, int* millimetres);

} // namespace korvath::notation
