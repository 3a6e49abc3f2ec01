// AddBottomCoverRow and ApplyBottomCoverRow: the bottom cover row ("底保护层") that the footing,
// the strip footing and the block and beam pile caps show and take alike in the property pane.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace sys {
class EntityPropertyList;
} // namespace sys

namespace korvath {

// A member's own cover is 10 to 250 mm; 0 stands for the project's cover.
inline constexpr int kMemberCoverMin = 10;
inline constexpr int kMemberCoverMax = 250;

void AddBottomCoverRow(sys::EntityPropertyList* list, const wchar_t* category, std::uint8_t cover);

// The cover a typed text sets: the whole part of the number at its front; below 10 (a word, 0,
// the row's own "按设置[..]" among them) it is 0, the project's, and above 250 it is 250.
// Nothing is refused and nothing said.
std::uint8_t TypedBottomCover(const std::wstring& text);

// Empty when the row is not the cover row. Else true, the cover set and the row's text as it now
// shows.
std::optional<bool> ApplyBottomCoverRow(const wchar_t* name, const std::wstring& text, std::uint8_t* cover,
                                        std::wstring* shown);

} // namespace korvath
