// GetWindowPlacement and SetWindowPlacement (the show state, the restored rectangle, the
// messages a placement sends) and SystemParametersInfoW.
#include "platform/wm/tests/msg_recorder.h"

namespace {

using namespace wmtest;

class Placement : public WmTest {
protected:
    // The base fixture is set up before the recorder is told what to leave out. The message lists
    // below are compared as whole sequences, so activation, painting and icon queries would
    // otherwise turn up in them as extra entries.
    void SetUp() override {
        WmTest::SetUp();
        Recorder::Get().Ignore({WM_ACTIVATEAPP, WM_PAINT, WM_NCPAINT, WM_ERASEBKGND, WM_GETICON});
    }
    // The length must be filled in before the call: a record with another length is refused, as
    // the end of the first test shows. A failed call is reported here, and the caller then gets
    // whatever the record holds.
    static WINDOWPLACEMENT Get(HWND w) {
        WINDOWPLACEMENT p{};
        p.length = sizeof p;
        EXPECT_TRUE(GetWindowPlacement(w, &p));
        return p;
    }
};

// RECT has no comparison of its own. All four edges must match, so a window at the right place
// with the wrong size does not pass.
bool Same(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST_F(Placement, GetAnswersTheStateAndTheRestoredRectangle) {
    HWND w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 120, 300, 200);
    // Make takes a position and a size, while a RECT holds edges: 100 + 300 gives right 400, and
    // 120 + 200 gives bottom 320.
    const RECT normal{100, 120, 400, 320};
    struct Case {
        const char* what;
        int show;
        UINT showCmd;
    } cases[] = {
        {"normal", SW_SHOWNORMAL, SW_SHOWNORMAL},
        {"maximized", SW_SHOWMAXIMIZED, SW_SHOWMAXIMIZED},
        {"minimized", SW_SHOWMINIMIZED, SW_SHOWMINIMIZED},
        {"hidden", SW_HIDE, SW_SHOWNORMAL},
    };
    for (const Case& c : cases) {
        // Each case starts again from the normal state. Without this the hidden case would follow
        // the minimized one, and its expected SW_SHOWNORMAL would depend on the case before it.
        ShowWindow(w, SW_SHOWNORMAL);
        ShowWindow(w, c.show);
        const WINDOWPLACEMENT p = Get(w);
        EXPECT_EQ(p.showCmd, c.showCmd) << c.what;
        // The rectangle is the same in all four states: maximizing, minimizing or hiding must not
        // overwrite what the window is restored to.
        EXPECT_TRUE(Same(p.rcNormalPosition, normal)) << c.what;
        EXPECT_EQ(p.flags, 0u) << c.what;
    }
    WINDOWPLACEMENT bad{};
    bad.length = sizeof bad - 4;
    // Cleared first, so that the code read below can only come from the refused call.
    SetLastError(0);
    EXPECT_FALSE(GetWindowPlacement(w, &bad));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST_F(Placement, SetMovesOrKeepsForRestoringInOrder) {
    // This is 400 by 300 at (50, 60), against 300 by 200 at (100, 120) for the new window.
    // Position and size both differ, which is why WM_MOVE and WM_SIZE are both expected.
    const RECT target{50, 60, 450, 360};
    struct Case {
        const char* what;
        int before;   // ShowWindow command before
        UINT showCmd; // the placement's
        // The messages SetWindowPlacement itself must send, in order. Going from normal to
        // maximized takes two rounds of five, one to the target rectangle and one to the maximized
        // size. A window that stays maximized gets none, since just its remembered rectangle
        // changes.
        std::vector<UINT> messages;
        bool zoomedAfter;
    } cases[] = {
        {"normal stays normal", SW_SHOWNORMAL, SW_SHOWNORMAL,
         {WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE}, false},
        {"normal to maximized", SW_SHOWNORMAL, SW_SHOWMAXIMIZED,
         {WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE, WM_WINDOWPOSCHANGING,
          WM_NCCALCSIZE, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE},
         true},
        {"maximized stays maximized", SW_SHOWMAXIMIZED, SW_SHOWMAXIMIZED, {}, true},
        {"maximized to normal", SW_SHOWMAXIMIZED, SW_SHOWNORMAL,
         {WM_WINDOWPOSCHANGING, WM_NCCALCSIZE, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HWND w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 120, 300, 200);
        ShowWindow(w, c.before);
        // Creation and the first ShowWindow leave messages behind. They are pumped and then
        // cleared, so the recorder holds only what the placement causes.
        Pump();
        Recorder::Get().Clear();
        WINDOWPLACEMENT p{};
        p.length = sizeof p;
        p.showCmd = c.showCmd;
        p.rcNormalPosition = target;
        ASSERT_TRUE(SetWindowPlacement(w, &p));
        std::vector<Expect> want;
        for (UINT m : c.messages)
            want.push_back(Expect{w, m});
        ExpectSequence(want, {{w, "w"}}, c.what);
        EXPECT_EQ(IsZoomed(w) != FALSE, c.zoomedAfter);
        // Read while the window is still in the state under test, so the maximized cases show that
        // the new rectangle is kept although the window does not occupy it.
        EXPECT_TRUE(Same(Get(w).rcNormalPosition, target));
        // Restoring proves that the remembered rectangle is really used. In the cases that end
        // normal the window is already there and must stay.
        ShowWindow(w, SW_RESTORE);
        RECT r;
        GetWindowRect(w, &r);
        EXPECT_TRUE(Same(r, target)) << "restored to the placement's rectangle";
        DestroyWindow(w);
    }
}

TEST_F(Placement, SetShowsAHiddenWindow) {
    // Made without WS_VISIBLE, so the placement's show command is what brings it up.
    HWND w = Make(WS_OVERLAPPEDWINDOW, 100, 120, 300, 200);
    WINDOWPLACEMENT p{};
    p.length = sizeof p;
    p.showCmd = SW_SHOWNORMAL;
    p.rcNormalPosition = RECT{10, 20, 210, 220};
    ASSERT_TRUE(SetWindowPlacement(w, &p));
    EXPECT_TRUE(IsWindowVisible(w));
    const auto shows = Recorder::Get().Of(WM_SHOWWINDOW);
    // One notice and no more: moving and showing in one call must not announce the window twice.
    ASSERT_EQ(shows.size(), 1u);
    EXPECT_EQ(shows[0].wParam, static_cast<WPARAM>(TRUE));
    RECT r;
    GetWindowRect(w, &r);
    EXPECT_TRUE(Same(r, p.rcNormalPosition));
}

TEST_F(Placement, ChildWindowsUseTheirParentsCoordinates) {
    // A popup without border or caption has its client origin at its own corner, (200, 200), which
    // keeps the sums below simple.
    HWND parent = Make(WS_POPUP | WS_VISIBLE, 200, 200, 400, 300);
    HWND child = Make(WS_CHILD | WS_VISIBLE, 10, 20, 100, 50, parent);
    EXPECT_TRUE(Same(Get(child).rcNormalPosition, RECT{10, 20, 110, 70}));
    // The placement is read, changed and written back, so the length and show command stay as they
    // were answered and the rectangle is the one difference.
    WINDOWPLACEMENT p = Get(child);
    p.rcNormalPosition = RECT{30, 40, 90, 80};
    ASSERT_TRUE(SetWindowPlacement(child, &p));
    RECT r;
    GetWindowRect(child, &r);
    // GetWindowRect answers in screen coordinates: 200 + 30 = 230 and 200 + 40 = 240 for the
    // corner, 290 and 280 for the far edges.
    EXPECT_TRUE(Same(r, RECT{230, 240, 290, 280}));
}

TEST(SystemParameters, AnswersWhatTheLayerHas) {
    ASSERT_TRUE(PlatformUseNullDriver());
    RECT work{};
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
    EXPECT_EQ(work.right - work.left, GetSystemMetrics(SM_CXMAXIMIZED));

    // The flag starts as the opposite of the expected answer, here and in the next query, so a
    // call that succeeds without writing it fails the check.
    BOOL flag = FALSE;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETDRAGFULLWINDOWS, 0, &flag, 0));
    EXPECT_TRUE(flag) << "windows are dragged whole";
    flag = TRUE;
    ASSERT_TRUE(SystemParametersInfoW(SPI_GETMENUDROPALIGNMENT, 0, &flag, 0));
    EXPECT_FALSE(flag) << "menus drop left-aligned";

    struct Case {
        const char* what;
        UINT cbSize;
        // Must be 0 or equal to cbSize: 12 beside a whole record is refused even though the
        // record's own size is right.
        UINT uiParam;
        bool ok;
    } cases[] = {
        {"whole record", sizeof(NONCLIENTMETRICSW), 0, true},
        {"whole record, size also in uiParam", sizeof(NONCLIENTMETRICSW), sizeof(NONCLIENTMETRICSW), true},
        {"record without the padded border", sizeof(NONCLIENTMETRICSW) - sizeof(int), 0, true},
        {"wrong size", sizeof(NONCLIENTMETRICSW) + 4, 0, false},
        {"uiParam disagrees", sizeof(NONCLIENTMETRICSW), 12, false},
    };
    for (const Case& c : cases) {
        NONCLIENTMETRICSW m{};
        m.cbSize = c.cbSize;
        // A marker in the last field of the record. The whole record gets 0 there, while the one
        // that ends before this field must come back with 77 untouched.
        m.iPaddedBorderWidth = 77;
        SetLastError(0);
        EXPECT_EQ(SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, c.uiParam, &m, 0) != FALSE, c.ok) << c.what;
        if (!c.ok) {
            EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER)) << c.what;
            continue;
        }
        EXPECT_EQ(m.cbSize, c.cbSize) << c.what;
        EXPECT_EQ(m.iScrollWidth, GetSystemMetrics(SM_CXVSCROLL)) << c.what;
        EXPECT_EQ(m.iCaptionHeight, GetSystemMetrics(SM_CYSIZE)) << c.what;
        EXPECT_EQ(m.iSmCaptionHeight, GetSystemMetrics(SM_CYSMCAPTION) - 2) << c.what;
        EXPECT_EQ(m.iBorderWidth, GetSystemMetrics(SM_CXBORDER)) << c.what;
        EXPECT_EQ(std::wstring(m.lfCaptionFont.lfFaceName), L"宋体") << c.what;
        EXPECT_EQ(m.lfMessageFont.lfHeight, -12) << c.what;
        EXPECT_EQ(m.iPaddedBorderWidth, c.cbSize == sizeof(NONCLIENTMETRICSW) ? 0 : 77)
            << c.what << ": nothing written past cbSize";
    }

    SetLastError(0);
    EXPECT_FALSE(SystemParametersInfoW(0x7777, 0, &flag, 0));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_SPI_VALUE));
    // The last error is not cleared again, but the code expected here differs from the one before,
    // so a leftover value cannot satisfy the check.
    EXPECT_FALSE(SystemParametersInfoW(SPI_GETWORKAREA, 0, nullptr, 0));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

} // namespace
