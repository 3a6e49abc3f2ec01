/*
 * Works out which beam of a selection gets which number text, and leaves the beams themselves
 * untouched. NumberSelection takes the first number from the pattern and splits the entries into
 * groups; NumberGroup orders a group, writes the numbers into its entries and moves the pattern
 * on. Number and pattern travel by reference, so a second group goes on where the first stopped.
 * Sort codes must be filled in before a run. FindBeamLabels stands apart and works on label texts
 * alone.
 */
#include "plugins/korvath/numbering/beam_numbering.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "plugins/korvath/numbering/number_pattern.h"
#include "plugins/korvath/specs/beam_kind.h"
#include "tolvek/ui/text/natural_key.h"

namespace korvath {

namespace {

constexpr double kSameRow = 200.0;

std::wstring UpperAscii(std::wstring text) {
    for (wchar_t& c : text) {
        if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
    }
    return text;
}

// Starts (500, 0) and (100, 150) differ by 150 in y, so they share a row and the second comes
// first by its smaller x; with y 250 it would come after.
bool RowBefore(const NumberingEntry& a, const NumberingEntry& b) {
    if (std::abs(a.startPoint.y - b.startPoint.y) < kSameRow) return a.startPoint.x < b.startPoint.x;
    return a.startPoint.y < b.startPoint.y;
}

bool ColumnBefore(const NumberingEntry& a, const NumberingEntry& b) {
    if (std::abs(a.startPoint.x - b.startPoint.x) < kSameRow) return a.startPoint.y < b.startPoint.y;
    return a.startPoint.x < b.startPoint.x;
}

// Numbers one group; `less` orders it in modes 1 and 3 (none: the order given).
template <typename Less>
void NumberGroup(std::vector<NumberingEntry*> group, int mode, std::wstring& number, std::wstring& pattern,
                 Less less) {
    // The other two modes give the whole group one number, so for them neither sorting nor
    // advancing is needed.
    const bool perMember = mode == kPatternPerMember || mode == kPatternPerName;
    if (perMember && group.size() > 1)
        std::stable_sort(group.begin(), group.end(), [&](const NumberingEntry* a, const NumberingEntry* b) {
            return less(*a, *b);
        });
    for (std::size_t i = 0; i < group.size(); ++i) {
        group[i]->number = number;
        group[i]->numbered = true;
        if (mode == kPatternPerName) {
            // Later entries with the same sort code take this number at once and leave the group,
            // so the loop does not number them again. `group` is a copied vector of pointers, so
            // erasing does not disturb the caller. After an erase k stays, because the next entry
            // has moved into its place.
            for (std::size_t k = i + 1; k < group.size();) {
                if (group[k]->sortCode == group[i]->sortCode) {
                    group[k]->number = number;
                    group[k]->numbered = true;
                    group.erase(group.begin() + static_cast<std::ptrdiff_t>(k));
                } else {
                    ++k;
                }
            }
        }
        // The pattern already stands one past the number in hand, so it moves only if another
        // member follows. From "1+", three beams get 1, 2 and 3, and "4+" is left.
        if (perMember && i + 1 < group.size()) AdvanceNumberPattern(pattern, &number);
    }
}

} // namespace

int BeamGroupCode(int kind) {
    switch (kind) {
    case kBeamKindWKL: return 10000;
    case kBeamKindBKL: return 20000;
    case kBeamKindKL: return 30000;
    case kBeamKindXTL: return 40000;
    case kBeamKindKBL: return 50000;
    case kBeamKindLLK: return 60000;
    case kBeamKindLL: return 70000;
    case kBeamKindJL: return 80000;
    case kBeamKindJCL: return 90000;
    case kBeamKindJZL: return 100000;
    case kBeamKindAL: return 110000;
    case kBeamKindQL: return 130000;
    case kBeamKindL: return 140000;
    case kBeamKindTL: return 150000;
    default: return 0; // KZL, and kinds the table does not name
    }
}

int BeamSortCode(int kind, const std::wstring& name) {
    std::int64_t value = 0;
    for (wchar_t c : name) {
        // The cap at each digit keeps a long digit run from overflowing. Digits join across other
        // characters: "KL3(2)" of kind KL gives 30000 + 32 = 30032.
        if (c >= L'0' && c <= L'9') value = std::min<std::int64_t>(value * 10 + (c - L'0'), 1000000000);
    }
    return static_cast<int>(std::min<std::int64_t>(BeamGroupCode(kind) + value, 2147483647));
}

bool PassesBeamTypeFilter(int type, int kind) {
    switch (type) {
    case 1: return kind == kBeamKindJL || kind == kBeamKindJCL;
    case 2: return kind == kBeamKindL;
    case 3:
        // Works by exclusion, so a kind missing from this list passes, XTL and KZL among them.
        return kind != kBeamKindJL && kind != kBeamKindJCL && kind != kBeamKindLL && kind != kBeamKindLLK &&
               kind != kBeamKindL && kind != kBeamKindJZL && kind != kBeamKindAL && kind != kBeamKindTL &&
               kind != kBeamKindQL;
    case 4: return kind == kBeamKindKZL;
    case 5: return kind == kBeamKindLL || kind == kBeamKindLLK;
    case 6: return kind == kBeamKindXTL;
    default: return true;
    }
}

void NumberSelection(std::vector<NumberingEntry>& entries, int order, std::wstring& pattern) {
    if (entries.empty()) return;
    std::wstring number;
    // Reads the mode and takes the first number in one call; the empty check comes first so that
    // an empty selection leaves the pattern unmoved.
    const int mode = AdvanceNumberPattern(pattern, &number);
    if (order == kOrderByName) {
        std::vector<NumberingEntry*> group;
        for (NumberingEntry& e : entries)
            group.push_back(&e);
        NumberGroup(group, mode, number, pattern,
                    [](const NumberingEntry& a, const NumberingEntry& b) { return a.sortCode < b.sortCode; });
        return;
    }
    std::vector<NumberingEntry*> xs, ys;
    for (NumberingEntry& e : entries) {
        // For a direction of length 1, 0.707 is about the sine of 45 degrees: a beam at 30 degrees
        // has y 0.5 and joins xs, one at 60 degrees has 0.866 and joins ys.
        sys::Point2d d = e.direction;
        if (d.x < 0) d = d.Negated();
        (std::abs(d.y) < 0.707 ? xs : ys).push_back(&e);
    }
    bool numberedX = false;
    if ((order == kOrderXY || order == kOrderX) && !xs.empty()) {
        NumberGroup(xs, mode, number, pattern, RowBefore);
        numberedX = true;
    }
    if ((order == kOrderXY || order == kOrderY) && !ys.empty()) {
        // The X group has used the number in hand. With "1++" this step gives the X group 1 and
        // the Y group 2.
        if (numberedX) AdvanceNumberPattern(pattern, &number);
        NumberGroup(ys, mode, number, pattern, ColumnBefore);
    }
}

std::vector<int> FindBeamLabels(const std::vector<std::wstring>& labels, const std::wstring& search) {
    const std::wstring wanted = UpperAscii(search);
    std::vector<std::wstring> compared;
    std::vector<int> kept;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        std::wstring label = wanted.empty() ? labels[i] : UpperAscii(labels[i]);
        if (!wanted.empty() && label.find(wanted) == std::wstring::npos) continue;
        kept.push_back(static_cast<int>(i));
        compared.push_back(std::move(label));
    }
    // Sorts positions in `kept` and `compared`, which run in parallel, then maps them back.
    // Searching "kl" in "LL1", "KL10", "kl2" keeps indexes 1 and 2 and returns 2, 1.
    std::vector<std::size_t> order(kept.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return sys::NaturalKey(compared[a].c_str(), nullptr).Less(sys::NaturalKey(compared[b].c_str(), nullptr));
    });
    std::vector<int> out;
    for (std::size_t i : order)
        out.push_back(kept[i]);
    return out;
}

} // namespace korvath
