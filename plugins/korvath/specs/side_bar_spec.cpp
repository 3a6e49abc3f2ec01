/*
 * Writes and reads the notation for a beam's side bars. The string and buffer forms of Format, and
 * AppendText, end in WriteText, so the notation is laid out in one place. ParseSideBarSpec reads
 * one item at the start of a text and builds it in a local result, and FindSideBarSpec repeats
 * that from each position until one succeeds.
 */
#include "plugins/korvath/specs/side_bar_spec.h"

#include "plugins/korvath/specs/spec_text.h"
#include "plugins/korvath/specs/wide_text_writer.h"

namespace korvath {

void SideBarSpec::SetCount(int grade, int diameter, int count, bool torsion)
{
    // Clearing first drops a second bar set left from earlier use, which would otherwise still be
    // written after the new count.
    Clear();
    flags = torsion ? kTorsion : 0;
    number = static_cast<std::uint16_t>(count);
    spec.grade = static_cast<std::uint8_t>(grade);
    spec.diameter = static_cast<std::uint8_t>(diameter);
}

void SideBarSpec::SetSpacing(int grade, int diameter, int spacing, bool torsion)
{
    SetCount(grade, diameter, spacing, torsion);
    // The flag has to be added after SetCount, which resets the flags; from then on the number
    // counts as a spacing.
    flags |= kSpacingForm;
}

std::wstring SideBarSpec::Format(bool glyph) const
{
    std::wstring text;
    AppendText(text, glyph);
    return text;
}

std::size_t SideBarSpec::Format(wchar_t* buffer, std::size_t capacity, bool glyph) const
{
    return WrittenInto(buffer, capacity, [&](WideTextWriter& out) { WriteText(out, glyph); });
}

void SideBarSpec::AppendText(std::wstring& text, bool glyph) const
{
    WideTextWriter out(text);
    WriteText(out, glyph);
}

void SideBarSpec::WriteText(WideTextWriter& out, bool glyph) const
{
    out.Put((flags & kTorsion) != 0 ? L'N' : L'G');
    if (IsSpacingForm()) {
        out.PutSpec(spec, glyph);
        out.Put(L'@');
        out.PutNumber(number);
    } else {
        out.PutNumber(number);
        out.PutSpec(spec, glyph);
        if (second.number != 0 && !second.spec.IsEmpty()) {
            out.Put(L'+');
            out.PutNumber(second.number);
            out.PutSpec(second.spec, glyph);
        }
    }
}

std::size_t ParseSideBarSpec(std::wstring_view text, SideBarSpec* spec)
{
    const wchar_t letter = CharAt(text, 0);
    bool torsion = false;
    if (letter == L'N' || letter == L'n') {
        torsion = true;
    } else if (letter != L'G' && letter != L'g') {
        return 0;
    }
    const std::wstring_view rest = text.substr(1);
    RebarSpecN first;
    // What follows the letter separates the two forms: a digit from 1 to 9 opens a count
    // ("N4C10"), a grade letter a spacing ("NC8@100").
    if (const int n = RebarSpecN::ParseCount(rest, &first); n != 0) {
        SideBarSpec result;
        result.flags = torsion ? SideBarSpec::kTorsion : 0;
        result.number = first.number;
        result.spec = first.spec;
        std::size_t i = 1 + static_cast<std::size_t>(n);
        const wchar_t join = CharAt(text, i);
        RebarSpecN more;
        // The substr is reached only when a join character was found at i, so i + 1 is at most the
        // length. A join without a count form behind it stays unread: "G4C12+" gives 5 characters.
        const int m = (join == L'+' || join == L'/') ? RebarSpecN::ParseCount(text.substr(i + 1), &more) : 0;
        if (m != 0) {
            // "G4C12+2C12" becomes a single set of 6, while "G4C12+2C14" keeps 2C14 as the second
            // set.
            if (more.spec == result.spec) {
                const int sum = result.number + more.number;
                result.number = static_cast<std::uint16_t>(sum > 0xFFFF ? 0xFFFF : sum);
            } else {
                result.second = more;
            }
            i += 1 + static_cast<std::size_t>(m);
        }
        *spec = result;
        return i;
    }
    RebarSpecN spaced;
    if (const int n = RebarSpec::ParseStrict(rest, &spaced); n != 0) {
        SideBarSpec result;
        result.flags = static_cast<std::uint8_t>((torsion ? SideBarSpec::kTorsion : 0) | SideBarSpec::kSpacingForm);
        result.number = spaced.number;
        result.spec = spaced.spec;
        *spec = result;
        return 1 + static_cast<std::size_t>(n);
    }
    return 0;
}

bool FindSideBarSpec(std::wstring_view text, SideBarSpec* spec)
{
    // The leftmost match wins. Failed attempts do not write to *spec, so it is unchanged when the
    // result is false.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (ParseSideBarSpec(text.substr(i), spec) != 0) return true;
    }
    return false;
}

} // namespace korvath
