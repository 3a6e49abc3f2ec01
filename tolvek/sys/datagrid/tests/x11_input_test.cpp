// The grid on a real X display, driven through the server (XTest) as a user would: the parent
// test starts an X server of its own and runs the child test of this same program on it with
// the X11 driver (UI_D2DGRID_X11_CHILD set). The child shows a table of 100 000 rows, drags
// the vertical thumb, turns the wheel, drags a column border, selects a row and a merged
// block, edits a cell in place, and reads the pixels back from the server. With
// QUARNEL_D2DGRID_SHOT naming a PNG file, the screen is saved there (ImageMagick's import)
// at the end, for a person to look at. Without Xvfb the parent is skipped.

#include <cstdlib>
#include <functional>
#include <string>

#include "d2d_grid_fixture.h"
#include "platform/drivers/x11/tests/own_server/own_x_server.h"

namespace d2dgridtest {
namespace {

constexpr int kChildSeconds = 180;

bool IsChild() {
    return std::getenv("UI_D2DGRID_X11_CHILD") != nullptr;
}

TEST(D2DGridOnX11, RunOnAnXServerOfItsOwn) {
    if (IsChild()) GTEST_SKIP() << "the child drives the grid";
    if (!ownx::XvfbFound()) GTEST_SKIP() << "no Xvfb";
    ownx::RunChildOnOwnServer({"-screen", "0", "1024x768x24", "-dpi", "96"}, "UI_D2DGRID_X11_CHILD",
                              "DISABLED_D2DGridX11Child.*", kChildSeconds);
}

// Runs the thread's messages until `done` or the wait ran out: the server delivers what was
// sent through it a little later.
bool PumpUntil(const std::function<bool()>& done) {
    const ULONGLONG start = GetTickCount64();
    for (;;) {
        Pump();
        if (done()) return true;
        if (GetTickCount64() - start > kLongWait) return false;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
}

// Lets what was sent arrive when no state change shows it (a plain move, a release).
void Settle() {
    const ULONGLONG start = GetTickCount64();
    PumpUntil([start] { return GetTickCount64() - start > 150; });
}

// The colour the server shows at a client point of a window.
COLORREF Shown(HWND hwnd, int x, int y) {
    HDC dc = GetDC(hwnd);
    const COLORREF c = GetPixel(dc, x, y);
    ReleaseDC(hwnd, dc);
    return c;
}

// Disabled in ordinary runs: only the parent starts it, on its own screen.
class DISABLED_D2DGridX11Child : public ::testing::Test {
protected:
    void SetUp() override {
        if (!IsChild()) GTEST_SKIP() << "runs only on the parent's X server";
        WNDCLASSW wc{};
        wc.lpfnWndProc = DefWindowProcW;
        wc.lpszClassName = L"D2DGridX11Host";
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
        RegisterClassW(&wc);
        wc = {};
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = DefWindowProcW;
        wc.lpszClassName = L"D2DGridX11Child";
        RegisterClassW(&wc);
        host_ =
            CreateWindowExW(0, L"D2DGridX11Host", L"Quarnel3D - 模板工程量", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                            40, 40, 680, 480, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(host_, nullptr);
        window_ = CreateWindowExW(0, L"D2DGridX11Child", L"", WS_CHILD | WS_VISIBLE, 10, 10, 600, 400, host_,
                                  nullptr, nullptr, nullptr);
        ASSERT_NE(window_, nullptr);
        SetForegroundWindow(host_);
        Settle();
    }
    void TearDown() override {
        if (window_) DestroyWindow(window_);
        grid_.reset();
        if (host_) DestroyWindow(host_);
        Pump();
    }

    POINT Screen(int x, int y) {
        POINT p{x, y};
        ClientToScreen(window_, &p);
        return p;
    }
    void MoveTo(int x, int y) {
        const POINT p = Screen(x, y);
        PlatformInjectMouseMove(p.x, p.y, 0);
    }
    void Button(bool down) { PlatformInjectMouseButton(VK_LBUTTON, down ? TRUE : FALSE, 0); }
    void Click(int x, int y) {
        MoveTo(x, y);
        Button(true);
        Button(false);
    }
    void Tap(UINT vk) {
        PlatformInjectKey(vk, TRUE, 0, 0);
        PlatformInjectKey(vk, FALSE, 0, 0);
    }

    HWND host_ = nullptr;
    HWND window_ = nullptr;
    std::unique_ptr<Grid> grid_;
};

TEST_F(DISABLED_D2DGridX11Child, ALargeTableDrivenThroughTheServer) {
    ASSERT_STREQ(PlatformDriverName(), "x11");
    TableModel model(100000, 8);
    model.blocks = {Block(4, 2, 1, 2)};
    model.texts[{1, 4}] = L"合并";
    model.backs[{1, 4}] = 0xFFF0C0;
    grid_ = std::make_unique<Grid>();
    grid_->Attach(window_);
    grid_->SetDocument(&model);
    Grid& grid = *grid_;
    ASSERT_TRUE(PumpUntil([&] { return grid.GetScrollV().height > 0; })); // the first WM_PAINT
    EXPECT_EQ(grid.Zoom(), 1.0f);
    // What the server shows: the column header's gradient, a white cell, the thumb.
    EXPECT_EQ(Shown(window_, 20, 12), RGB(0xE6, 0xE6, 0xFA)); // the corner
    EXPECT_EQ(Shown(window_, 300, 24 + 5 * 24 + 4), RGB(255, 255, 255));
    EXPECT_EQ(Shown(window_, 594, 20), RGB(0xD2, 0xD3, 0xD7));

    // ---- the thumb: hot under the mouse, then dragged 100 pixels down ----
    MoveTo(594, 30);
    ASSERT_TRUE(PumpUntil([&] { return grid.HotView() == &grid.GetScrollV(); }));
    EXPECT_FLOAT_EQ(grid.GetScrollV().width, 9);
    Button(true);
    ASSERT_TRUE(PumpUntil([&] { return grid.ActiveView() == &grid.GetScrollV(); }));
    MoveTo(594, 130);
    ASSERT_TRUE(PumpUntil([&] { return grid.GetFirstRow() == 30394; })) << grid.GetFirstRow();
    Button(false);
    ASSERT_TRUE(PumpUntil([&] { return grid.ActiveView() == nullptr; }));

    // ---- the wheel: three rows a notch, either way ----
    MoveTo(300, 200);
    PlatformInjectMouseWheel(-WHEEL_DELTA, 0);
    ASSERT_TRUE(PumpUntil([&] { return grid.GetFirstRow() == 30397; })) << grid.GetFirstRow();
    PlatformInjectMouseWheel(WHEEL_DELTA, 0);
    PlatformInjectMouseWheel(WHEEL_DELTA, 0);
    ASSERT_TRUE(PumpUntil([&] { return grid.GetFirstRow() == 30391; })) << grid.GetFirstRow();
    grid.SetFirstRow(0);

    // ---- a column width: column 0's right border (120) dragged to 170 ----
    MoveTo(118, 12);
    Settle();
    Button(true);
    ASSERT_TRUE(PumpUntil([&] { return grid.ActiveView() == &grid.GetAdjustmentWidth(); }));
    MoveTo(168, 12);
    ASSERT_TRUE(PumpUntil([&] { return grid.GetAdjustmentWidth().CurrentBorder() == 170; }));
    Button(false);
    ASSERT_TRUE(PumpUntil([&] { return !model.journal.empty(); }));
    EXPECT_EQ(model.Take(), std::vector<std::string>{"SetColumnWidth 0 130"});
    EXPECT_EQ(model.widths[0], 130);

    // ---- a row by its header, then the merged block by one of its cells ----
    Click(20, 24 + 2 * 24 + 12);
    ASSERT_TRUE(PumpUntil([&] { return grid.Selection().Equals(Block(2, 1, 0, 8)); }))
        << Describe(grid.Selection());
    Settle();
    Click(170 + 80 + 40, 24 + 5 * 24 + 12); // column 2, row 5: the block's last cell
    ASSERT_TRUE(PumpUntil([&] { return grid.Selection().Equals(Block(4, 2, 1, 2)); }))
        << Describe(grid.Selection());
    EXPECT_EQ(grid.CurrentCell(), CellPos::At(1, 4));
    // The block is the selection and its current cell: only the blue frame, no tint inside.
    EXPECT_EQ(Shown(window_, 200, 24 + 4 * 24 + 20), RGB(0xFF, 0xF0, 0xC0));

    // ---- a cell edited in place: a double click, typed text, Enter ----
    Settle();
    const POINT cell{170 + 40, 24 + 8 * 24 + 12}; // column 1, row 8
    MoveTo(cell.x, cell.y);
    Button(true);
    Button(false);
    Button(true);
    Button(false);
    ASSERT_TRUE(PumpUntil([&] { return grid.GetEditView().IsEditing(); }));
    EXPECT_EQ(Narrow(grid.GetEditView().Text()), "R8C1");
    PlatformInjectKey('4', TRUE, L'4', 0);
    PlatformInjectKey('4', FALSE, 0, 0);
    PlatformInjectKey('2', TRUE, L'2', 0);
    PlatformInjectKey('2', FALSE, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return grid.GetEditView().Text() == L"42"; }))
        << Narrow(grid.GetEditView().Text());
    Tap(VK_RETURN);
    ASSERT_TRUE(PumpUntil([&] { return !model.journal.empty(); }));
    EXPECT_EQ(model.Take(), std::vector<std::string>{"SetCellText 1 8 42"});
    EXPECT_EQ(grid.CurrentCell(), CellPos::At(1, 9));
    EXPECT_FALSE(grid.GetEditView().IsEditing());

    if (const char* shot = std::getenv("QUARNEL_D2DGRID_SHOT")) {
        Settle();
        EXPECT_TRUE(ownx::SaveScreen(shot)) << shot;
    }
    grid.SetDocument(nullptr);
}

} // namespace
} // namespace d2dgridtest
