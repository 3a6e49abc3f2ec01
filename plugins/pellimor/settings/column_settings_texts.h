// pellimor: how the column settings page reads its typed numbers, among them the rows "反丝"
// (the hook length above which couplers become reverse-thread ones) and "内箍取整模数" (the
// rounding units of inner stirrup sizes).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tolvek/ui/text/typed_number.h"

namespace pellimor {

// A number typed into a row of the page, by the one rule for typed numbers: nothing for a text
// the rule refuses, the refusal (the row, the text, the range) shown in a message box titled
// with the row, so that the row keeps its value; a rounding is said in one.
std::optional<double> ReadSettingsNumber(const ui::NumberField& field, std::wstring_view typed);

// "不使用" gives 2147483647; the choice's text "弯钩大于1000时" or the hook length alone ("1000")
// gives its number. Nothing for a text refused.
std::optional<std::int32_t> ReverseThreadHookFromText(std::wstring_view text);

// The new field for a typed text: empty for a blank text; else its numbers, separated by ",",
// each from 10 to 100, ascending, joined with ",". Nothing for a text refused.
std::optional<std::wstring> InnerStirrupModulusFromText(std::wstring_view text);

} // namespace pellimor
