// FillStatisticsWorkbook: one statistics table as the sheet of an xlsx workbook: merged
// blocks kept, numbers as number cells, the symbol and bold fonts carried over, centred.
#pragma once

#include "tolvek/ui/grid/data_grid_document.h"

class XlsxWorkbook;

// The table's font indexes that map to the workbook's "DODI" and bold "宋体" fonts; a table
// without them (-1) writes every cell in font 0.
struct StatisticsFonts {
    int symbol = -1;
    int bold = -1;
};

// Adds the two fonts ("DODI" 9 and bold "宋体" 9) and one sheet of the table's size, and
// writes every non-empty cell; each written cell makes its row 20 points high; every column
// is 16 wide.
void FillStatisticsWorkbook(XlsxWorkbook& workbook, ui::DataGridView::Document& table, StatisticsFonts fonts);
