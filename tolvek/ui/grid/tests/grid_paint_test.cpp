// Painting of the table grid (null driver, real paint cycle): golden images of a grid with
// every cell kind and of a zoomed, scrolled grid with an open sketch value; merged blocks
// painted once as one cell, header and selection colours, opaque model colours, the white
// control without columns, a selection that the model outgrew, the left margin of texts at
// a zoom, what the model paints itself, and a paint of a 100 000-row table that asks only
// about the rows in view.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "tolvek/ui/grid/tests/grid_fixture.h"
#include "tolvek/ui/grid/text_box_view.h"

namespace {

using gridtest::Block;
using gridtest::Capture;
using gridtest::Describe;
using gridtest::Near;
using gridtest::Picture;
using gridtest::TableModel;

class GridPaintTest : public gridtest::GridTest {};

// A 12 x 6 table with one of everything.
void Furnish(TableModel& m) {
    m.widths = {90, 70, 70, 110, 80, 90};
    m.texts[{0, -1}] = L"构件";
    m.texts[{1, -1}] = L"数量";
    m.texts[{2, -1}] = L"显示";
    m.texts[{3, -1}] = L"等级";
    m.texts[{4, -1}] = L"简图";
    m.texts[{5, -1}] = L"备注";
    m.blocks.push_back(Block(1, 2, 0, 2)); // rows 1-2, columns 0-1
    m.texts[{0, 1}] = L"合并 KL1";
    m.formats[{0, 1}] = 5;
    m.formats[{0, 0}] = 4;    // left, middle: a margin
    m.formats[{1, 0}] = 6;    // right, middle
    m.formats[{3, 3}] = 0x10; // wraps
    m.texts[{3, 3}] = L"wrapped text over two lines";
    m.heights[3] = 40;
    for (int r = 0; r < 12; ++r) {
        m.kinds[{2, r}] = r % 3 == 2 ? -3 : 3;
        m.texts[{2, r}] = r % 2 == 0 ? L"TRUE" : L"False";
        m.kinds[{4, r}] = 0;
    }
    m.kinds[{3, 5}] = 4;
    m.texts[{3, 5}] = L"C30";
    m.backs[{5, 4}] = 0x00FF00;     // opaque green
    m.backs[{-1, 9}] = 0x00FFC0CB;  // a row header of the model's colour (pink)
    m.colours[{5, 0}] = 0x00C00000; // dark red text
    m.kinds[{4, 7}] = 2;
    m.sketches[{4, 7}] = {{L"3600", 40, 11, 0, 5, 0x101}};
}

TEST_F(GridPaintTest, GoldenImageOfAGridWithEveryCellKind) {
    TableModel model(12, 6);
    Furnish(model);
    ui::DataGridView grid;
    ShowGrid(grid, &model, 560, 300);
    // The pressed cell of kind 4 shows its button; Enter moves the current cell one down,
    // inside a 3 x 2 selection.
    Click(grid.Hwnd(), 40 + 90 + 70 + 70 + 30, 24 + 22 * 3 + 40 + 22 + 10); // (3, 5)
    Key(VK_RETURN);
    grid.SetSelection(Block(5, 3, 3, 2));
    auto picture = Capture(grid.Hwnd());
    gridtest::ExpectGolden(*picture, "painted_grid");
}

// At zoom 1.5, scrolled one row down: a merged block whose anchor lies above the view is
// painted from its true top under the header clip, and a sketch value is open in the value
// editor with its whole text selected.
TEST_F(GridPaintTest, GoldenImageOfAZoomedGridWithAnOpenSketchValue) {
    TableModel model(30, 4);
    model.widths = {80, 120, 80, 80};
    model.heights.assign(30, 40);
    model.blocks.push_back(Block(0, 3, 0, 1)); // rows 0-2 of column 0
    model.texts[{0, 0}] = L"梁 KL2";
    for (int r = 0; r < 30; ++r) {
        model.kinds[{1, r}] = 2;
        model.sketches[{1, r}] = {{L"3600", 60, 12, 0, 5, 256}, {L"250", 60, 30, 0, 5, 257}};
    }
    ui::DataGridView grid;
    ShowGrid(grid, &model, 420, 300);
    grid.SetZoom(1.5f);
    grid.UpdateScrollBars();
    SendMessageW(grid.Hwnd(), WM_VSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(grid.VerticalBar().Hwnd()));
    ASSERT_EQ(grid.GetFirstVisibleRow(), 1);
    // Row 2 lies at y 36 + 60; column 1 at x 60 + 120; the value at (60, 12) in the cell.
    Click(grid.Hwnd(), 180 + 90, 96 + 18);
    ASSERT_EQ(grid.GetActiveView(), static_cast<ui::DataGridView::ViewObject*>(&grid.GetTextBoxView()));
    auto picture = Capture(grid.Hwnd());
    gridtest::ExpectGolden(*picture, "zoomed_sketch_value");
}

TEST_F(GridPaintTest, WithoutColumnsTheControlIsWhiteAndHasNoBars) {
    TableModel model(500, 0);
    ui::DataGridView grid;
    ShowGrid(grid, &model, 300, 200);
    EXPECT_FALSE(IsWindowVisible(grid.VerticalBar().Hwnd()));
    EXPECT_FALSE(IsWindowVisible(grid.HorizontalBar().Hwnd()));
    auto picture = Capture(grid.Hwnd());
    EXPECT_EQ(picture->Count(0, 0, 300, 200, [](std::uint32_t p) { return p != 0xFFFFFF; }), 0);

    // Detaching paints white too, and hides the bars a table had shown.
    TableModel big(500, 20);
    grid.SetDocument(&big);
    EXPECT_TRUE(IsWindowVisible(grid.VerticalBar().Hwnd()));
    grid.SetDocument(nullptr);
    EXPECT_FALSE(IsWindowVisible(grid.VerticalBar().Hwnd()));
    EXPECT_FALSE(IsWindowVisible(grid.HorizontalBar().Hwnd()));
    picture = Capture(grid.Hwnd());
    EXPECT_EQ(picture->Count(0, 0, 300, 200, [](std::uint32_t p) { return p != 0xFFFFFF; }), 0);
}

TEST_F(GridPaintTest, AMergedBlockIsPaintedOnceWithItsWholeSizeAndNoInnerLines) {
    TableModel model(30, 5);
    model.blocks.push_back(Block(2, 3, 1, 2)); // rows 2-4, columns 1-2
    model.texts[{1, 2}] = L"";
    model.logPaintCell = true;
    ui::DataGridView grid;
    ShowGrid(grid, &model, 500, 300);
    model.Take();
    auto picture = Capture(grid.Hwnd());
    // Only the anchor, once, with the block's size in cell units (two columns of 80, three
    // rows of 22); the other cells of the block are not painted.
    auto paintsOfBlock = [&] {
        std::vector<std::string> out;
        for (int r = 2; r <= 4; ++r)
            for (int c = 1; c <= 2; ++c)
                for (const std::string& e :
                     model.Entries("PaintCell " + std::to_string(c) + " " + std::to_string(r) + " "))
                    out.push_back(e);
        return out;
    };
    EXPECT_EQ(paintsOfBlock(), (std::vector<std::string>{"PaintCell 1 2 160 66"}));
    // Inside the block (x 120-280, y 68-134) no grid line: the column border at x 200 and
    // the row borders at y 90 and 112 are not drawn there.
    const std::uint32_t line = 0xB0C4DE;
    EXPECT_EQ(picture->Count(121, 69, 279, 133, [&](std::uint32_t p) { return Near(p, line, 12); }), 0);
    // Outside it they are.
    EXPECT_GT(picture->Count(200, 140, 201, 200, [&](std::uint32_t p) { return Near(p, line, 12); }), 40);

    // Scrolled so that the anchor is above the view, the block is still painted, once, from
    // the first visible row, with its true top (22 above the view).
    for (int i = 0; i < 3; ++i)
        SendMessageW(grid.Hwnd(), WM_VSCROLL, SB_LINEDOWN,
                     reinterpret_cast<LPARAM>(grid.VerticalBar().Hwnd()));
    ASSERT_EQ(grid.GetFirstVisibleRow(), 3);
    model.Take();
    picture = Capture(grid.Hwnd());
    EXPECT_EQ(paintsOfBlock(), (std::vector<std::string>{"PaintCell 1 2 160 66"}));
    // Its left line runs from the first visible row's top (y 24) down, not from above.
    EXPECT_TRUE(Near(picture->At(120, 30), line, 12));
}

TEST_F(GridPaintTest, ModelColoursAreOpaqueAndRowHeadersDefaultToAliceBlue) {
    TableModel model(6, 3);
    model.backs[{1, 1}] = 0x00FF00;
    model.texts[{1, 1}] = L"";
    ui::DataGridView grid;
    ShowGrid(grid, &model, 400, 250);
    auto picture = Capture(grid.Hwnd());
    // Cell (1, 1): x 120-200, y 46-68.
    EXPECT_GT(picture->Count(125, 50, 195, 64, [](std::uint32_t p) { return Near(p, 0x00FF00); }), 900);
    // Row header of row 3 (y 90-112), unselected: AliceBlue.
    EXPECT_GT(picture->Count(2, 95, 10, 108, [](std::uint32_t p) { return Near(p, 0xF0F8FF, 2); }), 80);
}

TEST_F(GridPaintTest, CheckBoxesOfKind3AndMinus3DrawTheSameTick) {
    TableModel model(4, 2);
    model.widths = {60, 60};
    model.heights = {30, 30, 30, 30};
    model.kinds[{0, 0}] = 3;
    model.texts[{0, 0}] = L"tRuE";
    model.kinds[{1, 0}] = -3;
    model.texts[{1, 0}] = L"TRUE";
    model.kinds[{0, 1}] = 3;
    model.texts[{0, 1}] = L"False";
    ui::DataGridView grid;
    ShowGrid(grid, &model, 300, 200);
    grid.SetSelection(Block(3, 1, 1, 1)); // keep the frame away
    auto picture = Capture(grid.Hwnd());
    auto dark = [](std::uint32_t p) {
        return ((p >> 16) & 0xFF) < 100 && ((p >> 8) & 0xFF) < 100 && (p & 0xFF) < 100;
    };
    // Cells are 60 x 30 at (40, 24) and (100, 24); the box is 16 x 16 at (20, 5) inside.
    const int checked0 = picture->Count(40, 24, 100, 54, dark);
    const int checked1 = picture->Count(100, 24, 160, 54, dark);
    const int unchecked = picture->Count(40, 54, 100, 84, dark);
    EXPECT_GT(unchecked, 40);
    EXPECT_GT(checked0, unchecked + 20);
    EXPECT_NEAR(checked0, checked1, 6);
}

TEST_F(GridPaintTest, HeaderColoursFollowTheSelection) {
    TableModel model(3, 3);
    ui::DataGridView grid;
    ShowGrid(grid, &model, 400, 200);
    struct Case {
        const char* name;
        gridtest::Range selection;
        std::uint32_t headerBottom; // near the bottom of column 1's header
        std::uint32_t rowHeader;    // row 1's header
    };
    const Case cases[] = {
        {"3 of 3 rows", Block(0, 3, 1, 1), 0xDAA520, 0xFFFACD},
        {"2 of 3 rows", Block(0, 2, 1, 1), 0xFFFACD, 0xFFFACD},
        {"all columns", Block(1, 1, 0, 3), 0xFFFACD, 0xEEE8AA},
        {"nothing of column 1", Block(2, 1, 2, 1), 0xE6E6FA, 0xF0F8FF},
    };
    for (const Case& c : cases) {
        grid.SetSelection(c.selection);
        auto picture = Capture(grid.Hwnd());
        EXPECT_TRUE(Near(picture->At(160, 22), c.headerBottom, 24))
            << c.name << " " << std::hex << picture->At(160, 22);
        EXPECT_TRUE(Near(picture->At(5, 57), c.rowHeader, 4))
            << c.name << " " << std::hex << picture->At(5, 57);
    }
}

TEST_F(GridPaintTest, ARowHeaderWidthOf0LeavesNoStripAndNoCorner) {
    TableModel model(5, 3);
    model.rowHeaderWidth = 0;
    ui::DataGridView grid;
    ShowGrid(grid, &model, 300, 200);
    EXPECT_EQ(grid.ColumnAtX(0), 0);
    auto picture = Capture(grid.Hwnd());
    // No AliceBlue and no Lavender corner at the left.
    EXPECT_EQ(picture->Count(0, 30, 30, 130, [](std::uint32_t p) { return Near(p, 0xF0F8FF, 2); }), 0);
}

TEST_F(GridPaintTest, ASelectionTheModelOutgrewShrinksToOneCellAndNotifies) {
    TableModel model(20, 6);
    ui::DataGridView grid;
    ShowGrid(grid, &model, 500, 300);
    grid.SetSelection(Block(10, 5, 3, 2));
    host_.notices.clear();
    model.rows = 8;
    model.columns = 4;
    grid.Invalidate();
    UpdateWindow(grid.Hwnd());
    EXPECT_EQ(Describe(Selection(grid)), "7+1,3+1");
    EXPECT_EQ(host_.notices, (std::vector<std::string>{"notify 1 0"}));

    model.rows = 0;
    grid.Invalidate();
    UpdateWindow(grid.Hwnd());
    EXPECT_EQ(Describe(Selection(grid)), "-1+0,-1+0");
}

// Near black, as anti-aliased text strokes are at their core.
bool Dark(std::uint32_t p) {
    return ((p >> 16) & 0xFF) < 110 && ((p >> 8) & 0xFF) < 110 && (p & 0xFF) < 110;
}

// The leftmost and rightmost columns of the rectangle holding a dark pixel (-1 when none).
std::pair<int, int> InkSpan(const Picture& picture, int x0, int y0, int x1, int y1) {
    int first = -1;
    int last = -1;
    for (int x = x0; x < x1; ++x)
        if (picture.Count(x, y0, x + 1, y1, Dark) > 0) {
            if (first < 0) first = x;
            last = x;
        }
    return {first, last};
}

TEST_F(GridPaintTest, ALeftAlignedTextKeepsAMarginOfFourCellUnitsAtTheZoom) {
    TableModel model(3, 3);
    model.widths = {120, 120, 120};
    model.heights = {30, 30, 30};
    model.texts[{0, 0}] = L"MMM";
    model.formats[{0, 0}] = 4; // left, middle
    model.texts[{1, 0}] = L"MMM";
    model.formats[{1, 0}] = 6; // right, middle: no margin
    ui::DataGridView grid;
    ShowGrid(grid, &model, 600, 300);
    grid.SetSelection(Block(2, 1, 2, 1)); // the frame away from row 0
    struct Case {
        float zoom;
        int margin; // screen pixels: trunc(4 x zoom) cell units, times the zoom
    };
    for (const Case c : {Case{1.0f, 4}, Case{2.0f, 16}}) {
        grid.SetZoom(c.zoom);
        grid.UpdateScrollBars();
        auto picture = Capture(grid.Hwnd());
        const int z = static_cast<int>(c.zoom);
        const int left = 40 * z;   // column 0
        const int top = 24 * z;    // row 0
        const int width = 120 * z; // a column
        const int height = 30 * z; // a row
        const auto leftText = InkSpan(*picture, left + 2, top + 2, left + width - 2, top + height - 2);
        ASSERT_GE(leftText.first, 0) << c.zoom;
        EXPECT_GE(leftText.first - left, c.margin) << c.zoom;
        EXPECT_LE(leftText.first - left, c.margin + 3 * z) << c.zoom;
        // The right-aligned text runs to the column's right edge.
        const int right = left + 2 * width;
        const auto rightText = InkSpan(*picture, left + width + 2, top + 2, right - 1, top + height - 2);
        ASSERT_GE(rightText.second, 0) << c.zoom;
        EXPECT_LE(right - rightText.second, 3 * z) << c.zoom;
    }
}

TEST_F(GridPaintTest, TheModelPaintsCellsAndRowHeadersButNeverColumnHeadersOrTheEditedCell) {
    TableModel model(4, 3);
    model.logPaintCell = true;
    model.paintedByModel.insert({0, 2}); // the grid draws nothing more there
    model.paintedByModel.insert({-1, 3});
    ui::DataGridView grid;
    ShowGrid(grid, &model, 400, 200);
    grid.SetSelection(Block(0, 1, 2, 1));
    model.Take();
    auto picture = Capture(grid.Hwnd());
    const std::vector<std::string> painted = model.Entries("PaintCell");
    auto has = [&](const std::string& entry) {
        return std::find(painted.begin(), painted.end(), entry) != painted.end();
    };
    for (int r = 0; r < 4; ++r) {
        EXPECT_TRUE(has("PaintCell -1 " + std::to_string(r) + " 40 22")) << r;
        for (int c = 0; c < 3; ++c)
            EXPECT_TRUE(has("PaintCell " + std::to_string(c) + " " + std::to_string(r) + " 80 22")) << c << r;
    }
    for (const std::string& e : painted) { // "PaintCell <column> <row> ...": no row -1
        const std::size_t row = e.find(' ', e.find(' ') + 1) + 1;
        EXPECT_NE(e.compare(row, 3, "-1 "), 0) << e;
    }
    // Cell (0, 2) at (40, 68) and row header 3 at (0, 90) keep only what the model drew:
    // nothing.
    EXPECT_EQ(picture->Count(42, 70, 118, 88, Dark), 0);
    EXPECT_EQ(picture->Count(2, 92, 38, 110, Dark), 0);
    EXPECT_GT(picture->Count(122, 70, 198, 88, Dark), 10); // its neighbour has its text
    EXPECT_GT(picture->Count(2, 70, 38, 88, Dark), 5);

    // While (1, 1) is edited in place the model is not asked to paint it.
    Click(grid.Hwnd(), 160, 57);
    DoubleClick(grid.Hwnd(), 160, 57);
    ASSERT_TRUE(grid.Editor().IsActive());
    model.Take();
    Capture(grid.Hwnd());
    EXPECT_TRUE(model.Entries("PaintCell 1 1 ").empty());
    EXPECT_EQ(model.Entries("PaintCell 1 0 ").size(), 1u);
    Key(VK_ESCAPE);
}

TEST_F(GridPaintTest, APaintOfA100000RowTableAsksOnlyAboutTheRowsInView) {
    TableModel model(100000, 20);
    ui::DataGridView grid;
    ShowGrid(grid, &model, 600, 400);
    // A page further down, the current cell and the selection in view.
    grid.SelectAndScroll(Block(5000, 1, 3, 1));
    Click(grid.Hwnd(), 40 + 80 * 2 + 10, 24 + 22 * 4 + 5);
    const int first = grid.GetFirstVisibleRow();
    ASSERT_GT(first, 4000);
    model.ResetCounts();
    grid.Invalidate();
    UpdateWindow(grid.Hwnd());
    // 400 - 24 - 18 pixels hold 16.3 rows of 22: rows first .. first + 16, one more measured.
    ASSERT_FALSE(model.contentRows.empty());
    EXPECT_GE(*model.contentRows.begin(), first);
    EXPECT_LE(*model.contentRows.rbegin(), first + 17);
    EXPECT_GE(*model.sizeRows.begin(), first);
    EXPECT_LE(*model.sizeRows.rbegin(), first + 17);
    EXPECT_LT(model.calls, 20 * 18 * 20);
}

} // namespace
