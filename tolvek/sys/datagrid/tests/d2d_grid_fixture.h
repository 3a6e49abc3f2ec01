// Test helpers of the Direct2D grid: a table model over small tables (or a large uniform one)
// that journals what the grid reports and records which rows it was asked about; a fixture
// with the grid attached to a child window on the null driver; injected clicks, drags, wheel
// turns, keys and characters; and pictures of the painted window for golden images.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/controls/tests/golden_support/window_golden.h"
#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "tolvek/sys/datagrid/adjustment_width.h"
#include "tolvek/sys/datagrid/col_header_view.h"
#include "tolvek/sys/datagrid/data_grid_d2d_renderer.h"
#include "tolvek/sys/datagrid/data_grid_view.h"
#include "tolvek/sys/datagrid/data_view.h"
#include "tolvek/sys/datagrid/edit_view.h"
#include "tolvek/sys/datagrid/edit_view2.h"
#include "tolvek/sys/datagrid/grid_document.h"
#include "tolvek/sys/datagrid/left_top_view.h"
#include "tolvek/sys/datagrid/row_header_view.h"
#include "tolvek/sys/datagrid/scroll_thumbs.h"
#include "tolvek/sys/datagrid/text_buffer.h"
#include "tolvek/sys/datagrid/title_row.h"

namespace d2dgridtest {

using Grid = sys::DataGridView;
using Range = sys::DataGridView::Range;
using CellPos = sys::DataGridView::CellPos;

// Takes rows before columns, each as a first index and a count, and swaps them for MakeRange,
// which wants the column first. Block(2, 2, 1, 3) is rows 2 to 3 of columns 1 to 3.
inline Range Block(int firstRow, int rowCount, int firstColumn, int columnCount) {
    return Grid::MakeRange(firstColumn, firstRow, columnCount, rowCount);
}

// Writes rows before columns, as Block takes them: Block(2, 2, 1, 3) reads "2+2,1+3".
inline std::string Describe(const Range& r) {
    return std::to_string(r.firstRow) + "+" + std::to_string(r.rowCount) + "," +
           std::to_string(r.firstColumn) + "+" + std::to_string(r.columnCount);
}

// Keeps journal entries on one line of ASCII. Line breaks are tested before the c < 128 case,
// which would otherwise pass them through raw. The result is lossy: each character from 128 up
// becomes one "?", so a test that needs the exact text must look in the model's texts.
inline std::string Narrow(const std::wstring& text) {
    std::string out;
    for (wchar_t c : text)
        out += c == L'\n'   ? std::string("\\n")
               : c == L'\r' ? std::string("\\r")
               : c < 128    ? std::string(1, static_cast<char>(c))
                            : std::string("?");
    return out;
}

// One text of the title band as the model paints it.
struct TitleText {
    std::wstring text;
    float x = 0;
    float y = 0;
    float angle = 0;
    int anchor = 0;
    void* tag = nullptr; // null: not editable
    std::uint32_t colour = 0;
};

// A table model. Cells answer "R<row>C<column>" unless a text was set; headers "列<n>" and
// "<n>". Every size comes from the widths and heights (one default for all rows unless set).
class TableModel : public Grid::Document {
public:
    using Key = std::pair<int, int>; // (column, row)

    // A negative column count gives an empty widths vector instead of a huge size, while columns
    // keeps the number as passed. The two are separate afterwards: changing columns later does not
    // resize widths.
    TableModel(int rowCount, int columnCount, int columnWidth = 80, int rowHeight = 24)
        : rows(rowCount), columns(columnCount), rowHeight(rowHeight),
          widths(static_cast<std::size_t>(std::max(0, columnCount)), columnWidth) {}
    ~TableModel() = default;

    int GetColumnCount() override { return columns; }
    int GetRowCount() override { return rows; }
    // A negative index means the row header. An index past the end of widths gives 0.
    int GetColumnWidth(int column) override {
        if (column < 0) return rowHeaderWidth;
        return column < static_cast<int>(widths.size()) ? widths[static_cast<std::size_t>(column)] : 0;
    }
    // The header height returns before Asked, so it does not enter the counts. A data row uses its
    // own entry in heights, or else the common rowHeight.
    int GetRowHeight(int row) override {
        if (row < 0) return columnHeaderHeight;
        Asked(row);
        auto it = heights.find(row);
        return it != heights.end() ? it->second : rowHeight;
    }
    // The request is journalled before keepSizes is tested, so a model that refuses new sizes
    // still shows what the grid asked for. An index outside widths is logged and then ignored.
    void SetColumnWidth(int column, int width) override {
        Log("SetColumnWidth " + std::to_string(column) + " " + std::to_string(width));
        if (keepSizes && column >= 0 && column < static_cast<int>(widths.size()))
            widths[static_cast<std::size_t>(column)] = width;
    }
    void SetRowHeight(int row, int height) override {
        Log("SetRowHeight " + std::to_string(row) + " " + std::to_string(height));
        if (keepSizes) heights[row] = height;
    }
    // A cell without an entry answers 1. A stored 0 is a real answer and differs from having no
    // entry: a test stores 0 to leave a cell unpainted.
    int GetCellFlags(int column, int row) override {
        Asked(row);
        return Find(flags, column, row, 1);
    }
    // The first block in the list that contains the cell wins. When none does, *out is left
    // untouched and the caller's own value stands.
    void GetMergedRange(int column, int row, Range* out) override {
        Asked(row);
        for (const Range& block : blocks)
            if (block.Contains(column, row)) {
                *out = block;
                return;
            }
    }
    void GetCellText(int column, int row, Grid::TextBuffer* out) override {
        Asked(row);
        const std::wstring text = TextOf(column, row);
        out->Append(text.c_str(), static_cast<int>(text.size()));
    }
    void SetCellText(int column, int row, const std::wstring& text) override {
        Log("SetCellText " + std::to_string(column) + " " + std::to_string(row) + " " + Narrow(text));
        texts[{column, row}] = text;
    }
    // Unlike the size, flag, block and text getters, this one and the font and colour getters
    // below do not call Asked, so they leave the counts alone.
    int GetCellAlignment(int column, int row) override { return Find(alignments, column, row, 5); }
    IDWriteTextFormat* GetCellFont(int column, int row) override {
        auto it = fonts.find({column, row});
        return it != fonts.end() ? it->second : defaultFont;
    }
    std::uint32_t GetCellTextColor(int column, int row) override {
        return static_cast<std::uint32_t>(Find(textColours, column, row, 0));
    }
    // Only a negative column changes the fallback to 0. Column headers, with a negative row and a
    // real column, fall back to white as cells do.
    std::uint32_t GetCellBackColor(int column, int row) override {
        return static_cast<std::uint32_t>(Find(backs, column, row, column < 0 ? 0 : 0xFFFFFF));
    }
    // The journal entry holds the size cut to whole numbers. The cross takes its corner from
    // RangeRect but its extent from the width and height passed in: a cell of 80 x 24 at (120,
    // 102) gets lines between x 124 and 196 and y 106 and 122. Without an owner there is no
    // position, so only the entry is made and the colour set.
    void PaintCell(Grid::GridViewRenderer* renderer, int column, int row, float width,
                   float height) override {
        Log("PaintCell " + std::to_string(column) + " " + std::to_string(row) + " " +
            std::to_string(static_cast<int>(width)) + " " + std::to_string(static_cast<int>(height)));
        // A cross through the cell, corner to corner.
        renderer->SetColor(0x2E8B57);
        if (owner) {
            D2D1_RECT_F r{};
            owner->RangeRect(Block(row, 1, column, 1), r);
            renderer->DrawLine(r.left + 4, r.top + 4, r.left + width - 4, r.top + height - 4, -2);
            renderer->DrawLine(r.left + 4, r.top + height - 4, r.left + width - 4, r.top + 4, -2);
        }
    }
    int GetTitleHeight() override { return titleHeight; }
    // The fill comes first because it covers the whole band; the bottom line and the texts are
    // drawn over it. A tag is set just before the text it belongs to, and only for editable texts.
    void PaintTitle(Grid::GridViewRenderer* renderer, float width, float height) override {
        ++titlePaints;
        renderer->SetColor(0xFFF8DC);
        renderer->FillRect(0, 0, width, height);
        renderer->SetColor(0xB0C4DE);
        renderer->DrawLine(0, height - 1, width, height - 1, -1);
        for (const TitleText& t : titleTexts) {
            renderer->SetColor(t.colour);
            if (t.tag) renderer->SetTextTag(t.tag);
            renderer->DrawText(t.text.c_str(), static_cast<int>(t.text.size()), t.x, t.y, t.angle, titleFont,
                               t.anchor);
        }
    }
    // Does not stop at the first match: every text that carries the tag changes. A tag that no
    // text carries leaves just the journal entry.
    void SetTitleText(void* tag, const std::wstring& text) override {
        Log("SetTitleText " + Narrow(text));
        for (TitleText& t : titleTexts)
            if (t.tag == tag) t.text = text;
    }

    // A stored text wins even when it is empty, which is how tests blank a cell. Headers count
    // from 1 and cells from 0: (0, -1) gives "列1", (-1, 0) gives "1" and (2, 3) gives "R3C2". The
    // row is tested first, so the corner (-1, -1) counts as a column header.
    std::wstring TextOf(int column, int row) const {
        auto it = texts.find({column, row});
        if (it != texts.end()) return it->second;
        if (row < 0) return L"列" + std::to_wstring(column + 1);
        if (column < 0) return std::to_wstring(row + 1);
        return L"R" + std::to_wstring(row) + L"C" + std::to_wstring(column);
    }
    // Hands over the entries and leaves the journal empty, so each call returns just what was
    // logged since the one before.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(journal);
        return out;
    }
    // Call this right before the paint to be measured; otherwise the counts include what earlier
    // paints and scrolling asked for.
    void ResetAsked() {
        askedRows.clear();
        askedCount = 0;
    }

    int rows;
    int columns;
    int rowHeight;
    int rowHeaderWidth = 40;
    int columnHeaderHeight = 24;
    int titleHeight = 0;
    bool keepSizes = true;
    std::vector<int> widths;
    // Holds just the rows that differ from rowHeight, so a table of 100 000 rows needs no storage
    // per row.
    std::map<int, int> heights;
    std::map<Key, int> flags;
    std::map<Key, std::wstring> texts;
    std::map<Key, int> alignments;
    // Plain pointers that the model never releases; whoever sets them keeps them alive while the
    // grid may draw.
    std::map<Key, IDWriteTextFormat*> fonts;
    IDWriteTextFormat* defaultFont = nullptr;
    std::map<Key, int> textColours;
    std::map<Key, int> backs;
    std::vector<Range> blocks;
    std::vector<TitleText> titleTexts;
    IDWriteTextFormat* titleFont = nullptr;
    int titlePaints = 0;
    std::vector<std::string> journal;
    std::set<int> askedRows; // rows of cells whose sizes, flags, blocks or texts were asked for
    long long askedCount = 0;

private:
    void Log(const std::string& what) { journal.push_back(what); }
    // Header rows raise the count but stay out of the set, so the first entry of askedRows is the
    // topmost data row asked for.
    void Asked(int row) {
        ++askedCount;
        if (row >= 0) askedRows.insert(row);
    }
    // Uses find, not operator[], so that a lookup adds no entries and a stored 0 is told apart
    // from a missing one.
    static int Find(const std::map<Key, int>& table, int column, int row, int fallback) {
        auto it = table.find({column, row});
        return it != table.end() ? it->second : fallback;
    }
};

// ---- pumps ----

constexpr ULONGLONG kLongWait = 5000; // bounds every wait that is expected to succeed

// Empties the queue, including the characters TranslateMessage posts on the way. The guard ends
// the loop when a window never stops producing messages, such as one that leaves its paint region
// invalid. It is tested before PeekMessageW, so no message is removed without being dispatched.
inline void Pump() {
    MSG msg;
    for (int guard = 0; guard < 10000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++guard) {
        if (msg.message == WM_QUIT) {
            // Posted again so that an outer loop still sees the quit that was taken off the queue
            // here.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// ---- pictures ----

// The client area of a window as it shows now, in 0x00RRGGBB words.
inline std::unique_ptr<windowgolden::Picture> CaptureClient(HWND window) {
    RECT client{};
    GetClientRect(window, &client);
    auto picture = std::make_unique<windowgolden::Picture>(client.right, client.bottom);
    HDC dc = GetDC(window);
    BitBlt(picture->Dc(), 0, 0, client.right, client.bottom, dc, 0, 0, SRCCOPY);
    ReleaseDC(window, dc);
    return picture;
}

// Drops the top byte, which carries no colour, so that pixels compare equal to plain 0xRRGGBB
// constants.
inline std::uint32_t Rgb(windowgolden::Picture& p, int x, int y) {
    return p.At(x, y) & 0xFFFFFFu;
}

// Compares channel by channel, limit included: with a tolerance of 2, 0xFDFFFF is near white and
// 0xFCFFFF is not. The casts to int keep a negative difference from wrapping.
inline bool Near(std::uint32_t a, std::uint32_t b, int tolerance = 10) {
    for (int s = 0; s < 24; s += 8)
        if (std::abs(static_cast<int>((a >> s) & 0xFF) - static_cast<int>((b >> s) & 0xFF)) > tolerance)
            return false;
    return true;
}

// Pixels of the rectangle [x0, x1) x [y0, y1) for which the test holds.
inline int Count(windowgolden::Picture& p, int x0, int y0, int x1, int y1,
                 const std::function<bool(std::uint32_t)>& test) {
    // The rectangle is clipped to the picture, so parts outside it, or a rectangle turned inside
    // out, add nothing.
    int n = 0;
    for (int y = std::max(0, y0); y < std::min(y1, p.Height()); ++y)
        for (int x = std::max(0, x0); x < std::min(x1, p.Width()); ++x)
            n += test(Rgb(p, x, y)) ? 1 : 0;
    return n;
}

// ---- the fixture ----

// The grid on a child window (client 600 x 400 unless asked otherwise) of a shown pop-up.
class D2DGridTest : public ::testing::Test {
protected:
    static constexpr int kHostX = 60;
    static constexpr int kHostY = 40;

    // Buttons and modifier keys left down by an earlier test are released, and the mouse is moved
    // far away, before the host exists; the pump then drains those events so none reaches the new
    // window. A failed assertion here skips the test body, but TearDown still runs.
    void SetUp() override {
        ASSERT_TRUE(PlatformUseNullDriver());
        RegisterClasses();
        for (UINT vk : {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON})
            if (GetAsyncKeyState(static_cast<int>(vk)) < 0) PlatformInjectMouseButton(vk, FALSE, 0);
        for (UINT vk : {VK_CONTROL, VK_SHIFT, VK_MENU})
            if (GetAsyncKeyState(static_cast<int>(vk)) < 0) PlatformInjectKey(vk, FALSE, 0, 0);
        PlatformInjectMouseMove(5000, 5000, 0);
        Pump();
        host_ = CreateWindowExW(0, L"D2DGridTestHost", L"", WS_POPUP | WS_VISIBLE, kHostX, kHostY, 720, 520,
                                nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(host_, nullptr);
        SetForegroundWindow(host_);
        Pump();
    }
    // Copes with a test that stopped early or destroyed something itself, hence the handle checks.
    // The models go after the grid that was using them.
    void TearDown() override {
        if (gridWindow_ && IsWindow(gridWindow_)) DestroyWindow(gridWindow_);
        grid_.reset(); // the window goes first, as owners do
        models_.clear();
        if (host_ && IsWindow(host_)) DestroyWindow(host_);
        Pump();
    }

    // A model that outlives the grid.
    TableModel& Model(int rows, int columns, int columnWidth = 80, int rowHeight = 24) {
        // Each model has its own allocation, so references returned earlier stay valid when the
        // vector grows.
        models_.push_back(std::make_unique<TableModel>(rows, columns, columnWidth, rowHeight));
        return *models_.back();
    }

    static void RegisterClasses() {
        WNDCLASSW wc{};
        // Classes last for the whole process, so only the first test registers them and later ones
        // find them in place.
        if (!GetClassInfoW(nullptr, L"D2DGridTestHost", &wc)) {
            wc = {};
            wc.lpfnWndProc = DefWindowProcW;
            wc.lpszClassName = L"D2DGridTestHost";
            wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
            RegisterClassW(&wc);
        }
        if (!GetClassInfoW(nullptr, L"D2DGridTestChild", &wc)) {
            wc = {};
            // Without this style the second press of a double click would arrive as another plain
            // WM_LBUTTONDOWN. The class has no background brush, so DefWindowProcW answers
            // WM_ERASEBKGND with 0, which differs from the grid's own answer of 1.
            wc.style = CS_DBLCLKS;
            wc.lpfnWndProc = DefWindowProcW;
            wc.lpszClassName = L"D2DGridTestChild";
            RegisterClassW(&wc);
        }
    }

    // Makes the child window, attaches a grid and sets the model.
    Grid& Show(TableModel* model, int width = 600, int height = 400) {
        gridWindow_ = CreateWindowExW(0, L"D2DGridTestChild", L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 10,
                                      width, height, host_, nullptr, nullptr, nullptr);
        // Not an ASSERT, because those can only be used in functions that return void.
        EXPECT_NE(gridWindow_, nullptr);
        grid_ = std::make_unique<Grid>();
        grid_->Attach(gridWindow_);
        if (model) {
            // Clears whatever was set before, so a test that wants a default font must set it
            // after Show.
            model->defaultFont = nullptr;
            grid_->SetDocument(model);
        }
        SetFocus(gridWindow_); // keys and the wheel go to the focus window
        Pump();
        return *grid_;
    }

    // A fresh paint of the grid's client area.
    std::unique_ptr<windowgolden::Picture> Paint() {
        // Nothing is pumped between the two calls; the picture depends on Refresh painting before
        // it returns.
        grid_->Refresh();
        return CaptureClient(gridWindow_);
    }
    // The golden directory follows from the path of this header, since __FILE__ is expanded here
    // and not in the calling test. The last argument grows with the picture: 600 x 400 gives 960.
    void ExpectGolden(const std::string& name) {
        auto picture = Paint();
        windowgolden::ExpectMatchesGolden(*picture, windowgolden::GoldenDirBeside(__FILE__), ActualDir(),
                                          name, 24, picture->Width() * picture->Height() / 250);
    }
    // Places results beside the test binary. The error code keeps a failed link lookup from
    // throwing, and the temporary directory is used instead.
    static std::filesystem::path ActualDir() {
        std::error_code ec;
        const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
        return (ec ? std::filesystem::temp_directory_path() : exe.parent_path()) / "golden-actual";
    }

    // ---- injected input, in client pixels of the grid's window ----
    void MoveTo(int x, int y) {
        // Injection takes screen coordinates. With the host at (60, 40) and the child at (10, 10)
        // inside it, (300, 200) becomes (370, 250). The pump after each move keeps successive
        // moves from being merged into one message.
        POINT p{x, y};
        ClientToScreen(gridWindow_, &p);
        PlatformInjectMouseMove(p.x, p.y, 0);
        Pump();
    }
    // Separate presses are stamped a second apart, so that two on one spot never make a
    // double click; a double click's two presses share one stamp.
    DWORD NextPressTime() {
        // Zero means that no press has been made yet. Only the stamps advance; no test really
        // waits.
        if (clock_ == 0) clock_ = static_cast<DWORD>(GetTickCount64());
        clock_ += 1000;
        return clock_;
    }
    void Press(int x, int y) {
        MoveTo(x, y);
        PlatformInjectMouseButton(VK_LBUTTON, TRUE, NextPressTime());
        Pump();
    }
    // Has no position of its own: the button comes up wherever the last move left the mouse, with
    // the stamp of the press.
    void Release() {
        PlatformInjectMouseButton(VK_LBUTTON, FALSE, clock_);
        Pump();
    }
    void Click(int x, int y) {
        Press(x, y);
        Release();
    }
    void DoubleClick(int x, int y) {
        MoveTo(x, y);
        const DWORD t = NextPressTime();
        for (int i = 0; i < 2; ++i) {
            PlatformInjectMouseButton(VK_LBUTTON, TRUE, t);
            PlatformInjectMouseButton(VK_LBUTTON, FALSE, t);
        }
        Pump();
    }
    // A left drag through the points, pressed at the first and released at the last.
    void Drag(const std::vector<POINT>& points, bool release = true) {
        // Needs at least one point; a single point makes a plain click. With release false the
        // button stays down, so that a test can look at the grid in mid-drag and call Release
        // itself.
        Press(points.front().x, points.front().y);
        for (std::size_t i = 1; i < points.size(); ++i)
            MoveTo(points[i].x, points[i].y);
        if (release) Release();
    }
    // Sends a single wheel event whatever the delta. Control goes down before it and up after it
    // in the same queue, so the order is kept although the pump comes last.
    void Wheel(int x, int y, int delta, bool control = false) {
        MoveTo(x, y);
        if (control) PlatformInjectKey(VK_CONTROL, TRUE, 0, 0);
        PlatformInjectMouseWheel(delta, 0);
        if (control) PlatformInjectKey(VK_CONTROL, FALSE, 0, 0);
        Pump();
    }
    void Key(UINT vk, WCHAR ch = 0) {
        PlatformInjectKey(vk, TRUE, ch, 0);
        PlatformInjectKey(vk, FALSE, 0, 0);
        Pump();
    }
    // Key pumps while the held key is still down, so the grid handles the second key with the
    // modifier in effect.
    void WithKeyHeld(UINT held, UINT vk, WCHAR ch = 0) {
        PlatformInjectKey(held, TRUE, 0, 0);
        Key(vk, ch);
        PlatformInjectKey(held, FALSE, 0, 0);
        Pump();
    }
    // Injects characters alone, without key presses, and dispatches them together at the end.
    void Type(const std::wstring& text) {
        for (wchar_t c : text)
            PlatformInjectChar(c, 0);
        Pump();
    }

    // The centre of a cell as the last paint laid it out, in client pixels.
    POINT CellCentre(int column, int row) {
        // RangeRect answers in units before zoom, so the centre is scaled to pixels. With default
        // sizes and no title, cell (1, 2) spans 120..200 x 72..96: its centre is (160, 84), or
        // (240, 126) at zoom 1.5. A cell below the painted rows gives a collapsed rectangle, so
        // scroll to it and repaint first.
        D2D1_RECT_F r{};
        grid_->RangeRect(Block(row, 1, column, 1), r);
        const float z = grid_->Zoom();
        return POINT{static_cast<LONG>((r.left + r.right) / 2 * z),
                     static_cast<LONG>((r.top + r.bottom) / 2 * z)};
    }

    HWND host_ = nullptr;
    HWND gridWindow_ = nullptr;
    // Declared before grid_, so that even without TearDown the grid is destroyed first.
    std::vector<std::unique_ptr<TableModel>> models_;
    std::unique_ptr<Grid> grid_;
    DWORD clock_ = 0;
};

} // namespace d2dgridtest
