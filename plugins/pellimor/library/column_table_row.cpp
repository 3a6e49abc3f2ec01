/*
 * Turns the texts of one column table row into the numbers a column detail needs. The row is first
 * split into sub-rows by the heights of its elevation range texts, and a sub-row is then read text
 * by text, the form of each text deciding which value it sets. Bar counts are set aside during
 * that pass, because their meaning depends on their order from left to right and on the stirrup
 * legs, which may come from a later text. Unusable results end as an empty optional.
 */
#include "plugins/pellimor/library/column_table_row.h"

#include <algorithm>
#include <climits>

#include "plugins/pellimor/library/detail_texts.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/plugin/rebar_count_spec.h"

namespace pellimor {
namespace {

constexpr wchar_t kFullWidthTilde = L'\xFF5E';
constexpr wchar_t kTimes = L'\x00D7';
constexpr std::size_t npos = std::wstring::npos;
// More bars or stirrup legs along one side than any column section holds.
constexpr int kMostTableBarsPerSide = 10000;

bool IsRangeText(const std::wstring& s) {
    return s.find(L'~') != npos || s.find(kFullWidthTilde) != npos || s.find(L'-') != npos;
}

// A bar count at the start of the text is enough here; the whole text is parsed later, when the
// counts are taken.
bool IsRowBarCountText(const std::wstring& s) {
    sys::RebarCountSpec spec;
    return spec.ParsePrefix(s.c_str(), nullptr) != nullptr;
}

// The order of the list decides, not the position in the text: "3*4x5" gives the index of the "x",
// 3, although the "*" stands before it.
std::size_t FirstSizeSeparator(const std::wstring& s) {
    for (wchar_t c : {L'x', kTimes, L'*', L'X'}) {
        const std::size_t at = s.find(c);
        if (at != npos) {
            return at;
        }
    }
    return npos;
}

} // namespace

int ReadTableInteger(const std::wstring& text, std::size_t from) {
    std::size_t i = from;
    while (i < text.size() && (text[i] == L' ' || text[i] == L'\t')) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) {
        negative = text[i] == L'-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && text[i] >= L'0' && text[i] <= L'9'; ++i) {
        // Clamping at every digit keeps the product far inside long long however many digits
        // follow, and the negated value still fits an int.
        value = std::min<long long>(value * 10 + (text[i] - L'0'), INT_MAX);
    }
    return static_cast<int>(negative ? -value : value);
}

std::vector<std::vector<const sys::CadText*>> SplitTableRowByElevation(
    const std::vector<const sys::CadText*>& rowTexts) {
    std::vector<std::pair<double, double>> bands;
    for (const sys::CadText* text : rowTexts) {
        if (text != nullptr && IsRangeText(text->Text())) {
            // The band is the range text's own height, from its insertion y up to its top.
            bands.emplace_back(text->Position().y, text->Position().y + text->Height());
        }
    }
    std::vector<std::vector<const sys::CadText*>> subRows;
    if (bands.empty()) {
        subRows.emplace_back();
        for (const sys::CadText* text : rowTexts) {
            if (text != nullptr) {
                subRows.back().push_back(text);
            }
        }
        return subRows;
    }
    subRows.resize(bands.size());
    for (const sys::CadText* text : rowTexts) {
        if (text == nullptr) {
            continue;
        }
        const double y = text->Position().y;
        const double t = y + text->Height();
        for (std::size_t b = 0; b < bands.size(); ++b) {
            const auto [lo, hi] = bands[b];
            // A text joins when its bottom or its top lies in the band, or when it covers the
            // band. For a band 100 to 130, a text of height 30 joins at y 129 but not at 131, and
            // one from 95 to 145 joins by the third test. A tall text shared by several elevations
            // therefore reaches each of their sub-rows, and a range text meets its own band.
            if ((y > lo - 1 && y < hi + 1) || (t > lo - 1 && t < hi + 1) || (y < lo + 1 && t > hi - 1)) {
                subRows[b].push_back(text);
            }
        }
    }
    return subRows;
}

std::optional<ColumnTableRowValues> ReadColumnTableRow(const std::vector<const sys::CadText*>& texts,
                                                       const std::wstring& name) {
    if (texts.empty()) {
        return std::nullopt;
    }
    ColumnTableRowValues row;
    row.name = name;
    std::vector<const sys::CadText*> barTexts;
    for (const sys::CadText* text : texts) {
        if (text == nullptr) {
            continue;
        }
        const std::wstring& s = text->Text();
        if (IsRangeText(s)) {
            // The tilde is looked for before the hyphen so that signs stay with their numbers:
            // "-0.050~3.600" splits into "-0.050" and "3.600".
            std::size_t at = s.find(L'~');
            if (at == npos) {
                at = s.find(kFullWidthTilde);
            }
            if (at == npos) {
                at = s.find(L'-');
            }
            row.hasRange = true;
            row.bottomText = s.substr(0, at);
            row.topText = s.substr(at + 1);
            continue;
        }
        // A later notation replaces an earlier one; a text that is none leaves it.
        if (ParseStirrupNotation(s, row.stirrup)) {
            row.hasStirrup = true;
        }
        // A text read as a stirrup goes on through these tests, since it may carry the legs too:
        // "(4x3)" at its end gives legsB 4 and legsH 3.
        const std::size_t open = s.find(L'(');
        const std::size_t close = s.find(L')');
        const std::size_t x = FirstSizeSeparator(s);
        if (open != npos && close != npos && x != npos) {
            row.legsB = ReadTableInteger(s, open + 1);
            row.legsH = ReadTableInteger(s, x + 1);
        } else if (s.find(L'0') == npos && x != npos) {
            row.legsB = x > 0 && s[x - 1] >= L'0' && s[x - 1] <= L'9' ? s[x - 1] - L'0' : 0;
            row.legsH = ReadTableInteger(s, x + 1);
        } else {
            const std::size_t d = s.find(L'D');
            if (open != npos || (x == npos && d == npos)) {
                if (IsRowBarCountText(s)) {
                    barTexts.push_back(text);
                }
            } else if (x != npos && d == npos) {
                row.width = ReadTableInteger(s, 0);
                row.height = ReadTableInteger(s, x + 1);
            } else if (d != npos) {
                row.width = row.height = ReadTableInteger(s, d + 1);
                row.shapeKind = 4;
            }
        }
    }

    // From here the order means corner bars, then middle bars of the b side, then of the h side.
    // The stable sort keeps texts at the same x in the order given.
    std::stable_sort(barTexts.begin(), barTexts.end(), [](const sys::CadText* a, const sys::CadText* b) {
        return a->Position().x < b->Position().x;
    });
    sys::GradeDiameter g[3];
    int c[3] = {0, 0, 0};
    int taken = 0;
    for (const sys::CadText* text : barTexts) {
        std::wstring s = text->Text();
        if (!s.empty() && s.back() == L' ') {
            s.pop_back();
        }
        const sys::RebarCountSpec spec = sys::RebarCountSpec::FromText(s.c_str());
        // A text that does not parse leaves no gap, so the next valid one takes its place; valid
        // counts after the third are dropped.
        if (spec.IsValid() && taken < 3) {
            c[taken] = spec.count;
            g[taken] = spec.Spec();
            ++taken;
        }
    }

    const int m = row.legsB;
    const int n = row.legsH;
    int nb = 0;
    int nh = 0;
    if (c[2] >= 1) {
        if (m != n && c[1] + 2 != m && c[2] + 2 != n) {
            std::swap(g[1], g[2]);
        }
        // The b side is filled before the h side, so the corner specification can pass on to both.
        if (g[1].grade == 0) {
            g[1] = g[0];
        }
        if (g[2].grade == 0) {
            g[2] = g[1];
        }
        // The side counts leave out the corners, hence the 2, and a side has no fewer bars than
        // legs. Counts 4, 3, 2 with 4x4 legs give 5 bars along b and 4 along h.
        nb = std::max(c[1] + 2, m);
        nh = std::max(c[2] + 2, n);
    } else if (c[1] + 2 == m && n == 2) {
        g[2] = g[1];
        nb = c[1] + 2;
        nh = 2;
    } else if (c[1] + 2 == n && m == 2) {
        g[2] = g[1];
        nb = 2;
        nh = c[1] + 2;
    } else if (row.shapeKind == 4) {
        // A circle has no sides: the total count is the number of bars around it (the side
        // rule would draw 12 bars of a round column as 4).
        g[1] = g[2] = g[0];
        nb = nh = c[0];
    } else {
        g[1] = g[2] = g[0];
        // A single total is spread evenly over four sides: 16 bars are 4 corners and 3 between
        // them on each side, so (16 - 4) / 4 + 2 = 5 along a side.
        nb = nh = c[0] < 8 ? c[0] : (c[0] - 4) / 4 + 2;
    }
    for (int k = 0; k < 3; ++k) {
        row.barCounts[k] = c[k];
    }
    row.barsAlongB = nb;
    row.barsAlongH = nh;
    row.cornerSpec = g[0];
    row.middleBSpec = g[1];
    row.middleHSpec = g[2];
    if (row.shapeKind == 1 && (nb < 2 || nh < 2)) {
        return std::nullopt;
    }
    // A count beyond any section is a misread text; drawn, it could make bars and hoops by the
    // billion.
    if (std::max({nb, nh, row.legsB, row.legsH}) > kMostTableBarsPerSide) {
        return std::nullopt;
    }
    return row;
}

} // namespace pellimor
