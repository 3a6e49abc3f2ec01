/*
 * Converts bar specs between their two bytes, text and streams. The text parsers build on each
 * other: a grade letter is read first, then a strict or loose diameter, and the strict form with a
 * spacing adds the suffix parser of RebarSpecN. Strict parsers return the characters read so that
 * a caller can go on from there, while the loose ones only report success.
 */
#include "plugins/korvath/specs/rebar_spec.h"

#include "plugins/korvath/specs/rebar_spec_n.h"
#include "plugins/korvath/specs/spec_text.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

namespace {

// The largest value the low 7 bits hold; bit 7 is the half-millimetre flag.
constexpr int kMaxDiameterMm = 0x7F;

} // namespace

std::uint8_t RebarSpec::SetGrade(int value)
{
    // Letters are tested before numbers, since their codes (A is 65) would otherwise be held to 9.
    if (value >= L'A' && value <= L'I') return static_cast<std::uint8_t>(value - L'A' + 1);
    if (value >= L'a' && value <= L'i') return static_cast<std::uint8_t>(value - L'a' + 1);
    if (value < 0) return 0;
    return static_cast<std::uint8_t>(value > 9 ? 9 : value);
}

wchar_t RebarSpec::GradeChar(std::uint8_t grade, bool glyph)
{
    const int g = grade == 0 ? 1 : grade;
    return static_cast<wchar_t>(glyph ? 129 + g : L'A' + g - 1);
}

int RebarSpec::ParseGradeLetter(std::wstring_view text, std::uint8_t* grade)
{
    const wchar_t c = CharAt(text, 0);
    if ((c >= L'A' && c <= L'I') || (c >= L'a' && c <= L'i')) {
        *grade = SetGrade(c);
        return 1;
    }
    return 0;
}

std::uint8_t RebarSpec::SetDiameter(int value)
{
    // The value is masked, not clamped: 130 gives 2.
    return value < 0 ? 0 : static_cast<std::uint8_t>(value & 0x7F);
}

std::wstring RebarSpec::FormatDiameter(std::uint8_t diameter)
{
    std::wstring text;
    AppendDiameter(diameter, text);
    return text;
}

void RebarSpec::AppendDiameter(std::uint8_t diameter, std::wstring& out)
{
    out += std::to_wstring(DiameterMm(diameter));
    if ((diameter & kHalfMillimetre) != 0) out += L".5";
}

int RebarSpec::ParseDiameter(std::wstring_view text, std::uint8_t* diameter)
{
    const wchar_t first = CharAt(text, 0);
    // A leading zero is refused here, while the loose parser accepts "08" as 8.
    if (first < L'1' || first > L'9') return 0;
    int value = 0;
    std::size_t i = 0;
    bool half = false;
    // The bound stops after three digits at most, so value cannot overflow.
    while (IsDigitChar(CharAt(text, i)) && value < 100) {
        value = value * 10 + (CharAt(text, i) - L'0');
        ++i;
        // "6.5" gives 6 with the half bit, 0x86, and 3 characters read. "6.2" stops before the
        // point and returns 1.
        if (CharAt(text, i) == L'.' && CharAt(text, i + 1) == L'5') {
            half = true;
            i += 2;
            break;
        }
    }
    if (value > kMaxDiameterMm) return 0;
    *diameter = static_cast<std::uint8_t>(value | (half ? kHalfMillimetre : 0));
    return static_cast<int>(i);
}

bool RebarSpec::ParseDiameterLoose(std::wstring_view text, std::uint8_t* diameter)
{
    int value = 0;
    bool half = false;
    for (std::size_t i = 0; i < 3; ++i) {
        const wchar_t c = CharAt(text, i);
        if (IsDigitChar(c)) {
            value = value * 10 + (c - L'0');
            continue;
        }
        // No digit yet, or only zeros: "0.5" fails here.
        if (value == 0) return false;
        half = c == L'.' && IsDigitChar(CharAt(text, i + 1));
        break;
    }
    // Three zeros make no diameter either.
    if (value == 0 || value > kMaxDiameterMm) return false;
    *diameter = static_cast<std::uint8_t>(value | (half ? kHalfMillimetre : 0));
    return true;
}

void RebarSpec::WriteByte(std::uint8_t value, sys::WriteStream& stream)
{
    stream.WriteByte(value);
}

std::uint8_t RebarSpec::ReadByte(sys::ReadStream& stream)
{
    return stream.ReadByte();
}

void RebarSpec::Set(int gradeValue, int diameterValue)
{
    grade = SetGrade(gradeValue);
    diameter = SetDiameter(diameterValue);
}

std::wstring RebarSpec::Format(bool glyph) const
{
    std::wstring text;
    AppendText(text, glyph);
    return text;
}

void RebarSpec::AppendText(std::wstring& out, bool glyph) const
{
    out += GradeChar(grade, glyph);
    AppendDiameter(diameter, out);
}

void RebarSpec::Write(sys::WriteStream& stream) const
{
    // Read takes the bytes in this same order, grade first.
    stream.WriteByte(grade);
    stream.WriteByte(diameter);
}

void RebarSpec::Read(sys::ReadStream& stream)
{
    // Stored as read, without the limits of SetGrade and SetDiameter.
    grade = stream.ReadByte();
    diameter = stream.ReadByte();
}

int RebarSpec::ParseLetter(std::wstring_view text, RebarSpec* out)
{
    if (ParseGradeLetter(text, &out->grade) == 0) return 0;
    // A grade letter was found, so the text has at least one character and substr(1) is valid.
    const int n = ParseDiameter(text.substr(1), &out->diameter);
    return n == 0 ? 0 : 1 + n;
}

bool RebarSpec::Parse(std::wstring_view text, RebarSpec* out)
{
    if (!ParseGrade(text, &out->grade)) return false;
    return ParseDiameterLoose(text.substr(1), &out->diameter);
}

bool RebarSpec::Find(std::wstring_view text, RebarSpec* out)
{
    // "2C25" fails at the 2 and succeeds at "C25". Failed attempts may still overwrite the grade
    // in out.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (Parse(text.substr(i), out)) return true;
    }
    return false;
}

int RebarSpec::ParseStrict(std::wstring_view text, RebarSpecN* out)
{
    // Parsed into a local because ParseLetter can store a grade and then fail; out is written only
    // once everything fits.
    RebarSpec local;
    const int n = ParseLetter(text, &local);
    if (n == 0) return 0;
    std::uint16_t spacing = 0;
    const int m = RebarSpecN::ParseSpacingSuffix(text.substr(static_cast<std::size_t>(n)), &spacing);
    if (m == 0 || spacing < 10) return 0;
    out->spec = local;
    // The spacing goes into the number field: "C8@200" gives number 200 and returns 2 + 4 = 6.
    out->number = spacing;
    return n + m;
}

} // namespace korvath
