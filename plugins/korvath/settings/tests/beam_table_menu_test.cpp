/*
 * Checks which commands the table menu offers for a selected range of cells. The choice depends on
 * the table id given to the grid (41 or 42 here), on the position of the selection and on its
 * size. The order of the commands is compared too, as it is the order in the menu.
 */
#include "plugins/korvath/forms/beam_table_menu.h"

#include <gtest/gtest.h>

#include <vector>

#include "plugins/korvath/forms/ui_beam_table.h"
#include "plugins/korvath/forms/yc_table_grid.h"
#include "plugins/korvath/rules/yc_table.h"

namespace korvath {
namespace {

std::vector<int> Commands(UIBeamTable& table, int row, int column, int rows = 1, int columns = 1)
{
    ui::DataGridView::Range selection;
    selection.firstRow = row;
    selection.rowCount = rows;
    selection.firstColumn = column;
    selection.columnCount = columns;
    std::vector<int> commands;
    for (const TableMenuItem& item : BeamTableMenuItems(table, selection))
        commands.push_back(item.command);
    return commands;
}

class BeamTableMenu : public ::testing::Test {
protected:
    BeamTableMenu()
    {
        // The default row and three more, so that rows inside the table can be chosen.
        while (yc.rows.size() < 4)
            yc.rows.push_back(yc.rows.front());
    }
    // The grid adapter is built over this table, so the table has to be declared first.
    YC_Table yc;
    YCTableGrid io{yc};
};

TEST_F(BeamTableMenu, RawMaterialTableOffersJointsInItsJointColumnsAndNeverColumnCommands)
{
    UIBeamTable table(&io, 41, false);
    // The selections below reach row 2, which must lie inside the table and not at its end for the
    // row commands to appear.
    ASSERT_GE(table.GetRowCount(), 5);
    const std::vector<int> joints{7000, 7001, 7002, 7003, 7004, 7005, 7006};
    std::vector<int> expected = joints;
    expected.insert(expected.end(), {1, 2});
    EXPECT_EQ(Commands(table, 1, 2), expected) << "row 1: joints, 清空 and 默认表, no row commands";
    // Joint commands depend on the column: 1 and 2 offer them here, 4 and 5 do not.
    EXPECT_EQ(Commands(table, 1, 4), (std::vector<int>{1, 2})) << "column 4 has no joint choices";
    expected = joints;
    expected.insert(expected.end(), {3, 4, 1, 2});
    EXPECT_EQ(Commands(table, 2, 1), expected) << "a row inside the table: the row commands too";
    EXPECT_EQ(Commands(table, 2, 5), (std::vector<int>{3, 4, 1, 2})) << "never column commands";
    EXPECT_EQ(Commands(table, 2, 5, 2), (std::vector<int>{1, 2})) << "row commands for one row only";
    EXPECT_EQ(Commands(table, 0, 0), (std::vector<int>{1, 2}));
}

TEST_F(BeamTableMenu, OtherTablesOfferColumnCommandsForOneInnerColumn)
{
    UIBeamTable table(&io, 42, false);
    EXPECT_EQ(Commands(table, 2, 1), (std::vector<int>{3, 4, 5, 6, 1, 2}));
    // Two columns selected remove 5 and 6 but leave 3 and 4, since just one row is selected.
    EXPECT_EQ(Commands(table, 2, 1, 1, 2), (std::vector<int>{3, 4, 1, 2}));
    EXPECT_EQ(Commands(table, 1, 0), (std::vector<int>{3, 4, 1, 2})) << "row 1 is an ordinary row here";
    // The last row loses the row commands 3 and 4, while the column commands stay because column 1
    // is an inner one.
    EXPECT_EQ(Commands(table, table.GetRowCount() - 1, 1), (std::vector<int>{5, 6, 1, 2}))
        << "not on the last row of the grid";
}

} // namespace
} // namespace korvath
