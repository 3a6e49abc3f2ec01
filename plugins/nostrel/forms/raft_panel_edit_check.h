// The raft panel's rewriting of a box's text when the user leaves it: numbers limited to
// their range and written as integers, bar texts put into their standard form (grade as a
// letter) or emptied when they hold no notation. A notation of a grade without a letter
// (above 'I', such as "%%139") counts as none: its letter would not read back. Leading
// blanks are dropped and at most 255 characters are looked at. Nothing is reported:
// out-of-range values are limited silently.
#pragma once

#include <string>

namespace nostrel {

// 板厚: the number's absolute value, truncated, limited to 50..65000.
std::wstring CheckThicknessText(const wchar_t* text);
// 标高: the number truncated towards zero, sign kept.
std::wstring CheckElevationText(const wchar_t* text);
// 面筋, 底筋 and the pit's 底筋: "X Y" (one notation for both when there is no blank), each
// side with an optional second diameter; one notation when both sides are equal, "0" for a
// side without a notation, empty when neither has one.
std::wstring CheckBarPairText(const wchar_t* text);
// 中筋: a plain notation with an optional "*", "x" or "X" and count, written "C8@200*2"
// (count 1 when none is given); empty without a notation.
std::wstring CheckMiddleBarsText(const wchar_t* text);
// 坑深: the absolute value, truncated, limited to 100..65000.
std::wstring CheckPitDepthText(const wchar_t* text);
// 角度: truncated and limited to 20..90.
std::wstring CheckPitAngleText(const wchar_t* text);
// 坑口筋: a plain notation in its standard text, else empty.
std::wstring CheckMouthBarsText(const wchar_t* text);
// 规格: leading digits are a bar count n, the rest holds a notation with an optional second
// diameter; n (only when above 0) followed by the notation, else empty.
std::wstring CheckAddBarSpecText(const wchar_t* text);

} // namespace nostrel
