// The typed fields of the column-wall and secondary-wall groups: blanks trimmed at both ends,
// and whether a material or specification text has the form the lists use ("C30", "240*115*53").
#pragma once

#include <string>

namespace durvane {

// Leading and trailing U+0020 removed; blanks only become empty.
std::wstring TrimSpaces(const std::wstring& text);

// The whole text is "C" and two digits, or three runs of digits joined by "*".
bool IsSpecText(const std::wstring& text);

} // namespace durvane
