// The table grid's core on real windows (null driver): positions of columns, rows and header
// borders, cell rectangles, scroll ranges and the scroll handlers, the selection and its
// notification, SelectAndScroll, the content width, the forwarders without a table, the
// window messages the grid answers itself (with Chinese text from an input method), and the
// font list.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/tests/fake_application.h"
#include "tolvek/ui/draw/gdi_plus_font.h"
#include "tolvek/ui/grid/tests/grid_fixture.h"

namespace {

using gridtest::Block;
using gridtest::Describe;
using gridtest::TableModel;

class GridCoreTest : public gridtest::GridTest {};

SCROLLINFO BarInfo(ui::ScrollBar& bar) {
    SCROLLINFO info{};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    GetScrollInfo(bar.Hwnd(), SB_CTL, &info);
    return info;
}

TEST_F(GridCoreTest, ColumnsAndRowsAtAPoint) {
    TableModel model(10, 5); // header 40 wide, 24 high; columns 80, rows 22
    ui::DataGridView grid;
    ShowGrid(grid, &model, 600, 300);
    float left = -1;
    EXPECT_EQ(grid.ColumnAtX(-1), -1);
    EXPECT_EQ(grid.ColumnAtX(39.5f, &left), -1);
    EXPECT_EQ(left, 40);
    EXPECT_EQ(grid.ColumnAtX(40, &left), 0);
    EXPECT_EQ(left, 40);
    EXPECT_EQ(grid.ColumnAtX(119.9f), 0);
    EXPECT_EQ(grid.ColumnAtX(120, &left), 1); // the right edge belongs to the next column
    EXPECT_EQ(left, 120);
    EXPECT_EQ(grid.ColumnAtX(440), -2);
    float top = -1;
    EXPECT_EQ(grid.RowAtY(10), -1);
    EXPECT_EQ(grid.RowAtY(46, &top), 1);
    EXPECT_EQ(top, 46);
    EXPECT_EQ(grid.RowAtY(24 + 22 * 10), -2);
}

TEST_F(GridCoreTest, AHeaderBorderIsFoundWithinFourPixels) {
    TableModel model(10, 5);
    ui::DataGridView grid;
    ShowGrid(grid, &model, 600, 300);
    float edges[2] = {0, 0};
    struct Case {
        float x;
        int border;
    };
    // Column 1's right border is at 200.
    for (const Case c : {Case{196, 2}, Case{204, 2}, Case{195, 0}, Case{205, 0}, Case{40, 0}, Case{120, 1}})
        EXPECT_EQ(grid.ColumnBorderAt(c.x, edges), c.border) << c.x;
    EXPECT_EQ(grid.ColumnBorderAt(197, edges), 2);
    EXPECT_EQ(edges[0], 120);
    EXPECT_EQ(edges[1], 200);
    EXPECT_EQ(grid.RowBorderAt(46 + 3, edges), 1); // row 0 ends at 46
    EXPECT_EQ(edges[0], 24);
    EXPECT_EQ(edges[1], 46);
}

TEST_F(GridCoreTest, CellRectanglesOfMergedBlocksAndScrolledCells) {
    TableModel model(40, 5);
    model.blocks.push_back(Block(2, 2, 1, 3));
    ui::DataGridView grid;
    ShowGrid(grid, &model, 600, 300);
    Gdiplus::RectF r;
    ASSERT_TRUE(grid.GetCellRect(3, 3, &r)); // inside the block: the block's rectangle
    EXPECT_EQ(r.X, 120);
    EXPECT_EQ(r.Y, 24 + 44);
    EXPECT_EQ(r.Width, 240);
    EXPECT_EQ(r.Height, 44);
    SendMessageW(grid.Hwnd(), WM_VSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(grid.VerticalBar().Hwnd()));
    SendMessageW(grid.Hwnd(), WM_VSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(grid.VerticalBar().Hwnd()));
    SendMessageW(grid.Hwnd(), WM_VSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(grid.VerticalBar().Hwnd()));
    EXPECT_FALSE(grid.GetCellRect(3, 3, &r)); // its anchor row 2 lies above the view now
    EXPECT_TRUE(grid.GetCellRect(0, 3, &r));
    EXPECT_EQ(r.Y, 24);
}

TEST_F(GridCoreTest, ScrollRangesReachTheLastRowAndHideWhenAllFits) {
    TableModel model(150, 3);
    model.heights[149] = 30;
    ui::DataGridView grid;
    ShowGrid(grid, &model, 400, 300);
    EXPECT_TRUE(IsWindowVisible(grid.VerticalBar().Hwnd()));
    EXPECT_FALSE(IsWindowVisible(grid.HorizontalBar().Hwnd()));
    SCROLLINFO v = BarInfo(grid.VerticalBar());
    const int page = 300 - 24;
    const int total = 149 * 22 + 30;
    EXPECT_EQ(v.nMin, 0);
    EXPECT_EQ(v.nMax, page + total - 30);
    EXPECT_EQ(v.nPage, static_cast<UINT>(page));
    RECT bar{};
    GetWindowRect(grid.VerticalBar().Hwnd(), &bar);
    EXPECT_EQ(bar.right - bar.left, 18);
    EXPECT_EQ(bar.bottom - bar.top, 300);

    // Thumb tracking: the first row whose end reaches the position becomes the first row.
    SCROLLINFO track = v;
    track.fMask = SB_THUMBTRACK;
    track.nTrackPos = 22 * 10 + 5;
    grid.OnVScroll(&grid.VerticalBar(), &track);
    EXPECT_EQ(grid.GetFirstVisibleRow(), 10);
    EXPECT_EQ(BarInfo(grid.VerticalBar()).nPos, 22 * 10 + 5);

    // The rows shrink until all fit: the bar goes and the view returns to the top.
    model.rows = 5;
    grid.UpdateScrollBars();
    EXPECT_FALSE(IsWindowVisible(grid.VerticalBar().Hwnd()));
    EXPECT_EQ(grid.GetFirstVisibleRow(), 0);
}

TEST_F(GridCoreTest, TheHorizontalRangeLeavesTheLastColumnsThatFitInView) {
    TableModel model(3, 20); // 20 columns of 80 in 600 - 40 pixels
    model.widths[19] = 200;
    model.widths[18] = 300;
    ui::DataGridView grid;
    ShowGrid(grid, &model, 600, 300);
    ASSERT_TRUE(IsWindowVisible(grid.HorizontalBar().Hwnd()));
    SCROLLINFO h = BarInfo(grid.HorizontalBar());
    const int total = 18 * 80 + 300 + 200;
    // Free 560: 200 and 300 fit (60 left), the next 80 does not.
    EXPECT_EQ(h.nMax, total + 60);
    EXPECT_EQ(h.nPage, static_cast<UINT>(560));

    // Line right steps one column until the last ones are in view.
    int steps = 0;
    while (steps < 40) {
        const int before = grid.GetFirstVisibleColumn();
        SendMessageW(grid.Hwnd(), WM_HSCROLL, SB_LINEDOWN,
                     reinterpret_cast<LPARAM>(grid.HorizontalBar().Hwnd()));
        if (grid.GetFirstVisibleColumn() == before) break;
        ++steps;
    }
    EXPECT_EQ(grid.GetFirstVisibleColumn(), steps);
    EXPECT_LT(steps, 19);
    EXPECT_EQ(BarInfo(grid.HorizontalBar()).nPos, steps * 80);
}

TEST_F(GridCoreTest, SetSelectionNotifiesOnceAfterTheHandlerAndOnlyOnChange) {
    TableModel model(10, 5);
    ui::DataGridView grid;
    std::vector<std::string> seen;
    grid.SelectionChanged = ui::EventHandler(&seen, [&](ui::Control*, void* args) {
        seen.push_back(Describe(*static_cast<ui::DataGridView::Range*>(args)) + " after " +
                       std::to_string(host_.notices.size()) + " notices");
    });
    ShowGrid(grid, &model, 400, 300);
    host_.notices.clear();
    grid.SetSelection(Block(1, 2, 3, 1));
    EXPECT_EQ(seen, (std::vector<std::string>{"1+2,3+1 after 0 notices"}));
    EXPECT_EQ(host_.notices, (std::vector<std::string>{"notify 1 0"}));
    grid.SetSelection(Block(1, 2, 3, 1));
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(host_.notices.size(), 1u);
}

TEST_F(GridCoreTest, SelectAndScrollIsSilentAndBringsTheRangeNearTheBottom) {
    TableModel model(1000, 30);
    ui::DataGridView grid;
    int fired = 0;
    grid.SelectionChanged = ui::EventHandler(&fired, [&](ui::Control*, void*) { ++fired; });
    ShowGrid(grid, &model, 600, 400);
    host_.notices.clear();
    grid.SelectAndScroll(Block(500, 1, 7, 2));
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(host_.notices.empty());
    EXPECT_EQ(Describe(Selection(grid)), "500+1,7+2");
    EXPECT_EQ(grid.GetFirstVisibleColumn(), 7);
    // 400 - 18 - 24 - 22 leaves 336: rows 500 down to 485 take 352, so 485 comes first.
    EXPECT_EQ(grid.GetFirstVisibleRow(), 485);
    EXPECT_EQ(BarInfo(grid.VerticalBar()).nPos, 485 * 22);

    // The same range again: nothing scrolls and nothing is repainted.
    UpdateWindow(grid.Hwnd());
    SendMessageW(grid.Hwnd(), WM_VSCROLL, SB_LINEDOWN, reinterpret_cast<LPARAM>(grid.VerticalBar().Hwnd()));
    UpdateWindow(grid.Hwnd());
    grid.SelectAndScroll(Block(500, 1, 7, 2));
    EXPECT_EQ(grid.GetFirstVisibleRow(), 486);
    EXPECT_FALSE(GetUpdateRect(grid.Hwnd(), nullptr, FALSE));
}

TEST_F(GridCoreTest, WithoutATableEveryQueryAnswersNothing) {
    ui::DataGridView grid;
    wchar_t buffer[8] = {L'x'};
    ui::DataGridView::Range out = Block(7, 7, 7, 7);
    EXPECT_EQ(grid.GetColumnCount(), 0);
    EXPECT_EQ(grid.GetRowCount(), 0);
    EXPECT_EQ(grid.GetCellKind(0, 0), 0);
    EXPECT_EQ(grid.GetCellText(0, 0, buffer), 0);
    EXPECT_FALSE(grid.SetCellText(0, 0, L"a", 1));
    EXPECT_EQ(grid.GetColumnWidth(-1), 0);
    EXPECT_EQ(grid.GetRowHeight(3), 0);
    EXPECT_FALSE(grid.GetMergedRange(0, 0, &out));
    EXPECT_EQ(Describe(out), "7+7,7+7");

    // With a table, negative positions are never asked for a merged block.
    TableModel model(4, 4);
    model.blocks.push_back(Block(0, 4, 0, 4));
    grid.SetDocument(&model);
    EXPECT_EQ(model.owner, &grid);
    EXPECT_FALSE(grid.GetMergedRange(-1, 2, &out));
    EXPECT_TRUE(grid.GetMergedRange(1, 2, &out));
    grid.SetDocument(nullptr);
    EXPECT_EQ(model.owner, &grid); // the grid never clears it
}

TEST_F(GridCoreTest, SetDocumentResetsTheViewTheSelectionAndTheCells) {
    TableModel model(1000, 30);
    ui::DataGridView grid;
    ShowGrid(grid, &model, 600, 400);
    grid.SelectAndScroll(Block(500, 1, 7, 2));
    grid.SetDocument(&model);
    EXPECT_EQ(grid.GetFirstVisibleRow(), 0);
    EXPECT_EQ(grid.GetFirstVisibleColumn(), 0);
    EXPECT_EQ(Describe(Selection(grid)), "0+0,0+0");
    EXPECT_EQ(grid.GetCurrentCell(), (ui::DataGridView::CellPos{0, 0}));
    EXPECT_EQ(grid.GetPressedCell(), (ui::DataGridView::CellPos{0, 0}));
}

TEST_F(GridCoreTest, TheContentWidthRunsFromTheFirstVisibleColumnUpToTheControlWidth) {
    struct Case {
        int columns;
        float zoom;
        int firstColumn; // scrolled to by SelectAndScroll
        int width;
    };
    const Case cases[] = {
        {5, 1.0f, 0, 40 + 5 * 80},   // all columns
        {5, 1.25f, 0, 550},          // 50 + 5 x 100
        {20, 1.0f, 0, 600},          // held to the control
        {20, 1.0f, 15, 40 + 5 * 80}, // columns 15 to 19
        {20, 0.7f, 15, 308},         // 28 + 5 x 56
    };
    for (const Case& c : cases) {
        TableModel model(3, c.columns);
        ui::DataGridView grid;
        ShowGrid(grid, &model, 600, 300);
        grid.SetZoom(c.zoom);
        if (c.firstColumn > 0) grid.SelectAndScroll(Block(0, 1, c.firstColumn, 1));
        ASSERT_EQ(grid.GetFirstVisibleColumn(), c.firstColumn);
        EXPECT_EQ(grid.GetContentWidth(), c.width) << c.columns << " " << c.zoom;
    }
}

TEST_F(GridCoreTest, TheWindowMessagesTheGridAnswersItself) {
    TableModel model(5, 3);
    model.texts[{1, 1}] = L"";
    ui::DataGridView grid;
    ShowGrid(grid, &model, 400, 300);
    HWND g = grid.Hwnd();
    MSG keyMessage{};
    EXPECT_EQ(SendMessageW(g, WM_ERASEBKGND, 0, 0), 1);
    EXPECT_EQ(SendMessageW(g, WM_GETDLGCODE, VK_TAB, reinterpret_cast<LPARAM>(&keyMessage)),
              DLGC_WANTALLKEYS);
    EXPECT_EQ(SendMessageW(g, WM_SETCURSOR, reinterpret_cast<WPARAM>(g), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)),
              0);

    // Chinese text from an input method: WM_IME_CHAR on a text cell opens the editor with
    // the character, the next ones go to the editor as characters, Enter commits.
    Click(g, 40 + 80 + 40, 24 + 22 + 11); // cell (1, 1)
    SendMessageW(g, WM_IME_CHAR, L'钢', 0);
    ASSERT_TRUE(grid.Editor().IsActive());
    Type(L"筋");
    EXPECT_EQ(grid.Editor().Text(), L"钢筋");
    PlatformInjectKey(VK_RETURN, TRUE, 0, 0);
    PlatformInjectKey(VK_RETURN, FALSE, 0, 0);
    gridtest::Pump();
    EXPECT_FALSE(grid.Editor().IsActive());
    EXPECT_EQ(model.TextOf(1, 1), L"钢筋");
    EXPECT_EQ(model.Entries("SetCellText"), (std::vector<std::string>{"SetCellText 1 1 ?? 2"}));
}

// ---- fonts ----

// The host's main window, answering the rebar-symbol family request.
Gdiplus::FontFamily* hostFamily = nullptr;

LRESULT CALLBACK MainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == ui::kHostServiceMessage && wParam == 1 && lParam == 3)
        return reinterpret_cast<LRESULT>(hostFamily);
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

class Host : public test::FakeApplication {
public:
    HWND GetMainWindow() override { return main; }
    HWND main = nullptr;
};

TEST_F(GridCoreTest, FontsListDefaultsToFontZeroAndAsksTheHostForDodi) {
    ui::DataGridView grid;
    EXPECT_EQ(grid.GetLastFontIndex(), 0);
    Gdiplus::Font* zero = grid.GetFont(0);
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->GetSize(), 10.0f);
    EXPECT_EQ(grid.GetFont(-1), zero);
    EXPECT_EQ(grid.GetFont(7), zero);

    // Without a host family, "DODI" is made by name like any other and still gets the next
    // index.
    EXPECT_EQ(grid.AddFont(L"宋体", 9, 0), 1);
    EXPECT_EQ(grid.AddFont(L"DODI", 12, 0), 2);
    EXPECT_EQ(grid.GetLastFontIndex(), 2);
    EXPECT_EQ(grid.GetFont(2)->GetSize(), 12.0f);
    EXPECT_EQ(grid.GetFont(7), zero);

    // With the host's family, the font is made from it.
    std::ifstream file(UI_GRID_DODI_FONT, std::ios::binary);
    ASSERT_TRUE(file.good()) << UI_GRID_DODI_FONT;
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto family = ui::LoadPrivateFontFamily(bytes.data(), static_cast<int>(bytes.size()));
    ASSERT_NE(family, nullptr);
    hostFamily = family.get();
    WNDCLASSW wc{};
    wc.lpfnWndProc = MainProc;
    wc.lpszClassName = L"GridTestMain";
    RegisterClassW(&wc);
    Host host;
    host.main = CreateWindowExW(0, L"GridTestMain", L"main", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                nullptr, nullptr);
    made_.push_back(host.main);
    sys::Application* before = sys::AppInstance();
    sys::SetAppInstance(&host);
    const int index = grid.AddFont(L"dodi", 14, 0);
    sys::SetAppInstance(before);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(grid.GetFont(3)->Family().Name(), family->Name());
    EXPECT_EQ(grid.GetFont(3)->GetSize(), 14.0f);
    hostFamily = nullptr;
}

} // namespace
