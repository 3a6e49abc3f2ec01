/*
 * Serves a floor's bar table to the grid and takes edits back into rows, the one store behind both
 * directions. Index -1 stands for the header row or header column, and the index equal to
 * rows.size() is the blank row where typing appends. Edits to an existing notation are parsed and
 * written back in a uniform form, or refused with false, which leaves the row as it was.
 */
#include "plugins/gravik/settings/dj_table.h"

#include "plugins/gravik/common/slab_texts.h"
#include "tolvek/ui/grid/data_grid_view.h"
#include "tolvek/ui/propgrid/property_grid.h"

namespace gravik::LCSet_Ban {

namespace {

int Put(wchar_t* buffer, const std::wstring& text) {
    return buffer != nullptr ? ui::PropertyGrid::Property::PutText(buffer, text.c_str()) : 0;
}

} // namespace

int DJ_Table::GetColumnWidth(int column) {
    if (column == -1) return 42;
    return column == 0 ? 70 : 180;
}

int DJ_Table::GetCellText(int column, int row, wchar_t* buffer) {
    if (row == -1) {
        if (column == 0) return Put(buffer, L"编号");
        if (column == 1) return Put(buffer, L"配筋");
        return 0;
    }
    // Tested before the range check, so the blank last row is numbered too: with three rows it
    // shows 4.
    if (column == -1) return Put(buffer, std::to_wstring(row + 1));
    if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return 0;
    const auto& [label, notation] = rows[static_cast<std::size_t>(row)];
    if (column == 0) return Put(buffer, label);
    if (column == 1) return Put(buffer, notation);
    return 0;
}

bool DJ_Table::SetCellText(int column, int row, const wchar_t* text, int length) {
    const std::wstring typed = text != nullptr && length > 0 ? std::wstring(text, static_cast<std::size_t>(length))
                                                             : std::wstring();
    // Typing in the blank row creates a real one, with a stock value in the other cell. The row
    // count grows by one, so the owner's scroll bars are brought up to date.
    if (row == static_cast<int>(rows.size())) {
        if (column == 0) rows.emplace_back(typed, L"C8@200");
        if (column == 1) rows.emplace_back(L"Bx", typed);
        if ((column == 0 || column == 1) && owner != nullptr) owner->UpdateScrollBars();
        return true;
    }
    if (row < 0 || static_cast<std::size_t>(row) > rows.size()) return false;
    if (typed.empty()) return false;
    auto& [label, notation] = rows[static_cast<std::size_t>(row)];
    if (column == 0) {
        label = ToUpperAscii(typed);
        return true;
    }
    if (column != 1) return true;
    std::wstring first, second;
    // The form with two specs is tried first; only text that fails it goes on to the parser for a
    // single spec with lengths.
    if (ParseTwoSpacingSpecs(typed.c_str(), first, second)) {
        notation = first + L"," + second;
        return true;
    }
    sys::RebarAltSpacingSpec spec;
    // left starts at -1 so that a length of 0 can still be told from none: 0 and 300 append
    // ",0,300", while -1 and 0 append nothing.
    int left = -1, right = 0;
    if (ParseSpacingSpecWithLengths(typed.c_str(), spec, left, right) == nullptr) return false;
    wchar_t buffer[sys::RebarAltSpacingSpec::kFormatCapacity] = {};
    spec.Format(buffer, true);
    std::wstring result = buffer;
    if (left >= 0) result += L"," + std::to_wstring(left);
    if (right > 0) result += L"," + std::to_wstring(right);
    if (!result.empty()) notation = result;
    return true;
}

// An index past the end is simply no match. The label is compared as it stands, so callers pass it
// already upper-cased.
bool DJ_Table::RowMatches(std::size_t index, const std::wstring& label, const std::wstring& notation) const {
    return index < rows.size() && rows[index].first == label && rows[index].second == notation;
}

// Both texts must match to count as present: with B1, C8@200 in the table, b1, C8@200 adds
// nothing, but B1, C10@200 adds a second B1 row.
void DJ_Table::AddRowIfAbsent(const std::wstring& label, const std::wstring& notation) {
    const std::wstring upper = ToUpperAscii(label);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (RowMatches(i, upper, notation)) return;
    rows.emplace_back(upper, notation);
}

} // namespace gravik::LCSet_Ban
