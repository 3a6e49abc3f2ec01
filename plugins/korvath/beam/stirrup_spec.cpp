/*
 * Fills a stirrup spec and writes it as notation text, in a short form for one bar or a long form
 * with bar and legs per zone.
 */
#include "plugins/korvath/beam/stirrup_spec.h"

namespace korvath {

void StirrupSpec::Set(RebarSpec first, RebarSpec second, int dense_, int normal_, int legs_)
{
    dense = first;
    normal = second;
    denseSpacing = static_cast<std::uint16_t>(dense_);
    normalSpacing = static_cast<std::uint16_t>(normal_);
    legs = static_cast<std::uint8_t>(legs_);
    normalLegs = legs;
    count = 0;
}

std::wstring StirrupSpec::Format() const
{
    std::wstring text;
    if (count != 0) text += std::to_wstring(count);
    // An unset second bar counts as one bar; a difference in legs alone is enough for the long
    // form, as in C8@100(4)/C8@200(2).
    const bool oneBar = normal.DiameterMm() == 0 || (normal == dense && normalLegs == legs);
    if (oneBar) {
        text += dense.Format() + L"@" + std::to_wstring(denseSpacing) + L"/" + std::to_wstring(normalSpacing) +
                L"(" + std::to_wstring(legs) + L")";
    } else {
        text += dense.Format() + L"@" + std::to_wstring(denseSpacing) + L"(" + std::to_wstring(legs) + L")/" +
                normal.Format() + L"@" + std::to_wstring(normalSpacing) + L"(" + std::to_wstring(normalLegs) + L")";
    }
    return text;
}

} // namespace korvath
