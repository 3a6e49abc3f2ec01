#include "plugins/korvath/notation/haunch_spec.h"

#include "plugins/korvath/beam/spec_text.h"

namespace korvath::notation {

bool HaunchSpec::AtLeftEnd() const
{
    if ((flags & kSideLetters) == 0) return true;
    return (flags & kLeftEnd) != 0 || (flags & (kLeftEnd | kRightEnd)) == 0;
}

bool HaunchSpec::AtRightEnd() const
{
    if ((flags & kSideLetters) == 0) return true;
    return (flags & kRightEnd) != 0 || (flags & (kLeftEnd | kRightEnd)) == 0;
}

std::wstring HaunchSpec::FormatSize() const
{
    std::wstring out = L"Y";
    if ((flags & kSideLetters) && (flags & kLeftEnd)) out += L'L';
    else if ((flags & kSideLetters) && (flags & kRightEnd)) out += L'R';
    out += std::to_wstring(length) + L"x" + std::to_wstring(height);
    return out;
}

std::wstring HaunchSpec::Format(bool glyph) const
{
    std::wstring out = FormatSize();
    if (!bars.spec.IsEmpty()) out += L" " + bars.FormatCount(glyph);
    if (!spacingBars.spec.IsEmpty()) out += L" " + spacingBars.FormatSpacing(glyph);
    return out;
}

std::size_t ParseHaunchSpec(std::wstring_view text, HaunchSpec* out)
{
    const wchar_t first = CharAt(text, 0);
    if (first != L'Y' && first != L'y') return 0;
    std::size_t i = 1;
    while (CharAt(text, i) == L' ') ++i;
    std::uint8_t flags = out->flags;
    const bool sideLetters = (flags & HaunchSpec::kSideLetters) != 0;
    if (sideLetters) {
        const wchar_t c = CharAt(text, i);
        if (c == L'L' || c == L'l') flags |= HaunchSpec::kLeftEnd, ++i;
        else if (c == L'R' || c == L'r') flags |= HaunchSpec::kRightEnd, ++i;
    }
    int length = 0;
    std::size_t n = static_cast<std::size_t>(ParseBoundedDigits(text.substr(i), 4, &length));
    if (n == 0 || !IsTimesSign(CharAt(text, i + n))) return 0;
    i += n + 1;
    int height = 0;
    n = static_cast<std::size_t>(ParseBoundedDigits(text.substr(i), 4, &height));
    if (n == 0) return 0;
    i += n;
    RebarSpecN bars;
    RebarSpecN spacingBars;
    for (int k = 0; k < 2; ++k) {
        const wchar_t c = CharAt(text, i);
        if (c != L' ' && c != L'/') break;
        const std::wstring_view rest = text.substr(i + 1);
        std::size_t read = 0;
        if (k == 0) {
            read = static_cast<std::size_t>(RebarSpecN::ParseCount(rest, &bars));
            if (read == 0) read = static_cast<std::size_t>(RebarSpec::ParseStrict(rest, &spacingBars));
        } else if (bars.spec.IsEmpty()) {
            read = static_cast<std::size_t>(RebarSpecN::ParseCount(rest, &bars));
        } else {
            read = static_cast<std::size_t>(RebarSpec::ParseStrict(rest, &spacingBars));
        }
        if (read == 0) {
            if (!sideLetters) return 0;
            break;
        }
        i += 1 + read;
    }
    if (!sideLetters && !bars.IsSet()) return 0;
    if (length == 0 && height == 0) return 0;
    out->flags = flags;
    out->length = static_cast<std::uint16_t>(length);
    out->height = static_cast<std::uint16_t>(height);
    out->bars = bars;
    out->spacingBars = spacingBars;
    return i;
}

bool FindHaunchSpec(std::wstring_view text, HaunchSpec* out)
{
    for (std::size_t i = 0; i < text.size(); ++i)
        if (ParseHaunchSpec(text.substr(i), out) != 0) return true;
    return false;
}

} // namespace korvath::notation
