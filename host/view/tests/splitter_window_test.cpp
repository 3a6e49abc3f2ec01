// The splitter: pane layout by percentage, dragging the bar (limits, clicks, presses beside
// the bar), the percent's bounds, the cursor and the panes' messages reaching the parent.
#include <gtest/gtest.h>

#include <vector>

#include "host/view/splitter_window.h"
#include "platform/wm/inject.h"

namespace {

bool SameRect(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Both vectors grow together in ParentProc, so entry i of one belongs to entry i of the other.
struct ParentLog {
    std::vector<UINT> messages;
    std::vector<WPARAM> wParams;
};
// A window procedure is a plain function without access to the fixture, so it reaches the running
// test's log through this pointer. It is null outside a test, and ParentProc then records nothing.
ParentLog* g_log = nullptr;

LRESULT CALLBACK ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if ((message == WM_COMMAND || message == WM_NOTIFY) && g_log) {
        g_log->messages.push_back(message);
        g_log->wParams.push_back(wParam);
        // The 77 is a recognisable answer: PanesMessagesReachTheParent expects it back from its
        // own SendMessage, which shows that the parent's reply travels back through the splitter.
        return message == WM_NOTIFY ? 77 : 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

class SplitterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(PlatformUseNullDriver());
        WNDCLASSW wc{};
        wc.lpfnWndProc = &ParentProc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.lpszClassName = L"SplitterTestParent";
        // The result is not checked: the class outlives a test, so a later registration under the
        // same name fails and the first one, with the same procedure, serves.
        RegisterClassW(&wc);
        // The log is live before any window exists, so the exact comparison in
        // PanesMessagesReachTheParent also requires that building the windows sends the parent no
        // WM_COMMAND or WM_NOTIFY.
        g_log = &log_;
        parent_ = CreateWindowExW(0, L"SplitterTestParent", L"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr,
                                  nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_TRUE(parent_);
        ASSERT_TRUE(splitter_.Create(CWnd::FromHandle(parent_), 4, WS_CHILD | WS_VISIBLE, 0xE900));
        left_ = CreateWindowExW(0, L"Static", L"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, splitter_.GetSafeHwnd(),
                                nullptr, nullptr, nullptr);
        right_ = CreateWindowExW(0, L"Static", L"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, splitter_.GetSafeHwnd(),
                                 nullptr, nullptr, nullptr);
        splitter_.SetPanes(left_, right_);
    }
    // Runs even when an ASSERT ended SetUp early, hence the handle checks. The splitter goes
    // before the parent, which would otherwise destroy it as a child, and the log is detached last
    // because destruction can still send messages.
    void TearDown() override {
        if (splitter_.GetSafeHwnd()) splitter_.DestroyWindow();
        if (parent_) DestroyWindow(parent_);
        g_log = nullptr;
    }
    // A pane's rectangle in the splitter's client coordinates.
    RECT PaneRect(HWND pane) const {
        RECT r{};
        GetWindowRect(pane, &r);
        // A RECT is laid out as two POINTs, so a count of 2 converts both corners from screen to
        // client coordinates.
        MapWindowPoints(nullptr, splitter_.GetSafeHwnd(), reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
    // Sends straight to the splitter at a fixed y of 10, with no hit testing. The cast through
    // short and WORD keeps the low 16 bits, so an x of -500 arrives as a negative coordinate when
    // read back as signed.
    void Mouse(UINT message, UINT flags, int x) {
        splitter_.SendMessage(message, flags, MAKELPARAM(static_cast<WORD>(static_cast<short>(x)), 10));
    }
    void Drag(int from, int to) {
        Mouse(WM_LBUTTONDOWN, MK_LBUTTON, from);
        Mouse(WM_MOUSEMOVE, MK_LBUTTON, to);
        Mouse(WM_LBUTTONUP, 0, to);
    }

    ParentLog log_;
    HWND parent_ = nullptr;
    CSplitter splitter_;
    HWND left_ = nullptr;
    HWND right_ = nullptr;
};

TEST_F(SplitterTest, CoversTheParentWithABarOfFourPixelsAt96Dpi) {
    RECT r{};
    GetWindowRect(splitter_.GetSafeHwnd(), &r);
    EXPECT_EQ(r.right - r.left, 400);
    EXPECT_EQ(r.bottom - r.top, 300);
    HDC dc = GetDC(splitter_.GetSafeHwnd());
    // The width is given for 96 dpi and scaled to the screen: 4 stays 4 at 96 dpi and becomes 6 at
    // 144.
    EXPECT_EQ(splitter_.BarWidth(), MulDiv(4, GetDeviceCaps(dc, LOGPIXELSX), 96));
    ReleaseDC(splitter_.GetSafeHwnd(), dc);
    EXPECT_EQ(GetDlgCtrlID(splitter_.GetSafeHwnd()), 0xE900);
}

TEST_F(SplitterTest, PanesFollowThePercent) {
    // The rectangles below are worked out for a 4 pixel bar, so another resolution stops the test
    // here.
    ASSERT_EQ(splitter_.BarWidth(), 4);
    struct Case {
        int percent;
        RECT left, right;
    };
    // At 30 percent the left pane ends at 400 * 30 / 100 = 120 and the right one starts 4 further
    // on. At 99 the bar takes 396 to 400 and the right pane has no width. At 0 and 100 there is no
    // bar: one pane fills the client area and the other is empty at x = 0.
    const Case cases[] = {
        {30, {0, 0, 120, 300}, {124, 0, 400, 300}},
        {99, {0, 0, 396, 300}, {400, 0, 400, 300}},
        {0, {0, 0, 0, 300}, {0, 0, 400, 300}},
        {100, {0, 0, 400, 300}, {0, 0, 0, 300}},
        {50, {0, 0, 200, 300}, {204, 0, 400, 300}},
    };
    for (const Case& c : cases) {
        splitter_.SetSplitPercent(c.percent);
        const RECT left = PaneRect(left_), right = PaneRect(right_);
        EXPECT_TRUE(SameRect(left, c.left)) << c.percent << ": left " << left.left << "," << left.right;
        EXPECT_TRUE(SameRect(right, c.right)) << c.percent << ": right " << right.left << "," << right.right;
    }
    // Resizing keeps the proportion.
    splitter_.SetSplitPercent(25);
    // 25 percent of the new width of 200 is 50, and the bar puts the right pane at 54.
    splitter_.SetWindowPos(nullptr, 0, 0, 200, 100, SWP_NOZORDER | SWP_NOACTIVATE);
    const RECT left = PaneRect(left_), right = PaneRect(right_);
    EXPECT_EQ(left.right, 50);
    EXPECT_EQ(right.left, 54);
    EXPECT_EQ(right.right, 200);
    EXPECT_EQ(right.bottom, 100);
}

// A value out of range is dropped, not clamped: 101 does not become 100, nor -1 become 0.
TEST_F(SplitterTest, PercentOutsideTheRangeIsIgnored) {
    splitter_.SetSplitPercent(40);
    splitter_.SetSplitPercent(101);
    splitter_.SetSplitPercent(-1);
    EXPECT_EQ(splitter_.Percent(), 40);
    EXPECT_EQ(PaneRect(left_).right, 160);
}

TEST_F(SplitterTest, DraggingTheBarSetsThePercent) {
    // The bar spans 120..124, both edges included.
    Mouse(WM_LBUTTONDOWN, MK_LBUTTON, 124);
    EXPECT_EQ(GetCapture(), splitter_.GetSafeHwnd());
    // TrackX is the bar's left edge, not the mouse. The press was 4 pixels into the bar, and that
    // distance is kept, so the move to 224 gives 220.
    EXPECT_EQ(splitter_.TrackX(), 120);
    Mouse(WM_MOUSEMOVE, MK_LBUTTON, 224);
    EXPECT_EQ(splitter_.TrackX(), 220);
    Mouse(WM_MOUSEMOVE, MK_LBUTTON | MK_SHIFT, 300); // not the left button alone: ignored
    EXPECT_EQ(splitter_.TrackX(), 220);
    Mouse(WM_LBUTTONUP, 0, 224);
    EXPECT_EQ(GetCapture(), nullptr);
    // -1 means that no drag is under way.
    EXPECT_EQ(splitter_.TrackX(), -1);
    // 220 of 400 pixels is 55 percent.
    EXPECT_EQ(splitter_.Percent(), 55);
    EXPECT_EQ(PaneRect(left_).right, 220);
    EXPECT_EQ(PaneRect(right_).left, 224);
}

TEST_F(SplitterTest, DragsStopAtThreeBarWidthsFromEitherEdge) {
    Mouse(WM_LBUTTONDOWN, MK_LBUTTON, 121);
    Mouse(WM_MOUSEMOVE, MK_LBUTTON, -500);
    // Three bars of 4 pixels make the limit 12, which is exactly 3 percent of 400.
    EXPECT_EQ(splitter_.TrackX(), 12);
    Mouse(WM_LBUTTONUP, 0, -500);
    EXPECT_EQ(splitter_.Percent(), 3);
    EXPECT_EQ(PaneRect(left_).right, 12);

    // The bar now starts at 12, so 13 grips it. The far limit applies to its left edge: 400 - 12 =
    // 388.
    Drag(13, 2000);
    EXPECT_EQ(splitter_.Percent(), 97); // 388 of 400
    EXPECT_EQ(PaneRect(left_).right, 388);
}

TEST_F(SplitterTest, ClicksAndPressesBesideTheBarKeepThePercent) {
    Drag(120, 122); // moved 2 pixels: a click
    EXPECT_EQ(splitter_.Percent(), 30);
    // These are the first pixels outside 120..124 on either side. The move and release that follow
    // must not start a drag that the press did not.
    for (int x : {119, 125}) {
        Mouse(WM_LBUTTONDOWN, MK_LBUTTON, x);
        EXPECT_EQ(GetCapture(), nullptr) << x;
        EXPECT_EQ(splitter_.TrackX(), -1) << x;
        Mouse(WM_MOUSEMOVE, MK_LBUTTON, x + 100);
        EXPECT_EQ(splitter_.TrackX(), -1) << x;
        Mouse(WM_LBUTTONUP, 0, x + 100);
        EXPECT_EQ(splitter_.Percent(), 30) << x;
    }
}

TEST_F(SplitterTest, AHiddenPaneCannotBeDraggedOut) {
    for (int percent : {0, 100}) {
        splitter_.SetSplitPercent(percent);
        // Where the bar would stand at this percent; a press there must find nothing to grip.
        const int bar = percent == 0 ? 0 : 400;
        Drag(bar, 200);
        EXPECT_EQ(splitter_.Percent(), percent);
        EXPECT_EQ(GetCapture(), nullptr);
    }
}

TEST_F(SplitterTest, TheCursorOverTheBarSizesWestEast) {
    // The splitter's own handle with HTCLIENT says the mouse is over the splitter itself, not over
    // a pane.
    const LRESULT handled = splitter_.SendMessage(
        WM_SETCURSOR, reinterpret_cast<WPARAM>(splitter_.GetSafeHwnd()), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    EXPECT_EQ(handled, TRUE);
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_SIZEWE));
}

TEST_F(SplitterTest, PanesMessagesReachTheParent) {
    splitter_.SendMessage(WM_COMMAND, MAKEWPARAM(1234, BN_CLICKED), reinterpret_cast<LPARAM>(left_));
    NMHDR header{right_, 77, 5};
    const LRESULT answer = splitter_.SendMessage(WM_NOTIFY, 77, reinterpret_cast<LPARAM>(&header));
    ASSERT_EQ(log_.messages, (std::vector<UINT>{WM_COMMAND, WM_NOTIFY}));
    EXPECT_EQ(LOWORD(log_.wParams[0]), 1234);
    EXPECT_EQ(answer, 77);
}

TEST_F(SplitterTest, TheBarIsPaintedLightGrey) {
    splitter_.SetSplitPercent(50);
    RedrawWindow(splitter_.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ERASE);
    HDC dc = GetDC(splitter_.GetSafeHwnd());
    // At 50 percent the bar starts at 200, so x = 201 lies inside it. RDW_UPDATENOW has painted it
    // before the pixel is read.
    EXPECT_EQ(GetPixel(dc, 201, 150), 0xF0F0F0u);
    ReleaseDC(splitter_.GetSafeHwnd(), dc);
}

} // namespace
