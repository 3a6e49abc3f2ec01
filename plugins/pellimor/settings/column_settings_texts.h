// pellimor: how the column settings page reads its typed texts, among them the rows "反丝" (the
// hook length above which couplers become reverse-thread ones) and "内箍取整模数" (the rounding
// units of inner stirrup sizes). Nothing is said: a text that gives nothing leaves the field.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pellimor {

// "不使用" gives 2147483647; a text of fewer than five characters its leading integer; a longer
// one that starts with a number its leading integer too (12345 is 12345, not the 5 after its
// fourth character), any other the leading integer from its fifth character on (the choice's
// "弯钩大于1000时" gives 1000).
std::int32_t ReverseThreadHookFromText(std::wstring_view text);

// The new field for a typed text: empty when the text's leading integer is 0 (or it begins with
// no number); else every run of digits, those from 10 to 100 kept, ascending, joined with ",".
// Nothing, the field unchanged, when none is kept.
std::optional<std::wstring> InnerStirrupModulusFromText(std::wstring_view text);

} // namespace pellimor
