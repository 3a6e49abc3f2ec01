/*
 * Carries the table's rows into a grid document as text and back. BuildGrid first lets the command
 * change the table itself, then writes one document row for each table row; ApplyGrid drops the
 * table's rows and parses them anew from the document. The other methods answer for single cells
 * by column number, so the column order must match the one YCRow parses and formats.
 */
#include "plugins/korvath/forms/yc_table_grid.h"

#include <algorithm>

#include "plugins/korvath/forms/ui_beam_table.h"
#include "tolvek/ui/widgets/list_box.h"

namespace korvath {

namespace {

constexpr int kColumns = 5;

} // namespace

int YCTableGrid::ValidateCell(std::wstring& text, int, int column, int)
{
    // A scratch row puts the text in the table's own form without touching the table; refused text
    // stays as typed and yields 0.
    YCRow scratch;
    if (!scratch.ParseCell(column, text)) return 0;
    text = scratch.FormatCell(column);
    return static_cast<int>(text.size());
}

void YCTableGrid::BuildGrid(UIBeamTable& document, int command)
{
    if (command == kClear) {
        // The minimum keeps the first row but adds none to an empty table.
        table_.rows.resize(std::min<std::size_t>(table_.rows.size(), 1));
    } else if (command == kDefaults) {
        table_.ResetDefaults();
    } else if (command == kFirstBuild) {
        document.validateKeyColumn = true;
    }
    document.columnWidths = {68, 68, 68, 68, 210};
    document.AppendColumn(L"规格\\上部筋\\腰筋\\下部筋\\原材与断料模数");
    document.enabled = table_.enabled;
    for (const YCRow& row : table_.rows) {
        const std::size_t r = document.AppendRow();
        for (int c = 0; c < kColumns; ++c) document.cells[r][static_cast<std::size_t>(c)] = row.FormatCell(c);
    }
}

void YCTableGrid::ApplyGrid(UIBeamTable& document)
{
    document.enabled = table_.enabled;
    table_.rows.clear();
    for (std::size_t r = 1; r < document.cells.size(); ++r) {
        YCRow row;
        const UIBeamTable::Row& cells = document.cells[r];
        for (std::size_t c = 0; c < cells.size() && c < kColumns; ++c) row.ParseCell(static_cast<int>(c), cells[c]);
        table_.rows.push_back(row);
    }
    // The first row keeps its place ahead of the sorted ones.
    if (table_.rows.size() > 2) std::sort(table_.rows.begin() + 1, table_.rows.end(), YCRowLess);
}

void YCTableGrid::FillDropDown(int column, int, ui::ListBox* list)
{
    if (list == nullptr) return;
    if (column > 3) {
        list->AddLines(L"12000,9000,8000,6000,4000,3000\n9000,6000,4500,3000");
    } else {
        list->AddLines(L"无接头\n搭接\n套筒\n反丝套筒\n对焊\n单面焊\n双面焊");
    }
}

int YCTableGrid::GetCellKind(int column, int row, int)
{
    // Row 0 is the header; the first data row's key is the fixed 默认.
    if (row == 0 || (column == 0 && row == 1)) return -1;
    if (column == 4) return 4;
    if (column >= 1 && column <= 3) return -4;
    return 1;
}

} // namespace korvath
