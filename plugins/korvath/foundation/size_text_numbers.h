// SizeTextNumbers: the numbers of a size typed as "长x宽x高" (or "长x宽x高+高"), for the one rule
// for typed numbers to read one by one.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvath {

// The runs of digits of a half-width text, in order; none when the text holds another character
// than digits, "x", "X", "*", "/", "×", "+" and blanks, or fewer than `least` runs.
std::optional<std::vector<std::wstring>> SizeTextNumbers(std::wstring_view text, std::size_t least);

} // namespace korvath
