// The number reading of the slab layout panel's boxes, as the panel reads them: the corrections
// of 板厚 and 高差 when their box is left, the values a command starts with, and the opening
// size of 长宽. Nothing here says anything.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace gravik {

// 板厚 or 高差 left after a change: the decimal number at the front of the text, as a float; 高差
// under 9 read as metres (0.45 is 450); 板厚 outside 50..1000 is 100; then rounded by 0.501 away
// from zero ("%d" of it is what the box shows). Nothing for a value past what an int holds,
// which would wrap: the box then shows what it showed.
std::optional<std::int32_t> CorrectedThickness(std::wstring_view typed);
std::optional<std::int32_t> CorrectedElevation(std::wstring_view typed);

// A box's value when a command starts: the decimal number at the front of the text, cut to a
// whole number (0 when none); nothing past what an int holds.
std::optional<std::int32_t> BoxNumber(std::wstring_view typed);

// 板厚 a command takes: 50 to 999; a box outside it starts nothing.
inline constexpr std::int32_t kThinnestLaidSlab = 50, kThickestLaidSlab = 999;

// 长宽: the size of the openings 绘制板洞 places, in whole millimetres. A text of 3 characters or
// more whose first match of "(\d+)([*xX])?(\d+)?" is longer than 4 characters gives the width and
// the height (0 when the second number is missing); any other text is its leading decimal number,
// cut, as the width, and no height ("60*8" is 60, "D600" 0). A width of 0 or less: a drawn
// polygon; a width and a height: a rectangle; a width alone: a circle of that diameter.
struct OpeningSize {
    std::int32_t width = 0;
    std::int32_t height = 0;
};
OpeningSize ParseOpeningSize(std::wstring_view text);

} // namespace gravik
