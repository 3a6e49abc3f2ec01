// The typed fields of the column-wall and secondary-wall groups: blanks trimmed at both ends,
// whether a material or specification text has the form the lists use ("C30", "240*115*53"),
// and the number a width or size text begins with.
#pragma once

#include <cstdint>
#include <string>

namespace durvane {

// Leading and trailing U+0020 removed; blanks only become empty.
std::wstring TrimSpaces(const std::wstring& text);

// The whole text is "C" and two digits, or three runs of digits joined by "*".
bool IsSpecText(const std::wstring& text);

// The decimal integer the text begins with (after blanks, with a sign), held to 32 bits; 0
// when it begins with no number.
std::int32_t LeadingInteger(const std::wstring& text);

} // namespace durvane
