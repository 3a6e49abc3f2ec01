// Whole-text matches whose groups are decimal integers, as the pile-cap shape and bar texts
// are read. A group too long for a 32-bit integer refuses the text, as a text that does not
// match does.
#pragma once

#include <cstdint>
#include <regex>
#include <string>

namespace haldric {

bool ReadDecimal(const std::wstring& digits, std::int32_t& value);
// The n groups of a whole match of text into values; false (values unspecified) otherwise.
bool MatchDecimalGroups(const std::wstring& text, const std::wregex& pattern, std::int32_t* values, int n);

} // namespace haldric
