// Test helpers of the table grid: a table model that answers from small tables, journals
// what the grid writes back and counts which rows it was asked about; a host form that
// journals the grid's WM_NOTIFY; a fixture with the grid shown on the null driver; injected
// clicks, drags, wheel turns and keys; and pictures of the painted grid with golden images.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "tolvek/ui/control/clipboard_text.h"
#include "tolvek/ui/control/form.h"
#include "tolvek/ui/control/tests/ui_fixture.h"
#include "tolvek/ui/grid/data_grid_document.h"
#include "tolvek/ui/grid/data_grid_view.h"
#include "tolvek/ui/grid/in_pick_text_draw.h"
#include "tolvek/ui/grid/in_sketch_draw.h"
#include "tolvek/ui/sketch/sketch_vertex.h"
#include "tolvek/ui/widgets/list_box.h"

namespace gridtest {

// Where the build keeps this program's files. grid_test_paths.cpp names them, so that the sources
// including this header carry none of the clone's paths and stay in the compiler cache from
// clone to clone.
std::string GridTestDir();
// The source side holds the golden images and this side takes the pictures of failing comparisons,
// so a failing run leaves the golden files as they were.
std::string GridOutputDir();

using Range = ui::DataGridView::Range;
using uitest::Pump;
using uitest::PumpUntil;

// One text of a sketch cell that the model draws itself into the grid's sinks.
struct SketchText {
    std::wstring text;
    // Position before the Translate by sketchShift that DrawSketch applies ahead of all texts of a
    // cell.
    float x = 0;
    float y = 0;
    float angle = 0;
    int align = 5;
    int tag = 0;
};

// A table model over small tables. Cells answer "R<row>C<column>" unless a text was set;
// every size is answered from widths and heights. Rows asked about are counted per kind of
// question: sizes (GetRowHeight) and content (everything else about a row's cells).
class TableModel : public ui::DataGridView::Document {
public:
    // Rows come first here, while Key and the Document calls put the column first. TableModel(10,
    // 5) has 10 rows and 5 columns.
    TableModel(int rowCount, int columnCount, int columnWidth = 80, int rowHeight = 22)
        : rows(rowCount), columns(columnCount), widths(static_cast<std::size_t>(columnCount), columnWidth),
          heights(static_cast<std::size_t>(rowCount), rowHeight) {}

    using Key = std::pair<int, int>; // (column, row)

    // The counts come from rows and columns, not from the lengths of widths and heights. A test
    // may change rows alone and then call UpdateScrollBars, and the grid sees a table of the new
    // length. Asking for a count does not add to calls.
    int GetColumnCount() override { return columns; }
    int GetRowCount() override { return rows; }
    int GetColumnWidth(int column) override {
        ++calls;
        // Negative positions mean the header, whose size is kept outside the vectors. A column
        // past the end of widths answers 0.
        if (column < 0) return rowHeaderWidth;
        return column < static_cast<int>(widths.size()) ? widths[static_cast<std::size_t>(column)] : 0;
    }
    int GetRowHeight(int row) override {
        ++calls;
        // The header leaves before the insert, so sizeRows holds table rows only. A row past the
        // end of heights is still recorded, although its answer is 0.
        if (row < 0) return columnHeaderHeight;
        sizeRows.insert(row);
        return row < static_cast<int>(heights.size()) ? heights[static_cast<std::size_t>(row)] : 0;
    }
    void SetColumnWidth(int column, int width) override {
        // The journal gets the request even when the position lies outside the vector and nothing
        // is stored. A negative column therefore leaves rowHeaderWidth alone.
        Log("SetColumnWidth " + std::to_string(column) + " " + std::to_string(width));
        if (column >= 0 && column < static_cast<int>(widths.size()))
            widths[static_cast<std::size_t>(column)] = width;
    }
    void SetRowHeight(int row, int height) override {
        Log("SetRowHeight " + std::to_string(row) + " " + std::to_string(height));
        if (row >= 0 && row < static_cast<int>(heights.size()))
            heights[static_cast<std::size_t>(row)] = height;
    }
    int GetCellKind(int column, int row) override {
        Content(row);
        return Find(kinds, column, row, 1);
    }
    bool GetMergedRange(int column, int row, Range* out) override {
        Content(row);
        // The first block in list order that contains the cell wins. When none does, out stays
        // untouched, which lets a test check that a false answer leaves its range as it was.
        for (const Range& block : blocks)
            if (block.Contains(column, row)) {
                *out = block;
                return true;
            }
        return false;
    }
    int GetCellText(int column, int row, wchar_t* buffer) override {
        Content(row);
        const std::wstring text = TextOf(column, row);
        // No buffer size is passed in, so the caller's buffer must have room for the whole text
        // and the terminator. The returned length leaves the terminator out.
        std::copy(text.begin(), text.end(), buffer);
        buffer[text.size()] = L'\0';
        return static_cast<int>(text.size());
    }
    bool SetCellText(int column, int row, const wchar_t* text, int length) override {
        // The length decides how much is taken, not a terminator.
        const std::wstring value(text, static_cast<std::size_t>(length));
        Log("SetCellText " + std::to_string(column) + " " + std::to_string(row) + " " + Narrow(value) + " " +
            std::to_string(length));
        // An empty value is stored too, so the cell then answers an empty text and no longer its
        // "R<row>C<column>" default.
        texts[{column, row}] = value;
        return true;
    }
    int GetCellTextFormat(int column, int row) override {
        Content(row);
        return Find(formats, column, row, 5);
    }
    int GetCellFont(int column, int row) override {
        Content(row);
        return Find(fonts, column, row, 0);
    }
    bool OnCellDoubleClick(int column, int row) override {
        Log("OnCellDoubleClick " + std::to_string(column) + " " + std::to_string(row));
        // The answer is whatever the test put in takeDoubleClick. The journal entry is written
        // either way.
        return takeDoubleClick;
    }
    int GetCellTextColor(int column, int row) override {
        Content(row);
        return Find(colours, column, row, 0);
    }
    int GetCellBackColor(int column, int row) override {
        Content(row);
        return Find(backs, column, row, 0);
    }
    void DrawSketch(ui::SketchDraw* sink, int column, int row, int width, int height) override {
        Content(row);
        // Written on each call, before the lookups, so a cell with neither a bar nor texts still
        // leaves an entry with the size it was offered.
        Log("DrawSketch " + std::to_string(column) + " " + std::to_string(row) + " " + std::to_string(width) +
            " " + std::to_string(height));
        auto bar = bars.find({column, row});
        if (bar != bars.end()) {
            // The shift must reach the sink before Draw, since the vertices are given relative to
            // it.
            sink->Translate(sketchShift, barShiftY);
            sink->Draw(bar->second.data(), static_cast<int>(bar->second.size()), barColour, 2.0f, barFontIndex,
                       barDecimals, barTagByte);
            // A cell present in both bars and sketches draws its bar only.
            return;
        }
        auto it = sketches.find({column, row});
        if (it == sketches.end()) return;
        sink->Translate(sketchShift, 0);
        for (const SketchText& t : it->second) {
            const auto length = static_cast<int>(t.text.size());
            // The sink's real type picks the call, because the argument lists differ: the pick
            // sink takes an extra 0 between the colour and the position. The same text, position
            // and tag go to both, so picking can be tested against what was painted. For a sink of
            // another type the texts are skipped.
            if (auto* paint = dynamic_cast<ui::InSketchDraw*>(sink))
                paint->DrawText(t.text.c_str(), length, 0x000080, t.x, t.y, t.angle, t.align, t.tag);
            else if (auto* pick = dynamic_cast<ui::InPickTextDraw*>(sink))
                pick->DrawText(t.text.c_str(), length, 0x000080, 0, t.x, t.y, t.angle, t.align, t.tag);
        }
    }
    void SetSketchValue(const wchar_t* text, int column, int row, int tag) override {
        Log("SetSketchValue " + Narrow(text) + " " + std::to_string(column) + " " + std::to_string(row) +
            " " + std::to_string(tag));
    }
    void FillDropDown(int column, int row, ui::ListBox* list) override {
        Log("FillDropDown " + std::to_string(column) + " " + std::to_string(row));
        std::wstring lines;
        // The entries go over in one string, each ended by a line feed: C20, C25 and C30 become
        // "C20\nC25\nC30\n", and the drop-down test counts three entries from it, so the last line
        // feed adds none.
        for (const std::wstring& item : dropDown)
            lines += item + L"\n";
        // With no entries the list is left exactly as the grid passed it, which is how a test
        // produces an empty drop-down.
        if (!lines.empty()) list->AddLines(lines.c_str());
    }
    void OnZoomChanged() override { Log("OnZoomChanged"); }
    bool PaintCell(ui::GdiPlusHelper*, int column, int row, int width, int height) override {
        Content(row);
        // Off by default, because an entry for each painted cell would swamp the journal. The row
        // is counted as content in either case.
        if (logPaintCell)
            Log("PaintCell " + std::to_string(column) + " " + std::to_string(row) + " " +
                std::to_string(width) + " " + std::to_string(height));
        // True only claims the cell; nothing is drawn here.
        return paintedByModel.count({column, row}) > 0;
    }

    std::wstring TextOf(int column, int row) const {
        // A set text wins everywhere, headers included, for they use the same map with -1 as
        // column or row. Otherwise the column header 0 reads "列1", the row header 0 reads "1", and
        // cell (3, 2) reads "R2C3", row first. The row is tested first, so the corner (-1, -1)
        // reads "列0".
        auto it = texts.find({column, row});
        if (it != texts.end()) return it->second;
        if (row < 0) return L"列" + std::to_wstring(column + 1);
        if (column < 0) return std::to_wstring(row + 1);
        return L"R" + std::to_wstring(row) + L"C" + std::to_wstring(column);
    }

    void ResetCounts() {
        // The journal is not part of the counts and stays; Take empties that one.
        calls = 0;
        contentRows.clear();
        sizeRows.clear();
    }
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        // The swap leaves the journal empty, so the next Take returns only what was logged in
        // between. Entries, by contrast, removes nothing.
        out.swap(journal);
        return out;
    }
    // Journal entries that start with the prefix.
    std::vector<std::string> Entries(const std::string& prefix) const {
        std::vector<std::string> out;
        // Searching backwards from position 0 can match only at the start of the entry. A prefix
        // may carry arguments too: "SetCellText 1" also matches an entry for column 12.
        for (const std::string& e : journal)
            if (e.rfind(prefix, 0) == 0) out.push_back(e);
        return out;
    }

    static std::string Narrow(const std::wstring& text) {
        std::string out;
        for (wchar_t c : text)
            out += c < 128 ? static_cast<char>(c) : '?';
        return out;
    }

    int rows;
    int columns;
    int rowHeaderWidth = 40;
    int columnHeaderHeight = 24;
    std::vector<int> widths;
    std::vector<int> heights;
    // The maps hold only the cells that differ from the default. An absent cell has kind 1, format
    // 5, and 0 for font, text colour and back colour.
    std::map<Key, int> kinds;
    std::map<Key, std::wstring> texts;
    std::map<Key, int> formats;
    std::map<Key, int> fonts;
    std::map<Key, int> colours;
    std::map<Key, int> backs;
    std::vector<Range> blocks;
    std::vector<std::wstring> dropDown;
    std::map<Key, std::vector<SketchText>> sketches;
    float sketchShift = 0;        // a Translate every sketch applies first
    // Cells whose sketch is a bar's vertex list, drawn through the sink's Draw after a
    // Translate by (sketchShift, barShiftY).
    std::map<Key, std::vector<ui::SketchVertex>> bars;
    // Applies to bars only; text sketches are shifted by sketchShift along x and by 0 along y.
    float barShiftY = 0;
    std::uint32_t barColour = 0x000080;
    int barFontIndex = 0;
    int barDecimals = 0;
    std::uint8_t barTagByte = 0;
    std::set<Key> paintedByModel; // cells whose PaintCell answers true
    bool takeDoubleClick = false;
    bool logPaintCell = false;

    // Counts size questions and content questions together, headers included.
    long long calls = 0;
    std::set<int> contentRows; // rows (not headers) whose cells were asked about
    std::set<int> sizeRows;    // rows whose height was asked
    std::vector<std::string> journal;

private:
    void Log(const std::string& what) { journal.push_back(what); }
    void Content(int row) {
        // A header question raises calls but leaves contentRows alone.
        ++calls;
        if (row >= 0) contentRows.insert(row);
    }
    static int Find(const std::map<Key, int>& table, int column, int row, int fallback) {
        // Looking up with find keeps the table as it was, where operator[] would add an entry and
        // is not available on a const map.
        auto it = table.find({column, row});
        return it != table.end() ? it->second : fallback;
    }
};

// The grid's parent: journals every WM_NOTIFY as "notify <code> <id>".
class HostForm : public ui::Form {
public:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // The header is read only when lParam carries a pointer. The message then goes on to the
        // form as usual, so journalling does not change how it is handled.
        if (message == WM_NOTIFY && lParam != 0) {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            notices.push_back("notify " + std::to_string(header->code) + " " +
                              std::to_string(header->idFrom));
        }
        return ui::Form::WndProc(message, wParam, lParam);
    }
    std::vector<std::string> notices;
};

// ---- pictures ----

// A 32-bit top-down DIB section in a memory device context, white at first.
class Picture {
public:
    Picture(int width, int height) : width_(width), height_(height) {
        BITMAPINFO bmi{};
        bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bmi.bmiHeader.biWidth = width;
        // The negative height makes the section top-down, so that y = 0 is the first row in
        // memory, as At and Row assume.
        bmi.bmiHeader.biHeight = -height;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        bmi.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateDIBSection(dc_, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
        bits_ = static_cast<std::uint32_t*>(bits);
        // The bitmap selected before is kept, because the destructor has to put it back: a bitmap
        // still selected into a device context cannot be deleted.
        old_ = SelectObject(dc_, bitmap_);
        for (int i = 0; i < width * height; ++i)
            bits_[i] = 0xFFFFFF;
    }
    ~Picture() {
        SelectObject(dc_, old_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    // The destructor frees the handles, so a copy would free them a second time.
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    HDC Dc() const { return dc_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    // 0x00RRGGBB
    std::uint32_t At(int x, int y) const {
        // Rows of 32-bit pixels need no padding, so the width is also the row stride. The mask
        // drops the unused top byte, which drawing may leave at any value. The coordinates are not
        // checked here; Count clips its own.
        return bits_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                     static_cast<std::size_t>(x)] &
               0xFFFFFFu;
    }
    std::uint32_t* Row(int y) {
        return bits_ + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    }
    // Pixels of the rectangle for which the test holds.
    template <class Test> int Count(int x0, int y0, int x1, int y1, Test test) const {
        int n = 0;
        // The right and bottom edges are exclusive and the rectangle is clipped to the picture.
        // Count(-5, 0, 3, 2, test) looks at columns 0 to 2 of rows 0 and 1, six pixels at most.
        for (int y = std::max(y0, 0); y < std::min(y1, height_); ++y)
            for (int x = std::max(x0, 0); x < std::min(x1, width_); ++x)
                n += test(At(x, y)) ? 1 : 0;
        return n;
    }

private:
    int width_;
    int height_;
    HDC dc_ = nullptr;
    HBITMAP bitmap_ = nullptr;
    HGDIOBJ old_ = nullptr;
    std::uint32_t* bits_ = nullptr;
};

inline bool Near(std::uint32_t a, std::uint32_t b, int tolerance = 8) {
    // The channels are compared one by one, as int so that a negative difference does not wrap. At
    // tolerance 8, 0x102030 is near 0x182030 but not 0x192030.
    for (int s = 0; s < 24; s += 8)
        if (std::abs(static_cast<int>((a >> s) & 0xFF) - static_cast<int>((b >> s) & 0xFF)) > tolerance)
            return false;
    return true;
}

// The window and its visible child windows as the screen shows them, after a full redraw.
inline std::unique_ptr<Picture> Capture(HWND window) {
    // RDW_UPDATENOW has the windows painted before this call returns, so the copies below do not
    // show a stale state.
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    RECT client{};
    GetClientRect(window, &client);
    auto picture = std::make_unique<Picture>(client.right, client.bottom);
    POINT origin{0, 0};
    ClientToScreen(window, &origin);
    // Copies one whole window, frame included, to its place relative to the client origin of the
    // captured window. That window's own frame falls at negative coordinates or past the client
    // size and is cut off by the bitmap.
    auto lay = [&](HWND w) {
        RECT r{};
        GetWindowRect(w, &r);
        HDC dc = GetWindowDC(w);
        BitBlt(picture->Dc(), r.left - origin.x, r.top - origin.y, r.right - r.left, r.bottom - r.top, dc, 0,
               0, SRCCOPY);
        ReleaseDC(w, dc);
    };
    // The parent goes first and its children follow from the bottom of the z-order to the top, so
    // where two overlap the upper one is copied last and stays visible. Only direct children are
    // visited. Without children the inner GetWindow gives null and the loop does not run.
    lay(window);
    for (HWND child = GetWindow(GetWindow(window, GW_CHILD), GW_HWNDLAST); child != nullptr;
         child = GetWindow(child, GW_HWNDPREV))
        if (IsWindowVisible(child)) lay(child);
    return picture;
}

inline const CLSID* PngEncoder() {
    // The result is kept between calls, and the returned pointer stays valid because it points to
    // this static. A search that found nothing is repeated on the next call.
    static CLSID clsid{};
    static bool found = false;
    if (!found) {
        UINT count = 0;
        UINT size = 0;
        Gdiplus::GetImageEncodersSize(&count, &size);
        // GDI+ asks for size bytes, which is more than count structures, since the strings they
        // point to lie in the same buffer. The class id is copied out because the buffer ends with
        // this call.
        std::vector<std::uint8_t> buffer(size);
        auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
        Gdiplus::GetImageEncoders(count, size, codecs);
        for (UINT i = 0; i < count; ++i)
            if (std::wstring(codecs[i].MimeType) == L"image/png") {
                clsid = codecs[i].Clsid;
                found = true;
            }
    }
    return found ? &clsid : nullptr;
}

inline bool SavePng(Picture& picture, const std::filesystem::path& path) {
    std::error_code ec;
    // An error here is not reported on its own; a missing directory makes the Save below fail, and
    // that is returned.
    std::filesystem::create_directories(path.parent_path(), ec);
    // The bitmap works directly on the picture's pixels without a copy, so the picture must
    // outlive it. Row(0) is the start of all rows, and the stride is four bytes a pixel.
    Gdiplus::Bitmap bitmap(picture.Width(), picture.Height(), picture.Width() * 4,
                           Gdiplus::PixelFormat32bppRGB, reinterpret_cast<BYTE*>(picture.Row(0)));
    const CLSID* png = PngEncoder();
    return png != nullptr && bitmap.Save(path.wstring().c_str(), png) == Gdiplus::Ok;
}

// Compares with tests/golden/<name>.png: each channel may differ by 24, and 0.5% of the
// pixels by more (text depends on the installed fonts). QUARNEL_UPDATE_GOLDEN=1 rewrites the
// golden image; a failing comparison writes the actual image into the build tree.
inline void ExpectGolden(Picture& picture, const std::string& name) {
    namespace fs = std::filesystem;
    const fs::path golden = fs::path(GridTestDir()) / "golden" / (name + ".png");
    const fs::path actual = fs::path(GridOutputDir()) / "golden-actual" / (name + ".png");
    const char* update = std::getenv("QUARNEL_UPDATE_GOLDEN");
    // Only the exact value "1" rewrites; any other value compares as usual.
    if (update != nullptr && std::string(update) == "1") {
        ASSERT_TRUE(SavePng(picture, golden)) << golden;
        return;
    }
    Gdiplus::Bitmap want(golden.wstring().c_str());
    // A file that is missing or unreadable shows up as a bad status and not as an exception.
    if (want.GetLastStatus() != Gdiplus::Ok || want.GetWidth() == 0) {
        SavePng(picture, actual);
        FAIL() << "no golden image " << golden << "; the actual one is " << actual;
    }
    // The sizes must agree before the loop, which reads both pictures at the same coordinates.
    ASSERT_EQ(static_cast<int>(want.GetWidth()), picture.Width());
    ASSERT_EQ(static_cast<int>(want.GetHeight()), picture.Height());
    int differing = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            Gdiplus::Color c;
            want.GetPixel(x, y, &c);
            // Packed in the 0x00RRGGBB layout that At returns, so that Near compares like
            // channels.
            const std::uint32_t expected = (static_cast<std::uint32_t>(c.GetR()) << 16) |
                                           (static_cast<std::uint32_t>(c.GetG()) << 8) | c.GetB();
            if (!Near(expected, picture.At(x, y), 24)) ++differing;
        }
    // Whole-number division: a 600 x 400 picture allows 240000 / 200 = 1200 differing pixels and
    // fails at 1201.
    if (differing > picture.Width() * picture.Height() / 200) {
        SavePng(picture, actual);
        FAIL() << differing << " pixels differ from " << golden << "; the actual image is " << actual;
    }
}

// ---- the fixture ----

class GridTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Input state outlasts a single test. A button or Control left down by a test that stopped
        // halfway would turn the next click into a drag or a Control click. The sign bit of
        // GetAsyncKeyState tells that a key is down.
        for (UINT vk : {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON, VK_CONTROL, VK_SHIFT})
            if (GetAsyncKeyState(static_cast<int>(vk)) < 0) Release(vk);
        owner_ = MakeOwner(20, 20, 760, 560);
        host_.SetStartPosition(0);
        host_.SetBorderStyle(0);
        host_.SetBounds(40, 40, 700, 500);
    }
    void TearDown() override {
        // A test may have closed the form itself, so the handle is checked first. The host goes
        // before the base fixture cleans up.
        if (host_.Hwnd() != nullptr && IsWindow(host_.Hwnd())) DestroyWindow(host_.Hwnd());
        UiTest::TearDown();
    }

    static void Release(UINT vk) {
        if (vk == VK_LBUTTON || vk == VK_RBUTTON || vk == VK_MBUTTON)
            PlatformInjectMouseButton(vk, FALSE, 0);
        else
            PlatformInjectKey(vk, FALSE, 0, 0);
        Pump();
    }

    // Shows the grid (width x height at (10, 10) in the host) with the model attached.
    void ShowGrid(ui::DataGridView& grid, TableModel* model, int width = 600, int height = 400) {
        grid.SetBounds(10, 10, width, height);
        host_.AddChild(&grid);
        // A second grid in the same test joins the form already shown, as the content width test
        // does in its loop.
        if (host_.Hwnd() == nullptr || !IsWindow(host_.Hwnd())) host_.ShowModeless(owner_);
        // A failed ASSERT leaves only this helper; the calling test runs on.
        ASSERT_NE(host_.Hwnd(), nullptr);
        ASSERT_NE(grid.Hwnd(), nullptr);
        // Injected keys go to the foreground window's focus, so the host has to be in front.
        SetForegroundWindow(host_.Hwnd());
        // The model is attached once the grid has its window. The pumping and UpdateWindow after
        // it finish the first painting, so a test that then clears counts or notices starts from a
        // settled grid.
        grid.SetDocument(model);
        Pump();
        UpdateWindow(grid.Hwnd());
        Pump();
    }

    void MoveTo(HWND hwnd, int x, int y) {
        POINT p{x, y};
        // The injected mouse works in screen coordinates, while tests give client ones. Pumping
        // here lets the window handle the move before a press follows.
        ClientToScreen(hwnd, &p);
        PlatformInjectMouseMove(p.x, p.y, 0);
        Pump();
    }
    // Separate presses are stamped a second apart, so that two of them on one spot never
    // make a double click; a double click's two presses share one stamp.
    DWORD NextPressTime() {
        // The clock starts from the real tick count on first use and then runs on its own: from
        // 50000 the presses are stamped 51000, 52000 and so on, without the test having to wait.
        if (clock_ == 0) clock_ = static_cast<DWORD>(GetTickCount64());
        clock_ += 1000;
        return clock_;
    }
    void Click(HWND hwnd, int x, int y) {
        MoveTo(hwnd, x, y);
        const DWORD t = NextPressTime();
        PlatformInjectMouseButton(VK_LBUTTON, TRUE, t);
        PlatformInjectMouseButton(VK_LBUTTON, FALSE, t);
        Pump();
    }
    void DoubleClick(HWND hwnd, int x, int y) {
        MoveTo(hwnd, x, y);
        const DWORD t = NextPressTime();
        for (int i = 0; i < 2; ++i) {
            PlatformInjectMouseButton(VK_LBUTTON, TRUE, t);
            PlatformInjectMouseButton(VK_LBUTTON, FALSE, t);
        }
        Pump();
    }
    // A left drag through the points, pressed at the first and released at the last.
    void Drag(HWND hwnd, const std::vector<POINT>& points) {
        // At least one point is needed. Each move is pumped by itself, so the grid sees every
        // point of the path instead of just the last.
        MoveTo(hwnd, points.front().x, points.front().y);
        const DWORD t = NextPressTime();
        PlatformInjectMouseButton(VK_LBUTTON, TRUE, t);
        Pump();
        for (std::size_t i = 1; i < points.size(); ++i)
            MoveTo(hwnd, points[i].x, points[i].y);
        PlatformInjectMouseButton(VK_LBUTTON, FALSE, t);
        Pump();
    }
    void Wheel(HWND hwnd, int x, int y, int delta, bool control = false) {
        MoveTo(hwnd, x, y);
        // Control goes down before the wheel event and up after it, and nothing is pumped until
        // all of them are queued.
        if (control) PlatformInjectKey(VK_CONTROL, TRUE, 0, 0);
        PlatformInjectMouseWheel(delta, 0);
        if (control) PlatformInjectKey(VK_CONTROL, FALSE, 0, 0);
        Pump();
    }
    void Key(UINT vk, WCHAR ch = 0) {
        // The character travels with the press only; 0 means the key brings none.
        PlatformInjectKey(vk, TRUE, ch, 0);
        PlatformInjectKey(vk, FALSE, 0, 0);
        Pump();
    }
    void CtrlKey(UINT vk) {
        PlatformInjectKey(VK_CONTROL, TRUE, 0, 0);
        // Key pumps while Control is still held, so the key is handled with Control down; its
        // release comes afterwards.
        Key(vk);
        PlatformInjectKey(VK_CONTROL, FALSE, 0, 0);
        Pump();
    }
    void Type(const std::wstring& text) {
        // Characters are injected directly and not as key presses, so text that has no key of its
        // own, such as "筋", can be typed as well.
        for (wchar_t c : text)
            PlatformInjectChar(c, 0);
        Pump();
    }
    std::wstring ClipboardText() {
        wchar_t buffer[1024] = {};
        const int n = ui::PasteTextFromClipboard(host_.Hwnd(), buffer, 1024);
        // No text and a failed paste both come back as an empty string.
        return n > 0 ? std::wstring(buffer) : std::wstring();
    }
    static Range Selection(const ui::DataGridView& grid) {
        Range r;
        grid.GetSelection(&r);
        return r;
    }

    HWND owner_ = nullptr;
    HostForm host_;
    // 0 means that no press has been stamped yet.
    DWORD clock_ = 0;
};

// Takes first positions and counts, not end positions: Block(2, 2, 1, 3) covers rows 2 and 3 and
// columns 1 to 3.
inline Range Block(int firstRow, int rowCount, int firstColumn, int columnCount) {
    Range r;
    r.firstRow = firstRow;
    r.rowCount = rowCount;
    r.firstColumn = firstColumn;
    r.columnCount = columnCount;
    return r;
}

inline std::string Describe(const Range& r) {
    // Each pair reads first+count, rows before columns: Block(1, 2, 3, 1) gives "1+2,3+1".
    return std::to_string(r.firstRow) + "+" + std::to_string(r.rowCount) + "," +
           std::to_string(r.firstColumn) + "+" + std::to_string(r.columnCount);
}

} // namespace gridtest
