/*
 * Writes and reads the tie bar item. The text is made in WriteText, whether it ends in a new
 * string, an existing one or a caller's buffer; reading takes off the L and leaves the rest to the
 * strict rebar parser.
 */
#include "plugins/korvath/notation/tie_bar_spec.h"

#include "plugins/korvath/specs/rebar_spec_n.h"
#include "plugins/korvath/specs/spec_text.h"
#include "plugins/korvath/specs/wide_text_writer.h"

namespace korvath::notation {

std::wstring TieBarSpec::Format(bool glyph) const
{
    std::wstring text;
    AppendText(text, glyph);
    return text;
}

std::size_t TieBarSpec::Format(wchar_t* buffer, std::size_t capacity, bool glyph) const
{
    return WrittenInto(buffer, capacity, [&](WideTextWriter& out) { WriteText(out, glyph); });
}

void TieBarSpec::AppendText(std::wstring& text, bool glyph) const
{
    WideTextWriter out(text);
    WriteText(out, glyph);
}

void TieBarSpec::WriteText(WideTextWriter& out, bool glyph) const
{
    out.Put(L'L');
    out.PutSpec(spec, glyph);
    out.Put(L'@');
    out.PutNumber(spacing);
    if (secondNumber != 0) {
        out.Put(L'x');
        out.PutNumber(secondNumber);
    }
}

std::size_t ParseTieBarSpec(std::wstring_view text, TieBarSpec* out)
{
    const wchar_t c = CharAt(text, 0);
    if (c != L'L' && c != L'l') return 0;
    RebarSpecN bars;
    // Parsed into a local, so that a failure cannot change `out`.
    const int n = RebarSpec::ParseStrict(text.substr(1), &bars);
    if (n == 0) return 0;
    out->spec = bars.spec;
    // In the spacing form the number is the spacing; secondNumber keeps what `out` had.
    out->spacing = bars.number;
    return static_cast<std::size_t>(n) + 1;
}

bool FindTieBarSpec(std::wstring_view text, TieBarSpec* out)
{
    // Each position is tried in turn, so the first match wins even inside a word.
    for (std::size_t i = 0; i < text.size(); ++i)
        if (ParseTieBarSpec(text.substr(i), out) != 0) return true;
    return false;
}

} // namespace korvath::notation
