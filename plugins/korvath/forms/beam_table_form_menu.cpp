/*
 * Builds the right-click menu from the table code, the grid's size and the selection, without
 * touching the table itself. Entries that do not apply are left out, not greyed; the default table
 * is offered in each case.
 */
#include "plugins/korvath/forms/beam_table_form_menu.h"

#include "plugins/korvath/forms/io_beam_table.h"
#include "plugins/korvath/forms/ui_beam_table.h"
#include "plugins/korvath/rules/ring_table.h"

namespace korvath {

std::vector<BeamTableMenuEntry> BeamTableFormMenu(int tableCode, const ui::DataGridView::Range& selection, int rows,
                                                  int columns, int floorStirrupLayout)
{
    std::vector<BeamTableMenuEntry> items;
    const int row = selection.firstRow;
    const int column = selection.firstColumn;
    // Row 0 and the last row are excluded: with 5 rows, only rows 1 to 3 qualify.
    if (selection.rowCount == 1 && row > 0 && row < rows - 1) {
        items.push_back({UIBeamTable::kInsertRow, L"插入行"});
        items.push_back({UIBeamTable::kDeleteRow, L"删除行"});
    }
    // Column 0 is already ruled out below, so in practice this protects column 1.
    const bool keyColumn =
        tableCode == kTableFloorStirrups && floorStirrupLayout == kRingKindWidthHeight && column <= 1;
    if (tableCode != kTableFloorLL && selection.columnCount == 1 && column > 0 && column < columns - 1 && !keyColumn) {
        items.push_back({UIBeamTable::kInsertColumn, L"插入列"});
        items.push_back({UIBeamTable::kDeleteColumn, L"删除列"});
    }
    if (rows > 1) items.push_back({UIBeamTable::kClear, L"清空"});
    items.push_back({UIBeamTable::kDefaults, L"默认表"});
    return items;
}

} // namespace korvath
