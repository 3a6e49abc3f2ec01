#include "plugins/korvath/notation/beam_section.h"

#include "plugins/korvath/beam/spec_text.h"

namespace korvath::notation {

void BeamSection::Set(int w, int h)
{
    width = static_cast<std::uint16_t>(w);
    height = static_cast<std::uint16_t>(h);
    secondHeight = 0;
}

std::wstring BeamSection::Format() const
{
    std::wstring out = std::to_wstring(width) + L"x" + std::to_wstring(height);
    if (secondHeight != 0) out += L"/" + std::to_wstring(secondHeight);
    return out;
}

std::size_t ParseBeamSection(std::wstring_view text, BeamSection* out)
{
    int width = 0;
    std::size_t i = static_cast<std::size_t>(ParseBoundedDigits(text, 4, &width));
    if (i == 0 || width < 30 || !IsTimesSign(CharAt(text, i))) return 0;
    ++i;
    int height = 0;
    const std::size_t n = static_cast<std::size_t>(ParseBoundedDigits(text.substr(i), 4, &height));
    if (n == 0 || height < 30) return 0;
    i += n;
    out->width = static_cast<std::uint16_t>(width);
    out->height = static_cast<std::uint16_t>(height);
    if (CharAt(text, i) == L'/') {
        int second = 0;
        const std::size_t m = static_cast<std::size_t>(ParseBoundedDigits(text.substr(i + 1), 4, &second));
        if (m != 0) {
            out->secondHeight = static_cast<std::uint16_t>(second);
            i += 1 + m;
        }
    }
    return i;
}

bool FindBeamSection(std::wstring_view text, BeamSection* out)
{
    for (std::size_t i = 0; i < text.size(); ++i)
        if (ParseBeamSection(text.substr(i), out) != 0) return true;
    return false;
}

bool ContainsBeamSection(std::wstring_view text)
{
    BeamSection scratch;
    return FindBeamSection(text, &scratch);
}

} // namespace korvath::notation
