#include "plugins/korvath/notation/tie_bar_spec.h"

#include "plugins/korvath/beam/rebar_spec_n.h"
#include "plugins/korvath/beam/spec_text.h"

namespace korvath::notation {

std::wstring TieBarSpec::Format(bool glyph) const
{
    std::wstring out = L"L" + spec.Format(glyph) + L"@" + std::to_wstring(spacing);
    if (secondNumber != 0) out += L"x" + std::to_wstring(secondNumber);
    return out;
}

std::size_t ParseTieBarSpec(std::wstring_view text, TieBarSpec* out)
{
    const wchar_t c = CharAt(text, 0);
    if (c != L'L' && c != L'l') return 0;
    RebarSpecN bars;
    const int n = RebarSpec::ParseStrict(text.substr(1), &bars);
    if (n == 0) return 0;
    out->spec = bars.spec;
    out->spacing = bars.number;
    return static_cast<std::size_t>(n) + 1;
}

bool FindTieBarSpec(std::wstring_view text, TieBarSpec* out)
{
    for (std::size_t i = 0; i < text.size(); ++i)
        if (ParseTieBarSpec(text.substr(i), out) != 0) return true;
    return false;
}

} // namespace korvath::notation
