// The number reading of the slab layout panel's boxes: 板厚 and 高差 typed into the panel, read
// by the one rule for typed numbers (a text that is no number, or a number outside the box's
// range, is refused and the box keeps its old value; a rounding is said), and the panel's
// other number boxes read by the same rule.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tolvek/ui/text/typed_number.h"

namespace gravik {

// 板厚: whole millimetres, 50 to 1000, "mm" allowed after the number.
inline constexpr ui::NumberField kThicknessField{L"板厚", 50.0, 1000.0, 0, L"mm"};
// 高差: millimetres, or metres when under 9 (0.45 is 450), at most 99999 either way.
inline constexpr ui::NumberField kElevationField{L"高差", -99999.0, 99999.0, 3, nullptr};

// What a box takes from a typed text: `taken` false leaves the box at its old value; `message`
// is the refusal, or the rounding note, or empty.
struct BoxEdit {
    bool taken = false;
    std::int32_t value = 0;
    std::wstring message;
};
BoxEdit EditThickness(std::wstring_view typed);
BoxEdit EditElevation(std::wstring_view typed);
// A whole-number field's box.
BoxEdit EditNumber(const ui::NumberField& field, std::wstring_view typed);

// 长宽: the size of the openings 绘制板洞 places, in whole millimetres: "0" for a drawn
// polygon, one number from 1 for a circle's diameter, or two from 1 joined by "*", "x" or "X"
// for a rectangle's width and height. A text that is no such size, or a number above what an
// int holds, is refused, and `message` names the box, the text and what it takes; a rounding
// is taken and said. `shown` is the size as the box shows it ("600*800").
inline constexpr const wchar_t* kOpeningSizeName = L"长宽";
struct OpeningSizeEdit {
    bool taken = false;
    std::int32_t width = 0;  // 0: a drawn polygon
    std::int32_t height = 0; // 0 with a width: a circle of that diameter
    std::wstring shown;
    std::wstring message;
};
OpeningSizeEdit EditOpeningSize(std::wstring_view typed);

// 高度扣减: what a chair's height is short of the slab's thickness, whole millimetres, as
// far as an int holds.
inline constexpr ui::NumberField kHeightDeductionField{L"高度扣减", -2147483648.0, 2147483647.0, 0, L"mm"};

} // namespace gravik
