/*
 * Writes and reads stirrup notation: an optional count, a dense spec with its spacing, an optional
 * second part after "/", and leg counts in brackets. The second part is either a full spec with
 * its own legs or a bare spacing that shares the first spec. WriteText serves the string and
 * buffer outputs alike and picks between these two shapes from the fields, which ParseStirrupSpec
 * fills to match. FindStirrupSpec tries the parser at each position in turn.
 */
#include "plugins/korvath/specs/stirrup_spec.h"

#include "plugins/korvath/common/text_characters.h"
#include "plugins/korvath/specs/rebar_spec_n.h"
#include "plugins/korvath/specs/spec_text.h"
#include "plugins/korvath/specs/wide_text_writer.h"

namespace korvath {

namespace {

// "(n)" with up to two significant digits, full-width parentheses too; the characters read,
// 0 when the text does not start with a leg count.
int ParseLegCount(std::wstring_view text, int* legs)
{
    if (!IsOpeningBracket(CharAt(text, 0))) return 0;
    int value = 0;
    const int digits = ParseBoundedDigits(text.substr(1), 2, &value);
    if (digits == 0) return 0;
    const std::size_t close = 1 + static_cast<std::size_t>(digits);
    // At most two significant digits were read, so in "(123)" the 3 stands where the bracket must
    // be and nothing is taken. *legs is then left as it was.
    if (!IsClosingBracket(CharAt(text, close))) return 0;
    *legs = value;
    return static_cast<int>(close) + 1;
}

} // namespace

void StirrupSpec::Set(RebarSpec first, RebarSpec second, int dense_, int normal_, int legs_)
{
    dense = first;
    normal = second;
    denseSpacing = static_cast<std::uint16_t>(dense_);
    normalSpacing = static_cast<std::uint16_t>(normal_);
    legs = static_cast<std::uint8_t>(legs_);
    // One leg count serves both parts, and the count of 0 set below keeps WriteText from putting a
    // number in front.
    normalLegs = legs;
    count = 0;
}

std::wstring StirrupSpec::Format(bool glyph) const
{
    std::wstring text;
    AppendText(text, glyph);
    return text;
}

std::size_t StirrupSpec::Format(wchar_t* buffer, std::size_t capacity, bool glyph) const
{
    return WrittenInto(buffer, capacity, [&](WideTextWriter& out) { WriteText(out, glyph); });
}

void StirrupSpec::AppendText(std::wstring& text, bool glyph) const
{
    WideTextWriter out(text);
    WriteText(out, glyph);
}

void StirrupSpec::WriteText(WideTextWriter& out, bool glyph) const
{
    if (count != 0) out.PutNumber(count);
    out.PutSpec(dense, glyph);
    out.Put(L'@');
    out.PutNumber(denseSpacing);
    auto putLegs = [&out](int n) {
        out.Put(L'(');
        out.PutNumber(n);
        out.Put(L')');
    };
    // The full shape needs a spacing, legs and a diameter of its own, as in
    // "C8@100(4)/C10@200(2)". Otherwise a second spacing is written bare and the legs come last:
    // "C8@100/200(2)".
    if (normalSpacing != 0 && normalLegs != 0 && normal.DiameterMm() != 0) {
        putLegs(legs);
        out.Put(L'/');
        out.PutSpec(normal, glyph);
        out.Put(L'@');
        out.PutNumber(normalSpacing);
        putLegs(normalLegs);
    } else {
        if (normalSpacing != 0) {
            out.Put(L'/');
            out.PutNumber(normalSpacing);
        }
        putLegs(legs);
    }
}

std::size_t ParseStirrupSpec(std::wstring_view text, StirrupSpec* spec)
{
    int count = 0;
    // Without leading digits this reads nothing and the count stays 0; two significant digits
    // always fit the 8-bit field.
    std::size_t i = static_cast<std::size_t>(ParseBoundedDigits(text, 2, &count));
    RebarSpecN first;
    const int n = RebarSpec::ParseStrict(text.substr(i), &first);
    if (n == 0) return 0;
    i += static_cast<std::size_t>(n);

    StirrupSpec result;
    result.count = static_cast<std::uint8_t>(count);
    result.dense = first.spec;
    result.denseSpacing = first.number;
    int legs = 0;
    int normalLegs = 0;
    if (const int k = ParseLegCount(text.substr(i), &legs); k != 0) {
        i += static_cast<std::size_t>(k);
        RebarSpecN second;
        // Legs directly after the first spacing call for a full spec behind the "/". If none
        // parses, the "/" is not counted as read.
        const int m = CharAt(text, i) == L'/' ? RebarSpec::ParseStrict(text.substr(i + 1), &second) : 0;
        if (m != 0) {
            i += 1 + static_cast<std::size_t>(m);
            result.normal = second.spec;
            result.normalSpacing = second.number;
            i += static_cast<std::size_t>(ParseLegCount(text.substr(i), &normalLegs));
            // Legs that are missing or given as 0 become 2, so WriteText sees a value other than 0
            // and keeps the full shape.
            if (normalLegs == 0) normalLegs = 2;
        }
    } else if (CharAt(text, i) == L'/') {
        ++i;
        int spacing = 0;
        const int digits = ParseBoundedDigits(text.substr(i), 3, &spacing);
        // Below 10 the number is not taken as a spacing: its digits stay unread and no second
        // spacing is set.
        if (spacing >= 10) {
            i += static_cast<std::size_t>(digits);
            result.normalSpacing = static_cast<std::uint16_t>(spacing);
            i += static_cast<std::size_t>(ParseLegCount(text.substr(i), &legs));
        }
    }
    result.legs = static_cast<std::uint8_t>(legs == 0 ? 2 : legs);
    result.normalLegs = static_cast<std::uint8_t>(normalLegs);
    // A bare second spacing equal to the first adds nothing and is dropped, so "C8@100/100(2)" is
    // written back as "C8@100(2)". With a diameter of its own the second part stays.
    if (result.normal.DiameterMm() == 0 && result.normalSpacing == result.denseSpacing) result.normalSpacing = 0;
    *spec = result;
    return i;
}

bool FindStirrupSpec(std::wstring_view text, StirrupSpec* spec)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Going from the left, the search meets a leading count before its spec, so "2C8@100"
        // keeps the count of 2.
        if (ParseStirrupSpec(text.substr(i), spec) != 0) return true;
    }
    return false;
}

} // namespace korvath
