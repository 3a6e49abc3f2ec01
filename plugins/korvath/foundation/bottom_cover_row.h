// AddBottomCoverRow and ApplyBottomCoverRow: the bottom cover row ("底保护层") that the footing,
// the strip footing and the block and beam pile caps show and take alike in the property pane.
#pragma once

#include <cstdint>
#include <string>

namespace sys {
class EntityPropertyList;
} // namespace sys

namespace korvath {

// A member's own cover is 10 to 250 mm; 0 stands for the project's cover.
inline constexpr int kMemberCoverMin = 10;
inline constexpr int kMemberCoverMax = 250;

void AddBottomCoverRow(sys::EntityPropertyList* list, const wchar_t* category, std::uint8_t cover);

// The cover a typed text sets: the number truncated, below the minimum the project's (0),
// above the maximum the maximum; a text that is no number gives the project's.
std::uint8_t BottomCoverFromText(const std::wstring& text);

// True when the row is the cover row: the cover and the row's new text are set.
bool ApplyBottomCoverRow(const wchar_t* name, const std::wstring& text, std::uint8_t* cover,
                         std::wstring* shown);

} // namespace korvath
