/*
 * Types texts into UIBeamTable documents and runs their commands, then checks both the cells shown
 * and the rule table behind them. A test builds a table, the grid adapter over it and then the
 * document, in that order, since each refers to the one before and the document fills itself while
 * it is constructed. All documents here apply on edit, so a typed text reaches the table within
 * the same call. Grid row r is entry r - 1 of the table's rows, because row 0 carries the titles.
 */
#include "plugins/korvath/forms/ring_table_grid.h"
#include "plugins/korvath/forms/twist_table_grid.h"
#include "plugins/korvath/forms/ui_beam_table.h"
#include "plugins/korvath/forms/yc_table_grid.h"

#include <gtest/gtest.h>

#include <string>

#include "tolvek/ui/widgets/list_box.h"

namespace korvath {
namespace {

// The result tells whether the edit was taken, not whether the text was kept: a rejected side-bar
// value returns true and leaves an empty cell.
bool UiBeamTableType(UIBeamTable& doc, int column, int row, const std::wstring& text)
{
    return doc.SetCellText(column, row, text.c_str(), static_cast<int>(text.size()));
}

std::wstring UiBeamTableCell(UIBeamTable& doc, int column, int row)
{
    wchar_t buffer[256];
    const int n = doc.GetCellText(column, row, buffer);
    return std::wstring(buffer, static_cast<std::size_t>(n));
}

// Takes rows before columns, the reverse of the cell helpers above. Selection(1, 3, 0, 3) covers
// rows 1 to 3 and columns 0 to 2.
ui::DataGridView::Range Selection(int firstRow, int rowCount, int firstColumn, int columnCount)
{
    ui::DataGridView::Range range;
    range.firstRow = firstRow;
    range.rowCount = rowCount;
    range.firstColumn = firstColumn;
    range.columnCount = columnCount;
    return range;
}

TEST(RawMaterialGrid, ShapeKindsAndSizes)
{
    YC_Table table;
    YCTableGrid grid(table);
    UIBeamTable doc(&grid, kTableRawMaterial, true);
    EXPECT_EQ(doc.GetColumnCount(), 5) << "no extra column";
    EXPECT_EQ(doc.GetRowCount(), 5) << "header, three rows and the empty last row";
    EXPECT_EQ(UiBeamTableCell(doc, 4, 0), L"原材与断料模数");
    EXPECT_EQ(UiBeamTableCell(doc, 0, 1), L"默认");
    EXPECT_EQ(UiBeamTableCell(doc, 4, 2), L"12000,9000,8000,6000,4000,3000");
    // Column -1 numbers the rows from 1, so row 2 shows 3; row -1 letters the columns from A, so
    // column 2 shows C.
    EXPECT_EQ(UiBeamTableCell(doc, -1, 2), L"3");
    EXPECT_EQ(UiBeamTableCell(doc, 2, -1), L"C");
    EXPECT_EQ(doc.GetRowHeight(1), 30);
    EXPECT_EQ(doc.GetRowHeight(0), 25);
    EXPECT_EQ(doc.GetColumnWidth(4), 210);
    EXPECT_EQ(doc.GetColumnWidth(7), 30);
    EXPECT_EQ(doc.GetCellKind(0, 0), -1);
    EXPECT_EQ(doc.GetCellKind(0, 1), -1) << "the 默认 key is fixed";
    EXPECT_EQ(doc.GetCellKind(0, 2), 1);
    EXPECT_EQ(doc.GetCellKind(2, 2), -4) << "joints open their list but take no typing";
    EXPECT_EQ(doc.GetCellKind(4, 2), 4);
    EXPECT_EQ(doc.GetCellBackColor(0, 2), 0xEDFFF0);
    EXPECT_EQ(doc.GetCellBackColor(0, 1), 0);

    ui::ListBox joints;
    doc.FillDropDown(1, 2, &joints);
    EXPECT_EQ(joints.GetCount(), 7);
    ui::ListBox lengths;
    doc.FillDropDown(4, 2, &lengths);
    EXPECT_EQ(lengths.GetCount(), 2);
}

TEST(RawMaterialGrid, NewRowTakesTheRowAboveAndZeroIsRefused)
{
    YC_Table table;
    YCTableGrid grid(table);
    UIBeamTable doc(&grid, kTableRawMaterial, true);
    // Row 4 is the empty last row. The key is refused before a row is appended or the modified
    // flag is set.
    EXPECT_FALSE(UiBeamTableType(doc, 0, 4, L"0"));
    EXPECT_FALSE(doc.modified) << "a refused key is no edit";
    // Gives row 3 a top joint unlike its other two, so the copy into the new row below can be told
    // from a default.
    ASSERT_TRUE(UiBeamTableType(doc, 1, 3, L"对焊"));
    EXPECT_EQ(table.rows[2].topJoint, kJointButtWeld);

    EXPECT_FALSE(UiBeamTableType(doc, 0, 4, L"0"));
    EXPECT_EQ(doc.cells.size(), 4u) << "a refused key adds no row";

    // Row 4 becomes a stored row: the key is upper-cased and columns 1 to 4 are copied from row 3.
    ASSERT_TRUE(UiBeamTableType(doc, 0, 4, L"c25"));
    ASSERT_EQ(doc.cells.size(), 5u);
    EXPECT_EQ(doc.cells[4], (UIBeamTable::Row{L"C25", L"对焊", L"套筒", L"套筒", L"12000,9000,8000,6000,4000,3000"}));
    ASSERT_EQ(table.rows.size(), 4u);
    EXPECT_EQ(table.rows[3].diameter, 25);
    EXPECT_EQ(table.rows[3].topJoint, kJointButtWeld);
    EXPECT_TRUE(doc.modified);

    // An existing key takes a new spec; stock lengths are rewritten in descending order.
    ASSERT_TRUE(UiBeamTableType(doc, 4, 4, L"9000,600,12000"));
    EXPECT_EQ(UiBeamTableCell(doc, 4, 4), L"12000,9000,600,");
    EXPECT_EQ(table.rows[3].stockLengths, (std::vector<std::uint16_t>{12000, 9000, 600})) << "the table keeps all three";
    // Row 5 is the empty last row now that row 4 is filled; it accepts a key in column 0 and
    // nothing else.
    EXPECT_FALSE(UiBeamTableType(doc, 1, 5, L"搭接")) << "a value typed into the empty last row starts no row";
}

TEST(SideBarGrid, ValuesConditionsAndNewColumns)
{
    Twist_Table table;
    table.ResetDefaults();
    TwistTableGrid grid(table);
    UIBeamTable doc(&grid, kTableProjectSideBars, true);
    EXPECT_EQ(doc.GetColumnCount(), 8) << "type, condition, five values and the extra column";
    EXPECT_EQ(UiBeamTableCell(doc, 0, 1), L"全部梁");
    EXPECT_EQ(UiBeamTableCell(doc, 1, 2), L"≤400");
    EXPECT_EQ(UiBeamTableCell(doc, 3, 2), L"G4C12");
    EXPECT_EQ(doc.GetCellKind(0, 2), -4);
    EXPECT_EQ(doc.GetCellKind(1, 0), 1) << "the header's conditions are editable";

    // The letter G is put in front before parsing, so 4C12 is read as G4C12. Column 2 is the first
    // value column and maps to specs[0].
    ASSERT_TRUE(UiBeamTableType(doc, 2, 1, L"4C12"));
    EXPECT_EQ(UiBeamTableCell(doc, 2, 1), L"G4C12");
    EXPECT_EQ(table.rows[0].specs[0].Format(), L"G4C12");
    // Here the parser gets GNC10@150, and the spec it finds keeps its own letter N.
    ASSERT_TRUE(UiBeamTableType(doc, 2, 1, L"NC10@150"));
    EXPECT_EQ(UiBeamTableCell(doc, 2, 1), L"NC10@150");
    ASSERT_TRUE(UiBeamTableType(doc, 3, 1, L"nonsense")) << "a rejected value empties its cell";
    EXPECT_EQ(UiBeamTableCell(doc, 3, 1), L"");
    EXPECT_TRUE(table.rows[0].specs[1].IsEmpty());

    ASSERT_TRUE(UiBeamTableType(doc, 1, 1, L"<=250"));
    EXPECT_EQ(table.conditions[0], L"≤250");

    // Column 7 is the extra column after seven stored ones. The title turns it into a stored
    // column of width newColumnWidth (70) and a fresh extra column follows, hence nine.
    ASSERT_TRUE(UiBeamTableType(doc, 7, 0, L">1500"));
    EXPECT_EQ(doc.GetColumnCount(), 9);
    EXPECT_EQ(doc.GetColumnWidth(7), 70);
    for (const UIBeamTable::Row& row : doc.cells) EXPECT_EQ(row.size(), 8u);
    EXPECT_EQ(table.header.back(), L">1500");
    // Header edits report success even when the title splits into no parts, so only the counts
    // below show that no column was made.
    ASSERT_TRUE(UiBeamTableType(doc, 8, 0, L""));
    EXPECT_EQ(doc.GetColumnCount(), 9) << "an empty title makes no column";
    EXPECT_EQ(doc.columnWidths.size(), 8u);
}

TEST(SideBarGrid, CouplingBeamTableHidesTheTypeColumn)
{
    Twist_Table table;
    table.ResetDefaults();
    TwistTableGrid grid(table);
    UIBeamTable doc(&grid, kTableCouplingSideBars, true);
    // The type title stays in the table at header[0] but is skipped here, so each column sits one
    // place further left than in the project table.
    EXPECT_EQ(UiBeamTableCell(doc, 0, 0), L"梁宽/腹板高");
    EXPECT_EQ(UiBeamTableCell(doc, 0, 1), L"≤200");
    EXPECT_EQ(doc.GetColumnWidth(0), 85);
    // Column 0 is the condition here. It goes through the key path without a call to ValidateCell,
    // so the full-width signs become ≤ through the normalising that SetCellText does on every
    // text.
    ASSERT_TRUE(UiBeamTableType(doc, 0, 1, L"＜＝250"));
    EXPECT_EQ(UiBeamTableCell(doc, 0, 1), L"≤250");
    EXPECT_EQ(table.header.front(), L"梁类型") << "applying puts the type cell back";
    EXPECT_EQ(table.header[1], L"梁宽/腹板高");
    EXPECT_EQ(table.conditions[0], L"≤250");
}

TEST(StirrupGrid, SpecsGetLegsAndKindsAreListedOnce)
{
    Ring_Table table;
    table.ResetDefaults(kRingKindWidthHeight);
    RingTableGrid grid(table);
    UIBeamTable doc(&grid, kTableProjectStirrups, true);
    EXPECT_EQ(UiBeamTableCell(doc, 0, 1), L"KL,LL,L");
    EXPECT_EQ(UiBeamTableCell(doc, 2, 1), L"C8@100/200(2)");
    EXPECT_EQ(doc.GetCellKind(1, 0), -1);

    // A spec without a leg count is given (2); the next one names its legs and stays as typed.
    ASSERT_TRUE(UiBeamTableType(doc, 3, 1, L"C8@100/200"));
    EXPECT_EQ(UiBeamTableCell(doc, 3, 1), L"C8@100/200(2)");
    ASSERT_TRUE(UiBeamTableType(doc, 3, 1, L"C10@100(4)/C8@200(2)"));
    EXPECT_EQ(UiBeamTableCell(doc, 3, 1), L"C10@100(4)/C8@200(2)");
    ASSERT_TRUE(UiBeamTableType(doc, 0, 1, L"KL,L,KL"));
    EXPECT_EQ(UiBeamTableCell(doc, 0, 1), L"KL,L");
    EXPECT_EQ(table.rows[0].kinds, (std::vector<BeamKind>{kBeamKindKL, kBeamKindL}));
    EXPECT_FALSE(UiBeamTableType(doc, 0, 1, L"无")) << "a key naming no kind is refused";
    EXPECT_EQ(UiBeamTableCell(doc, 0, 1), L"KL,L");
    ASSERT_TRUE(UiBeamTableType(doc, 1, 2, L">=700"));
    EXPECT_EQ(table.conditions[1], L"≥700");
}

TEST(StirrupGrid, KindOnlyLayoutHasNoExtraColumn)
{
    Ring_Table table;
    table.ResetDefaults(kRingKind);
    RingTableGrid grid(table);
    UIBeamTable doc(&grid, kTableFloorStirrups, true);
    EXPECT_FALSE(doc.extraColumn);
    EXPECT_EQ(doc.GetColumnCount(), 2);
    EXPECT_EQ(UiBeamTableCell(doc, 1, 2), L"C6@100/200(4)");
}

// Column 0 (kinds) is 90 wide except where the rows are keyed by width alone, the next
// column 120, every further one 110.
TEST(StirrupGrid, ColumnWidthsFollowTheLayout)
{
    for (const RingLayout layout : {kRingKindWidthHeight, kRingWidthHeight, kRingKind}) {
        Ring_Table table;
        table.ResetDefaults(layout);
        RingTableGrid grid(table);
        UIBeamTable doc(&grid, kTableProjectStirrups, true);
        // The expected list starts with up to two entries before the header's size is looked at,
        // so a shorter header could not match it.
        ASSERT_GE(doc.cells[0].size(), 2u) << layout;
        std::vector<int> want;
        if (layout != kRingWidthHeight) want.push_back(90);
        want.push_back(120);
        while (want.size() < doc.cells[0].size()) want.push_back(110);
        EXPECT_EQ(doc.columnWidths, want) << layout;
        for (std::size_t k = 0; k < want.size(); ++k) EXPECT_EQ(doc.GetColumnWidth(static_cast<int>(k)), want[k]);
    }
}

// The header row holds the column titles: a row inserted with the header selected goes below
// it, so the titles stay the table's header.
TEST(GridCommands, ARowInsertedAtTheHeaderGoesBelowIt)
{
    Twist_Table table;
    table.ResetDefaults();
    TwistTableGrid grid(table);
    UIBeamTable doc(&grid, kTableProjectSideBars, true);
    const UIBeamTable::Row header = doc.cells[0];
    const std::size_t rows = doc.cells.size();
    // The selected row 0 is clamped to 1, which is where the empty row lands.
    doc.RunCommand(Selection(0, 1, 0, 1), UIBeamTable::kInsertRow);
    ASSERT_EQ(doc.cells.size(), rows + 1);
    EXPECT_EQ(doc.cells[0], header);
    EXPECT_EQ(doc.cells[1], UIBeamTable::Row(header.size()));
    EXPECT_EQ(table.header.front(), L"梁类型");
}

TEST(GridCommands, RowsColumnsFillsAndJoints)
{
    Twist_Table table;
    table.ResetDefaults();
    TwistTableGrid grid(table);
    UIBeamTable doc(&grid, kTableProjectSideBars, true);

    const auto before = doc.cells;
    // Columns 0 to 2 are selected. The fill is refused as a whole, not just for column 0, while
    // modified is set before the command is looked at.
    doc.RunCommand(Selection(1, 3, 0, 3), UIBeamTable::kFillDown);
    EXPECT_EQ(doc.cells, before) << "fill down starting in column 0 changes nothing";
    EXPECT_TRUE(doc.modified);

    doc.RunCommand(Selection(1, 3, 2, 1), UIBeamTable::kFillDown);
    EXPECT_EQ(UiBeamTableCell(doc, 2, 3), L"G2C10");
    EXPECT_EQ(table.rows[2].specs[0].Format(), L"G2C10");
    // The selection reaches down to row 8 but the last row is 5, so row 5 is both the source and
    // the only row filled.
    doc.RunCommand(Selection(5, 4, 3, 1), UIBeamTable::kFillUp);
    EXPECT_EQ(UiBeamTableCell(doc, 3, 5), L"G4C18") << "the last existing row is the source";
    // Columns 2 to 11 are cut to 2 to 6, and column 6 supplies the text.
    doc.RunCommand(Selection(1, 1, 2, 10), UIBeamTable::kFillLeft);
    EXPECT_EQ(UiBeamTableCell(doc, 2, 1), L"GC10@200");
    EXPECT_EQ(UiBeamTableCell(doc, 0, 1), L"全部梁") << "column 0 is never filled";

    doc.RunCommand(Selection(2, 1, 0, 1), UIBeamTable::kInsertRow);
    EXPECT_EQ(doc.cells.size(), 7u);
    EXPECT_EQ(doc.cells[2], UIBeamTable::Row(7));
    doc.RunCommand(Selection(2, 1, 0, 1), UIBeamTable::kDeleteRow);
    EXPECT_EQ(doc.cells.size(), 6u);
    doc.RunCommand(Selection(0, 1, 0, 1), UIBeamTable::kDeleteRow);
    EXPECT_EQ(UiBeamTableCell(doc, 0, 0), L"梁类型") << "the header row is no data row";

    doc.RunCommand(Selection(0, 1, 3, 1), UIBeamTable::kInsertColumn);
    EXPECT_EQ(doc.cells[0].size(), 8u);
    EXPECT_EQ(doc.columnWidths.size(), 8u);
    doc.RunCommand(Selection(0, 1, 3, 1), UIBeamTable::kDeleteColumn);
    EXPECT_EQ(doc.cells[0].size(), 7u);
    doc.RunCommand(Selection(0, 1, 40, 1), UIBeamTable::kDeleteColumn);
    EXPECT_EQ(doc.cells[0].size(), 7u);

    // Clearing and restoring defaults ignore the selection and rebuild the whole grid.
    doc.RunCommand(Selection(1, 1, 0, 1), UIBeamTable::kClear);
    EXPECT_EQ(doc.cells.size(), 1u);
    EXPECT_EQ(doc.cells[0], (UIBeamTable::Row{L"梁类型", L"梁宽/腹板高"}));
    doc.RunCommand(Selection(1, 1, 0, 1), UIBeamTable::kDefaults);
    EXPECT_EQ(doc.cells.size(), 6u);
    EXPECT_EQ(table.rows.size(), 5u);
}

TEST(GridCommands, JointTypesAndRemovingEmptyRows)
{
    YC_Table table;
    YCTableGrid grid(table);
    UIBeamTable doc(&grid, kTableRawMaterial, true);
    // Code 6 is 双面焊. Columns 1 to 10 are cut to 1 to 3, as the command stops before the last of
    // the five columns.
    doc.RunCommand(Selection(2, 2, 1, 10), UIBeamTable::kSetJointType + 6);
    EXPECT_EQ(UiBeamTableCell(doc, 1, 2), L"双面焊");
    EXPECT_EQ(UiBeamTableCell(doc, 3, 3), L"双面焊");
    EXPECT_EQ(UiBeamTableCell(doc, 4, 3), L"12000,9000,8000,6000,4000,3000") << "each row's last column is kept";
    EXPECT_EQ(table.rows[1].bottomJoint, kJointDoubleWeld);

    doc.RunCommand(Selection(4, 1, 0, 1), UIBeamTable::kInsertRow);
    // Written straight into cells, so nothing is applied to the table until
    // RemoveEmptyRowsAndColumns runs.
    doc.cells[4][0] = L"C32";
    // Taken after the insertion, which may move the rows and leave an earlier reference dangling.
    // Row 3 keeps its key but loses its values, which puts it in the same state as row 4.
    UIBeamTable::Row& empty = doc.cells[3];
    std::fill(empty.begin() + 1, empty.end(), std::wstring());
    doc.RemoveEmptyRowsAndColumns(grid);
    EXPECT_EQ(doc.cells.size(), 3u) << "a row without values and a row without a key both go";
    EXPECT_EQ(table.rows.size(), 2u);
}

} // namespace
} // namespace korvath
