// AddBottomCoverRow and ApplyBottomCoverRow: the bottom cover row ("底保护层") that the footing,
// the strip footing and the block and beam pile caps show and take alike in the property pane.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tolvek/ui/text/typed_number.h"

namespace sys {
class EntityPropertyList;
} // namespace sys

namespace korvath {

// A member's own cover is 10 to 250 mm; 0 stands for the project's cover.
inline constexpr int kMemberCoverMin = 10;
inline constexpr int kMemberCoverMax = 250;

void AddBottomCoverRow(sys::EntityPropertyList* list, const wchar_t* category, std::uint8_t cover);

// The cover a typed text sets, by the one rule for typed numbers: 0, a blank text or the row's
// "按设置[..]" give the project's (0); else a number of 10 to 250, a number outside them or no
// number refused with a text that names the row, what was typed and the range.
ui::TypedNumber ReadBottomCover(const std::wstring& text);

// Empty when the row is not the cover row. Else whether the text was taken: the cover set, or
// kept and the refusal said on the prompt line; the row's text as the cover now shows.
std::optional<bool> ApplyBottomCoverRow(const wchar_t* name, const std::wstring& text, std::uint8_t* cover,
                                        std::wstring* shown);

} // namespace korvath
