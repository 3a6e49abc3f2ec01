/*
 * Moves a bar spec and its number between typed notation, display text and stream bytes.
 * ParseSpacing, ParseCount and ParseCountPrefix fill a local spec and store spec and number
 * together at the end, so a failed attempt leaves the result alone. FindSpacing depends on that as
 * it retries at one position after another of a normalised copy, while FindCount works on the
 * caller's own text.
 */
#include "plugins/korvath/specs/rebar_spec_n.h"

#include "plugins/korvath/specs/notation_text.h"
#include "plugins/korvath/specs/spec_before_spacing.h"
#include "plugins/korvath/specs/spec_text.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

namespace {

// As the cap of ParseDigitRun it makes any larger number come back as 65536, which the checks
// below can tell from a real 65535.
constexpr std::uint32_t kMaxNumber = 0xFFFF;
// The finders work on a normalised copy of at most this many characters.
constexpr std::size_t kFindCopy = 254;

std::wstring NormalizedCopy(std::wstring_view text)
{
    std::wstring copy(text.substr(0, kFindCopy));
    NormalizeNotationText(copy);
    return copy;
}

} // namespace

void RebarSpecN::Set(int grade, int diameter, int numberValue)
{
    spec.Set(grade, diameter);
    number = static_cast<std::uint16_t>(numberValue);
}

void RebarSpecN::SetRaw(std::uint8_t grade, std::uint8_t diameter, std::uint16_t numberValue)
{
    spec.SetRaw(grade, diameter);
    number = numberValue;
}

// Read and NumberSpec::Read take the fields in this same order, so a change of layout has to be
// made in all three.
void RebarSpecN::Write(sys::WriteStream& stream) const
{
    spec.Write(stream);
    stream.WriteUInt16(number);
}

void RebarSpecN::Read(sys::ReadStream& stream)
{
    spec.Read(stream);
    number = stream.ReadUInt16();
}

std::wstring RebarSpecN::FormatSpacing(bool glyph) const
{
    std::wstring text;
    AppendSpacingText(text, glyph);
    return text;
}

std::wstring RebarSpecN::SpacingTextOrEmpty() const
{
    return spec.IsEmpty() ? std::wstring() : FormatSpacing();
}

void RebarSpecN::TakeTypedSpacing(std::wstring_view text, std::wstring* shown)
{
    // *shown is written only on success; after a text without a spacing form it still holds what
    // the caller put there.
    RebarSpecN found;
    if (FindSpacing(text, &found)) {
        *this = found;
        *shown = FormatSpacing();
    } else {
        Clear();
    }
}

void RebarSpecN::AppendSpacingText(std::wstring& out, bool glyph) const
{
    spec.AppendText(out, glyph);
    // A number of 0 leaves the bare spec, such as C8, which ParseSpacing refuses because it wants
    // a separator.
    if (number != 0) out += L"@" + std::to_wstring(number);
}

std::wstring RebarSpecN::FormatCount(bool glyph) const
{
    std::wstring text;
    AppendCountText(text, glyph);
    return text;
}

void RebarSpecN::AppendCountText(std::wstring& out, bool glyph) const
{
    out += std::to_wstring(number);
    spec.AppendText(out, glyph);
}

int RebarSpecN::ParseSpacingSuffix(std::wstring_view text, std::uint16_t* spacing)
{
    // For an empty text CharAt gives 0 and this returns, so the substr(1) below has at least one
    // character to skip.
    if (!IsSpacingSeparator(CharAt(text, 0))) return 0;
    std::uint32_t value = 0;
    const int digits = ParseDigitRun(text.substr(1), kMaxNumber, &value);
    if (digits == 0 || value > kMaxNumber) return 0;
    *spacing = static_cast<std::uint16_t>(value);
    return 1 + digits;
}

bool RebarSpecN::ParseSpacing(std::wstring_view text, RebarSpecN* out)
{
    RebarSpec local;
    std::size_t i = ParseSpecBeforeSpacing(text, &local);
    if (i == 0) return false;
    int value = 0;
    int digits = 0;
    while (digits < 3 && IsDigitChar(CharAt(text, i))) {
        value = value * 10 + (CharAt(text, i) - L'0');
        ++i;
        ++digits;
    }
    if (digits == 0) return false;
    out->spec = local;
    out->number = static_cast<std::uint16_t>(value);
    return true;
}

bool RebarSpecN::FindSpacing(std::wstring_view text, RebarSpecN* out)
{
    const std::wstring copy = NormalizedCopy(text);
    const std::wstring_view view = copy;
    for (std::size_t i = 0; i < view.size(); ++i) {
        if (ParseSpacing(view.substr(i), out)) return true;
    }
    return false;
}

bool RebarSpecN::ParseSpacingPair(std::wstring_view text, RebarSpecN* first, RebarSpecN* second)
{
    const std::wstring copy = NormalizedCopy(text);
    const std::wstring_view view = copy;
    bool haveFirst = false;
    std::size_t i = 0;
    while (i < view.size()) {
        if (!haveFirst) {
            const int n = RebarSpec::ParseStrict(view.substr(i), first);
            if (n != 0) {
                haveFirst = true;
                // The search for the second form resumes behind the first, so the two cannot share
                // characters.
                i += static_cast<std::size_t>(n);
                continue;
            }
        } else if (RebarSpec::ParseStrict(view.substr(i), second) != 0) {
            break;
        }
        ++i;
    }
    return haveFirst;
}

int RebarSpecN::ParseCount(std::wstring_view text, RebarSpecN* out)
{
    const wchar_t first = CharAt(text, 0);
    if (first < L'1' || first > L'9') return 0;
    int count = 0;
    std::size_t i = 0;
    // Four digits reach 9999 at most, which the 16-bit number holds. A fifth digit would stand
    // where the grade letter must be, so 12345C25 fails.
    while (i < 4 && IsDigitChar(CharAt(text, i))) {
        count = count * 10 + (CharAt(text, i) - L'0');
        ++i;
    }
    RebarSpec local;
    const int n = RebarSpec::ParseLetter(text.substr(i), &local);
    if (n == 0) return 0;
    out->spec = local;
    out->number = static_cast<std::uint16_t>(count);
    return static_cast<int>(i) + n;
}

bool RebarSpecN::ParseCountPrefix(std::wstring_view text, RebarSpecN* out)
{
    std::uint32_t count = 0;
    const int digits = ParseDigitRun(text, kMaxNumber, &count);
    // Without a digit the count is 0 as well, so this test covers a missing, a zero and a too
    // large count.
    if (count == 0 || count > kMaxNumber) return false;
    RebarSpec local;
    if (!RebarSpec::Parse(text.substr(static_cast<std::size_t>(digits)), &local)) return false;
    out->spec = local;
    out->number = static_cast<std::uint16_t>(count);
    return true;
}

bool RebarSpecN::FindCount(std::wstring_view text, int limit, RebarSpecN* out)
{
    std::size_t i = 0;
    while (i < text.size() && static_cast<int>(i) < limit && !IsDigitChar(text[i])) ++i;
    // A limit of 0 or less finds nothing. Past this line only the first digit is tried; when the
    // form there fails, later digits are not looked at.
    if (i >= text.size() || static_cast<int>(i) >= limit) return false;
    return ParseCountPrefix(text.substr(i), out);
}

void NumberSpec::Read(sys::ReadStream& stream)
{
    // The spec is read first although the struct declares the number first.
    spec.Read(stream);
    number = stream.ReadUInt16();
}

} // namespace korvath
