// LCSet_Ban::DJ_Table: a floor's bottom-bar table (编号 → 配筋) as the grid model that the
// slab rebar panel shows: two columns, an empty last row for appending, labels upper-cased
// and notations kept only when they hold a bar spec.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "tolvek/ui/grid/data_grid_document.h"

namespace gravik::LCSet_Ban {

class DJ_Table final : public ui::DataGridView::Document {
public:
    int GetColumnCount() override { return 2; }
    int GetRowCount() override { return static_cast<int>(rows.size()) + 1; }
    int GetColumnWidth(int column) override;
    int GetRowHeight(int) override { return 25; }
    int GetCellText(int column, int row, wchar_t* buffer) override;
    bool SetCellText(int column, int row, const wchar_t* text, int length) override;
    int GetCellFont(int column, int) override { return column == 1 ? notationFont : labelFont; }

    // Appends (upper-cased label, notation) unless that very row is there.
    void AddRowIfAbsent(const std::wstring& label, const std::wstring& notation);
    bool RowMatches(std::size_t index, const std::wstring& label, const std::wstring& notation) const;
    // The caller passes a valid index.
    void RemoveRow(std::size_t index) { rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(index)); }

    std::vector<std::pair<std::wstring, std::wstring>> rows; // (编号, 配筋) in display order
    int labelFont = 0;    // the row header and column 0
    int notationFont = 0; // column 1
};

} // namespace gravik::LCSet_Ban
