// Document_QBiao: the grid document of the wall table form: one row per wall type of a
// building, eight columns (墙名称, 起标高, 止标高, 墙厚, 排数, 水平筋, 立筋, 拉结筋), every cell a
// centred text edited in place. Typed texts are checked and stored in the rows; a refused
// edit answers false.
#pragma once

#include <array>

#include "plugins/durvane/walltable/wall_table.h"
#include "tolvek/ui/grid/data_grid_document.h"

namespace durvane {

class Document_QBiao final : public ui::DataGridView::Document {
public:
    // The rows are the building's list, owned by the wall table; they outlive the document.
    explicit Document_QBiao(WallTableRows* rows);

    int GetColumnCount() override { return 8; }
    int GetRowCount() override { return rowCount; }
    int GetColumnWidth(int column) override;
    int GetRowHeight(int row) override;
    void SetColumnWidth(int column, int width) override;
    int GetCellKind(int column, int row) override;
    int GetCellText(int column, int row, wchar_t* buffer) override;
    bool SetCellText(int column, int row, const wchar_t* text, int length) override;
    int GetCellTextFormat(int column, int row) override;

    WallTableRows* Rows() const { return rows_; }

    // The row count shown: a copy of the list's length that the form keeps up to date.
    int rowCount = 0;
    std::array<int, 8> columnWidths{100, 50, 50, 50, 50, 100, 100, 120};

private:
    WallTableRows* rows_;
};

} // namespace durvane
