/*
 * Reads reinforcement notation such as "C8@100/200(2)" or "G4C12" into spec records. The parsers
 * match at the start of the text, return the number of characters read, and return 0 with their
 * outputs untouched when the text does not fit, so that a caller can try another form or go on
 * behind the match. Larger forms are built from the smaller ones: digits, then grade and diameter,
 * then a count or a spacing. The two searching functions try a parser at each position from the
 * left and keep the first match.
 */
#include "plugins/korvath/rules/spec_text_scan.h"

namespace korvath {

namespace {

// Full-width digits do not count, so they end a number.
bool IsDigit(wchar_t c)
{
    return c >= L'0' && c <= L'9';
}

// Decimal digits, at most `limit` significant ones (leading zeros do not count); the value
// is added to `value` (×10 per digit). Characters read, 0 when the text holds no digit.
std::size_t ParseBoundedDigits(std::wstring_view text, int limit, int* value)
{
    std::size_t i = 0;
    int significant = 0;
    int v = *value;
    // The limit keeps the value within int. Digits beyond it stay unread: "123" with a limit of 2
    // gives 12 and leaves the 3 to the caller. "0012" gives 12 with four characters read, and
    // zeros alone give 0 as a valid number.
    while (i < text.size() && IsDigit(text[i]) && significant < limit) {
        if (v != 0 || text[i] != L'0') ++significant;
        v = v * 10 + (text[i] - L'0');
        ++i;
    }
    if (i == 0) return 0;
    *value = v;
    return i;
}

bool IsSpacingMark(wchar_t c)
{
    return c == L'@' || c == L'-' || c == L'—';
}

// A grade and diameter, a spacing mark and a spacing of at least 10 that fits the stored
// 16 bits ("C8@100").
std::size_t ParseSpacingSpec(std::wstring_view text, RebarSpec* spec, int* spacing)
{
    RebarSpec read;
    std::size_t i = ParseGradeDiameter(text, &read);
    if (i == 0 || i >= text.size() || !IsSpacingMark(text[i])) return 0;
    ++i;
    int value = 0;
    // Five digits reach 99999, hence the upper check below.
    const std::size_t digits = ParseBoundedDigits(text.substr(i), 5, &value);
    if (digits == 0 || value < 10 || value > 0xFFFF) return 0;
    *spec = read;
    *spacing = value;
    return i + digits;
}

// "(" digits ")" with at most 2 significant digits; full-width brackets too.
std::size_t ParseLegCount(std::wstring_view text, int* legs)
{
    if (text.empty() || (text[0] != L'(' && text[0] != L'（')) return 0;
    int value = 0;
    // "(123)" is refused, because a 3 stands where the bracket should close. "(0)" is accepted,
    // and the stirrup parser replaces its 0 with the default.
    const std::size_t digits = ParseBoundedDigits(text.substr(1), 2, &value);
    const std::size_t close = 1 + digits;
    if (digits == 0 || close >= text.size() || (text[close] != L')' && text[close] != L'）')) return 0;
    *legs = value;
    return close + 1;
}

} // namespace

std::size_t ParseGradeDiameter(std::wstring_view text, RebarSpec* spec)
{
    if (text.size() < 2) return 0;
    const wchar_t letter = text[0];
    int grade = 0;
    if (letter >= L'A' && letter <= L'I') grade = letter - L'A' + 1;
    else if (letter >= L'a' && letter <= L'i') grade = letter - L'a' + 1;
    else return 0;
    if (text[1] < L'1' || text[1] > L'9') return 0;
    int diameter = text[1] - L'0';
    std::size_t i = 2;
    // Stops once the value has three digits: "C128" reads 128 and is refused below.
    while (i < text.size() && IsDigit(text[i]) && diameter < 100) {
        diameter = diameter * 10 + (text[i] - L'0');
        ++i;
    }
    // The stored diameter keeps 7 bits.
    if (diameter > 0x7F) return 0;
    std::uint8_t stored = static_cast<std::uint8_t>(diameter);
    // A half millimetre is the one fraction read, and it is kept as a flag on the whole number:
    // "C6.5" stores 6 with the flag. In "C6.2" the match ends before the point.
    if (i + 1 < text.size() && text[i] == L'.' && text[i + 1] == L'5') {
        stored |= RebarSpec::kHalfMillimetre;
        i += 2;
    }
    spec->grade = static_cast<std::uint8_t>(grade);
    spec->diameter = stored;
    return i;
}

// The first digit is not 0, so at least one digit is read and the count is at least 1. Four digits
// at most keep it within the 16 bits of the side bar record: "3C16" gives count 3 and four
// characters read.
std::size_t ParseCountSpec(std::wstring_view text, int* count, RebarSpec* spec)
{
    if (text.empty() || text[0] < L'1' || text[0] > L'9') return 0;
    int value = 0;
    const std::size_t digits = ParseBoundedDigits(text, 4, &value);
    RebarSpec read;
    const std::size_t rest = ParseGradeDiameter(text.substr(digits), &read);
    if (rest == 0) return 0;
    *count = value;
    *spec = read;
    return digits + rest;
}

// N marks torsion bars and G the others. The count form starts with a digit and the spacing form
// with a grade letter, so at most one of them can fit.
std::size_t ParseSideBarSpec(std::wstring_view text, SideBarSpec* spec)
{
    if (text.empty()) return 0;
    bool torsion = false;
    if (text[0] == L'N' || text[0] == L'n') torsion = true;
    else if (text[0] != L'G' && text[0] != L'g') return 0;
    const std::wstring_view rest = text.substr(1);

    int count = 0;
    RebarSpec bar;
    std::size_t n = ParseCountSpec(rest, &count, &bar);
    if (n != 0) {
        SideBarSpec read;
        read.flags = torsion ? SideBarSpec::kTorsion : 0;
        read.number = static_cast<std::uint16_t>(count);
        read.spec = bar;
        // The sign is taken only if a bar set follows; otherwise the match ends before it.
        if (n < rest.size() && (rest[n] == L'+' || rest[n] == L'/')) {
            int secondCount = 0;
            RebarSpec second;
            const std::size_t m = ParseCountSpec(rest.substr(n + 1), &secondCount, &second);
            if (m != 0) {
                // Equal bars are added up: "G4C12+2C12" becomes 6 bars of C12 with no second set.
                if (second == bar) read.number = static_cast<std::uint16_t>(read.number + secondCount);
                else read.second = second;
                n += 1 + m;
            } else if (const std::size_t k = ParseGradeDiameter(rest.substr(n + 1), &second); k != 0) {
                // The record keeps no count of the second set, and its formatter writes the
                // set without one ("G4C12+C14"): read that back too.
                read.second = second;
                n += 1 + k;
            }
        }
        *spec = read;
        return 1 + n;
    }

    int spacing = 0;
    n = ParseSpacingSpec(rest, &bar, &spacing);
    if (n == 0) return 0;
    SideBarSpec read;
    // In this form the number field holds the spacing, not a count, and the flag tells the two
    // apart: "GC8@200" stores 200.
    read.flags = static_cast<std::uint8_t>((torsion ? SideBarSpec::kTorsion : 0) | SideBarSpec::kSpacingForm);
    read.number = static_cast<std::uint16_t>(spacing);
    read.spec = bar;
    *spec = read;
    return 1 + n;
}

bool FindSideBarSpec(std::wstring_view text, SideBarSpec* spec)
{
    // Each try either fills the whole record or leaves it alone, so failed positions leave nothing
    // behind.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (ParseSideBarSpec(text.substr(i), spec) != 0) return true;
    }
    return false;
}

std::size_t ParseStirrupSpec(std::wstring_view text, StirrupSpec* spec)
{
    std::size_t i = 0;
    int count = 0;
    // The leading count is optional and stays 0 when absent.
    if (!text.empty() && IsDigit(text[0])) i = ParseBoundedDigits(text, 2, &count);

    StirrupSpec read;
    int denseSpacing = 0;
    const std::size_t first = ParseSpacingSpec(text.substr(i), &read.dense, &denseSpacing);
    if (first == 0) return 0;
    i += first;

    int legs = 0;
    int normalLegs = 0;
    int normalSpacing = 0;
    bool secondSpec = false;
    // Where the legs stand decides what a slash means. Legs right after the dense spacing call for
    // a full second spec, as in "C8@100(4)/C10@200(2)"; without them the slash leads to a bare
    // spacing, as in "C8@100/200(4)", whose legs come last.
    if (const std::size_t n = ParseLegCount(text.substr(i), &legs); n != 0) {
        i += n;
        if (i < text.size() && text[i] == L'/') {
            RebarSpec normal;
            int spacing = 0;
            const std::size_t m = ParseSpacingSpec(text.substr(i + 1), &normal, &spacing);
            if (m != 0) {
                i += 1 + m;
                read.normal = normal;
                normalSpacing = spacing;
                secondSpec = true;
                i += ParseLegCount(text.substr(i), &normalLegs);
            }
        }
    } else if (i < text.size() && text[i] == L'/') {
        ++i;
        int value = 0;
        const std::size_t digits = ParseBoundedDigits(text.substr(i), 3, &value);
        // "C8@100/200(2)" gives dense 100, normal 200 and 2 legs, with 13 characters read.
        if (digits != 0 && value >= 10) {
            i += digits;
            normalSpacing = value;
            i += ParseLegCount(text.substr(i), &legs);
        } else if (digits != 0) {
            // No normal spacing, as the module's formatter writes it ("C8@100/0(4)"): the
            // legs after it are still the dense legs.
            if (const std::size_t n = ParseLegCount(text.substr(i + digits), &legs); n != 0) i += digits + n;
        }
    }

    // A 0 here means no leg count was read, or "(0)" was; both become two legs.
    if (legs == 0) legs = 2;
    if (secondSpec && normalLegs == 0) normalLegs = 2;
    // Without a bar of its own, the normal zone keeps the dense zone's legs, as the
    // module's records are made.
    if (!secondSpec) normalLegs = legs;
    // "C8@100/100" thus gives the same record as "C8@100". With a second bar the spacing stays,
    // even when equal.
    if (!secondSpec && normalSpacing == denseSpacing) normalSpacing = 0;

    // The casts lose nothing: count and legs have at most two digits, and the spacings were held
    // to 16 bits.
    read.count = static_cast<std::uint8_t>(count);
    read.denseSpacing = static_cast<std::uint16_t>(denseSpacing);
    read.normalSpacing = static_cast<std::uint16_t>(normalSpacing);
    read.legs = static_cast<std::uint8_t>(legs);
    read.normalLegs = static_cast<std::uint8_t>(normalLegs);
    *spec = read;
    return i;
}

// The stirrup table's reader relies on the false result to tell a condition from stirrups: "≤300"
// has no grade letter, so nothing matches.
bool FindStirrupSpec(std::wstring_view text, StirrupSpec* spec)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (ParseStirrupSpec(text.substr(i), spec) != 0) return true;
    }
    return false;
}

} // namespace korvath
