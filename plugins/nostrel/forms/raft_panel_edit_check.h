// The raft panel's rewriting of a box's text when the user leaves it: the numbers read by the
// one rule for typed numbers (a text that is no number or lies outside the box's range is
// refused, the box showing what it held, and said; a rounding is said), bar texts put into
// their standard form (grade as a letter) or emptied when they hold no notation. A notation
// of a grade without a letter (above 'I', such as "%%139") counts as none: its letter would
// not read back. Leading blanks are dropped and at most 255 characters are looked at.
#pragma once

#include <string>

#include "tolvek/ui/text/typed_number.h"

namespace nostrel {

// The number boxes: 板厚 and 标高 of the raft page, 坑深 and 角度 of the pit page, in whole
// millimetres (degrees).
inline constexpr ui::NumberField kThicknessField{L"板厚", 50.0, 65000.0, 0, L"mm"};
inline constexpr ui::NumberField kElevationField{L"标高", -99999.0, 99999.0, 0, L"mm"};
inline constexpr ui::NumberField kPitDepthField{L"坑深", 100.0, 65000.0, 0, L"mm"};
inline constexpr ui::NumberField kPitAngleField{L"角度", 20.0, 90.0, 0, nullptr};

// What a number box shows after an edit: the number taken, or `kept` (what it held) when the
// text is refused; `message` is the refusal or the rounding note, empty for a number taken as
// typed.
struct NumberBoxEdit {
    bool taken = false;
    std::wstring shown;
    std::wstring message;
};
NumberBoxEdit CheckNumberText(const ui::NumberField& field, const wchar_t* text, const std::wstring& kept);
// 面筋, 底筋 and the pit's 底筋: "X Y" (one notation for both when there is no blank), each
// side with an optional second diameter; one notation when both sides are equal, "0" for a
// side without a notation, empty when neither has one.
std::wstring CheckBarPairText(const wchar_t* text);
// 中筋: a plain notation with an optional "*", "x" or "X" and count, written "C8@200*2"
// (count 1 when none is given); empty without a notation.
std::wstring CheckMiddleBarsText(const wchar_t* text);
// 坑口筋: a plain notation in its standard text, else empty.
std::wstring CheckMouthBarsText(const wchar_t* text);
// 规格: leading digits are a bar count n, the rest holds a notation with an optional second
// diameter; n (only when above 0) followed by the notation, else empty.
std::wstring CheckAddBarSpecText(const wchar_t* text);

} // namespace nostrel
