// The numbering patterns of raft bars: a run of digits directly followed by "+" is a counter
// that advances for every numbered object ("1+#" gives 1# and leaves 2+#), one followed by
// "++" advances once per run ("5++#" gives 5# and leaves 6++#), and "+?" numbers identical
// objects alike. A counter of 0 is no counter.
#pragma once

#include <string>

namespace nostrel {

// The number for the next object; the pattern's counters move on by one.
std::wstring ExpandAutoNumber(std::wstring& pattern);
// False without a counter followed by "++"; else the number and the counters moved on.
bool ExpandDoublePlusNumber(std::wstring& pattern, std::wstring* number);
bool HasSameRebarMarker(const std::wstring& pattern);
// As ExpandAutoNumber, dropping the question marks that do not follow a counter's digits.
std::wstring ExpandSameRebarNumber(std::wstring& pattern);

// Patterns longer than this are cut to it before numbering (the working buffer).
constexpr std::size_t kNumberPatternLimit = 249;

} // namespace nostrel
