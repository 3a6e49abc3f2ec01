// The texts of the stirrup shape's zone labels: spacing and legs as the screen shows them and
// as the layout drawing writes them, and the joined lengths of the stirrup-leg and kind-10
// bars. Every entry is bounded to 49 characters and a joined label to 249, whole entries
// that do not fit being left out.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace korvath {

inline constexpr std::size_t kStirrupLabelEntryMax = 49;
inline constexpr std::size_t kStirrupLabelMax = 249;

// "@%d(%d)" on screen, bounded to 9 characters.
std::wstring SpacingLegsText(unsigned spacing, unsigned legs);
// "@%d" in the layout drawing.
std::wstring SpacingExportText(unsigned spacing);

// One tallied length: above 0xFFFF it holds two, shorter * 65536 + longer.
struct TalliedLength {
    std::uint32_t length = 0;
    std::wstring spec; // grade glyph and diameter, for kind-10 bars
};

// "L-600/650" for an entry of two lengths, "L-600" for one, entries joined by "/".
std::wstring LegBarLabelText(const std::vector<TalliedLength>& entries);
// "L" + spec + "-%d" with the (longer) length, joined by "/".
std::wstring Kind10LabelText(const std::vector<TalliedLength>& entries);

// Appends entry to label behind a "/" when both fit the bounds; false when it was left out.
bool AppendBoundedEntry(std::wstring& label, std::wstring entry);

} // namespace korvath
