// The stirrup-count grid model and its clean-up.
#include "plugins/pellimor/settings/stirrup_count_table.h"

#include <algorithm>
#include <climits>
#include <cwchar>
#include <regex>

namespace pellimor {
namespace {

// Base 10, clamped to the largest int beyond it.
std::int32_t Number(const std::wstring& digits) {
    // The limit is tested after each digit, so the 64-bit value never grows far beyond an int:
    // "2147483648" returns 2147483647 at its last digit.
    long long value = 0;
    for (wchar_t c : digits) {
        value = value * 10 + (c - L'0');
        if (value > INT_MAX) return INT_MAX;
    }
    return static_cast<std::int32_t>(value);
}

} // namespace

std::wstring StirrupCountTable::CellText(int column, int row) const {
    wchar_t text[20] = {};
    // Without a list the grid still has its headers and the one empty row.
    const int n = list ? static_cast<int>(list->size()) : 0;
    if (row == -1) {
        if (column == kSpacingColumn) return L"箍筋间距";
        if (column == kCountColumn) return L"箍筋数量";
        return L"";
    }
    if (row < 0 || row >= n) return L"";
    const StirrupCountEntry& e = (*list)[static_cast<std::size_t>(row)];
    if (column == -1) {
        std::swprintf(text, 20, L"%d", row + 1);
    } else if (column == kSpacingColumn) {
        // A second spacing of 0 marks a single spacing: 150 with 0 shows "@150", 100 with 200
        // shows "@100/200".
        if (e.SecondSpacing == 0)
            std::swprintf(text, 20, L"@%d", e.Spacing);
        else
            std::swprintf(text, 20, L"@%d/%d", e.Spacing, e.SecondSpacing);
    } else if (column == kCountColumn) {
        // A mode other than 0, 1 or 2 gets an empty format, which leaves the cell blank.
        const wchar_t* format = e.Mode == 0 ? L"-%d" : e.Mode == 1 ? L"=%d" : e.Mode == 2 ? L"+%d" : L"";
        std::swprintf(text, 20, format, e.Count);
    }
    return text;
}

void StirrupCountTable::SetCellText(int column, int row, const std::wstring& text) {
    if (list == nullptr) return;
    // The entry is appended before the text is matched, so a text of neither form still leaves an
    // all-zero entry; NormalizeStirrupCountList later drops it as a "-0".
    if (row == static_cast<int>(list->size())) list->push_back({});
    if (row < 0 || row >= static_cast<int>(list->size())) return;
    StirrupCountEntry& e = (*list)[static_cast<std::size_t>(row)];
    std::wsmatch match;
    if (column == kSpacingColumn) {
        static const std::wregex pair(L"@(\\d+)/(\\d+)");
        static const std::wregex single(L"@(\\d+)");
        // The whole text must match, so "@150 " with a trailing blank changes nothing.
        if (std::regex_match(text, match, pair)) {
            e.Spacing = Number(match[1].str());
            e.SecondSpacing = Number(match[2].str());
        } else if (std::regex_match(text, match, single)) {
            e.Spacing = Number(match[1].str());
            // Typing "@150" over "@100/200" must clear the second spacing, or the entry would stay
            // a pair.
            e.SecondSpacing = 0;
        }
    } else if (column == kCountColumn) {
        static const std::wregex count(L"(.)(\\d+)");
        if (std::regex_match(text, match, count)) {
            const wchar_t sign = match[1].str()[0];
            if (sign == L'=') e.Mode = 1;
            if (sign == L'-') e.Mode = 0;
            if (sign == L'+') e.Mode = 2;
            e.Count = Number(match[2].str());
        }
    }
}

void StirrupCountTable::AddEntry() {
    if (list) list->push_back({0, 0, 2, 200});
}

void StirrupCountTable::DeleteEntry(int row) {
    // The empty last row is no entry, so deleting there does nothing.
    if (list && row >= 0 && row < static_cast<int>(list->size())) list->erase(list->begin() + row);
}

void StirrupCountTable::ClearEntries() {
    if (list) list->clear();
}

// The order of the two passes shows in the result: with "@150 +0" followed by "@150 =3", the first
// entry erases the second and is then erased itself, leaving nothing for @150. An "=0" entry
// survives, as only modes 0 and 2 are dropped at a count of 0.
void NormalizeStirrupCountList(StirrupCountList& list) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        const StirrupCountEntry first = list[i];
        list.erase(std::remove_if(list.begin() + static_cast<std::ptrdiff_t>(i) + 1, list.end(),
                                  [&](const StirrupCountEntry& e) {
                                      return e.Spacing == first.Spacing && e.SecondSpacing == first.SecondSpacing;
                                  }),
                   list.end());
    }
    std::erase_if(list, [](const StirrupCountEntry& e) { return e.Count == 0 && (e.Mode == 0 || e.Mode == 2); });
}

} // namespace pellimor
