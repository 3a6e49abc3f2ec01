// IsZeroOrWord: what the pit's and the pier's property rows share of the one rule for typed
// numbers beside sys::ReadTypedNumberAloud.
#pragma once

#include <string_view>

#include "tolvek/ui/text/typed_number.h"

namespace nostrel {

// A row whose 0 stands for another's value (the raft's thickness, the project's cover): 0
// itself, or the row's own word for it ("按所在板", "按设置[..]").
bool IsZeroOrWord(std::wstring_view text, std::wstring_view word);

} // namespace nostrel
