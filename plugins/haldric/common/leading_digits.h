// The decimal digits at the front of a typed text, after blanks, with no sign: the reading of
// a count in which a sign has no place (a bar set's legs). A text that does not begin with a
// digit reads 0; nothing is refused and nothing is said.
#pragma once

#include <cstdint>
#include <string_view>

namespace haldric {

// "150" 150, "-150" 0, "350.7mm" 350; a run of digits past the 64-bit range is held at its end.
std::int64_t LeadingDigits(std::wstring_view text);

} // namespace haldric
