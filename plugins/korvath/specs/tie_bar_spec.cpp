/*
 * Turns tie-bar values into text and back. Parse works from left to right with one index, each
 * helper reporting how many characters it took, and writes to the caller's value once both
 * spacings have been read.
 */
#include "plugins/korvath/specs/tie_bar_spec.h"

#include "plugins/korvath/specs/spec_before_spacing.h"
#include "plugins/korvath/specs/spec_text.h"

namespace korvath {

std::wstring TieBarSpec::Format(bool glyph) const
{
    std::wstring text;
    text += RebarSpec::GradeChar(grade, glyph);
    RebarSpec::AppendDiameter(diameter, text);
    text += L"@" + std::to_wstring(spacingX) + L"*" + std::to_wstring(spacingY);
    text += staggered != 0 ? L'梅' : L'矩';
    return text;
}

bool TieBarSpec::Parse(std::wstring_view text, TieBarSpec* out)
{
    // Parsed into a local, so a failure further on leaves out untouched.
    RebarSpec local;
    std::size_t i = ParseSpecBeforeSpacing(text, &local);
    if (i == 0) return false;
    int x = 0;
    i += static_cast<std::size_t>(ParseBoundedDigits(text.substr(i), 4, &x));
    if (x == 0 || !IsTimesSign(CharAt(text, i))) return false;
    ++i;
    int y = 0;
    i += static_cast<std::size_t>(ParseBoundedDigits(text.substr(i), 4, &y));
    if (y == 0) return false;
    const wchar_t mark = CharAt(text, i);
    out->diameter = local.diameter;
    out->grade = local.grade;
    // Four significant digits give at most 9999, which fits 16 bits.
    out->spacingX = static_cast<std::uint16_t>(x);
    out->spacingY = static_cast<std::uint16_t>(y);
    // Any other character, or none, means a rectangular grid; it does not fail the parse.
    out->staggered = (mark == L'梅' || mark == L'm' || mark == L'M') ? 1 : 0;
    return true;
}

} // namespace korvath
