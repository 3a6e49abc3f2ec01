// Column widths and row heights dragged by their header borders (grab distance, the rightmost
// of two close borders, rounding, no negative size, Esc), the thumbs' geometry and hot state,
// and the cursor over borders and the edited cell.
#include "d2d_grid_fixture.h"

namespace d2dgridtest {
namespace {

class SizeDrag : public D2DGridTest {
protected:
    // 10 rows of 30, 5 columns of 80; row header 40, column header 24.
    Grid& ShowTable() {
        model_ = &Model(10, 5, 80, 30);
        return Show(model_);
    }
    TableModel* model_ = nullptr;
};

TEST_F(SizeDrag, AColumnWidthIsDraggedAndReportedAtTheRelease) {
    Grid& grid = ShowTable();
    // Column 1's right border is at 40 + 160 = 200.
    Drag({{197, 12}, {230, 12}, {257, 12}}, false);
    ASSERT_EQ(grid.ActiveView(), &grid.GetAdjustmentWidth());
    EXPECT_TRUE(grid.GetAdjustmentWidth().IsColumn());
    EXPECT_EQ(grid.GetAdjustmentWidth().Index(), 1);
    EXPECT_FLOAT_EQ(grid.GetAdjustmentWidth().CurrentBorder(), 260);
    EXPECT_EQ(model_->widths[1], 80); // nothing reported during the drag
    Release();
    EXPECT_EQ(grid.ActiveView(), nullptr);
    EXPECT_EQ(model_->Take(), std::vector<std::string>{"SetColumnWidth 1 140"});
    grid.Refresh();
    EXPECT_EQ(grid.ColumnAt(259), 1);
    EXPECT_EQ(grid.ColumnAt(261), 2);
}

TEST_F(SizeDrag, PressesNearBordersStartDragsAndFartherOnesSelect) {
    Grid& grid = ShowTable();
    struct Case {
        POINT at;
        bool drag;
        bool column;
        int index;
    };
    const Case cases[] = {
        {{116, 12}, true, true, 0},   // 4 units left of column 0's border
        {{115, 12}, false, false, 0}, // 5 units: selects column 0
        {{124, 12}, true, true, 0},   // 4 units right of it
        {{125, 12}, false, false, 0},         {{20, 24 + 30 - 4}, true, false, 0}, // row 0's bottom border
        {{20, 24 + 30 - 5}, false, false, 0}, {{20, 24 + 60 + 4}, true, false, 1},
    };
    for (const Case& c : cases) {
        Press(c.at.x, c.at.y);
        const bool dragging = grid.ActiveView() == &grid.GetAdjustmentWidth();
        EXPECT_EQ(dragging, c.drag) << c.at.x << "," << c.at.y;
        if (dragging) {
            EXPECT_EQ(grid.GetAdjustmentWidth().IsColumn(), c.column) << c.at.x << "," << c.at.y;
            EXPECT_EQ(grid.GetAdjustmentWidth().Index(), c.index) << c.at.x << "," << c.at.y;
        }
        Key(VK_ESCAPE);
        Release();
    }
    EXPECT_TRUE(model_->Take().empty()); // Esc reports nothing, nor does a release after it
}

TEST_F(SizeDrag, OfTwoCloseBordersTheRightOneIsDragged) {
    model_ = &Model(4, 3, 6, 30);
    Grid& grid = Show(model_);
    // Borders at 46 and 52: a press at 49 is within 5 units of both.
    Press(49, 12);
    ASSERT_EQ(grid.ActiveView(), &grid.GetAdjustmentWidth());
    EXPECT_EQ(grid.GetAdjustmentWidth().Index(), 1);
    Release();
}

TEST_F(SizeDrag, SizesRoundAndNeverGoBelowZero) {
    Grid& grid = ShowTable();
    grid.Refresh();
    struct Case {
        bool column;
        float moved;
        const char* reported;
    };
    const Case cases[] = {
        {false, 10.4f, "SetRowHeight 2 40"}, {false, 10.6f, "SetRowHeight 2 41"},
        {false, -200, "SetRowHeight 2 0"},   {true, -500, "SetColumnWidth 2 0"},
        {true, 0.2f, "SetColumnWidth 2 80"},
    };
    model_->keepSizes = false;
    for (const Case& c : cases) {
        Grid::AdjustmentWidth& drag = grid.GetAdjustmentWidth();
        const float border = c.column ? 40 + 240 : 24 + 90;
        drag.Begin(c.column, border, border, 2);
        drag.OnMouseMove(MK_LBUTTON, border + (c.column ? c.moved : 0), border + (c.column ? 0 : c.moved));
        EXPECT_GE(drag.CurrentBorder(), border - (c.column ? 80 : 30));
        drag.End(true);
        EXPECT_EQ(model_->Take(), std::vector<std::string>{c.reported}) << c.moved;
    }
    // An unchanged border reports nothing.
    grid.GetAdjustmentWidth().Begin(true, 280, 280, 2);
    grid.GetAdjustmentWidth().End(true);
    EXPECT_TRUE(model_->Take().empty());
}

TEST_F(SizeDrag, ThumbsHaveTheirSizesAndThickenUnderTheMouse) {
    model_ = &Model(2, 3, 80, 30);
    Grid& grid = Show(model_, 600, 500);
    grid.Refresh();
    Grid::ScrollV& v = grid.GetScrollV();
    EXPECT_FLOAT_EQ(v.width, 6);
    EXPECT_FLOAT_EQ(v.height, 247);
    EXPECT_FLOAT_EQ(v.left, 591);
    EXPECT_FLOAT_EQ(v.top, 3);
    EXPECT_FLOAT_EQ(grid.GetScrollH().width, 0); // every column fits
    grid.SetFirstRow(1);
    EXPECT_FLOAT_EQ(v.top, 250);
    MoveTo(594, 300);
    EXPECT_EQ(grid.HotView(), &v);
    EXPECT_FLOAT_EQ(v.width, 9);
    auto picture = CaptureClient(gridWindow_);
    EXPECT_TRUE(Near(Rgb(*picture, 592, 300), 0x979797)) << std::hex << Rgb(*picture, 592, 300);
    MoveTo(300, 300);
    EXPECT_EQ(grid.HotView(), &grid.GetDataView());
    EXPECT_FLOAT_EQ(v.width, 6);
    picture = CaptureClient(gridWindow_);
    EXPECT_TRUE(Near(Rgb(*picture, 594, 300), 0xD2D3D7)) << std::hex << Rgb(*picture, 594, 300);
    // One row: no thumb, and nothing to hit there.
    model_->rows = 1;
    grid.Refresh();
    EXPECT_FLOAT_EQ(v.width, 0);
    EXPECT_NE(grid.ViewAt(594, 300), static_cast<Grid::ViewObject*>(&v));
}

TEST_F(SizeDrag, TheHorizontalThumbScrollsColumns) {
    model_ = &Model(5, 30, 80, 30);
    Grid& grid = Show(model_);
    grid.Refresh();
    Grid::ScrollH& h = grid.GetScrollH();
    ASSERT_GT(h.width, 0);
    EXPECT_FLOAT_EQ(h.width, 65);
    EXPECT_FLOAT_EQ(h.top, 400 - 3 - 6);
    const POINT start{static_cast<LONG>(h.left + 20), static_cast<LONG>(h.top + 3)};
    Drag({start, {start.x + 200, start.y}, {start.x + 1000, start.y}}, false);
    EXPECT_EQ(grid.FirstVisible().column, 29);
    MoveTo(start.x + 266, start.y); // (266 / (600 - 6 - 65)) of the 29 columns after the first
    EXPECT_EQ(grid.FirstVisible().column, 14);
    Release();
    EXPECT_EQ(grid.ActiveView(), nullptr);
    EXPECT_EQ(grid.FirstVisible().row, 0);
}

TEST_F(SizeDrag, TheCursorFollowsBordersAndTheEditedCell) {
    Grid& grid = ShowTable();
    const HCURSOR we = LoadCursorW(nullptr, IDC_SIZEWE);
    const HCURSOR ns = LoadCursorW(nullptr, IDC_SIZENS);
    const HCURSOR beam = LoadCursorW(nullptr, IDC_IBEAM);
    const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    struct Case {
        POINT at;
        HCURSOR cursor;
    };
    const Case cases[] = {{{118, 12}, we},
                          {{100, 12}, arrow},
                          {{20, 24 + 30 + 2}, ns},
                          {{20, 24 + 15}, arrow},
                          {{300, 200}, arrow}};
    for (const Case& c : cases) {
        MoveTo(c.at.x, c.at.y);
        grid.UpdateCursor();
        EXPECT_EQ(GetCursor(), c.cursor) << c.at.x << "," << c.at.y;
    }
    const POINT cell = CellCentre(2, 2);
    DoubleClick(cell.x, cell.y);
    ASSERT_TRUE(grid.GetEditView().IsEditing());
    grid.UpdateCursor();
    EXPECT_EQ(GetCursor(), beam);
    MoveTo(cell.x, cell.y + 40);
    grid.UpdateCursor();
    EXPECT_EQ(GetCursor(), arrow);
    Key(VK_ESCAPE);
    Press(118, 12);
    MoveTo(300, 12); // during a width drag the cursor stays west-east anywhere
    grid.UpdateCursor();
    EXPECT_EQ(GetCursor(), we);
    Release();
}

} // namespace
} // namespace d2dgridtest
