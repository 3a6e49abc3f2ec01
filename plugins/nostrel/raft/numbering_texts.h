// The numbering texts of the raft module's members and bars: a range of numbers ("5~7"), the
// test for a pattern that asks for the same number for identical members ("+?") and the "++"
// pattern that names a whole run of objects alike.
#pragma once

#include <cstdint>
#include <string>

namespace nostrel {

// from and to joined by "~" when to is not 0 and lies 2 or more away; else from alone. A
// number of 0 is written as nothing. Appended to out; the length appended.
int FormatNumberRange(std::int64_t from, std::int64_t to, std::wstring* out);

// Whether "+" is directly followed by "?" or "？" somewhere in text.
bool HasQueryPlaceholder(const wchar_t* text);

// The pattern read as runs of digits and runs of other characters; a run of digits whose
// value is 0 is left out, and one directly followed by "++" is a counter. Without a counter:
// false, nothing changed. Otherwise out receives the runs in order, every number written
// without leading zeros and every counter without its "++", and the pattern is written again
// from the same runs with every counter one higher and followed by "++" (B01++ gives B1 and
// leaves B2++; A1++B gives A1B and leaves A2++B).
bool ExpandIncrementPattern(std::wstring& pattern, std::wstring* out);

} // namespace nostrel
