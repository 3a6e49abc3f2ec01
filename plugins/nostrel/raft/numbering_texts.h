// The numbering texts of the raft module's members and bars: a range of numbers ("5~7") and
// the test for a pattern that asks for the same number for identical members ("+?").
#pragma once

#include <cstdint>
#include <string>

namespace nostrel {

// from and to joined by "~" when to is not 0 and lies 2 or more away; else from alone.
// Appended to out; the length appended.
int FormatNumberRange(std::int64_t from, std::int64_t to, std::wstring* out);

// Whether "+" is directly followed by "?" or "？" somewhere in text.
bool HasQueryPlaceholder(const wchar_t* text);

} // namespace nostrel
