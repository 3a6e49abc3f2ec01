/*
 * Converts a beam section between text such as "300x600/500" and its three numbers. The string and
 * buffer forms of Format go through WriteText, while Print builds the text with FormatWideText.
 * FindBeamSection and ContainsBeamSection try ParseBeamSection at successive positions until one
 * matches.
 */
#include "plugins/korvath/notation/beam_section.h"

#include "plugins/korvath/notation/wide_text.h"
#include "plugins/korvath/specs/spec_text.h"
#include "plugins/korvath/specs/wide_text_writer.h"

namespace korvath::notation {

void BeamSection::Set(int w, int h)
{
    width = static_cast<std::uint16_t>(w);
    height = static_cast<std::uint16_t>(h);
    // Set describes a section of one depth, so an earlier second height is dropped.
    secondHeight = 0;
}

std::wstring BeamSection::Format() const
{
    std::wstring text;
    AppendText(text);
    return text;
}

std::size_t BeamSection::Format(wchar_t* buffer, std::size_t capacity) const
{
    return WrittenInto(buffer, capacity, [&](WideTextWriter& out) { WriteText(out); });
}

void BeamSection::AppendText(std::wstring& text) const
{
    WideTextWriter out(text);
    WriteText(out);
}

void BeamSection::WriteText(WideTextWriter& out) const
{
    out.PutNumber(width);
    out.Put(L'x');
    out.PutNumber(height);
    if (secondHeight != 0) {
        out.Put(L'/');
        out.PutNumber(secondHeight);
    }
}

std::size_t BeamSection::Print(wchar_t* buffer, std::size_t capacity) const
{
    std::size_t n = FormatWideText(buffer, capacity, L"%dx%d", int{width}, int{height});
    // Runs only with room left, so the remaining capacity passed on is above zero.
    if (secondHeight != 0 && n < capacity) n += FormatWideText(buffer + n, capacity - n, L"/%d", int{secondHeight});
    return n;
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
    // Up to four significant digits mean at most 9999, which fits the 16-bit fields. Both numbers
    // have passed their checks before anything is stored.
    out->width = static_cast<std::uint16_t>(width);
    out->height = static_cast<std::uint16_t>(height);
    if (CharAt(text, i) == L'/') {
        int second = 0;
        const std::size_t m = static_cast<std::size_t>(ParseBoundedDigits(text.substr(i + 1), 4, &second));
        // A slash without digits is left unread: "300x600/" gives 7, "300x600/500" gives 11. The
        // second height is written only here and otherwise keeps the caller's value.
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
