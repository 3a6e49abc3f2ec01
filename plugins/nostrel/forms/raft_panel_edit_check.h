// The raft panel's rewriting of a box's text when the user leaves it: a number box holds the
// number at the start of its text cut to a whole number and held to the box's limits (no
// number reads as 0), bar texts put into their standard form (grade as a letter) or emptied
// when they hold no notation. Nothing is said. A notation of a grade without a letter (above
// 'I', such as "%%139") counts as none: its letter would not read back. Leading blanks are
// dropped and at most 255 characters are looked at.
#pragma once

#include <string>

namespace nostrel {

// 板厚: whatever its sign, held to 50..65000 (-30 gives 50, 99999 gives 65000).
std::wstring CheckThicknessText(const wchar_t* text);
// 标高: sign kept (-350.7 gives -350).
std::wstring CheckElevationText(const wchar_t* text);
// 坑深: whatever its sign, held to 100..65000.
std::wstring CheckPitDepthText(const wchar_t* text);
// 角度: held to 20..90.
std::wstring CheckPitAngleText(const wchar_t* text);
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
