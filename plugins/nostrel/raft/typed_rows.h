// TypedRowNumber and IsZeroOrWord: what the pit's and the pier's property rows share of the one
// rule for typed numbers.
#pragma once

#include <optional>
#include <string_view>

#include "tolvek/ui/text/typed_number.h"

namespace nostrel {

// The number typed into a row, by the rule: empty when it is refused, the refusal (the row,
// the text, the range) then said on the prompt line; a rounding is said too.
std::optional<double> TypedRowNumber(const ui::NumberField& field, std::wstring_view text);

// A row whose 0 stands for another's value (the raft's thickness, the project's cover): 0
// itself, or the row's own word for it ("按所在板", "按设置[..]").
bool IsZeroOrWord(std::wstring_view text, std::wstring_view word);

} // namespace nostrel
