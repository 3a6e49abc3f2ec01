// Vertical scrolling of the table grid over rows of different heights (null driver): line
// steps, thumb tracking and the wheel land on exact rows and bar positions, at 1 000 and
// 100 000 rows the same ones as summing the heights from the top again at every step;
// heights and row counts that change between scrolls - told to the grid, changed by the user
// through the grid in any of the ways it offers, or a row count changed untold - are never
// scrolled over with old heights; the rows a paint shows afterwards; and scrolling a big
// table asks the model about no row it does not show.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <utility>

#include "tolvek/ui/grid/tests/grid_fixture.h"

namespace {

using gridtest::TableModel;

// Rows of 20, 30, 40 and 50 pixels over and over (a group of four is 140 high), each row
// 16 pixels higher for every text line of its cells beyond the first, as tables that wrap
// their texts measure them.
class LinesModel : public TableModel {
public:
    LinesModel(int rowCount, int columnCount) : TableModel(rowCount, columnCount) {
        for (int r = 0; r < rowCount; ++r)
            heights[static_cast<std::size_t>(r)] = Pattern(r);
    }

    static int Pattern(int row) { return 20 + (row % 4) * 10; }

    int GetRowHeight(int row) override {
        const int base = TableModel::GetRowHeight(row);
        if (row < 0) return base;
        int extra = 0;
        for (const auto& [key, text] : texts)
            if (key.second == row)
                extra = std::max(extra, static_cast<int>(std::count(text.begin(), text.end(), L'\n')));
        return base + 16 * extra;
    }

    // The row count, new rows following the pattern.
    void Resize(int count) {
        const auto old = static_cast<int>(heights.size());
        rows = count;
        heights.resize(static_cast<std::size_t>(count));
        for (int r = old; r < count; ++r)
            heights[static_cast<std::size_t>(r)] = Pattern(r);
    }
};

class GridScrollTest : public gridtest::GridTest {
protected:
    static SCROLLINFO Bar(ui::DataGridView& grid) {
        SCROLLINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = SIF_ALL;
        GetScrollInfo(grid.VerticalBar().Hwnd(), SB_CTL, &info);
        return info;
    }
    // A request from the bar's arrows, routed as the bar sends it.
    static void Line(ui::DataGridView& grid, int code) {
        SendMessageW(grid.Hwnd(), WM_VSCROLL, static_cast<WPARAM>(code),
                     reinterpret_cast<LPARAM>(grid.VerticalBar().Hwnd()));
    }
    static void Thumb(ui::DataGridView& grid, int position) {
        SCROLLINFO info = Bar(grid);
        info.fMask = SB_THUMBTRACK;
        info.nTrackPos = position;
        grid.OnVScroll(&grid.VerticalBar(), &info);
    }
    static void WheelNotch(ui::DataGridView& grid, int delta) { grid.OnMouseWheel(0, delta, 100, 100); }

    // The first and last row whose cells a full repaint asks about (the current cell's row
    // left out when it lies above the view: the selection frame asks about it wherever it is).
    static std::pair<int, int> ShownRows(ui::DataGridView& grid, TableModel& model) {
        model.ResetCounts();
        InvalidateRect(grid.Hwnd(), nullptr, FALSE);
        UpdateWindow(grid.Hwnd());
        std::set<int> rows = model.contentRows;
        if (grid.GetCurrentCell().row < grid.GetFirstVisibleRow()) rows.erase(grid.GetCurrentCell().row);
        if (rows.empty()) return {-1, -1};
        return {*rows.begin(), *rows.rbegin()};
    }

    struct Step {
        const char* what;
        std::function<void()> act;
        int firstRow;
        int position; // the bar's
        int maximum;  // the bar's
    };
    void Run(ui::DataGridView& grid, const std::vector<Step>& steps) {
        for (const Step& s : steps) {
            s.act();
            EXPECT_EQ(grid.GetFirstVisibleRow(), s.firstRow) << s.what;
            const SCROLLINFO info = Bar(grid);
            EXPECT_EQ(info.nPos, s.position) << s.what;
            EXPECT_EQ(info.nMax, s.maximum) << s.what;
        }
    }
};

// 60 rows: tops 140k, 140k + 20, 140k + 50, 140k + 90 for rows 4k to 4k + 3; 2100 in all.
// 300 high without a horizontal bar: the page is 276, the maximum 276 + 2100 - 50.
TEST_F(GridScrollTest, StepsThumbAndWheelLandOnRowTopsOfDifferentHeights) {
    LinesModel model(60, 3);
    ui::DataGridView grid;
    ShowGrid(grid, &model, 400, 300);
    ASSERT_TRUE(IsWindowVisible(grid.VerticalBar().Hwnd()));
    ASSERT_FALSE(IsWindowVisible(grid.HorizontalBar().Hwnd()));
    EXPECT_EQ(Bar(grid).nPage, 276u);
    auto line = [&](int code) { return [&grid, code] { Line(grid, code); }; };
    auto thumb = [&](int position) { return [&grid, position] { Thumb(grid, position); }; };
    auto wheel = [&](int delta) { return [&grid, delta] { WheelNotch(grid, delta); }; };
    Run(grid, {
                  {"attached", [] {}, 0, 0, 2326},
                  {"line down", line(SB_LINEDOWN), 1, 20, 2326},
                  {"line down", line(SB_LINEDOWN), 2, 50, 2326},
                  {"line down", line(SB_LINEDOWN), 3, 90, 2326},
                  {"line up", line(SB_LINEUP), 2, 50, 2326},
                  // The first row whose end reaches the track position comes first.
                  {"thumb onto row 28's end", thumb(1000), 28, 1000, 2326},
                  {"thumb just past row 27's end", thumb(981), 28, 981, 2326},
                  {"thumb onto row 27's end", thumb(980), 27, 980, 2326},
                  {"line down from a thumb position", line(SB_LINEDOWN), 28, 980, 2326},
                  {"wheel down (one row in 60)", wheel(-120), 29, 1000, 2326},
                  {"wheel up", wheel(120), 28, 980, 2326},
                  // The bar holds its position to 2326 - 276 + 1.
                  {"thumb onto the end", thumb(2100), 59, 2051, 2326},
                  {"thumb past the end: nothing", thumb(2101), 59, 2051, 2326},
                  {"line down on the last row: nothing", line(SB_LINEDOWN), 59, 2051, 2326},
                  {"wheel down on the last row", wheel(-120), 59, 2050, 2326},
                  {"wheel up", wheel(120), 58, 2010, 2326},
                  {"line up", line(SB_LINEUP), 57, 1960 + 20, 2326},
              });

    // What shows: rows 57 (30), 58 (40) and 59 (50) from y 24 down to 144, nothing below.
    EXPECT_EQ(ShownRows(grid, model), (std::pair<int, int>{57, 59}));
    Thumb(grid, 1000);
    // Rows 28 to 35 (20, 30, 40, 50, 20, 30, 40, 50) end at 44, 74, 114, 164, 184, 214, 254,
    // 304: the last one shown is the first to reach the bottom at 300.
    EXPECT_EQ(ShownRows(grid, model), (std::pair<int, int>{28, 35}));
}

TEST_F(GridScrollTest, HeightsAndRowCountsThatChangeBetweenScrollsAreFollowed) {
    LinesModel model(60, 3);
    ui::DataGridView grid;
    ShowGrid(grid, &model, 400, 300);
    auto line = [&](int code) { return [&grid, code] { Line(grid, code); }; };
    auto thumb = [&](int position) { return [&grid, position] { Thumb(grid, position); }; };
    auto wheel = [&](int delta) { return [&grid, delta] { WheelNotch(grid, delta); }; };
    // The model changes and tells the grid, as tables do after they change their sizes.
    auto change = [&](std::function<void()> edit) {
        return [&grid, edit] {
            edit();
            grid.UpdateScrollBars();
        };
    };
    Run(grid, {
                  {"thumb to row 28", thumb(981), 28, 981, 2326},
                  // Row 0 grows by 100: every top below it moves down, the view stays on row 28.
                  {"row 0 grows", change([&] { model.heights[0] = 120; }), 28, 1080, 2426},
                  {"line down", line(SB_LINEDOWN), 29, 1100, 2426},
                  {"thumb onto row 27's new end", thumb(1080), 27, 1080, 2426},
                  {"wheel down", wheel(-120), 28, 1080, 2426},
                  // 20 rows more (2800 + 100 in all, the last 50 high); positions are held to the
                  // maximum less the page, plus one.
                  {"rows added", change([&] { model.Resize(80); }), 28, 1080, 276 + 2900 - 50},
                  {"thumb onto the new end", thumb(2900), 79, 3126 - 276 + 1, 3126},
                  {"thumb to row 30", thumb(1131), 30, 1131, 3126}, // its top is 1030 + 100
                  // Down to 40 rows (1400 + 100, the last 50 high); row 30 stays first.
                  {"rows removed", change([&] { model.Resize(40); }), 30, 1130, 276 + 1500 - 50},
                  {"line down", line(SB_LINEDOWN), 31, 1170, 1726},
                  {"thumb onto the end", thumb(1500), 39, 1726 - 276 + 1, 1726},
                  {"thumb past the end: nothing", thumb(1501), 39, 1451, 1726},
                  // So few rows that all fit (24 + 240 high): no bar, and the view goes back to
                  // the top.
                  {"rows removed until all fit", change([&] { model.Resize(4); }), 0, 0, 0},
                  {"rows added again", change([&] { model.Resize(40); }), 0, 0, 1726},
                  {"line down", line(SB_LINEDOWN), 1, 120, 1726},
              });

    // What shows after the changes: rows 1 (30), 2 (40), 3 (50), 4 (20), 5 (30), 6 (40),
    // 7 (50) end at 54, 94, 144, 164, 194, 234, 284; row 8 (20) at 304.
    EXPECT_EQ(ShownRows(grid, model), (std::pair<int, int>{1, 8}));
    float top = 0;
    struct At {
        float y;
        int row;
        float top;
    };
    for (const At at : {At{24, 1, 24}, At{53.5f, 1, 24}, At{54, 2, 54}, At{143, 3, 94}, At{284, 8, 284}})
        EXPECT_EQ(grid.RowAtY(at.y, &top), at.row) << at.y;
    EXPECT_EQ(grid.RowAtY(144, &top), 4);
    EXPECT_EQ(top, 144);

    // Rows added without telling the grid: steps and the thumb count the rows again. The
    // bar keeps its old range until it is told, so its position is held to that range's end
    // (1726 - 276 + 1).
    Thumb(grid, 1451); // one past row 39's top, 1350 + 100
    ASSERT_EQ(grid.GetFirstVisibleRow(), 39);
    model.Resize(100);
    Line(grid, SB_LINEDOWN);
    EXPECT_EQ(grid.GetFirstVisibleRow(), 40);
    EXPECT_EQ(Bar(grid).nPos, 1451);
    Thumb(grid, 3231); // row 90's top is 3130 + 100
    EXPECT_EQ(grid.GetFirstVisibleRow(), 90);
    grid.UpdateScrollBars();
    EXPECT_EQ(Bar(grid).nMax, 276 + 3600 - 50);
    EXPECT_EQ(Bar(grid).nPos, 3230);
    EXPECT_EQ(ShownRows(grid, model).first, 90);
}

TEST_F(GridScrollTest, AnotherModelOfTheSameSizeBringsItsOwnHeights) {
    LinesModel first(60, 3);
    LinesModel second(60, 3);
    for (int& h : second.heights)
        h = 25;
    ui::DataGridView grid;
    ShowGrid(grid, &first, 400, 300);
    Thumb(grid, 1000);
    ASSERT_EQ(grid.GetFirstVisibleRow(), 28);
    grid.SetDocument(&second);
    EXPECT_EQ(grid.GetFirstVisibleRow(), 0);
    EXPECT_EQ(Bar(grid).nMax, 276 + 60 * 25 - 25);
    Thumb(grid, 1000);
    EXPECT_EQ(grid.GetFirstVisibleRow(), 39); // 40 rows of 25 end at 1000
    Line(grid, SB_LINEDOWN);
    EXPECT_EQ(Bar(grid).nPos, 40 * 25);
}

// The user's own changes through the grid may change heights; the table need not tell the
// grid for the next scroll to use them.
TEST_F(GridScrollTest, AHeightChangedByTheUsersCutIsUsedByTheNextScroll) {
    LinesModel model(60, 3);
    model.kinds[{1, 2}] = 0;                     // no editor opens on it
    model.texts[{1, 2}] = L"2C25\n4C22\nC8@100"; // row 2: 40 + 2 x 16
    ui::DataGridView grid;
    ShowGrid(grid, &model, 400, 300);
    auto line = [&](int code) { return [&grid, code] { Line(grid, code); }; };
    auto thumb = [&](int position) { return [&grid, position] { Thumb(grid, position); }; };
    auto wheel = [&](int delta) { return [&grid, delta] { WheelNotch(grid, delta); }; };
    // Row 2 spans 50 to 122 while its text has three lines: tops below it are 32 lower.
    Run(grid,
        {
            {"attached", [] {}, 0, 0, 2326 + 32},
            {"cell (1, 2) pressed", [&] { Click(grid.Hwnd(), 40 + 80 + 40, 24 + 50 + 36); }, 0, 0, 2358},
            {"thumb to row 10", thumb(363), 10, 363, 2358},
            {"Ctrl+X empties the cell", [&] { CtrlKey('X'); }, 10, 363, 2358},
            {"line down", line(SB_LINEDOWN), 11, 370, 2358},
            {"line up", line(SB_LINEUP), 10, 330, 2358},
            {"thumb past row 9's end", thumb(331), 10, 331, 2358},
            {"thumb onto row 9's end", thumb(330), 9, 330, 2358},
            {"wheel down", wheel(-120), 10, 330, 2326},
        });
    EXPECT_EQ(model.Entries("SetCellText"), (std::vector<std::string>{"SetCellText 1 2  0"}));
}

// Scrolling itself needs no row's height: the grid answers line steps, the thumb and the
// wheel from the rows' tops it read when the table was attached. A paint then asks about the
// rows it shows.
TEST_F(GridScrollTest, ScrollingABigTableAsksAboutNoRowOutOfView) {
    TableModel model(100000, 20);
    ui::DataGridView grid;
    ShowGrid(grid, &model, 600, 400);
    const int inView = 17; // 400 - 24 - 18 pixels show 16.3 rows of 22
    auto expectOnlyInView = [&](const char* step) {
        const int first = grid.GetFirstVisibleRow();
        for (const std::set<int>* asked : {&model.sizeRows, &model.contentRows})
            if (!asked->empty()) {
                EXPECT_GE(*asked->begin(), first) << step;
                EXPECT_LE(*asked->rbegin(), first + inView) << step;
            }
    };
    struct Case {
        const char* what;
        std::function<void()> act;
        int firstRow;
    };
    const Case cases[] = {
        {"thumb deep down", [&] { Thumb(grid, 22 * 90000 + 5); }, 90000},
        {"line down", [&] { Line(grid, SB_LINEDOWN); }, 90001},
        {"line up", [&] { Line(grid, SB_LINEUP); }, 90000},
        {"wheel down", [&] { WheelNotch(grid, -120); }, 90003},
        {"wheel up", [&] { WheelNotch(grid, 120); }, 90000},
        {"thumb onto the end", [&] { Thumb(grid, 22 * 100000); }, 99999},
        {"thumb to the top", [&] { Thumb(grid, 1); }, 0},
    };
    for (const Case& c : cases) {
        model.ResetCounts();
        c.act();
        EXPECT_EQ(grid.GetFirstVisibleRow(), c.firstRow) << c.what;
        expectOnlyInView(c.what);
        model.ResetCounts();
        UpdateWindow(grid.Hwnd());
        std::set<int> shown = model.contentRows;
        shown.erase(0); // the current cell, (0, 0)
        if (c.firstRow != 0) {
            ASSERT_FALSE(shown.empty()) << c.what;
            EXPECT_EQ(*shown.begin(), c.firstRow) << c.what;
        }
        expectOnlyInView(c.what);
    }
}

// Scrolling as it was done before the grid kept its rows' tops: every answer sums the
// heights from row 0 again. The grid must land where this lands.
class SummingScroll {
public:
    SummingScroll(const std::vector<int>& heights, int page) : heights_(heights), page_(page) {}

    long long Above(int row) const {
        long long sum = 0;
        for (int r = 0; r < row; ++r)
            sum += heights_[static_cast<std::size_t>(r)];
        return sum;
    }
    int Rows() const { return static_cast<int>(heights_.size()); }
    int Maximum() const { return static_cast<int>(page_ + Above(Rows()) - heights_.back()); }

    void LineDown() {
        if (first >= Rows() - 1) return;
        ++first;
        position = Held(Above(first));
    }
    void LineUp() {
        if (first <= 0) return;
        --first;
        position = Held(Above(first));
    }
    void Wheel(int delta) {
        const int n = Rows() > 100 ? 3 : 1;
        first = delta > 0 ? std::max(first - n, 0) : std::max(std::min(first + n, Rows() - 1), 0);
        position = Held(Above(first));
    }
    void Thumb(long long track) {
        long long end = 0;
        for (int r = 0; r < Rows(); ++r) {
            end += heights_[static_cast<std::size_t>(r)];
            if (end >= track) {
                first = r;
                position = Held(track);
                return;
            }
        }
    }

    int first = 0;
    long long position = 0;

private:
    // The bar holds its position to [0, maximum - page + 1].
    long long Held(long long p) const { return std::clamp<long long>(p, 0, Maximum() - page_ + 1); }

    const std::vector<int>& heights_;
    int page_;
};

// Rows of 14 to 44 pixels in an uneven pattern, with an empty row (0 high) every 97 rows.
int UnevenHeight(int row) {
    return row % 97 == 50 ? 0 : 14 + (row * 37) % 11 * 3;
}

TEST_F(GridScrollTest, At1000And100000RowsEveryStepLandsWhereSummingFromTheTopLands) {
    ui::DataGridView grid;
    TableModel none(0, 3);
    ShowGrid(grid, &none, 400, 300);
    for (const int rows : {1000, 100000}) {
        SCOPED_TRACE(rows);
        TableModel model(rows, 3);
        for (int r = 0; r < rows; ++r)
            model.heights[static_cast<std::size_t>(r)] = UnevenHeight(r);
        grid.SetDocument(&model);
        SummingScroll old(model.heights, 276);
        ASSERT_EQ(Bar(grid).nPage, 276u);
        ASSERT_EQ(Bar(grid).nMax, old.Maximum());

        int empty = rows / 2;
        while (UnevenHeight(empty) != 0)
            ++empty;
        const long long total = old.Above(rows);
        enum Move { kLineDown, kLineUp, kWheelDown, kWheelUp, kThumb };
        struct Step {
            const char* what;
            Move move;
            long long track; // thumb moves only
        };
        const Step steps[] = {
            {"line up at the top", kLineUp, 0},
            {"line down", kLineDown, 0},
            {"line down", kLineDown, 0},
            {"wheel down", kWheelDown, 0},
            {"thumb onto row 0's end", kThumb, old.Above(1)},
            {"thumb to 0", kThumb, 0},
            {"thumb onto the end of the row above an empty row", kThumb, old.Above(empty)},
            {"thumb one past it: over the empty row", kThumb, old.Above(empty) + 1},
            {"line up onto the empty row", kLineUp, 0},
            {"line up", kLineUp, 0},
            {"line down", kLineDown, 0},
            {"wheel up", kWheelUp, 0},
            {"thumb a third down, into a row", kThumb, old.Above(rows / 3) + 7},
            {"wheel down", kWheelDown, 0},
            {"line down", kLineDown, 0},
            {"thumb onto the last row's top", kThumb, old.Above(rows - 1)},
            {"thumb onto the end", kThumb, total},
            {"thumb past the end: nothing", kThumb, total + 1},
            {"line down on the last row: nothing", kLineDown, 0},
            {"wheel down on the last row", kWheelDown, 0},
            {"wheel up", kWheelUp, 0},
            {"line up", kLineUp, 0},
            {"thumb back near the top", kThumb, 1},
            {"wheel up to the top", kWheelUp, 0},
        };
        for (const Step& s : steps) {
            switch (s.move) {
            case kLineDown:
                Line(grid, SB_LINEDOWN);
                old.LineDown();
                break;
            case kLineUp:
                Line(grid, SB_LINEUP);
                old.LineUp();
                break;
            case kWheelDown:
                WheelNotch(grid, -120);
                old.Wheel(-120);
                break;
            case kWheelUp:
                WheelNotch(grid, 120);
                old.Wheel(120);
                break;
            case kThumb:
                Thumb(grid, static_cast<int>(s.track));
                old.Thumb(s.track);
                break;
            }
            EXPECT_EQ(grid.GetFirstVisibleRow(), old.first) << s.what;
            EXPECT_EQ(Bar(grid).nPos, old.position) << s.what;
            EXPECT_EQ(Bar(grid).nMax, old.Maximum()) << s.what;
        }
        grid.SetDocument(&none);
    }
}

// A table that measures its rows again after every change the user makes through the grid:
// row 0 grows by 100 whatever the change, and the table does not tell the grid.
class RemeasuringModel : public TableModel {
public:
    using TableModel::TableModel;
    bool SetCellText(int column, int row, const wchar_t* text, int length) override {
        const bool done = TableModel::SetCellText(column, row, text, length);
        Grow();
        return done;
    }
    void SetColumnWidth(int column, int width) override {
        TableModel::SetColumnWidth(column, width);
        Grow();
    }
    void SetRowHeight(int row, int height) override {
        TableModel::SetRowHeight(row, height);
        Grow();
    }
    void SetSketchValue(const wchar_t* text, int column, int row, int tag) override {
        TableModel::SetSketchValue(text, column, row, tag);
        Grow();
    }
    bool OnCellDoubleClick(int column, int row) override {
        const bool taken = TableModel::OnCellDoubleClick(column, row);
        Grow();
        return taken;
    }
    void OnZoomChanged() override {
        TableModel::OnZoomChanged();
        Grow();
    }

private:
    void Grow() { heights[0] += 100; }
};

// Rows of 48 in columns of 100: the change is made with row 0 at the top, then one line down
// must put the bar at row 0's new height.
TEST_F(GridScrollTest, EveryChangeTheUserMakesThroughTheGridIsMeasuredAgainBeforeTheNextStep) {
    const auto cell = [](int column, int row) { return POINT{40 + 100 * column + 30, 24 + 48 * row + 14}; };
    struct Case {
        const char* what;
        std::function<void(ui::DataGridView&)> act;
        std::string sent; // the model's journal entry the change makes
    };
    const Case cases[] = {
        {"row border dragged",
         [&](ui::DataGridView& g) {
             Drag(g.Hwnd(), {POINT{20, 24 + 48}, POINT{20, 24 + 48 + 30}});
         },
         "SetRowHeight 0 78"},
        {"column border dragged",
         [&](ui::DataGridView& g) {
             Drag(g.Hwnd(), {POINT{40 + 100, 10}, POINT{40 + 100 + 20, 10}});
         },
         "SetColumnWidth 0 120"},
        {"text typed into a cell",
         [&](ui::DataGridView& g) {
             Click(g.Hwnd(), cell(0, 1).x, cell(0, 1).y);
             Type(L"7");
             Key(VK_RETURN);
         },
         "SetCellText 0 1 7 1"},
        {"check box toggled",
         [&](ui::DataGridView& g) {
             Click(g.Hwnd(), cell(0, 3).x, cell(0, 3).y);
             Click(g.Hwnd(), cell(0, 3).x, cell(0, 3).y);
         },
         "SetCellText 0 3 False 5"},
        {"entry chosen from a drop-down list",
         [&](ui::DataGridView& g) {
             Click(g.Hwnd(), cell(1, 2).x, cell(1, 2).y);
             Click(g.Hwnd(), 40 + 200 - 10, 24 + 48 * 3 - 10); // the button
             ui::ListBox& list = g.DropDownList();
             ASSERT_EQ(list.GetCount(), 2);
             Click(list.Hwnd(), 30, list.GetItemHeight(0) * 3 / 2);
             HWND popup = g.DropDownPopup().Hwnd();
             EXPECT_TRUE(
                 gridtest::PumpUntil([popup] { return !IsWindow(popup) || !IsWindowVisible(popup); }));
         },
         "SetCellText 1 2 C30 3"},
        {"sketch value edited",
         [&](ui::DataGridView& g) {
             Click(g.Hwnd(), 40 + 200 + 50, 24 + 48 + 20);
             Type(L"5");
             Key(VK_RETURN);
         },
         "SetSketchValue 5 2 1 256"},
        {"cell double clicked",
         [&](ui::DataGridView& g) { DoubleClick(g.Hwnd(), cell(1, 4).x, cell(1, 4).y); },
         "OnCellDoubleClick 1 4"},
        {"column header double clicked",
         [&](ui::DataGridView& g) { DoubleClick(g.Hwnd(), cell(1, 0).x, 10); }, "OnCellDoubleClick 1 -1"},
        {"row header double clicked", [&](ui::DataGridView& g) { DoubleClick(g.Hwnd(), 20, cell(0, 2).y); },
         "OnCellDoubleClick -1 2"},
        {"zoomed with Ctrl+wheel", [&](ui::DataGridView& g) { Wheel(g.Hwnd(), 200, 150, 120, true); },
         "OnZoomChanged"},
    };
    ui::DataGridView grid;
    TableModel none(0, 3);
    ShowGrid(grid, &none, 400, 300);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RemeasuringModel model(40, 3, 100, 48);
        model.kinds[{0, 3}] = 3;
        model.texts[{0, 3}] = L"TRUE";
        model.kinds[{1, 2}] = 4;
        model.dropDown = {L"C25", L"C30"};
        model.kinds[{2, 1}] = 2;
        model.sketches[{2, 1}] = {{L"3600", 50, 20, 0, 5, 256}};
        model.takeDoubleClick = true;
        grid.SetZoom(1.0f);
        grid.SetDocument(&model);
        UpdateWindow(grid.Hwnd());
        // Read the tops before the change.
        Line(grid, SB_LINEDOWN);
        Line(grid, SB_LINEUP);
        ASSERT_EQ(Bar(grid).nPos, 0);
        c.act(grid);
        ASSERT_EQ(model.Entries(c.sent.substr(0, c.sent.find(' '))), (std::vector<std::string>{c.sent}));
        ASSERT_EQ(grid.GetFirstVisibleRow(), 0);
        Line(grid, SB_LINEDOWN);
        EXPECT_EQ(Bar(grid).nPos, model.heights[0]);
        grid.SetDocument(&none);
    }
}

} // namespace
