// pellimor: how the column settings page reads two of its typed rows: "反丝" (the hook length
// above which couplers become reverse-thread ones) and "内箍取整模数" (the rounding units of
// inner stirrup sizes).
#pragma once

#include <string>

namespace pellimor {

// The leading integer of text as the settings rows read it: blanks, a sign and digits;
// 0 when it does not begin with a number, clamped to the int range.
int SettingsLeadingInteger(const wchar_t* text);

// "不使用" gives 2147483647; a text of fewer than five characters its leading integer; a longer
// one the leading integer from its fifth character ("弯钩大于1000时" gives 1000).
int ReverseThreadHookFromText(const std::wstring& text);

// The new field for a typed text: empty when its leading integer is 0; else its digit runs
// from 10 to 100, ascending, joined with ","; the current field when none is in that range.
std::wstring InnerStirrupModulusFromText(const std::wstring& text, const std::wstring& current);

} // namespace pellimor
