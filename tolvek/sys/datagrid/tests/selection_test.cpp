// Selection by mouse and keys: the corner, whole columns and rows, spans dragged in the
// headers, cells and merged blocks (a drag grows over every block it touches), moves of the
// current cell at the table's edges and out of blocks, and presses that must change nothing.
#include <climits>

#include "d2d_grid_fixture.h"

namespace d2dgridtest {
namespace {

// 12 rows of 24, 6 columns of 80, row header 40, column header 24; blocks: rows 2-3 x
// columns 1-2, rows 3-5 x column 4 (touching the first one diagonally through row 3),
// row 8 x columns 0-2.
class Selection : public D2DGridTest {
protected:
    Grid& ShowTable() {
        model_ = &Model(12, 6);
        model_->blocks = {Block(2, 2, 1, 2), Block(3, 3, 4, 1), Block(8, 1, 0, 3)};
        return Show(model_);
    }
    // Client pixels of a cell's centre (first paint's layout), of a column header and a row
    // header.
    POINT Cell(int column, int row) { return POINT{40 + 80 * column + 40, 24 + 24 * row + 12}; }
    POINT ColumnHeader(int column) { return POINT{40 + 80 * column + 40, 12}; }
    POINT RowHeader(int row) { return POINT{20, 24 + 24 * row + 12}; }
    TableModel* model_ = nullptr;
};

TEST_F(Selection, PressesSelectCornerColumnsRowsCellsAndBlocks) {
    Grid& grid = ShowTable();
    struct Case {
        const char* what;
        POINT at;
        Range selection;
        CellPos current;
        bool cellsActive;
    };
    const Case cases[] = {
        {"corner", {20, 12}, Block(0, 12, 0, 6), CellPos::At(0, 0), false},
        {"column 3", ColumnHeader(3), Block(0, 12, 3, 1), CellPos::At(3, 0), false},
        {"row 7", RowHeader(7), Block(7, 1, 0, 6), CellPos::At(0, 7), false},
        {"cell", Cell(5, 10), Block(10, 1, 5, 1), CellPos::At(5, 10), true},
        {"block by its last cell", Cell(2, 3), Block(2, 2, 1, 2), CellPos::At(1, 2), true},
        {"row block", Cell(2, 8), Block(8, 1, 0, 3), CellPos::At(0, 8), true},
    };
    for (const Case& c : cases) {
        Click(c.at.x, c.at.y);
        EXPECT_EQ(Describe(grid.Selection()), Describe(c.selection)) << c.what;
        EXPECT_EQ(grid.CurrentCell(), c.current) << c.what;
        EXPECT_EQ(grid.ActiveView() == &grid.GetDataView(), c.cellsActive) << c.what;
    }
}

TEST_F(Selection, PressesOutsideTheTableOrOnTheSelectionChangeNothing) {
    Grid& grid = ShowTable();
    Click(RowHeader(6).x, RowHeader(6).y);
    Key(VK_RIGHT); // the current cell alone is selected; the row header stays active
    ASSERT_EQ(Describe(grid.Selection()), Describe(Block(6, 1, 1, 1)));
    ASSERT_EQ(grid.ActiveView(), &grid.GetRowHeaderView());
    const POINT outside[] = {{40 + 80 * 6 + 20, Cell(0, 1).y}, {Cell(2, 0).x, 24 + 24 * 12 + 20}, Cell(1, 6)};
    for (const POINT& p : outside) {
        Click(p.x, p.y);
        EXPECT_EQ(Describe(grid.Selection()), Describe(Block(6, 1, 1, 1))) << p.x << "," << p.y;
        EXPECT_EQ(grid.CurrentCell(), CellPos::At(1, 6));
        EXPECT_EQ(grid.ActiveView(), &grid.GetRowHeaderView()) << p.x << "," << p.y;
    }
}

TEST_F(Selection, DragsSpanColumnsRowsAndGrowOverMergedBlocks) {
    Grid& grid = ShowTable();
    // Column header from column 5 to column 2: columns 2 to 5 over all rows; the current cell
    // stays in column 5.
    Drag({ColumnHeader(5), ColumnHeader(4), ColumnHeader(2)});
    EXPECT_EQ(Describe(grid.Selection()), Describe(Block(0, 12, 2, 4)));
    EXPECT_EQ(grid.CurrentCell(), CellPos::At(5, 0));
    // Row header from row 9 up to row 6.
    Drag({RowHeader(9), RowHeader(6)});
    EXPECT_EQ(Describe(grid.Selection()), Describe(Block(6, 4, 0, 6)));
    EXPECT_EQ(grid.CurrentCell(), CellPos::At(0, 9));
    // Cells: from (0, 1) to (4, 2): the range grows over the first block (rows 2-3), then
    // over the tall one in column 4 that the grown range now touches in row 3.
    Drag({Cell(0, 1), Cell(1, 2), Cell(4, 2)});
    EXPECT_EQ(Describe(grid.Selection()), Describe(Block(1, 5, 0, 5)));
    EXPECT_EQ(grid.CurrentCell(), CellPos::At(0, 1));
    // A drag with Shift held as well extends nothing.
    Click(Cell(0, 10).x, Cell(0, 10).y);
    Press(Cell(0, 10).x, Cell(0, 10).y);
    PlatformInjectKey(VK_SHIFT, TRUE, 0, 0);
    MoveTo(Cell(3, 11).x, Cell(3, 11).y);
    Release();
    PlatformInjectKey(VK_SHIFT, FALSE, 0, 0);
    Pump();
    EXPECT_EQ(Describe(grid.Selection()), Describe(Block(10, 1, 0, 1)));
}

TEST_F(Selection, ExtendToMergedBlocksRepeatsUntilNothingGrows) {
    Grid& grid = ShowTable();
    struct Case {
        Range in;
        Range out;
    };
    const Case cases[] = {
        {Block(0, 1, 0, 1), Block(0, 1, 0, 1)}, // no block touched
        {Block(3, 1, 2, 1), Block(2, 2, 1, 2)}, // inside the first block
        {Block(3, 1, 2, 3), Block(2, 4, 1, 4)}, // both blocks through row 3
        {Block(7, 2, 2, 1), Block(7, 2, 0, 3)}, // the row block
        {Block(5, 1, 3, 2), Block(3, 3, 3, 2)}, // the tall block from its last row
        {Block(0, 0, 0, 0), Block(0, 0, 0, 0)}, // empty ranges grow nothing
    };
    for (const Case& c : cases) {
        Range r = c.in;
        grid.ExtendToMergedBlocks(r);
        EXPECT_EQ(Describe(r), Describe(c.out)) << Describe(c.in);
    }
}

TEST_F(Selection, KeysMoveTheCurrentCellWithoutWrappingAndLeaveBlocks) {
    Grid& grid = ShowTable();
    struct Case {
        CellPos from;
        UINT key;
        CellPos to;
        Range selection;
    };
    const Case cases[] = {
        {CellPos::At(5, 0), VK_TAB, CellPos::At(5, 0), Block(0, 1, 5, 1)},       // last column
        {CellPos::At(0, 11), VK_RETURN, CellPos::At(0, 11), Block(11, 1, 0, 1)}, // last row
        {CellPos::At(0, 0), VK_LEFT, CellPos::At(0, 0), Block(0, 1, 0, 1)},
        {CellPos::At(0, 0), VK_UP, CellPos::At(0, 0), Block(0, 1, 0, 1)},
        {CellPos::At(1, 2), VK_RIGHT, CellPos::At(3, 2), Block(2, 1, 3, 1)}, // out of the block
        {CellPos::At(1, 2), VK_DOWN, CellPos::At(1, 4), Block(4, 1, 1, 1)},
        {CellPos::At(1, 2), VK_LEFT, CellPos::At(0, 2), Block(2, 1, 0, 1)},
        {CellPos::At(1, 2), VK_UP, CellPos::At(1, 1), Block(1, 1, 1, 1)},
        {CellPos::At(0, 7), VK_DOWN, CellPos::At(0, 8), Block(8, 1, 0, 3)},  // into a block
        {CellPos::At(3, 4), VK_RIGHT, CellPos::At(4, 3), Block(3, 3, 4, 1)}, // its first cell
        {CellPos::At(4, 3), VK_TAB, CellPos::At(5, 3), Block(3, 1, 5, 1)},
        {CellPos::At(4, 3), VK_RETURN, CellPos::At(4, 6), Block(6, 1, 4, 1)},
    };
    for (const Case& c : cases) {
        const Range start = grid.BlockOf(c.from.column, c.from.row);
        POINT p = CellCentre(start.firstColumn, start.firstRow);
        if (grid.Selection().Equals(start)) Click(Cell(5, 10).x, Cell(5, 10).y);
        Click(p.x, p.y);
        ASSERT_EQ(grid.CurrentCell(), CellPos::At(start.firstColumn, start.firstRow));
        Key(c.key);
        EXPECT_EQ(grid.CurrentCell(), c.to) << c.from.column << "," << c.from.row << " key " << c.key;
        EXPECT_EQ(Describe(grid.Selection()), Describe(c.selection)) << c.from.column << "," << c.from.row;
        EXPECT_EQ(grid.ActiveView(), &grid.GetDataView()); // keyboard moves keep the cells active
    }
}

TEST_F(Selection, WithoutACurrentCellKeysDoNothingAndSetDocumentResets) {
    Grid& grid = ShowTable();
    Key(VK_DOWN);
    EXPECT_TRUE(grid.CurrentCell().IsNone());
    EXPECT_EQ(Describe(grid.Selection()), Describe(Grid::NoRange()));
    Click(Cell(2, 5).x, Cell(2, 5).y);
    grid.SetFirstRow(4);
    TableModel& other = Model(3, 2);
    grid.SetDocument(&other);
    EXPECT_EQ(model_->owner, nullptr);
    EXPECT_EQ(other.owner, &grid);
    EXPECT_EQ(grid.GetFirstRow(), 0);
    EXPECT_TRUE(grid.CurrentCell().IsNone());
    EXPECT_EQ(Describe(grid.Selection()), Describe(Grid::NoRange()));
}

TEST_F(Selection, TheWheelStepsByRowCountAndCtrlWheelZoomsWithinBounds) {
    for (int rows : {100, 101}) {
        Grid& grid = Show(&Model(rows, 4));
        Wheel(100, 100, -WHEEL_DELTA);
        EXPECT_EQ(grid.GetFirstRow(), rows > 100 ? 3 : 1) << rows;
        DestroyWindow(gridWindow_);
        gridWindow_ = nullptr;
    }
    Grid& grid = ShowTable();
    float expected = 1.0f;
    for (int i = 0; i < 40; ++i) {
        Wheel(100, 100, WHEEL_DELTA, true);
        if (expected < 4.0f) expected += 0.1f;
        ASSERT_FLOAT_EQ(grid.Zoom(), expected) << i;
    }
    EXPECT_GE(grid.Zoom(), 4.0f);
    EXPECT_LT(grid.Zoom(), 4.1f);
    for (int i = 0; i < 60; ++i) {
        Wheel(100, 100, -WHEEL_DELTA, true);
        if (expected > 0.5f) expected -= 0.1f;
        ASSERT_FLOAT_EQ(grid.Zoom(), expected) << i;
    }
    EXPECT_LE(grid.Zoom(), 0.5f);
    EXPECT_EQ(grid.GetFirstRow(), 0); // Ctrl+wheel does not scroll
}

// A model whose blocks reach past the table (or past what an int can count) has them cut at
// the table's edges: presses, drags and painting stay inside the table.
TEST_F(Selection, BlocksReachingPastTheTableAreCutAtItsEdges) {
    class StrayBlocks final : public TableModel {
    public:
        StrayBlocks() : TableModel(12, 6) {}
        void GetMergedRange(int column, int row, Range* out) override {
            if (column >= 1 && column <= 2 && row >= 5) *out = Block(5, INT_MAX, 1, 2);
            if (column >= 3 && row <= 1) *out = Block(-3, 5, 3, INT_MAX);
        }
    };
    StrayBlocks model;
    Grid& grid = Show(&model);
    Click(Cell(2, 7).x, Cell(2, 7).y);
    EXPECT_EQ(Describe(grid.Selection()), Describe(Block(5, 7, 1, 2)));
    EXPECT_EQ(grid.CurrentCell(), CellPos::At(1, 5));
    Click(Cell(4, 1).x, Cell(4, 1).y);
    EXPECT_EQ(Describe(grid.Selection()), Describe(Block(0, 2, 3, 3)));
    Drag({Cell(0, 3), Cell(1, 4), Cell(3, 5)}); // into the tall block: grown to the last row
    EXPECT_EQ(Describe(grid.Selection()), Describe(Block(3, 9, 0, 4)));
    Key(VK_DOWN);
    Key(VK_DOWN);
    EXPECT_EQ(grid.CurrentCell(), CellPos::At(0, 5));
    Key(VK_RIGHT);
    EXPECT_EQ(grid.CurrentCell(), CellPos::At(1, 5));
    EXPECT_EQ(Describe(grid.Selection()), Describe(Block(5, 7, 1, 2)));
    Key(VK_DOWN); // the block ends with the table: nothing below it
    EXPECT_EQ(grid.CurrentCell(), CellPos::At(1, 5));
    grid.SetDocument(nullptr);
}

TEST_F(Selection, ColumnAndRowUnderAPoint) {
    Grid& grid = ShowTable();
    grid.Refresh();
    const std::pair<float, int> columns[] = {{0, -1},  {39.5f, -1}, {40, 0},  {119.9f, 0},
                                             {120, 1}, {519, 5},    {520, -2}};
    for (const auto& [x, column] : columns)
        EXPECT_EQ(grid.ColumnAt(x), column) << x;
    const std::pair<float, int> rows[] = {
        {0, -1}, {23.9f, -1}, {24, 0}, {24 + 24 * 11 + 1, 11}, {24 + 24 * 12, -2}};
    for (const auto& [y, row] : rows)
        EXPECT_EQ(grid.RowAt(y), row) << y;
    grid.SetFirstRow(10);
    EXPECT_EQ(grid.RowAt(24), 10);
}

} // namespace
} // namespace d2dgridtest
