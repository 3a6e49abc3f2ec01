/*
 * Builds a bar's text from its two bytes, so grade 3 with diameter 0x8C gives "C12.5".
 */
#include "plugins/korvath/beam/rebar_spec.h"

namespace korvath {

std::wstring RebarSpec::Format() const
{
    std::wstring text;
    if (grade >= 1 && grade <= 9) text += static_cast<wchar_t>(L'A' + grade - 1);
    if (DiameterMm() != 0) text += std::to_wstring(DiameterMm());
    if ((diameter & kHalfMillimetre) != 0) text += L".5";
    return text;
}

} // namespace korvath
