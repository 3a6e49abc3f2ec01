/*
 * Turns a stair beam's text notation into bar specs by one of two routes. Text in the fixed
 * four-line form is read field by field and left as written; other text is split into lines, each
 * recognised by its content, and the notation is then rewritten in normal form from the specs
 * read. Both routes replace stirrups and main bars that are not valid with defaults, and only
 * empty text is refused.
 */
#include "plugins/mirvale/staircalc/stair_beam_notation.h"

#include <algorithm>
#include <cwchar>
#include <regex>
#include <vector>

namespace mirvale {

namespace {

constexpr const wchar_t* kStirrups = L"C8@200";
constexpr const wchar_t* kBars = L"2C18";
constexpr const wchar_t* kTies = L"C6@200";

sys::RebarSpacingSpec SpacingOr(const std::wstring& text, const wchar_t* fallback) {
    sys::RebarSpacingSpec spec = sys::RebarSpacingSpec::FromText(text.c_str());
    return spec.IsValid() ? spec : sys::RebarSpacingSpec::FromText(fallback);
}

sys::RebarCountSpec CountOr(const std::wstring& text, const wchar_t* fallback) {
    sys::RebarCountSpec spec = sys::RebarCountSpec::FromText(text.c_str());
    return spec.IsValid() ? spec : sys::RebarCountSpec::FromText(fallback);
}

// The decimal integer at text, blanks before it skipped; 0 without digits.
int LeadingInt(const wchar_t* text) {
    while (*text == L' ') ++text;
    // Stopping once v reaches 100000 keeps it below a million, so a long run of digits cannot
    // overflow.
    long v = 0;
    while (*text >= L'0' && *text <= L'9' && v < 100000) v = v * 10 + (*text++ - L'0');
    return static_cast<int>(v);
}

// One side of "top;bottom": the bars, and when a number follows them the first row's count,
// the rest going to the second row.
void ReadRows(const std::wstring& part, sys::RebarCountSpec& first, sys::RebarCountSpec& second) {
    const wchar_t* rest = first.Parse(part.c_str());
    if (rest == nullptr || *rest == L'\0') return;
    // A first row larger than all the bars would leave a second row below none.
    const int n = std::min<int>(LeadingInt(rest), first.count);
    // For five bars followed by " 3/2", n is 3 and the second row gets 5 - 3 = 2; the figure after
    // the slash is not read.
    second = first;
    second.count = static_cast<std::uint16_t>(first.count - n);
    first.count = static_cast<std::uint16_t>(n);
}

std::wstring Letters(const sys::RebarSpacingSpec& spec) {
    wchar_t text[sys::RebarSpacingSpec::kFormatCapacity] = {};
    spec.Format(text, true);
    return text;
}

std::wstring Letters(const sys::RebarCountSpec& spec) {
    wchar_t text[sys::RebarCountSpec::kFormatCapacity] = {};
    spec.Format(text, true);
    return text;
}

// The bars of one side in normal form; the default when they are not valid.
std::wstring RowsText(sys::RebarCountSpec& first, const sys::RebarCountSpec& second) {
    // The default goes into the caller's spec as well as into the text, so that the two agree.
    if (!first.IsValid()) {
        first = sys::RebarCountSpec::FromText(kBars);
        return kBars;
    }
    // Rows of 3 and 2 are joined again to a total of 5 with " 3/2" after it, the split that
    // ReadRows takes apart.
    sys::RebarCountSpec all = first;
    all.count = static_cast<std::uint16_t>(first.count + second.count);
    std::wstring text = Letters(all);
    if (second.IsValid()) text += L" " + std::to_wstring(first.count) + L"/" + std::to_wstring(second.count);
    return text;
}

} // namespace

bool ParseStairBeamNotation(std::wstring& notation, StairBeamBars& out) {
    if (notation.empty()) return false;
    static const std::wregex kFourLines(L"(.*)\\n(.*);(.*)\\n(.*)\\n(.*)");
    std::wsmatch m;
    if (std::regex_match(notation, m, kFourLines)) {
        out.stirrups = SpacingOr(m[1].str(), kStirrups);
        out.top = CountOr(m[2].str(), kBars);
        out.bottom = CountOr(m[3].str(), kBars);
        out.side = CountOr(m[4].str(), kBars);
        out.ties = SpacingOr(m[5].str(), kTies);
        return true;
    }

    std::vector<std::wstring> lines;
    for (std::size_t start = 0;;) {
        const std::size_t end = notation.find(L'\n', start);
        if (end == std::wstring::npos) {
            // A closing line feed adds no empty last line.
            if (start < notation.size()) lines.push_back(notation.substr(start));
            break;
        }
        lines.push_back(notation.substr(start, end - start));
        start = end + 1;
    }
    for (const std::wstring& line : lines) {
        // The semicolon alone marks the line of main bars, so it is tested before any parsing. The
        // lines may come in any order, and a later line of the same kind replaces what an earlier
        // one set.
        const std::size_t semicolon = line.find(L';');
        if (semicolon != std::wstring::npos) {
            ReadRows(line.substr(0, semicolon), out.top, out.topSecond);
            ReadRows(line.substr(semicolon + 1), out.bottom, out.bottomSecond);
            continue;
        }
        sys::RebarSpacingSpec stirrups;
        if (const wchar_t* rest = stirrups.Parse(line.c_str())) {
            out.stirrups = stirrups;
            // A bracketed count such as "(4)" takes at least three characters, and rest + 1 steps
            // over the opening bracket. Anything shorter leaves legs as it was.
            if (std::wcslen(rest) >= 3) out.legs = static_cast<std::uint8_t>(LeadingInt(rest + 1));
            continue;
        }
        const sys::RebarCountSpec side = sys::RebarCountSpec::FromText(line.c_str());
        if (side.IsValid()) out.side = side;
    }

    std::wstring text;
    if (!out.stirrups.IsValid()) out.stirrups = sys::RebarSpacingSpec::FromText(kStirrups);
    text += Letters(out.stirrups);
    if (out.legs != 2) text += L"(" + std::to_wstring(out.legs) + L")";
    text += L"\n";
    text += RowsText(out.top, out.topSecond) + L";";
    text += RowsText(out.bottom, out.bottomSecond) + L"\n";
    if (out.side.IsValid()) text += L"N" + Letters(out.side) + L"\n";
    // Without side bars the line feed written after the main bars would be left at the end.
    if (!text.empty() && text.back() == L'\n') text.pop_back();
    notation = text;
    return true;
}

} // namespace mirvale
