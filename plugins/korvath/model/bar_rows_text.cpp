// Bar rows of a longitudinal-bar text: parsing, arrangement across the member and counting.
#include "plugins/korvath/model/bar_rows_text.h"

#include <algorithm>
#include <string>

#include "plugins/korvath/beam/rebar_spec_n.h"

namespace korvath {

namespace {

// ParseBarRowsText ignores the characters of a text past this length.
constexpr std::size_t kTopTextCapacity = 254;
// ParseBottomBarRowsText keeps counts and marks for at most this many rows; bars written for later
// rows are left out.
constexpr std::size_t kBottomRowCapacity = 52;

bool IsBlankOrJoin(wchar_t c) {
    return c == L' ' || c == L'\t' || c == L'+' || c == L':' || c == L'\xFF1A';
}

bool IsColon(wchar_t c) {
    return c == L':' || c == L'\xFF1A';
}

// Blanks, "+", colons and layer prefixes ("B:", "T：") before an item.
std::size_t Skip(std::wstring_view t, std::size_t i) {
    for (;;) {
        if (i < t.size() && IsBlankOrJoin(t[i])) {
            ++i;
            continue;
        }
        // A layer letter is passed over only together with its colon; a letter standing alone is
        // left for the caller to judge.
        if (i + 1 < t.size() && (t[i] == L'B' || t[i] == L'T' || t[i] == L'b' || t[i] == L't') &&
            IsColon(t[i + 1])) {
            i += 2;
            continue;
        }
        return i;
    }
}

bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

// A number of at most two significant digits: leading zeros are free, a third significant
// digit ends it. The characters read, 0 without a digit.
std::size_t ParseDigitsLimited(std::wstring_view t, std::size_t i, int* value) {
    std::size_t j = i;
    int v = 0;
    int significant = 0;
    while (j < t.size() && IsDigit(t[j])) {
        // "0012" gives 12 with four characters read, while "123" gives 12 with two read and leaves
        // the "3" for the next item.
        if (v != 0 || t[j] != L'0') {
            if (significant == 2) break;
            ++significant;
        }
        v = v * 10 + (t[j] - L'0');
        ++j;
    }
    // Without a digit the value is not written, so callers have to test the returned length first.
    if (j == i) return 0;
    *value = v;
    return j - i;
}

// "(" or "（", an optional "-" or "—", a number, ")" or "）".
std::size_t ParseNotAnchoredMark(std::wstring_view t, std::size_t i, int* value) {
    std::size_t j = i;
    if (j >= t.size() || (t[j] != L'(' && t[j] != L'\xFF08')) return 0;
    ++j;
    if (j < t.size() && (t[j] == L'-' || t[j] == L'\x2014')) ++j;
    int v = 0;
    const std::size_t digits = ParseDigitsLimited(t, j, &v);
    if (digits == 0) return 0;
    j += digits;
    if (j >= t.size() || (t[j] != L')' && t[j] != L'\xFF09')) return 0;
    *value = v;
    // The length includes both brackets: "(-2)" gives the value 2 and a length of 4. The dash does
    // not make the value negative.
    return j + 1 - i;
}

// The marked bars are the last ones of the spec: with 4 bars and 2 marked, bars 2 and 3 get the
// kind and bars 0 and 1 stay ordinary.
void AppendSpecBars(const RebarSpecN& spec, std::vector<KindSpec>& bars, int marked, std::uint8_t kind) {
    const int count = spec.number;
    for (int i = 0; i < count; ++i) {
        const bool isMarked = i >= count - marked;
        bars.push_back(
            KindSpec::FromSpec(spec.spec, isMarked ? kind : static_cast<std::uint8_t>(KindSpec::kOrdinary)));
    }
}

int LargestDiameter(const BarRows& rows) {
    int largest = 0;
    for (const BarRow& r : rows) {
        for (const KindSpec& b : r.bars)
            largest = std::max(largest, b.spec.DiameterMm());
    }
    return largest;
}

} // namespace

// Only erection bars are left out; bars that do not run into the support still count.
int BarRow::CountLoadBearing() const {
    return static_cast<int>(std::count_if(bars.begin(), bars.end(),
                                          [](const KindSpec& b) { return b.kind != KindSpec::kErection; }));
}

// Puts the first two bars at the ends and spreads each following run of equal bars evenly between
// them, then reads the bars off by position. 2A+2B+1C has a width of 45: B lands at 15 and 30, C
// at 22, which gives A B C B A.
void ArrangeRowSymmetric(std::vector<KindSpec>& bars) {
    const int n = static_cast<int>(bars.size());
    if (n < 3) return;
    struct Slot {
        int index;
        int position;
        int group;
    };
    std::vector<Slot> slots;
    slots.push_back({0, 0, 0});
    slots.push_back({1, 9 * n, 0});
    int group = 0;
    for (int i = 2; i < n;) {
        int k = 1;
        // Only the spec is compared, so bars of one spec but different kinds form one run.
        while (i + k < n &&
               bars[static_cast<std::size_t>(i + k)].spec == bars[static_cast<std::size_t>(i)].spec)
            ++k;
        ++group;
        // The width of 9 * n keeps the whole-number step above zero, as a run has at most n - 2
        // bars. The last position, k * d, stays below the width, so no run reaches past the end
        // bars.
        const int d = 9 * n / (k + 1);
        for (int m = 0; m < k; ++m)
            slots.push_back({i + m, (m + 1) * d, group});
        i += k;
    }
    const int centre = 9 * n / 2;
    auto greater = [centre](const Slot& a, const Slot& b) {
        if (a.position != b.position) return a.position > b.position;
        // Runs that share a position are mirrored about the centre, the later run lying further
        // out on both sides. 2A+2B+2C puts B and C both at 18 and 36 and ends as A C B B C A. At
        // the centre itself neither goes first.
        if (a.position < centre) return a.group < b.group;
        if (a.position > centre) return a.group > b.group;
        return false;
    };
    // The index moves on only when no later slot belongs before the present one, so the slots are
    // in order when the loop ends.
    for (std::size_t i = 0; i < slots.size();) {
        std::size_t swapWith = slots.size();
        for (std::size_t j = i; j < slots.size(); ++j) {
            if (greater(slots[i], slots[j])) swapWith = j;
        }
        if (swapWith != slots.size()) {
            std::swap(slots[i], slots[swapWith]);
            i = 0;
        } else {
            ++i;
        }
    }
    std::vector<KindSpec> arranged;
    for (const Slot& s : slots)
        arranged.push_back(bars[static_cast<std::size_t>(s.index)]);
    bars = std::move(arranged);
}

// Deals the bars in turn to the high and the low end, working inwards: bars 0 1 2 3 4 end up as 1
// 3 4 2 0. The first bars written come to lie outside and the last one in the middle.
void ArrangeRowAlternating(std::vector<KindSpec>& bars) {
    const std::size_t n = bars.size();
    // This also keeps n - 1 from wrapping round for an empty row.
    if (n < 3) return;
    std::vector<KindSpec> arranged(n);
    std::size_t low = 0;
    std::size_t high = n - 1;
    for (std::size_t i = 0; i < n; ++i) {
        if (i % 2 == 0)
            arranged[high--] = bars[i];
        else
            arranged[low++] = bars[i];
    }
    bars = std::move(arranged);
}

// Works in two steps: the text is read into one flat list of bars and a list of row counts, then
// the bars are dealt out to the rows by those counts. An empty text succeeds with no rows; an
// unreadable character fails and leaves the rows empty.
bool ParseBarRowsText(std::wstring_view text, BarRows* rows, int arrangement) {
    if (rows == nullptr) return false;
    rows->clear();
    std::wstring copy(text.substr(0, std::min(text.size(), kTopTextCapacity)));
    while (!copy.empty() && (copy.back() == L' ' || copy.back() == L'\t'))
        copy.pop_back();
    const std::wstring_view t = copy;
    const std::size_t tableSize = static_cast<std::size_t>(std::count(copy.begin(), copy.end(), L'/')) + 1;
    std::vector<int> counts;
    // There can be one row more than there are slashes; counts beyond that are ignored.
    auto record = [&](int count) {
        if (counts.size() < tableSize) counts.push_back(count);
    };
    std::vector<KindSpec> flat;
    int running = 0;
    bool inParentheses = false;
    std::size_t i = 0;
    while (i < t.size()) {
        i = Skip(t, i);
        if (i >= t.size()) break;
        if (t[i] == L'(' || t[i] == L'\xFF08') {
            inParentheses = true;
            ++i;
            continue;
        }
        RebarSpecN spec;
        const int read = RebarSpecN::ParseCount(t.substr(i), &spec);
        if (read > 0) {
            i += static_cast<std::size_t>(read);
            running += spec.number;
            bool erection = false;
            // The closing bracket straight after a spec turns that spec's bars into erection bars,
            // as the last two in "2C22+(2C12)". An ASCII bracket counts only after an opening one,
            // a full-width bracket in any case.
            if (i < t.size() && ((inParentheses && t[i] == L')') || t[i] == L'\xFF09')) {
                ++i;
                inParentheses = false;
                erection = true;
            }
            AppendSpecBars(spec, flat, erection ? spec.number : 0, KindSpec::kErection);
            continue;
        }
        inParentheses = false;
        if (t[i] == L'/') {
            // A slash closes the row with the bars summed since the last one: "2C22+2C20/3C18"
            // records 4 here and 3 after the loop.
            record(running);
            running = 0;
            ++i;
        } else if (IsDigit(t[i])) {
            // A list of plain numbers splits bars already read, so their sum is dropped: after
            // 7C25, "3/4" records 3 and 4, and the 7 is not recorded as a further row.
            running = 0;
            for (;;) {
                int value = 0;
                const std::size_t digits = ParseDigitsLimited(t, i, &value);
                if (digits == 0) break;
                i += digits;
                record(value);
                if (i >= t.size() || t[i] != L'/') break;
                ++i;
                if (i < t.size() && !IsDigit(t[i])) {
                    ++i;
                    break;
                }
            }
        } else if (t[i] == L')' || t[i] == L'\xFF09') {
            ++i;
        } else {
            rows->clear();
            return false;
        }
    }
    if (running != 0) record(running);
    std::size_t taken = 0;
    for (int count : counts) {
        // A count of zero ends the dealing, and the bars not yet taken are left out.
        if (count <= 0) break;
        BarRow row;
        // If the counts ask for more bars than were written, the row gets what is left; a row left
        // with none is skipped and uses up no row number.
        for (int k = 0; k < count && taken < flat.size(); ++k)
            row.bars.push_back(flat[taken++]);
        if (row.bars.empty()) continue;
        row.rowNumber = static_cast<int>(rows->size()) + 1;
        if (arrangement == 0)
            ArrangeRowSymmetric(row.bars);
        else
            ArrangeRowAlternating(row.bars);
        rows->push_back(std::move(row));
    }
    return true;
}

// Uses the same two steps as ParseBarRowsText, but keeps a count of marked bars beside each row's
// count and returns the lowest row first. A text shorter than three characters is refused.
bool ParseBottomBarRowsText(std::wstring_view t, BarRows* rows) {
    if (rows == nullptr) return false;
    rows->clear();
    if (t.size() < 3) return false;
    const std::size_t rowCount =
        std::min(static_cast<std::size_t>(std::count(t.begin(), t.end(), L'/')) + 1, kBottomRowCapacity);
    std::vector<int> counts(rowCount, 0);
    std::vector<int> marks(rowCount, 0);
    std::vector<KindSpec> flat;
    std::size_t current = 0;
    std::size_t rowStart = 0;
    int running = 0;
    std::size_t i = 0;
    while (i < t.size()) {
        i = Skip(t, i);
        if (i >= t.size()) break;
        RebarSpecN spec;
        const int read = RebarSpecN::ParseCount(t.substr(i), &spec);
        if (read > 0) {
            i += static_cast<std::size_t>(read);
            running += spec.number;
            int marked = 0;
            if (const std::size_t m = ParseNotAnchoredMark(t, i, &marked); m > 0) i += m;
            // In "2C25+1C22(-2)" the mark of 2 exceeds the single C22: that bar is marked here,
            // and the loop below carries the remaining one back to the second C25.
            AppendSpecBars(spec, flat, std::min<int>(marked, spec.number), KindSpec::kNotIntoSupport);
            // Marks beyond this spec's bars go to the bars before it in the same row.
            for (int extra = marked - spec.number, k = static_cast<int>(flat.size()) - spec.number - 1;
                 extra > 0 && k >= static_cast<int>(rowStart); --extra, --k)
                flat[static_cast<std::size_t>(k)].kind = KindSpec::kNotIntoSupport;
            continue;
        }
        if (t[i] == L'/') {
            // The row index keeps rising past the capacity, so each write to the counts and marks
            // is checked against it.
            if (current < rowCount) counts[current] = running;
            ++current;
            if (current < rowCount) marks[current] = 0;
            running = 0;
            // The next row's marks may reach back to this bar and no further, which keeps them out
            // of the row above.
            rowStart = flat.size();
            ++i;
        } else if (IsDigit(t[i])) {
            // The list counts from the top row and replaces the sums taken from the specs: after
            // 6C25, "2(-2)/4" gives counts 2 and 4 and marks 2 and 0.
            std::size_t row = 0;
            for (;;) {
                int value = 0;
                const std::size_t digits = ParseDigitsLimited(t, i, &value);
                if (digits == 0) break;
                i += digits;
                int marked = 0;
                if (const std::size_t m = ParseNotAnchoredMark(t, i, &marked); m > 0) i += m;
                if (row < rowCount) {
                    counts[row] = value;
                    marks[row] = marked;
                }
                ++row;
                if (i >= t.size() || t[i] != L'/') break;
                ++i;
                if (i < t.size() && !IsDigit(t[i])) {
                    ++i;
                    break;
                }
            }
            // Without this the sum would be written over the list after the loop: for 6C25 with
            // "2/4" the first count would go from 2 back to 6.
            running = 0;
        } else if (flat.empty()) {
            // An unknown character fails the text only before the first bar; once bars have been
            // read it is passed over.
            return false;
        } else {
            ++i;
        }
    }
    if (running != 0 && current < rowCount) counts[current] = running;
    std::size_t taken = 0;
    int built = 0;
    for (std::size_t r = 0; r < rowCount; ++r) {
        BarRow row;
        for (int k = 0; k < counts[r] && taken < flat.size(); ++k)
            row.bars.push_back(flat[taken++]);
        if (row.bars.empty()) continue;
        // Written from the top row down: each row goes in front, so the lowest comes first.
        row.rowNumber = static_cast<int>(rowCount) - built;
        ++built;
        // The marks go to the last bars as written, so this has to come before the arrangement,
        // which moves the bars. Marks beyond the row's size are ignored.
        for (int k = 0; k < marks[r] && k < static_cast<int>(row.bars.size()); ++k)
            row.bars[row.bars.size() - 1 - static_cast<std::size_t>(k)].kind = KindSpec::kNotIntoSupport;
        ArrangeRowSymmetric(row.bars);
        rows->insert(rows->begin(), std::move(row));
    }
    return true;
}

// With the flag set every bar counts; otherwise erection bars are left out.
int CountRowsBars(const BarRows& rows, bool all) {
    int total = 0;
    for (const BarRow& r : rows)
        total += all ? static_cast<int>(r.bars.size()) : r.CountLoadBearing();
    return total;
}

// The bar count decides first and the largest diameter only on a tie: 3C25 is not heavier than
// 4C20, but 4C25 is. Rows equal in both give false.
bool SecondRowsHeavier(const BarRows& first, const BarRows& second) {
    const int a = CountRowsBars(first, true);
    const int b = CountRowsBars(second, true);
    if (b != a) return b > a;
    return LargestDiameter(second) > LargestDiameter(first);
}

} // namespace korvath
