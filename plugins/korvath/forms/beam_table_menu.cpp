/*
 * Decides which commands a right click offers, reading the document's size and table code and
 * leaving the document unchanged. General row and column rules are worked out first, then narrowed
 * for the raw-material table, and the entries are added last.
 */
#include "plugins/korvath/forms/beam_table_menu.h"

#include "plugins/korvath/forms/ui_beam_table.h"

namespace korvath {

namespace {

constexpr int kRawMaterialTable = 41;

} // namespace

std::vector<TableMenuItem> BeamTableMenuItems(UIBeamTable& table, const ui::DataGridView::Range& selection)
{
    std::vector<TableMenuItem> items;
    const int rows = table.GetRowCount();
    const int columns = table.GetColumnCount();
    // The first and last rows are excluded, so with 6 rows a selection starting at rows 1 to 4
    // qualifies; columns follow the same rule.
    bool rowCommands = selection.firstRow != 0 && selection.firstRow < rows - 1;
    bool columnCommands = selection.firstColumn != 0 && selection.firstColumn < columns - 1;
    if (table.TableCode() == kRawMaterialTable) {
        columnCommands = false;
        const int dataRows = static_cast<int>(table.cells.size());
        // The selection's row count is not tested, so the joint choices also appear for several
        // rows, and for the default row 1.
        if (selection.firstRow > 0 && selection.firstRow < dataRows && dataRows > 1 && selection.firstColumn >= 1 &&
            selection.firstColumn <= 3) {
            // The position is added to kSetJointType to form the command, so 套筒 at index 2 gives
            // kSetJointType + 2. Reordering the texts would change what each one sets.
            static constexpr const wchar_t* kJoints[] = {L"无接头", L"搭接", L"套筒", L"反丝套筒",
                                                         L"对焊",   L"单面焊", L"双面焊"};
            for (int i = 0; i < 7; ++i)
                items.push_back({UIBeamTable::kSetJointType + i, kJoints[i]});
        }
        // Row 1 is the table's default row: it is neither inserted before nor deleted.
        if (selection.firstRow == 1)
            rowCommands = false;
    }
    if (rowCommands && selection.rowCount == 1) {
        items.push_back({UIBeamTable::kInsertRow, L"插入行"});
        items.push_back({UIBeamTable::kDeleteRow, L"删除行"});
    }
    if (columnCommands && selection.columnCount == 1) {
        items.push_back({UIBeamTable::kInsertColumn, L"插入列"});
        items.push_back({UIBeamTable::kDeleteColumn, L"删除列"});
    }
    if (table.cells.size() > 1)
        items.push_back({UIBeamTable::kClear, L"清空"});
    items.push_back({UIBeamTable::kDefaults, L"默认表"});
    return items;
}

} // namespace korvath
