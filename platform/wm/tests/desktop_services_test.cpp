// The caret, input-method spots, cursors and system metrics.
#include "platform/wm/tests/msg_recorder.h"

namespace {

using namespace wmtest;

using DesktopServices = WmTest;

// A new caret starts hidden and hides add up: after the first show below, two hides need two shows
// before the caret is visible again. Visibility cannot be queried, so the test goes by return
// values and the position.
TEST_F(DesktopServices, CaretShowsAfterAsManyShowsAsHides) {
    HWND w = Make(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    HWND other = Make(WS_POPUP, 0, 0, 10, 10);
    POINT p;
    EXPECT_FALSE(GetCaretPos(&p)) << "no caret yet";
    ASSERT_TRUE(CreateCaret(w, nullptr, 1, 16));
    EXPECT_TRUE(SetCaretPos(10, 20));
    ASSERT_TRUE(GetCaretPos(&p));
    EXPECT_EQ(p.x, 10);
    EXPECT_EQ(p.y, 20);
    EXPECT_FALSE(ShowCaret(other)) << "not that window's caret";
    EXPECT_TRUE(ShowCaret(w));
    // Null stands for the caret of this thread whichever window owns it, so this and the next line
    // hide the same caret twice.
    EXPECT_TRUE(HideCaret(nullptr));
    EXPECT_TRUE(HideCaret(w));
    EXPECT_TRUE(ShowCaret(w));
    EXPECT_TRUE(ShowCaret(w));
    // Painting hides and shows it around BeginPaint/EndPaint.
    InvalidateRect(w, nullptr, TRUE);
    Pump();
    EXPECT_TRUE(GetCaretPos(&p));
    EXPECT_TRUE(DestroyCaret());
    EXPECT_FALSE(DestroyCaret());
    // A window going away takes its caret with it.
    CreateCaret(w, nullptr, 2, 10);
    DestroyWindow(w);
    EXPECT_FALSE(GetCaretPos(&p));
    EXPECT_FALSE(SetCaretPos(1, 1));
}

TEST_F(DesktopServices, CompositionWindowOfAWindowsContext) {
    HWND w = Make(WS_POPUP, 0, 0, 100, 100);
    HIMC himc = ImmGetContext(w);
    ASSERT_NE(himc, nullptr);
    // With this style only the point counts; the rectangle stays zero.
    COMPOSITIONFORM form{CFS_FORCE_POSITION, {12, 34}, {0, 0, 0, 0}};
    EXPECT_TRUE(ImmSetCompositionWindow(himc, &form));
    COMPOSITIONFORM read{};
    EXPECT_TRUE(ImmGetCompositionWindow(himc, &read));
    EXPECT_EQ(read.dwStyle, static_cast<DWORD>(CFS_FORCE_POSITION));
    EXPECT_EQ(read.ptCurrentPos.x, 12);
    EXPECT_EQ(read.ptCurrentPos.y, 34);
    EXPECT_TRUE(ImmReleaseContext(w, himc));
    // The handle value is kept past the window on purpose: a context does not outlive its window,
    // so both the old handle and the dead window must be refused.
    DestroyWindow(w);
    EXPECT_FALSE(ImmSetCompositionWindow(himc, &form)) << "the window is gone";
    EXPECT_EQ(ImmGetContext(w), nullptr);
}

TEST_F(DesktopServices, SystemCursors) {
    for (LPCWSTR id : {IDC_ARROW, IDC_IBEAM, IDC_WAIT, IDC_CROSS, IDC_SIZEWE, IDC_SIZENS, IDC_SIZEALL, IDC_HAND,
                       IDC_SIZENWSE, IDC_SIZENESW, IDC_NO}) {
        HCURSOR c = LoadCursorW(nullptr, id);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(LoadCursorW(nullptr, id), c) << "shared";
        EXPECT_TRUE(DestroyCursor(c)) << "and never destroyed";
        // The same handle after the destroy: other code holding this cursor can go on using it.
        EXPECT_EQ(LoadCursorW(nullptr, id), c);
    }
    // A number that names no system cursor gives null, not some default cursor.
    EXPECT_EQ(LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(static_cast<ULONG_PTR>(12345))), nullptr);
    HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    HCURSOR hand = LoadCursorW(nullptr, IDC_HAND);
    // SetCursor returns the cursor it replaces, so a known one goes in first.
    SetCursor(arrow);
    EXPECT_EQ(SetCursor(hand), arrow);
    EXPECT_EQ(GetCursor(), hand);
    EXPECT_TRUE(SetCursorPos(33, 44));
    POINT p;
    GetCursorPos(&p);
    EXPECT_EQ(p.x, 33);
    EXPECT_EQ(p.y, 44);
}

TEST_F(DesktopServices, MetricsAndColours) {
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 1080);
    // Four pixels wide means two to either side of the first click, the limit the double-click
    // cases in the input tests rely on.
    EXPECT_EQ(GetSystemMetrics(SM_CXDOUBLECLK), 4);
    // This is the client height of a maximised window, so it must be less than the full screen
    // height.
    EXPECT_GT(GetSystemMetrics(SM_CYFULLSCREEN), 0);
    EXPECT_LT(GetSystemMetrics(SM_CYFULLSCREEN), 1080);
    // Unknown indexes answer 0 here and for colours below. For a colour that is also black, so the
    // value alone does not tell a bad index from COLOR_WINDOWTEXT.
    EXPECT_EQ(GetSystemMetrics(-5), 0);
    EXPECT_EQ(GetSysColor(COLOR_WINDOW), RGB(255, 255, 255));
    EXPECT_EQ(GetSysColor(COLOR_WINDOWTEXT), RGB(0, 0, 0));
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(240, 240, 240));
    EXPECT_EQ(GetSysColor(COLOR_MENU), RGB(240, 240, 240));
    EXPECT_EQ(GetSysColor(1000), 0u);
    EXPECT_EQ(GetSysColor(-1), 0u);
    EXPECT_TRUE(MessageBeep(0));
    EXPECT_EQ(GetDoubleClickTime(), 500u);
    EXPECT_STREQ(PlatformDriverName(), "null");
}

} // namespace
