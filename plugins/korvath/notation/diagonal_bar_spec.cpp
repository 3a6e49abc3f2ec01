#include "plugins/korvath/notation/diagonal_bar_spec.h"

#include "plugins/korvath/specs/spec_text.h"
#include "plugins/korvath/specs/wide_text_writer.h"

namespace korvath::notation {

void DiagonalBarSpec::Set(int count, int grade, int diameter, int multiplier, bool diagonal)
{
    bars.Set(grade, diameter, count);
    kind = static_cast<std::uint8_t>(((multiplier & 0x7F) << 1) | (diagonal ? 1 : 0));
}

void DiagonalBarSpec::SetMultiplier(int multiplier)
{
    kind = static_cast<std::uint8_t>(((multiplier & 0x7F) << 1) | (kind & 1));
}

std::wstring DiagonalBarSpec::Format(bool glyph) const
{
    std::wstring text;
    AppendText(text, glyph);
    return text;
}

std::size_t DiagonalBarSpec::Format(wchar_t* buffer, std::size_t capacity, bool glyph) const
{
    return WrittenInto(buffer, capacity, [&](WideTextWriter& out) { WriteText(out, glyph); });
}

void DiagonalBarSpec::AppendText(std::wstring& text, bool glyph) const
{
    WideTextWriter out(text);
    WriteText(out, glyph);
}

void DiagonalBarSpec::WriteText(WideTextWriter& out, bool glyph) const
{
    out.Put(IsDiagonal() ? L"DX " : L"JX ");
    out.PutNumber(bars.number);
    out.PutSpec(bars.spec, glyph);
    out.Put(L'x');
    out.PutNumber(Multiplier());
}

std::size_t ParseDiagonalBarSpec(std::wstring_view text, DiagonalBarSpec* out)
{
    const wchar_t letter = out->IsDiagonal() ? L'D' : L'J';
    const wchar_t c = CharAt(text, 0);
    if (c != letter && c != letter + (L'a' - L'A')) return 0;
    if (CharAt(text, 1) != L'X' && CharAt(text, 1) != L'x') return 0;
    std::size_t i = 2;
    while (CharAt(text, i) == L' ') ++i;
    RebarSpecN bars;
    const int n = RebarSpecN::ParseCount(text.substr(i), &bars);
    if (n == 0) return 0;
    i += static_cast<std::size_t>(n);
    if (!IsTimesSign(CharAt(text, i))) return 0;
    ++i;
    int multiplier = 0;
    const int m = ParseBoundedDigits(text.substr(i), 2, &multiplier);
    if (m == 0) return 0;
    i += static_cast<std::size_t>(m);
    out->bars = bars;
    out->kind = static_cast<std::uint8_t>((out->IsDiagonal() ? 1 : 0) + multiplier * 2);
    return i;
}

} // namespace korvath::notation
