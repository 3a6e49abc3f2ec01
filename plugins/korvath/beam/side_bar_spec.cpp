/*
 * Fills a side bar spec in its count or spacing form and writes it as text, the flags choosing the
 * letter and the order of number and bar.
 */
#include "plugins/korvath/beam/side_bar_spec.h"

namespace korvath {

void SideBarSpec::SetCount(int grade, int diameter, int count, bool torsion)
{
    Clear();
    flags = torsion ? kTorsion : 0;
    number = static_cast<std::uint16_t>(count);
    spec.grade = static_cast<std::uint8_t>(grade);
    spec.diameter = static_cast<std::uint8_t>(diameter);
}

void SideBarSpec::SetSpacing(int grade, int diameter, int spacing, bool torsion)
{
    // SetCount clears the whole spec, second bar and flags included, so the spacing flag is added
    // after it.
    SetCount(grade, diameter, spacing, torsion);
    flags |= kSpacingForm;
}

std::wstring SideBarSpec::Format() const
{
    std::wstring text = (flags & kTorsion) != 0 ? L"N" : L"G";
    if (IsSpacingForm()) {
        text += spec.Format() + L"@" + std::to_wstring(number);
    } else {
        text += std::to_wstring(number) + spec.Format();
    }
    if (second.DiameterMm() != 0) text += L"+" + second.Format();
    return text;
}

} // namespace korvath
