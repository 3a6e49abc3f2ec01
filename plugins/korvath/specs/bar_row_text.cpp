#include "plugins/korvath/specs/bar_row_text.h"

#include <algorithm>
#include <cstddef>
#include <string>

#include "plugins/korvath/common/text_characters.h"
#include "plugins/korvath/specs/spec_text.h"

namespace korvath {

namespace {

// A top-bar text is read from a copy of at most this many characters.
constexpr std::size_t kTopTextLimit = 254;
// A bottom-bar text keeps at most this many rows; counts of further rows are dropped.
constexpr std::size_t kBottomRowLimit = 52;

constexpr wchar_t kFullWidthColon = L'\uFF1A';
constexpr wchar_t kFullWidthClose = L'\uFF09';
constexpr wchar_t kEmDash = L'\u2014';

bool IsColon(wchar_t c) {
    return c == L':' || c == kFullWidthColon;
}

// Blanks, "+", colons, and the layer prefixes "B:" and "T:" stand between the items.
std::size_t SkipBetweenItems(std::wstring_view text, std::size_t i) {
    while (i < text.size()) {
        const wchar_t c = text[i];
        if (c == L' ' || c == L'+' || IsColon(c)) {
            ++i;
        } else if ((c == L'B' || c == L'T' || c == L'b' || c == L't') && IsColon(CharAt(text, i + 1))) {
            ++i;
        } else {
            break;
        }
    }
    return i;
}

// Where the rows go while a text is read: one slot per row the text can have; counts for
// rows beyond the slots are dropped.
struct RowTable {
    std::vector<int> counts;
    std::vector<int> notAnchored;
    std::size_t current = 0;

    explicit RowTable(std::size_t size) : counts(size, 0), notAnchored(size, 0) {}

    void SetCount(int count) {
        if (current < counts.size()) counts[current] = count;
    }
    // The current row gets its count and the next row becomes current, with no marks yet.
    void Close(int count) {
        SetCount(count);
        ++current;
        if (current < notAnchored.size()) notAnchored[current] = 0;
    }
    // A row of an explicit list: its count and its not-anchored count.
    void Append(int count, int marks) {
        if (current < counts.size()) {
            counts[current] = count;
            notAnchored[current] = marks;
        }
        ++current;
    }
};

// An explicit list of row counts ("4/2", "2(-2)/4"), each number of at most two significant
// digits; bottom-bar lists may mark numbers as not anchored. A "/" that no digit follows
// takes the character after it along. The position after the list.
std::size_t ReadRowCountList(std::wstring_view text, std::size_t i, bool withMarks, RowTable& table) {
    while (IsDigitChar(CharAt(text, i))) {
        int count = 0;
        i += static_cast<std::size_t>(ParseBoundedDigits(text.substr(i), 2, &count));
        int marks = 0;
        if (withMarks) i += static_cast<std::size_t>(ParseNotAnchoredMark(text.substr(i), &marks));
        table.Append(count, marks);
        if (CharAt(text, i) != L'/') break;
        ++i;
        if (!IsDigitChar(CharAt(text, i)) && i < text.size()) ++i;
    }
    return i;
}

std::vector<KindSpec> TakeBars(const std::vector<KindSpec>& flat, std::size_t* taken, int count) {
    if (count <= 0) return {};
    const std::size_t available = flat.size() - *taken;
    const std::size_t n = std::min(available, static_cast<std::size_t>(count));
    std::vector<KindSpec> bars(flat.begin() + static_cast<std::ptrdiff_t>(*taken),
                               flat.begin() + static_cast<std::ptrdiff_t>(*taken + n));
    *taken += n;
    return bars;
}

} // namespace

int ParseNotAnchoredMark(std::wstring_view text, int* out) {
    const wchar_t open = CharAt(text, 0);
    if (!IsOpeningBracket(open)) return 0;
    std::size_t i = 1;
    if (CharAt(text, i) == L'-' || CharAt(text, i) == kEmDash) ++i;
    int value = 0;
    const int digits = ParseBoundedDigits(text.substr(i), 2, &value);
    if (digits == 0) return 0;
    i += static_cast<std::size_t>(digits);
    const wchar_t close = CharAt(text, i);
    if (!IsClosingBracket(close)) return 0;
    *out = value;
    return static_cast<int>(i + 1);
}

bool ParseBarRowsText(std::wstring_view text, BarRows* out, std::uint8_t arrangement) {
    BarRows& rows = *out;
    rows.clear();
    // Trimmed in place: the text is read once per beam and row kind, and a copy of it costs a
    // heap block each time.
    std::wstring_view t = text.substr(0, kTopTextLimit);
    while (!t.empty() && t.back() == L' ')
        t.remove_suffix(1);
    RowTable table(static_cast<std::size_t>(std::count(t.begin(), t.end(), L'/')) + 1);

    std::vector<KindSpec> flat;
    int running = 0;
    RebarSpecN spec;
    bool inParentheses = false;
    std::size_t i = 0;
    while (i < t.size()) {
        i = SkipBetweenItems(t, i);
        if (i >= t.size()) break;
        if (IsOpeningBracket(t[i])) {
            inParentheses = true;
            ++i;
        }
        int count = 0;
        if (const int read = RebarSpecN::ParseCount(t.substr(i), &spec); read != 0) {
            count = spec.number;
            i += static_cast<std::size_t>(read);
        } else {
            inParentheses = false;
            const wchar_t c = CharAt(t, i);
            if (c == L'/') {
                table.Close(running);
                running = 0;
                ++i;
            } else if (IsDigitChar(c)) {
                running = 0;
                i = ReadRowCountList(t, i, false, table);
            } else {
                return false;
            }
        }
        running += count;
        const wchar_t c = CharAt(t, i);
        if ((inParentheses && c == L')') || c == kFullWidthClose) {
            ++i;
            inParentheses = false;
            AppendSpecBars(spec, flat, spec.number, KindSpec::kErection);
        } else {
            AppendSpecBars(spec, flat, 0, KindSpec::kOrdinary);
        }
        spec.Clear();
    }
    if (running != 0) table.SetCount(running);

    std::size_t taken = 0;
    rows.reserve(table.counts.size());
    for (const int count : table.counts) {
        if (count <= 0) break;
        BarRow row;
        row.bars = TakeBars(flat, &taken, count);
        if (row.bars.empty()) continue;
        row.SetRowNumber(static_cast<int>(rows.size()) + 1);
        if (arrangement == 0) {
            ArrangeRowSymmetric(row.bars);
        } else {
            ArrangeRowAlternating(row.bars);
        }
        rows.push_back(std::move(row));
    }
    return true;
}

bool ParseBottomBarRowsText(std::wstring_view text, BarRows* out) {
    BarRows& rows = *out;
    rows.clear();
    if (text.size() < 3) return false;
    // The row tables are bounded: a text of more "/" than rows a beam can have keeps the
    // first rows and drops the counts of the rest instead of writing past the tables.
    const std::size_t rowCount =
        std::min(static_cast<std::size_t>(std::count(text.begin(), text.end(), L'/')) + 1, kBottomRowLimit);
    RowTable table(rowCount);

    std::vector<KindSpec> flat;
    int running = 0;
    RebarSpecN spec;
    // Where the current row begins in the flat list: marks that reach back stop there.
    std::size_t rowStart = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        i = SkipBetweenItems(text, i);
        if (i >= text.size()) break;
        int count = 0;
        if (const int read = RebarSpecN::ParseCount(text.substr(i), &spec); read != 0) {
            count = spec.number;
            i += static_cast<std::size_t>(read);
        } else {
            const wchar_t c = text[i];
            if (c == L'/') {
                table.Close(running);
                running = 0;
                rowStart = flat.size();
                ++i;
            } else if (IsDigitChar(c)) {
                i = ReadRowCountList(text, i, true, table);
            } else if (flat.empty()) {
                return false;
            } else {
                ++i;
            }
        }
        running += count;
        if (count != 0) {
            int marks = 0;
            i += static_cast<std::size_t>(ParseNotAnchoredMark(text.substr(i), &marks));
            AppendSpecBars(spec, flat, marks, KindSpec::kNotIntoSupport);
            // Marks beyond this spec's bars go to the bars before it in the same row.
            std::size_t next = flat.size() - static_cast<std::size_t>(count);
            for (int rest = marks - count; rest > 0 && next > rowStart; --rest) {
                flat[--next].kind = KindSpec::kNotIntoSupport;
            }
        }
        spec.Clear();
    }
    if (running != 0) table.SetCount(running);

    std::size_t taken = 0;
    for (std::size_t r = 0; r < rowCount; ++r) {
        BarRow row;
        row.bars = TakeBars(flat, &taken, table.counts[r]);
        if (row.bars.empty()) continue;
        row.SetRowNumber(static_cast<int>(rowCount) - static_cast<int>(rows.size()));
        const std::size_t marks = std::min(row.bars.size(), static_cast<std::size_t>(table.notAnchored[r]));
        for (std::size_t m = 0; m < marks; ++m)
            row.bars[row.bars.size() - 1 - m].kind = KindSpec::kNotIntoSupport;
        ArrangeRowSymmetric(row.bars);
        rows.insert(rows.begin(), std::move(row));
    }
    return true;
}

} // namespace korvath
