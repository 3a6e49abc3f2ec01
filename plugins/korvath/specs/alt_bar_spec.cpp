/*
 * Turns spaced bar specs into text and back, and stores them in a stream. ParseCore does the
 * reading for the other parsing functions, and Format builds on AppendText. Write and Read must
 * keep the same field order.
 */
#include "plugins/korvath/specs/alt_bar_spec.h"

#include "plugins/korvath/specs/notation_text.h"
#include "plugins/korvath/specs/spec_text.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

void AltBarSpec::FromText(std::wstring_view text)
{
    Clear();
    Parse(text, this);
}

void AltBarSpec::FromSpecN(const RebarSpecN& spec)
{
    diameter1 = static_cast<std::uint8_t>(spec.spec.DiameterMm());
    diameter2 = 0;
    spacing = spec.number;
    grade = spec.spec.grade;
}

int AltBarSpec::ParseCore(std::wstring_view text, AltBarSpec* out)
{
    // Results are gathered in locals and copied to out only after the spacing is read, so a
    // failure halfway changes nothing. For "C8/10@200" the index goes 2, 3, 5 and the result is 9.
    RebarSpec local;
    const int n = RebarSpec::ParseLetter(text, &local);
    if (n == 0) return 0;
    std::size_t i = static_cast<std::size_t>(n);
    std::uint8_t second = 0;
    const wchar_t c = CharAt(text, i);
    if (c == L'/' || c == L'\u3001') {
        ++i;
        i += static_cast<std::size_t>(RebarSpec::ParseDiameter(text.substr(i), &second));
    }
    std::uint16_t value = 0;
    const int m = RebarSpecN::ParseSpacingSuffix(text.substr(i), &value);
    // A spacing of 0 counts as empty in IsEmpty, so accepting it would make ParsePair parse into
    // first again.
    if (m == 0 || value == 0) return 0;
    out->spacing = value;
    out->grade = local.grade;
    out->diameter1 = local.diameter;
    out->diameter2 = second;
    return static_cast<int>(i) + m;
}

// Expects first to come in empty: a filled one is never parsed, and the result is then false even
// if second is found. Unreadable characters are skipped one at a time.
bool AltBarSpec::ParsePair(std::wstring_view text, AltBarSpec* first, AltBarSpec* second)
{
    std::wstring copy(text.substr(0, 254));
    NormalizeNotationText(copy);
    const std::wstring_view view = copy;
    bool haveFirst = false;
    std::size_t i = 0;
    while (i < view.size()) {
        if (first->IsEmpty()) {
            const int n = ParseCore(view.substr(i), first);
            if (n != 0) {
                haveFirst = true;
                i += static_cast<std::size_t>(n);
                continue;
            }
        } else if (ParseCore(view.substr(i), second) != 0) {
            // The scan ends at the second value, so later ones are ignored; without one, second
            // keeps what it held.
            break;
        }
        ++i;
    }
    return haveFirst;
}

std::wstring AltBarSpec::Format(bool glyph) const
{
    std::wstring text;
    AppendText(text, glyph);
    return text;
}

void AltBarSpec::AppendText(std::wstring& out, bool glyph) const
{
    out += RebarSpec::GradeChar(grade, glyph);
    RebarSpec::AppendDiameter(diameter1, out);
    // Equal diameters are written once, so 8 and 8 read back with diameter2 as 0.
    if (diameter2 != 0 && diameter2 != diameter1) {
        out += L'/';
        RebarSpec::AppendDiameter(diameter2, out);
    }
    out += L"@" + std::to_wstring(spacing);
}

void AltBarSpec::Write(sys::WriteStream& stream) const
{
    stream.WriteByte(diameter1);
    stream.WriteByte(diameter2);
    // Grade goes before spacing, the reverse of their declaration order in the struct.
    stream.WriteByte(grade);
    stream.WriteUInt16(spacing);
}

void AltBarSpec::Read(sys::ReadStream& stream)
{
    diameter1 = stream.ReadByte();
    diameter2 = stream.ReadByte();
    grade = stream.ReadByte();
    spacing = stream.ReadUInt16();
}

} // namespace korvath
