#include "plugins/korvath/notation/haunch_spec.h"

#include "plugins/korvath/specs/spec_text.h"
#include "plugins/korvath/specs/wide_text_writer.h"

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

void HaunchSpec::WriteSizeText(WideTextWriter& out) const
{
    out.Put(L'Y');
    if ((flags & kSideLetters) && (flags & kLeftEnd)) out.Put(L'L');
    else if ((flags & kSideLetters) && (flags & kRightEnd)) out.Put(L'R');
    out.PutNumber(length);
    out.Put(L'x');
    out.PutNumber(height);
}

std::wstring HaunchSpec::FormatSize() const
{
    return WrittenText([&](WideTextWriter& out) { WriteSizeText(out); });
}

std::size_t HaunchSpec::FormatSize(wchar_t* buffer, std::size_t capacity) const
{
    return WrittenInto(buffer, capacity, [&](WideTextWriter& out) { WriteSizeText(out); });
}

void HaunchSpec::WriteText(WideTextWriter& out, bool glyph) const
{
    WriteSizeText(out);
    if (!bars.spec.IsEmpty()) {
        out.Put(L' ');
        out.PutNumber(bars.number);
        out.PutSpec(bars.spec, glyph);
    }
    if (!spacingBars.spec.IsEmpty()) {
        out.Put(L' ');
        out.PutSpec(spacingBars.spec, glyph);
        if (spacingBars.number != 0) {
            out.Put(L'@');
            out.PutNumber(spacingBars.number);
        }
    }
}

std::wstring HaunchSpec::Format(bool glyph) const
{
    std::wstring text;
    AppendText(text, glyph);
    return text;
}

std::size_t HaunchSpec::Format(wchar_t* buffer, std::size_t capacity, bool glyph) const
{
    return WrittenInto(buffer, capacity, [&](WideTextWriter& out) { WriteText(out, glyph); });
}

void HaunchSpec::AppendText(std::wstring& text, bool glyph) const
{
    WideTextWriter out(text);
    WriteText(out, glyph);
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
    // Side letters let a haunch stand without bars, so there the size is what makes it one;
    // elsewhere the bars do, and a haunch of no size still takes its characters.
    if (sideLetters && length == 0 && height == 0) return 0;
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
