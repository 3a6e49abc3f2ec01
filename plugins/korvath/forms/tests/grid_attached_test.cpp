/*
 * Attaches a table document to a real DataGridView and checks what passes between them. Text typed
 * through the grid goes to the UIBeamTable, which changes the table through its model, and the
 * grid's row and column counts follow. The table, model, document and grid are declared in that
 * order because each is built on or pointed at the one before.
 */
#include "plugins/korvath/forms/twist_table_grid.h"
#include "plugins/korvath/forms/ui_beam_table.h"
#include "plugins/korvath/forms/yc_table_grid.h"

#include <gtest/gtest.h>

#include "tolvek/ui/grid/data_grid_view.h"

namespace korvath {
namespace {

TEST(GridAttached, FontsAreAddedOnceAndEveryCellUsesFontTwo)
{
    YC_Table table;
    YCTableGrid model(table);
    UIBeamTable doc(&model, kTableRawMaterial, true);
    ui::DataGridView grid;
    grid.SetDocument(&doc);
    EXPECT_EQ(doc.owner, &grid);
    // This first call adds the fonts, so it comes before the index is read; asking for another
    // cell must leave the last index at 2.
    EXPECT_EQ(doc.GetCellFont(0, 1), 2);
    EXPECT_EQ(grid.GetLastFontIndex(), 2);
    EXPECT_EQ(doc.GetCellFont(3, 2), 2);
    EXPECT_EQ(grid.GetLastFontIndex(), 2) << "added on the first call only";
    EXPECT_EQ(grid.GetColumnCount(), 5);
    EXPECT_EQ(grid.GetRowCount(), 5);
}

TEST(GridAttached, TypedRowsAndColumnsReachTheGrid)
{
    Twist_Table table;
    table.ResetDefaults();
    TwistTableGrid model(table);
    UIBeamTable doc(&model, kTableProjectSideBars, true);
    ui::DataGridView grid;
    grid.SetDocument(&doc);
    const std::wstring title = L">1500";
    ASSERT_TRUE(grid.SetCellText(7, 0, title.c_str(), static_cast<int>(title.size())));
    EXPECT_EQ(grid.GetColumnCount(), 9);
    const std::wstring condition = L"≤1000";
    EXPECT_FALSE(grid.SetCellText(1, 6, condition.c_str(), static_cast<int>(condition.size())))
        << "a new row starts in column 0";
    EXPECT_EQ(grid.GetRowCount(), 7) << "the empty last row took no text into a value column";
    const std::wstring type = L"框架梁";
    ASSERT_TRUE(grid.SetCellText(0, 6, type.c_str(), static_cast<int>(type.size())));
    EXPECT_EQ(grid.GetRowCount(), 8);
    EXPECT_EQ(table.rows.back().beamType, TwistRow::kFrameBeams);
    EXPECT_EQ(table.rows.back().specs[0].Format(), L"G2C18") << "the new row took the row above's specs";
    // Row 1 is the first under the heading; deleting it takes the grid from eight rows to seven.
    ui::DataGridView::Range selection;
    selection.firstRow = 1;
    selection.rowCount = 1;
    selection.firstColumn = 0;
    selection.columnCount = 1;
    doc.RunCommand(selection, UIBeamTable::kDeleteRow);
    EXPECT_EQ(grid.GetRowCount(), 7);
    grid.SetDocument(nullptr);
}

} // namespace
} // namespace korvath
