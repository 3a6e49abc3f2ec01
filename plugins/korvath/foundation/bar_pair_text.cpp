/*
 * Formats and parses pairs of specifications with two templates, FormatPair and ParsePair, which
 * the public overloads instantiate for each specification type. A traits struct supplies what
 * differs: the diameter test, the text and a parser. The parser's result is the number of
 * characters used, and 0 means that no specification was read.
 */
#include "plugins/korvath/foundation/bar_pair_text.h"

namespace korvath {

namespace {

// The operations of one kind of specification the pair texts need.
struct SpecNTraits {
    static bool HasDiameter(const RebarSpecN& v) { return !v.spec.IsEmpty(); }
    static std::wstring Text(const RebarSpecN& v) { return v.FormatSpacing(); }
    // A grade letter, a diameter, a spacing separator and a spacing above 9.
    static std::size_t Parse(std::wstring_view text, RebarSpecN* out) {
        return static_cast<std::size_t>(RebarSpec::ParseStrict(text, out));
    }
};

struct AltTraits {
    static bool HasDiameter(const AltBarSpec& v) { return RebarSpec::DiameterMm(v.diameter1) != 0; }
    static std::wstring Text(const AltBarSpec& v) { return v.Format(); }
    static std::size_t Parse(std::wstring_view text, AltBarSpec* out) {
        return static_cast<std::size_t>(AltBarSpec::ParseCore(text, out));
    }
};

template <typename Traits, typename Spec>
std::wstring FormatPair(const Spec& first, const Spec& second, int which) {
    auto textOrNone = [](const Spec& v) {
        return Traits::HasDiameter(v) ? Traits::Text(v) : std::wstring(L"无");
    };
    // Equality is tested before which, so an equal pair gives the same text for any request.
    if (first == second) return textOrNone(first);
    if (which == kBarPairBoth) {
        // Two unequal specifications that both lack a diameter give an empty text here, not 无.
        std::wstring text;
        if (Traits::HasDiameter(first)) text = Traits::Text(first);
        if (Traits::HasDiameter(second)) text += L" " + Traits::Text(second);
        return text;
    }
    return which == kBarPairFirst ? textOrNone(first) : textOrNone(second);
}

template <typename Traits, typename Spec>
void ParsePair(Spec* first, Spec* second, std::wstring_view text, int which, bool force) {
    if (which == kBarPairBoth) {
        // Results are gathered in locals, so a scan that finds nothing can still leave the
        // caller's slots as they were.
        Spec a{};
        Spec b{};
        bool found = false;
        // A failure moves the scan one character, a match moves it past everything used: C8@150
        // C10@200 C12@100 ends with C8@150 in a and C12@100 in b.
        for (std::size_t i = 0; i < text.size();) {
            Spec read{};
            const std::size_t used = Traits::Parse(text.substr(i), &read);
            if (used == 0) {
                ++i;
                continue;
            }
            if (!found)
                a = read;
            else
                b = read;
            found = true;
            i += used;
        }
        if (!found && !force) return;
        // With force and no match, a and b are both empty, so both slots are emptied.
        const bool hasSecond = Traits::HasDiameter(b);
        *first = a;
        *second = hasSecond ? b : a;
        return;
    }
    if (which != kBarPairFirst && which != kBarPairSecond) return;
    Spec read{};
    const bool parsed = Traits::Parse(text, &read) != 0;
    if (!parsed && !force) return;
    if (!parsed) read = Spec{};
    *(which == kBarPairFirst ? first : second) = read;
}

} // namespace

std::wstring FormatBarPair(const RebarSpecN& first, const RebarSpecN& second, int which) {
    return FormatPair<SpecNTraits>(first, second, which);
}

std::wstring FormatBarPair(const AltBarSpec& first, const AltBarSpec& second, int which) {
    return FormatPair<AltTraits>(first, second, which);
}

void ParseBarPair(RebarSpecN* first, RebarSpecN* second, std::wstring_view text, int which, bool force) {
    ParsePair<SpecNTraits>(first, second, text, which, force);
}

void ParseBarPair(AltBarSpec* first, AltBarSpec* second, std::wstring_view text, int which, bool force) {
    ParsePair<AltTraits>(first, second, text, which, force);
}

} // namespace korvath
