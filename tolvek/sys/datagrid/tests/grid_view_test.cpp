// The grid as a whole: what shows without columns or rows, the first row's clamp, row text
// heights, unpainted cells, a missing row header, the closing lines of a small table, the
// rectangle of a range and the view under a point, and input without a document.
#include "d2d_grid_fixture.h"

namespace d2dgridtest {
namespace {

bool White(std::uint32_t c) {
    return Near(c, 0xFFFFFF, 2);
}
bool GridLine(std::uint32_t c) {
    return Near(c, 0xB0C4DE, 12);
}

class GridView : public D2DGridTest {};

TEST_F(GridView, WithoutColumnsOnlyTheWhiteBackgroundShows) {
    TableModel& m = Model(5, 0);
    m.titleHeight = 30;
    Show(&m);
    auto p = Paint();
    EXPECT_EQ(Count(*p, 0, 0, p->Width(), p->Height(), White), p->Width() * p->Height());
    EXPECT_EQ(m.titlePaints, 0);
    // Columns without rows: the title band and the headers, no vertical thumb.
    TableModel& empty = Model(0, 3);
    empty.titleHeight = 30;
    grid_->SetDocument(&empty);
    p = Paint();
    EXPECT_GT(empty.titlePaints, 0);
    EXPECT_TRUE(Near(Rgb(*p, 5, 5), 0xFFF8DC, 4));        // the model's title fill
    EXPECT_TRUE(Near(Rgb(*p, 20, 30 + 12), 0xE6E6FA, 4)); // the corner under it
    EXPECT_TRUE(White(Rgb(*p, 100, 200)));
    EXPECT_FLOAT_EQ(grid_->GetScrollV().width, 0);
    grid_->SetDocument(nullptr);
    p = Paint();
    EXPECT_EQ(Count(*p, 0, 0, p->Width(), p->Height(), White), p->Width() * p->Height());
}

TEST_F(GridView, SetFirstRowClampsAndAsksForNothingWithoutADocument) {
    TableModel& m = Model(30, 3);
    Grid& grid = Show(&m);
    const std::pair<int, int> cases[] = {{-5, 0}, {12, 12}, {29, 29}, {30, 29}, {1 << 30, 29}};
    for (const auto& [asked, shown] : cases) {
        grid.SetFirstRow(asked);
        EXPECT_EQ(grid.GetFirstRow(), shown) << asked;
    }
    TableModel& none = Model(0, 3);
    grid.SetDocument(&none);
    grid.SetFirstRow(7);
    EXPECT_EQ(grid.GetFirstRow(), 0);
    grid.SetDocument(nullptr);
    grid.SetFirstRow(7);
    EXPECT_EQ(grid.GetFirstRow(), 0);
    // Input without a document changes nothing and finds no view.
    EXPECT_EQ(grid.ViewAt(100, 100), nullptr);
    Click(100, 100);
    Key(VK_DOWN);
    Wheel(100, 100, -WHEEL_DELTA);
    EXPECT_EQ(grid.ActiveView(), nullptr);
    EXPECT_TRUE(grid.CurrentCell().IsNone());
}

TEST_F(GridView, RowTextHeightsMeasureTextCellsOnly) {
    TableModel& m = Model(4, 3, 60);
    Grid& grid = Show(&m);
    m.texts[{0, 0}] = L"";
    m.texts[{1, 0}] = L"";
    m.texts[{2, 0}] = L"";
    m.flags[{0, 1}] = 0x8001; // read-only texts are measured too
    m.texts[{0, 1}] = L"一行";
    m.texts[{1, 2}] = L"一段很长的文字会在格子里折成好几行";
    m.flags[{2, 3}] = 8; // not a text cell: its long text is not measured
    m.texts[{2, 3}] = L"一段很长的文字会在格子里折成好几行";
    const float one = grid.MeasureRowTextHeight(1);
    EXPECT_GT(one, 8);
    EXPECT_EQ(grid.MeasureRowTextHeight(0), 0);
    EXPECT_GT(grid.MeasureRowTextHeight(2), 3 * one);
    EXPECT_NEAR(grid.MeasureRowTextHeight(3), one, 1); // "R3C0" and "R3C1" only
    EXPECT_EQ(grid.MeasureRowTextHeight(-1), 0);
    EXPECT_EQ(grid.MeasureRowTextHeight(4), 0);
    Grid detached;
    EXPECT_EQ(detached.MeasureRowTextHeight(1), 0);
}

TEST_F(GridView, UnpaintedCellsMissingHeadersAndClosingLines) {
    TableModel& m = Model(3, 3);
    m.flags[{1, 1}] = 0;
    m.rowHeaderWidth = 0;
    Grid& grid = Show(&m);
    auto p = Paint();
    // Cells start at the left edge: column 0 from 0 to 80.
    EXPECT_EQ(grid.ColumnAt(5), 0);
    EXPECT_TRUE(White(Rgb(*p, 5, 24 + 12)));
    // Cell (1, 1) spans 80..160 x 48..72: white inside, without its own top and left lines;
    // the neighbours' lines frame it at its right (160) and bottom (72).
    // (An aliased one-pixel line lands on one of the two pixels beside its position.)
    EXPECT_EQ(Count(*p, 82, 50, 158, 70, GridLine), 0);
    EXPECT_EQ(Count(*p, 79, 50, 81, 70, GridLine), 0);
    EXPECT_GE(Count(*p, 159, 50, 161, 70, GridLine), 20);
    EXPECT_GE(Count(*p, 82, 71, 158, 73, GridLine), 76);
    // The table is narrower and shorter than the view: closing lines at x 240 and y 96, and
    // white beyond them.
    EXPECT_GE(Count(*p, 239, 26, 241, 94, GridLine), 68);
    EXPECT_GE(Count(*p, 2, 95, 238, 97, GridLine), 236);
    EXPECT_EQ(Count(*p, 242, 0, 580, 390, [](std::uint32_t c) { return !White(c); }), 0);
    EXPECT_EQ(Count(*p, 0, 98, 240, 390, [](std::uint32_t c) { return !White(c); }), 0);
    // Nothing of the three columns runs past the view, so no horizontal thumb.
    EXPECT_FLOAT_EQ(grid.GetScrollH().width, 0);
    EXPECT_EQ(grid.LastInView(), CellPos::At(2, 2));
}

TEST_F(GridView, AColumnStartingAtTheRightEdgeIsNotInView) {
    // Row header 40 and columns of 80 in a view 600 wide: column 7 starts at 40 + 7 x 80 = 600,
    // the right edge itself, and shows nothing of itself.
    TableModel& m = Model(3, 12);
    Grid& grid = Show(&m, 600, 400);
    grid.Refresh();
    EXPECT_EQ(grid.LastPainted().column, 7);
    EXPECT_EQ(grid.LastInView().column, 6);
    // So bringing it into view scrolls.
    grid.ScrollIntoView(Block(0, 1, 7, 1));
    EXPECT_GE(grid.FirstVisible().column, 1);
}

TEST_F(GridView, RangeRectanglesCoverWhatTheLastPaintShowed) {
    TableModel& m = Model(40, 12);
    m.titleHeight = 30;
    Grid& grid = Show(&m);
    grid.Refresh();
    struct Case {
        Range range;
        D2D1_RECT_F rect;
    };
    // Header band 24 + 30; row header 40; columns of 80 and rows of 24.
    const Case cases[] = {
        {Block(0, 1, 0, 1), {40, 54, 120, 78}},
        {Block(2, 2, 1, 3), {120, 102, 360, 150}},
        {Block(1, 100, 5, 100), {440, 78, 680, 54 + 24 * 15}}, // cut to the last painted cell
        {Block(200, 1, 0, 1), {40, 54, 40, 54}},               // below what was painted
        {Grid::TitleMarker(), {0, 0, 40 + 80 * 12, 30}},
    };
    for (const Case& c : cases) {
        D2D1_RECT_F r{};
        grid.RangeRect(c.range, r);
        EXPECT_FLOAT_EQ(r.left, c.rect.left) << Describe(c.range);
        EXPECT_FLOAT_EQ(r.top, c.rect.top) << Describe(c.range);
        EXPECT_FLOAT_EQ(r.right, c.rect.right) << Describe(c.range);
        EXPECT_FLOAT_EQ(r.bottom, c.rect.bottom) << Describe(c.range);
    }
    EXPECT_EQ(grid.LastPainted(), CellPos::At(7, 14));
    EXPECT_EQ(grid.LastInView(), CellPos::At(6, 13));
    // Scrolled by three columns and a row: the title band has gone, and starts left of the view.
    grid.ScrollIntoView(Block(0, 1, 9, 1)); // three columns past the last in view
    EXPECT_EQ(grid.FirstVisible().column, 3);
    grid.SetFirstRow(1);
    D2D1_RECT_F title{};
    grid.RangeRect(Grid::TitleMarker(), title);
    EXPECT_FLOAT_EQ(title.left, -240);
    EXPECT_FLOAT_EQ(title.right, 40 + 80 * 9);
    EXPECT_EQ(grid.RowAt(24 + 1), 1);
}

TEST_F(GridView, TheViewUnderAPoint) {
    TableModel& m = Model(40, 12);
    m.titleHeight = 30;
    Grid& grid = Show(&m);
    grid.Refresh();
    struct Case {
        float x;
        float y;
        Grid::ViewObject* view;
    };
    const Case cases[] = {
        {300, 10, &grid.GetTitleRow()},
        {20, 40, &grid.GetLeftTopView()},
        {300, 40, &grid.GetColHeaderView()},
        {20, 200, &grid.GetRowHeaderView()},
        {300, 200, &grid.GetDataView()},
        {594, 20, &grid.GetScrollV()}, // the thumb lies over the title band
        {591, 20, &grid.GetScrollV()}, // its left edge
        {599, 20, &grid.GetScrollV()}, // no test on its right edge
        {590, 20, &grid.GetTitleRow()},
        {30, 394, &grid.GetScrollH()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(grid.ViewAt(c.x, c.y), c.view) << c.x << "," << c.y;
    grid.SetFirstRow(3); // the title band scrolls away with row 0
    EXPECT_EQ(grid.ViewAt(300, 10), &grid.GetColHeaderView());
}

// What the window procedure answers itself, and a window that outlives its grid.
TEST_F(GridView, TheSubclassAnswersAndLeavesWithTheGrid) {
    TableModel& m = Model(5, 3);
    Show(&m);
    MSG msg{};
    struct Case {
        UINT message;
        LPARAM lParam;
        LRESULT result;
    };
    const Case cases[] = {
        {WM_ERASEBKGND, 0, 1},
        {WM_GETDLGCODE, reinterpret_cast<LPARAM>(&msg), DLGC_WANTALLKEYS},
        {WM_GETDLGCODE, 0, 0},
        {WM_SETCURSOR, MAKELPARAM(HTCLIENT, WM_MOUSEMOVE), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SendMessageW(gridWindow_, c.message, reinterpret_cast<WPARAM>(gridWindow_), c.lParam),
                  c.result)
            << std::hex << c.message;
    // The owner may drop the grid before the window: the window then takes its messages
    // alone, and no message reaches the dead grid.
    grid_.reset();
    InvalidateRect(gridWindow_, nullptr, FALSE);
    UpdateWindow(gridWindow_);
    Click(100, 100);
    Key(VK_DOWN);
    EXPECT_EQ(SendMessageW(gridWindow_, WM_ERASEBKGND, 0, 0),
              DefWindowProcW(gridWindow_, WM_ERASEBKGND, 0, 0));
}

} // namespace
} // namespace d2dgridtest
