// The table grid under injected input (null driver): a 100 000 x 20 table scrolled, selected,
// resized and edited in place, with the rows the model was asked about counted; border drags
// and their limits, the resize cursors and the drag guides; the wheel and Ctrl+wheel zoom;
// merged blocks selected as one and grown over by drags; check boxes; Enter and Tab; Ctrl+C
// and Ctrl+X; what starts in-place editing and what commits it.
#include <gtest/gtest.h>

#include "tolvek/ui/grid/edit_view.h"
#include "tolvek/ui/grid/tests/grid_fixture.h"

namespace {

using gridtest::Block;
using gridtest::Capture;
using gridtest::Describe;
using gridtest::Pump;
using gridtest::TableModel;
using CellPos = ui::DataGridView::CellPos;

constexpr int kInputHeaderWidth = 40;
constexpr int kGridInputHeaderHeight = 24;

class GridInputTest : public gridtest::GridTest {
protected:
    // The centre of a cell in view, columns of 80 and rows of 22 from the first visible ones.
    POINT CellCentre(const ui::DataGridView& grid, int column, int row) const {
        return POINT{kInputHeaderWidth + 80 * (column - grid.GetFirstVisibleColumn()) + 40,
                     kGridInputHeaderHeight + 22 * (row - grid.GetFirstVisibleRow()) + 11};
    }
    void ClickCell(ui::DataGridView& grid, int column, int row) {
        const POINT p = CellCentre(grid, column, row);
        Click(grid.Hwnd(), p.x, p.y);
    }
    // Every row the model was asked about since the last reset lies in [first, last], except
    // the current cell's row: the selection frame asks for its merged block wherever it is.
    static void ExpectOnlyRows(const TableModel& m, int first, int last, const char* step,
                               int currentRow = -1) {
        std::set<int> content = m.contentRows;
        content.erase(currentRow);
        if (!content.empty()) {
            EXPECT_GE(*content.begin(), first) << step;
            EXPECT_LE(*content.rbegin(), last) << step;
        }
        if (!m.sizeRows.empty()) {
            EXPECT_GE(*m.sizeRows.begin(), first) << step;
            EXPECT_LE(*m.sizeRows.rbegin(), last) << step;
        }
    }
};

TEST_F(GridInputTest, ABigTableScrollsSelectsResizesAndEditsUnderInput) {
    TableModel model(100000, 20);
    ui::DataGridView grid;
    ShowGrid(grid, &model, 600, 400);
    HWND g = grid.Hwnd();
    ASSERT_TRUE(IsWindowVisible(grid.VerticalBar().Hwnd()));
    ASSERT_TRUE(IsWindowVisible(grid.HorizontalBar().Hwnd()));
    // 400 - 24 - 18 pixels show 16.3 rows: a paint asks about rows 0 to 16 (17 at most).
    const int inView = 17;

    // Select a cell: one notice to the parent.
    host_.notices.clear();
    model.ResetCounts();
    ClickCell(grid, 2, 3);
    EXPECT_EQ(Describe(Selection(grid)), "3+1,2+1");
    EXPECT_EQ(grid.GetCurrentCell(), (CellPos{3, 2}));
    EXPECT_EQ(host_.notices, (std::vector<std::string>{"notify 1 0"}));
    ExpectOnlyRows(model, 0, inView, "click");

    // Drag the selection to (4, 6).
    const POINT a = CellCentre(grid, 2, 3);
    const POINT b = CellCentre(grid, 4, 6);
    Drag(g, {a, POINT{(a.x + b.x) / 2, (a.y + b.y) / 2}, b});
    EXPECT_EQ(Describe(Selection(grid)), "3+4,2+3");

    // Two wheel notches down: 3 rows each in a table of more than 100 rows. The paint asks
    // only about the rows now in view.
    model.ResetCounts();
    Wheel(g, 300, 200, -120);
    Wheel(g, 300, 200, -120);
    EXPECT_EQ(grid.GetFirstVisibleRow(), 6);
    model.ResetCounts();
    UpdateWindow(g);
    grid.Invalidate();
    UpdateWindow(g);
    ExpectOnlyRows(model, 6, 6 + inView, "paint after the wheel", 3);
    EXPECT_LE(model.contentRows.count(3), 1u);

    // The scroll bar's down arrow: one row.
    RECT bar{};
    GetClientRect(grid.VerticalBar().Hwnd(), &bar);
    Click(grid.VerticalBar().Hwnd(), bar.right / 2, bar.bottom - 5);
    EXPECT_EQ(grid.GetFirstVisibleRow(), 7);

    // A full page by thumb tracking: the paint asks only about the new page.
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    GetScrollInfo(grid.VerticalBar().Hwnd(), SB_CTL, &info);
    info.fMask = SB_THUMBTRACK;
    info.nTrackPos = info.nPos + static_cast<int>(info.nPage);
    grid.OnVScroll(&grid.VerticalBar(), &info);
    const int page = grid.GetFirstVisibleRow();
    EXPECT_EQ(page, (info.nTrackPos + 21) / 22 - 1); // the first row whose end reaches it
    EXPECT_GT(page, 7 + 15);
    model.ResetCounts();
    UpdateWindow(g);
    ExpectOnlyRows(model, page, page + inView, "paint after a page", 3);
    EXPECT_LT(model.calls, 20 * (inView + 1) * 20);

    // Resize column 2 by its right border (x 280) to 130 wide.
    const int border = kInputHeaderWidth + 80 * 3;
    model.Take();
    Drag(g, {POINT{border - 2, 10}, POINT{border + 20, 10}, POINT{border + 48, 10}});
    EXPECT_EQ(model.Take(), (std::vector<std::string>{"SetColumnWidth 2 130"}));
    EXPECT_EQ(grid.GetColumnWidth(2), 130);

    // Edit a cell in place: double click, type two digits, Enter.
    ClickCell(grid, 1, page + 2);
    const POINT e = CellCentre(grid, 1, page + 2);
    DoubleClick(g, e.x, e.y);
    ASSERT_TRUE(grid.Editor().IsActive());
    EXPECT_EQ(grid.Editor().Text(), L"R" + std::to_wstring(page + 2) + L"C1");
    Type(L"42");
    EXPECT_EQ(grid.Editor().Text(), L"42");
    model.ResetCounts();
    Key(VK_RETURN);
    EXPECT_FALSE(grid.Editor().IsActive());
    EXPECT_EQ(model.Entries("SetCellText"),
              (std::vector<std::string>{"SetCellText 1 " + std::to_string(page + 2) + " 42 2"}));
    EXPECT_EQ(grid.GetCurrentCell(), (CellPos{page + 3, 1}));
    EXPECT_EQ(model.TextOf(1, page + 2), L"42");
    ExpectOnlyRows(model, page, page + inView, "editing");
}

TEST_F(GridInputTest, BorderDragsAndTheirLimits) {
    TableModel model(30, 6);
    ui::DataGridView grid;
    ShowGrid(grid, &model, 600, 400);
    HWND g = grid.Hwnd();
    const int border = kInputHeaderWidth + 80; // column 0's right border

    // A press 3 pixels right of the border starts a drag and selects nothing.
    const auto before = Selection(grid);
    MoveTo(g, border + 3, 10);
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, NextPressTime());
    Pump();
    EXPECT_EQ(Describe(Selection(grid)), Describe(before));
    MoveTo(g, border - 40 + 3, 10); // the grip keeps its 3 pixels to the border
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    Pump();
    EXPECT_EQ(model.Take(), (std::vector<std::string>{"SetColumnWidth 0 40"}));

    struct Case {
        const char* name;
        int from;
        int to;
        std::vector<std::string> expected;
    };
    const int b0 = kInputHeaderWidth + 40; // column 0 is 40 wide now
    const Case cases[] = {
        {"narrower than 10 sets 10", b0, kInputHeaderWidth + 2, {"SetColumnWidth 0 10"}},
        {"unchanged sets nothing", kInputHeaderWidth + 10, kInputHeaderWidth + 10, {}},
        {"5000 or wider sets nothing", kInputHeaderWidth + 10, kInputHeaderWidth + 10 + 5100, {}},
    };
    for (const Case& c : cases) {
        Drag(g, {POINT{c.from, 10}, POINT{c.to, 10}});
        EXPECT_EQ(model.Take(), c.expected) << c.name;
    }

    // Rows: set even when unchanged, at least 10.
    const int rowBorder = kGridInputHeaderHeight + 22;
    Drag(g, {POINT{20, rowBorder + 2}, POINT{20, rowBorder + 2}});
    EXPECT_EQ(model.Take(), (std::vector<std::string>{"SetRowHeight 0 22"}));
    Drag(g, {POINT{20, rowBorder}, POINT{20, kGridInputHeaderHeight + 3}});
    EXPECT_EQ(model.Take(), (std::vector<std::string>{"SetRowHeight 0 10"}));
}

TEST_F(GridInputTest, ResizeCursorsAndTheGuidesOfABorderDrag) {
    TableModel model(30, 6);
    ui::DataGridView grid;
    ShowGrid(grid, &model, 600, 400);
    HWND g = grid.Hwnd();
    const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    const HCURSOR sizeWE = LoadCursorW(nullptr, IDC_SIZEWE);
    const HCURSOR sizeNS = LoadCursorW(nullptr, IDC_SIZENS);
    struct Case {
        const char* name;
        POINT at;
        HCURSOR cursor;
    };
    const int columnBorder = kInputHeaderWidth + 80;
    const int rowBorder = kGridInputHeaderHeight + 22;
    const Case cases[] = {
        {"column border", {columnBorder + 3, 10}, sizeWE},
        {"column header off the border", {columnBorder + 20, 10}, arrow},
        {"row border", {20, rowBorder - 3}, sizeNS},
        {"row header off the border", {20, rowBorder + 8}, arrow},
        {"a cell under a column border", {columnBorder, 60}, arrow},
    };
    for (const Case& c : cases) {
        MoveTo(g, c.at.x, c.at.y);
        EXPECT_EQ(GetCursor(), c.cursor) << c.name;
    }

    // While the border is dragged the cursor stays, and two dotted guides run down the view:
    // at the column's left edge (40) and where the border goes.
    MoveTo(g, columnBorder + 2, 10);
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, NextPressTime());
    Pump();
    MoveTo(g, columnBorder + 62, 300);
    EXPECT_EQ(GetCursor(), sizeWE);
    auto picture = Capture(g);
    auto black = [](std::uint32_t p) { return gridtest::Near(p, 0, 60); };
    const int guide = columnBorder + 60;
    EXPECT_GT(picture->Count(guide - 1, 30, guide + 2, 380, black), 100);
    EXPECT_GT(picture->Count(kInputHeaderWidth - 1, 30, kInputHeaderWidth + 2, 380, black), 100);
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    Pump();
    EXPECT_EQ(model.Take(), (std::vector<std::string>{"SetColumnWidth 0 140"}));
    picture = Capture(g);
    EXPECT_LT(picture->Count(guide - 1, 30, guide + 2, 380, black), 10);

    // A drag whose release never came ends at the next cursor question with the button up;
    // a late release then sets nothing.
    SendMessageW(g, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(kInputHeaderWidth + 140 + 2, 10));
    SendMessageW(g, WM_SETCURSOR, reinterpret_cast<WPARAM>(g), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    SendMessageW(g, WM_LBUTTONUP, 0, MAKELPARAM(kInputHeaderWidth + 200, 10));
    EXPECT_TRUE(model.Take().empty());
}

TEST_F(GridInputTest, TheWheelScrollsThreeRowsBeyondAHundredRowsAndNothingWhenAllFit) {
    struct Case {
        int rows;
        int expected;
    };
    for (const Case c : {Case{101, 3}, Case{100, 1}, Case{10, 0}}) {
        TableModel model(c.rows, 3);
        ui::DataGridView grid;
        ShowGrid(grid, &model, 400, 300);
        Click(grid.Hwnd(), 100, 40); // the wheel goes to the focus
        Wheel(grid.Hwnd(), 200, 150, -120);
        EXPECT_EQ(grid.GetFirstVisibleRow(), c.expected) << c.rows;
        Wheel(grid.Hwnd(), 200, 150, 120);
        EXPECT_EQ(grid.GetFirstVisibleRow(), 0) << c.rows;
    }
}

TEST_F(GridInputTest, CtrlWheelZoomsInSinglePrecisionStepsWithinItsLimits) {
    TableModel model(50, 10);
    ui::DataGridView grid;
    ShowGrid(grid, &model, 400, 300);
    Click(grid.Hwnd(), 100, 40);
    for (int i = 0; i < 6; ++i)
        Wheel(grid.Hwnd(), 200, 150, -120, true);
    EXPECT_EQ(grid.GetZoom(), 0.49999991f);
    EXPECT_EQ(model.Entries("OnZoomChanged").size(), 6u); // also at the limit
    grid.SetZoom(1.0f);
    for (int i = 0; i < 31; ++i)
        Wheel(grid.Hwnd(), 200, 150, 120, true);
    EXPECT_EQ(grid.GetZoom(), 4.0999985f);
    model.Take();
    Wheel(grid.Hwnd(), 200, 150, 120, true);
    EXPECT_EQ(grid.GetZoom(), 4.0999985f);
    EXPECT_EQ(model.Take(), (std::vector<std::string>{"OnZoomChanged"}));

    // At zoom 2 the geometry doubles.
    grid.SetZoom(2.0f);
    grid.UpdateScrollBars();
    EXPECT_EQ(grid.ColumnAtX(80 + 159), 0);
    EXPECT_EQ(grid.ColumnAtX(80 + 160), 1);
}

TEST_F(GridInputTest, AMergedBlockIsSelectedAsOneAndDragsGrowOverBlocks) {
    TableModel model(20, 8);
    model.blocks.push_back(Block(2, 2, 2, 2)); // A: rows 2-3, columns 2-3
    model.blocks.push_back(Block(0, 2, 3, 2)); // B: rows 0-1, columns 3-4
    model.blocks.push_back(Block(8, 2, 5, 2)); // C: rows 8-9, columns 5-6
    ui::DataGridView grid;
    ShowGrid(grid, &model, 700, 450);

    ClickCell(grid, 6, 9); // inside C: the block, current at its anchor
    EXPECT_EQ(Describe(Selection(grid)), "8+2,5+2");
    EXPECT_EQ(grid.GetCurrentCell(), (CellPos{8, 5}));
    EXPECT_EQ(grid.GetPressedCell(), (CellPos{8, 5}));

    // From (1, 1) to (2, 2): A sticks out, and the range grown over A reaches B in turn.
    Drag(grid.Hwnd(), {CellCentre(grid, 1, 1), CellCentre(grid, 2, 2)});
    EXPECT_EQ(Describe(Selection(grid)), "0+4,1+4");

    // Shift or Ctrl held: dragging does nothing.
    ClickCell(grid, 0, 12);
    PlatformInjectKey(VK_SHIFT, TRUE, 0, 0);
    Drag(grid.Hwnd(), {CellCentre(grid, 0, 12), CellCentre(grid, 1, 14)});
    PlatformInjectKey(VK_SHIFT, FALSE, 0, 0);
    Pump();
    EXPECT_EQ(Describe(Selection(grid)), "12+1,0+1");

    // Single-cell mode: a column header selects one cell, a drag nothing more.
    grid.SetSingleCellSelection(1);
    Click(grid.Hwnd(), kInputHeaderWidth + 80 * 3 + 40, 10);
    EXPECT_EQ(Describe(Selection(grid)), "0+1,3+1");
    grid.SetSingleCellSelection(0);
    Click(grid.Hwnd(), kInputHeaderWidth + 80 * 3 + 40, 10);
    EXPECT_EQ(Describe(Selection(grid)), "0+20,3+1");
    Click(grid.Hwnd(), 20, kGridInputHeaderHeight + 22 * 4 + 5);
    EXPECT_EQ(Describe(Selection(grid)), "4+1,0+8");
}

TEST_F(GridInputTest, ACheckBoxIsSelectedByTheFirstPressAndToggledByTheNext) {
    TableModel model(5, 3);
    model.kinds[{1, 1}] = 3;
    model.texts[{1, 1}] = L"TRUE";
    ui::DataGridView grid;
    ShowGrid(grid, &model, 400, 300);
    ClickCell(grid, 1, 1);
    EXPECT_TRUE(model.Entries("SetCellText").empty());
    ClickCell(grid, 1, 1);
    ClickCell(grid, 1, 1);
    EXPECT_EQ(model.Entries("SetCellText"),
              (std::vector<std::string>{"SetCellText 1 1 False 5", "SetCellText 1 1 True 4"}));
}

TEST_F(GridInputTest, EnterAndTabMoveTheCurrentCell) {
    TableModel model(4, 5);
    ui::DataGridView grid;
    ShowGrid(grid, &model, 600, 300);
    struct Case {
        const char* name;
        CellPos from;
        UINT key;
        CellPos to;
    };
    const Case cases[] = {
        {"Enter moves down", {1, 2}, VK_RETURN, {2, 2}},
        {"Enter on the last row goes to the next column's top", {3, 2}, VK_RETURN, {0, 3}},
        {"Enter on the last cell stays", {3, 4}, VK_RETURN, {3, 4}},
        {"Tab moves right", {1, 2}, VK_TAB, {1, 3}},
        {"Tab on the last column goes to the next row's start", {1, 4}, VK_TAB, {2, 0}},
        {"Tab on the last cell stays", {3, 4}, VK_TAB, {3, 4}},
    };
    for (const Case& c : cases) {
        ClickCell(grid, c.from.column, c.from.row);
        Key(c.key);
        EXPECT_EQ(grid.GetCurrentCell(), c.to) << c.name;
        EXPECT_EQ(Describe(Selection(grid)),
                  std::to_string(c.to.row) + "+1," + std::to_string(c.to.column) + "+1")
            << c.name;
        EXPECT_EQ(grid.GetPressedCell(), c.from) << c.name; // the pressed cell stays
    }

    // Enter on the last cell still ends editing.
    ClickCell(grid, 4, 3);
    const POINT p = CellCentre(grid, 4, 3);
    DoubleClick(grid.Hwnd(), p.x, p.y);
    Type(L"7");
    Key(VK_RETURN);
    EXPECT_FALSE(grid.Editor().IsActive());
    EXPECT_EQ(model.Entries("SetCellText"), (std::vector<std::string>{"SetCellText 4 3 7 1"}));
}

TEST_F(GridInputTest, CtrlCAndCtrlXCopyTheCurrentCellText) {
    TableModel model(5, 3);
    model.kinds[{0, 2}] = 0;
    model.texts[{0, 2}] = L"钢筋 C25";
    ui::DataGridView grid;
    ShowGrid(grid, &model, 400, 300);
    ClickCell(grid, 1, 1);
    CtrlKey('C');
    EXPECT_EQ(ClipboardText(), L"R1C1");
    EXPECT_TRUE(model.Entries("SetCellText").empty());

    // Ctrl+X on a cell of kind 0 still empties it.
    ClickCell(grid, 0, 2);
    CtrlKey('X');
    EXPECT_EQ(ClipboardText(), L"钢筋 C25");
    EXPECT_EQ(model.Entries("SetCellText"), (std::vector<std::string>{"SetCellText 0 2  0"}));
    EXPECT_FALSE(grid.Editor().IsActive());
}

TEST_F(GridInputTest, WhatStartsInPlaceEditing) {
    TableModel model(6, 4);
    model.kinds[{1, 0}] = 4;
    model.kinds[{2, 0}] = -1;
    ui::DataGridView grid;
    ShowGrid(grid, &model, 500, 300);
    struct Case {
        const char* name;
        int column;
        bool byTyping;
        bool edits;
    };
    const Case cases[] = {
        {"typing on kind 1", 0, true, true},          {"typing on kind 4", 1, true, false},
        {"double click on kind 4", 1, false, true},   {"typing on kind -1", 2, true, false},
        {"double click on kind -1", 2, false, false},
    };
    for (const Case& c : cases) {
        ClickCell(grid, c.column, 0);
        if (c.byTyping) {
            Type(L"x");
        } else {
            const POINT p = CellCentre(grid, c.column, 0);
            DoubleClick(grid.Hwnd(), p.x, p.y);
        }
        EXPECT_EQ(grid.Editor().IsActive(), c.edits) << c.name;
        if (c.edits && c.byTyping) {
            EXPECT_EQ(grid.Editor().Text(), L"x") << c.name;
        }
        Key(VK_ESCAPE);
        ClickCell(grid, 3, 5);
    }
    // Space starts editing, a tab character does not.
    ClickCell(grid, 0, 2);
    Type(L"\t");
    EXPECT_FALSE(grid.Editor().IsActive());
    Type(L" ");
    EXPECT_TRUE(grid.Editor().IsActive());
    Key(VK_ESCAPE);
    ClickCell(grid, 3, 5);
    // Ctrl+V starts it with the clipboard's text.
    ui::CopyTextToClipboard(host_.Hwnd(), L"C35", -1);
    ClickCell(grid, 0, 2);
    CtrlKey('V');
    ASSERT_TRUE(grid.Editor().IsActive());
    EXPECT_EQ(grid.Editor().Text(), L"C35");
    Key(VK_ESCAPE);
    ClickCell(grid, 3, 5);
    // Nothing typed before Esc reached the model.
    EXPECT_TRUE(model.Entries("SetCellText").empty());

    // The model takes the double click: no editing.
    model.takeDoubleClick = true;
    const POINT p = CellCentre(grid, 0, 3);
    ClickCell(grid, 0, 3);
    model.Take();
    DoubleClick(grid.Hwnd(), p.x, p.y);
    EXPECT_FALSE(grid.Editor().IsActive());
    EXPECT_EQ(model.Entries("OnCellDoubleClick"), (std::vector<std::string>{"OnCellDoubleClick 0 3"}));

    // Headers offer their double clicks too.
    model.Take();
    Click(grid.Hwnd(), kInputHeaderWidth + 80 + 40, 10);
    DoubleClick(grid.Hwnd(), kInputHeaderWidth + 80 + 40, 10);
    Click(grid.Hwnd(), 20, kGridInputHeaderHeight + 22 * 2 + 11);
    DoubleClick(grid.Hwnd(), 20, kGridInputHeaderHeight + 22 * 2 + 11);
    EXPECT_EQ(model.Entries("OnCellDoubleClick"),
              (std::vector<std::string>{"OnCellDoubleClick 1 -1", "OnCellDoubleClick -1 2"}));
}

TEST_F(GridInputTest, APressElsewhereCommitsOnlyAChangedText) {
    TableModel model(6, 4);
    model.formats[{0, 1}] = 4; // left-aligned: the editor keeps the margin
    ui::DataGridView grid;
    ShowGrid(grid, &model, 500, 300);
    const POINT p = CellCentre(grid, 0, 1);
    ClickCell(grid, 0, 1);
    DoubleClick(grid.Hwnd(), p.x, p.y);
    ASSERT_TRUE(grid.Editor().IsActive());
    EXPECT_EQ(grid.Editor().BoxRect().left, kInputHeaderWidth + 4);
    ClickCell(grid, 2, 4);
    EXPECT_FALSE(grid.Editor().IsActive());
    EXPECT_TRUE(model.Entries("SetCellText").empty());
    EXPECT_NE(grid.GetActiveView(), static_cast<ui::DataGridView::ViewObject*>(&grid.GetEditView()));

    ClickCell(grid, 0, 1);
    DoubleClick(grid.Hwnd(), p.x, p.y);
    Type(L"9");
    ClickCell(grid, 2, 4);
    EXPECT_EQ(model.Entries("SetCellText"), (std::vector<std::string>{"SetCellText 0 1 9 1"}));
}

} // namespace

// Backspace and the Ctrl+letter keys arrive as control characters. None of them is text: an
// editor opened with one would hand the invisible character to the table with whatever is
// typed after it ("\b5" for a typed 5).
TEST_F(GridInputTest, ControlCharactersDoNotStartInPlaceEditing) {
    TableModel model(8, 4);
    ui::DataGridView grid;
    ShowGrid(grid, &model, 500, 300);
    struct Case {
        const char* name;
        wchar_t character;
    };
    const Case cases[] = {
        {"backspace", 8}, {"Ctrl+A", 1}, {"Ctrl+B", 2}, {"Ctrl+Z", 26}, {"Ctrl+]", 29}, {"delete", 127},
    };
    int row = 0;
    for (const Case& c : cases) {
        ClickCell(grid, 1, row);
        Type(std::wstring(1, c.character));
        EXPECT_FALSE(grid.Editor().IsActive()) << c.name;
        Type(L"5");
        ClickCell(grid, 3, 7);
        const std::vector<std::string> written = model.Entries("SetCellText");
        ASSERT_EQ(written.size(), 1u) << c.name;
        EXPECT_EQ(written[0], "SetCellText 1 " + std::to_string(row) + " 5 1") << c.name;
        model.Take();
        ++row;
    }
    // The Backspace key as pressed: the same.
    ClickCell(grid, 2, 1);
    Key(VK_BACK, 8);
    EXPECT_FALSE(grid.Editor().IsActive());
}
