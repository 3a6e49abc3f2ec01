// The number reading of the slab layout panel's boxes: 板厚 and 高差 typed into the panel, read
// by the one rule for typed numbers (a text that is no number, or a number outside the box's
// range, is refused and the box keeps its old value; a rounding is said), and the leading
// number that the commands take from the other boxes.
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

// Leading blanks skipped, an optional sign, digits with an optional decimal part; 0 when the
// text holds no number there.
double ParseLeadingNumber(const wchar_t* text);

// What a command takes from a box: the leading number truncated toward zero.
std::int32_t TruncatedBoxValue(const wchar_t* text);

} // namespace gravik
