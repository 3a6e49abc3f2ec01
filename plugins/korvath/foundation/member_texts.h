// The small texts the footing and pile-cap forms and entities share: a member's own cover or
// the project's, and the member name within a picked label.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace korvath {

// "40" for a cover of its own; 0 gives "按设置[40]" with the project's cover of the first
// member family.
std::wstring FormatValueOrDefault(std::uint32_t cover);

// The label's text before the blank or separator that ends the name when a second run of
// digits follows it ("DJ-1 1400x1400" gives "DJ-1", "J-2：1200" gives "J-2"); otherwise the
// whole label. At most 255 characters.
std::wstring ExtractMemberName(std::wstring_view label);

} // namespace korvath
