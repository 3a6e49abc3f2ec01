// Injected input and the messages it becomes: hit tests and cursors, clicks that activate,
// double clicks, the wheel, keys and characters, key states, mouse tracking, the capture.
#include "platform/wm/tests/msg_recorder.h"

namespace {

using namespace wmtest;

// Injected buttons and the pointer position outlive a test. Set-up therefore releases held mouse
// buttons, parks the pointer outside the 1920 by 1080 screen, pumps out the messages this causes
// and clears the recording, so that a sequence in a test holds only what the test itself injected.
// Click and Type merely inject; nothing reaches a window until Pump runs.
class Input : public WmTest {
protected:
    void SetUp() override {
        WmTest::SetUp();
        Recorder::Get().Ignore({WM_ACTIVATEAPP});
        // Leave no button or key down from an earlier test.
        for (UINT vk : {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON})
            if (GetAsyncKeyState(static_cast<int>(vk)) < 0) PlatformInjectMouseButton(vk, FALSE, 0);
        PlatformInjectMouseMove(5000, 5000, 0); // over nothing
        Pump();
        Recorder::Get().Clear();
    }
    // Press and release carry the same time. A test that cares about the gap between clicks passes
    // its own times and need not sleep.
    void Click(UINT vk, DWORD time = 0) {
        PlatformInjectMouseButton(vk, TRUE, time);
        PlatformInjectMouseButton(vk, FALSE, time);
    }
    // The character goes with the press only, since that is what gets translated. With 0 it is
    // worked out from the key and the modifiers held.
    void Type(UINT vk, WCHAR ch = 0) {
        PlatformInjectKey(vk, TRUE, ch, 0);
        PlatformInjectKey(vk, FALSE, 0, 0);
    }
};

// Packs a point as mouse messages carry it. Whether it means client or screen coordinates depends
// on the message it is compared with.
LPARAM XY(int x, int y) {
    return MAKELPARAM(x, y);
}

TEST_F(Input, MouseMoveAsksHitTestAndCursor) {
    HWND w = Make(WS_POPUP | WS_VISIBLE, 100, 100, 200, 100);
    Pump();
    Recorder::Get().Clear();
    PlatformInjectMouseMove(150, 120, 0);
    Pump();
    // The hit test comes first because its answer, HTCLIENT, is part of WM_SETCURSOR and makes the
    // move a client one. It asks in screen coordinates; the move itself is relative to the window
    // at (100, 100), so (150, 120) becomes (50, 20).
    ExpectSequence({{w, WM_NCHITTEST, 0, XY(150, 120)},
                    {w, WM_SETCURSOR, reinterpret_cast<WPARAM>(w), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)},
                    {w, WM_MOUSEMOVE, 0, XY(50, 20)}},
                   {{w, "w"}}, "move");
    EXPECT_EQ(GetCursor(), LoadCursorW(nullptr, IDC_ARROW)) << "the class cursor";
    POINT p;
    GetCursorPos(&p);
    EXPECT_EQ(p.x, 150);
    // Moves not yet taken merge into the last one.
    PlatformInjectMouseMove(151, 121, 0);
    PlatformInjectMouseMove(152, 122, 0);
    Pump();
    const auto moves = Recorder::Get().Of(WM_MOUSEMOVE);
    // Two moves were injected before the pump and one arrives, with the later position: 152 - 100
    // = 52 and 122 - 100 = 22.
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].lParam, XY(52, 22));
}

TEST_F(Input, ClickOnAnInactiveWindowActivatesIt) {
    HWND other = Make(WS_POPUP | WS_VISIBLE, 400, 100, 50, 50);
    HWND w = Make(WS_POPUP | WS_VISIBLE, 100, 100, 200, 100);
    SetActiveWindow(other);
    // The pointer is moved into place and pumped beforehand, so that the recording holds the click
    // alone.
    PlatformInjectMouseMove(110, 110, 0);
    Pump();
    Recorder::Get().Clear();
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    Pump();
    // The window is asked with WM_MOUSEACTIVATE before anything changes, and the press is
    // delivered last, so its handler already runs in the active window with the focus.
    // WA_CLICKACTIVE tells this from activation by a call. Parameters left out of an entry are not
    // compared.
    ExpectSequence({{w, WM_NCHITTEST},
                    {w, WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(w), MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)},
                    {other, WM_NCACTIVATE, FALSE},
                    {other, WM_ACTIVATE, WA_INACTIVE},
                    {w, WM_WINDOWPOSCHANGING},
                    {w, WM_WINDOWPOSCHANGED},
                    {w, WM_NCACTIVATE, TRUE},
                    {w, WM_ACTIVATE, WA_CLICKACTIVE},
                    {other, WM_KILLFOCUS},
                    {w, WM_SETFOCUS},
                    {w, WM_SETCURSOR, reinterpret_cast<WPARAM>(w), MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)},
                    {w, WM_LBUTTONDOWN, MK_LBUTTON, XY(10, 10)}},
                   {{w, "w"}, {other, "other"}}, "click on inactive");
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    Pump();
    // A release asks nothing about activation, and its wParam is 0 because the button no longer
    // counts as held.
    ExpectSequence({{w, WM_NCHITTEST}, {w, WM_SETCURSOR}, {w, WM_LBUTTONUP, 0, XY(10, 10)}}, {{w, "w"}}, "release");

    // A window answering MA_NOACTIVATE keeps the other one active; ...ANDEAT also drops the click.
    for (LRESULT answer : {LRESULT{MA_NOACTIVATE}, LRESULT{MA_NOACTIVATEANDEAT}}) {
        // The click above made w active, so the other window is activated again before each answer
        // is tried.
        SetActiveWindow(other);
        // A value returned by the hook becomes the answer to the message; nullopt leaves it to the
        // usual handling.
        CurrentHook() = [answer](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
            if (m == WM_MOUSEACTIVATE) return answer;
            return std::nullopt;
        };
        Recorder::Get().Clear();
        Click(VK_LBUTTON);
        Pump();
        EXPECT_EQ(GetActiveWindow(), other);
        // Neither answer activates w, so only the press tells them apart: delivered once for
        // MA_NOACTIVATE, not at all for MA_NOACTIVATEANDEAT.
        EXPECT_EQ(Recorder::Get().Of(WM_LBUTTONDOWN).size(), answer == MA_NOACTIVATE ? 1u : 0u);
    }
}

TEST_F(Input, DoubleClicks) {
    // One pair of clicks: the class of the window, how far the pointer moves between them, the
    // milliseconds between them and the message expected for the second press.
    struct Case {
        const char* name;
        LPCWSTR cls;
        int dx;
        DWORD gap;
        UINT second;
    };
    // The limits are a 4 pixel wide area around the first click and 500 ms. A shift of 2 stays
    // inside and 3 does not; 100 ms is quick enough and 600 is not. Without CS_DBLCLKS the class
    // gets plain presses even when both limits are met.
    const Case cases[] = {
        {"class without CS_DBLCLKS", L"WmTestRec", 0, 100, WM_LBUTTONDOWN},
        {"CS_DBLCLKS", L"WmTestRecDbl", 0, 100, WM_LBUTTONDBLCLK},
        {"moved 2 pixels", L"WmTestRecDbl", 2, 100, WM_LBUTTONDBLCLK},
        {"moved 3 pixels", L"WmTestRecDbl", 3, 100, WM_LBUTTONDOWN},
        {"too slow", L"WmTestRecDbl", 0, 600, WM_LBUTTONDOWN},
    };
    for (const Case& c : cases) {
        // Each case has its own window: the last click of the case before may be near in time and
        // place, but it was in another window and cannot pair with the first click here.
        HWND w = Make(WS_POPUP | WS_VISIBLE, 100, 100, 200, 100, nullptr, 0, c.cls);
        PlatformInjectMouseMove(150, 150, 0);
        Pump();
        Recorder::Get().Clear();
        // The gaps are added to the injected times, so the slow case costs no waiting.
        const DWORD t = GetTickCount();
        Click(VK_LBUTTON, t);
        PlatformInjectMouseMove(150 + c.dx, 150, 0);
        Click(VK_LBUTTON, t + c.gap);
        Click(VK_LBUTTON, t + c.gap + 50); // a third click starts over
        Pump();
        std::vector<UINT> downs;
        for (const Record& r : Recorder::Get().Take())
            if (r.message == WM_LBUTTONDOWN || r.message == WM_LBUTTONDBLCLK) downs.push_back(r.message);
        ASSERT_EQ(downs.size(), 3u) << c.name;
        EXPECT_EQ(downs[0], static_cast<UINT>(WM_LBUTTONDOWN)) << c.name;
        EXPECT_EQ(downs[1], c.second) << c.name;
        // When the second press was plain, the third comes 50 ms after it in the same place and
        // may itself complete a double click, so it is left unchecked.
        if (c.second == WM_LBUTTONDBLCLK) {
            EXPECT_EQ(downs[2], static_cast<UINT>(WM_LBUTTONDOWN)) << c.name;
        }
        DestroyWindow(w);
    }
}

TEST_F(Input, WheelGoesToTheFocusWindowInScreenCoordinates) {
    HWND parent = Make(WS_POPUP | WS_VISIBLE, 100, 100, 200, 100);
    HWND child = Make(WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, parent, 1);
    SetFocus(child);
    PlatformInjectMouseMove(250, 180, 0); // over the parent, not the child
    Pump();
    Recorder::Get().Clear();
    // Control goes down and up around the wheel before anything is pumped, so MK_CONTROL must
    // reflect the keys at the wheel's place in the input, not those held when the message is read.
    PlatformInjectKey(VK_CONTROL, TRUE, 0, 0);
    PlatformInjectMouseWheel(-WHEEL_DELTA, 0);
    PlatformInjectKey(VK_CONTROL, FALSE, 0, 0);
    Pump();
    const auto wheels = Recorder::Get().Of(WM_MOUSEWHEEL);
    // The default handling of an unanswered wheel message passes it to the parent, which is why
    // one turn is recorded twice.
    ASSERT_EQ(wheels.size(), 2u) << "the focus window, then (default) its parent";
    EXPECT_EQ(wheels[0].hwnd, child);
    EXPECT_EQ(wheels[1].hwnd, parent);
    EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(wheels[0].wParam), -WHEEL_DELTA);
    EXPECT_EQ(GET_KEYSTATE_WPARAM(wheels[0].wParam), MK_CONTROL);
    // Unlike button messages, the wheel keeps screen coordinates; relative to the child this point
    // would be (140, 70).
    EXPECT_EQ(wheels[0].lParam, XY(250, 180));
}

TEST_F(Input, KeysToTheFocusWindowAndCharactersThroughTranslate) {
    HWND w = Make(WS_POPUP | WS_VISIBLE, 0, 0, 50, 50);
    ASSERT_EQ(GetFocus(), w);
    Pump();
    Recorder::Get().Clear();
    Type('A');
    PlatformInjectKey(VK_SHIFT, TRUE, 0, 0);
    Type('B');
    PlatformInjectKey(VK_SHIFT, FALSE, 0, 0);
    PlatformInjectKey(VK_CONTROL, TRUE, 0, 0);
    Type('C');
    PlatformInjectKey(VK_CONTROL, FALSE, 0, 0);
    Type('E', 0x00E9); // the display says what the key types
    Type(VK_LEFT);
    PlatformInjectChar(0x94A2, 0); // text from an input method
    Pump();
    std::vector<WPARAM> chars;
    for (const Record& r : Recorder::Get().Of(WM_CHAR))
        chars.push_back(r.wParam);
    // Without Shift the A key gives a small letter, with it B stays a capital, and Control turns C
    // into code 3 (0x43 & 0x1F). The given character wins for E, the arrow gives none, and the
    // input method's text arrives as it is.
    EXPECT_EQ(chars, (std::vector<WPARAM>{L'a', L'B', 3, 0x00E9, 0x94A2}));
    const auto downs = Recorder::Get().Of(WM_KEYDOWN);
    // A, Shift, B, Control, C, E and Left: the modifiers count as presses too, while the injected
    // character comes without a key press.
    ASSERT_EQ(downs.size(), 7u);
    EXPECT_EQ(downs[0].wParam, static_cast<WPARAM>('A'));
    EXPECT_EQ(downs[0].hwnd, w);
    const auto ups = Recorder::Get().Of(WM_KEYUP);
    ASSERT_FALSE(ups.empty());
    // The first release is that of A. Bit 31 marks a release and bit 30 that the key was down
    // before, which is why the first press must have bit 30 clear.
    EXPECT_TRUE(ups[0].lParam & (LPARAM{1} << 31)) << "transition bit";
    EXPECT_TRUE(ups[0].lParam & (LPARAM{1} << 30)) << "was down";
    EXPECT_FALSE(downs[0].lParam & (LPARAM{1} << 30)) << "a first press";
    EXPECT_EQ(downs[0].lParam & 0xFFFF, 1) << "repeat count";
}

TEST_F(Input, KeyStatesAsTakenAndAsTheyAre) {
    HWND w = Make(WS_POPUP | WS_VISIBLE, 0, 0, 50, 50);
    Pump();
    PlatformInjectKey(VK_SHIFT, TRUE, 0, 0);
    // The asynchronous state follows the injection itself; GetKeyState follows the messages this
    // thread has taken, so the two differ until the pump.
    EXPECT_LT(GetAsyncKeyState(VK_SHIFT), 0) << "down now";
    EXPECT_GE(GetKeyState(VK_SHIFT), 0) << "the thread has not taken it yet";
    Pump();
    EXPECT_LT(GetKeyState(VK_SHIFT), 0);
    // Read after the press has flipped it, so the release below must leave the bit as it is.
    const SHORT toggled = GetKeyState(VK_SHIFT) & 1;
    PlatformInjectKey(VK_SHIFT, FALSE, 0, 0);
    Pump();
    EXPECT_GE(GetKeyState(VK_SHIFT), 0);
    EXPECT_EQ(GetKeyState(VK_SHIFT) & 1, toggled) << "the toggle changes on presses only";
    // The side-specific keys count as the plain one, and keep their own state.
    PlatformInjectKey(VK_LCONTROL, TRUE, 0, 0);
    Pump();
    EXPECT_LT(GetKeyState(VK_CONTROL), 0);
    EXPECT_LT(GetKeyState(VK_LCONTROL), 0);
    EXPECT_LT(GetAsyncKeyState(VK_CONTROL), 0);
    // The message names the plain Control key although the left one was injected; the side shows
    // only in the key states.
    EXPECT_EQ(Recorder::Get().Of(WM_KEYDOWN).back().wParam, static_cast<WPARAM>(VK_CONTROL));
    // Released before the test ends, since a Control key left down would alter the clicks and
    // characters of later tests.
    PlatformInjectKey(VK_LCONTROL, FALSE, 0, 0);
    Pump();
    (void)w;
}

TEST_F(Input, WithoutFocusKeysGoToTheActiveWindowAsSystemKeys) {
    HWND w = Make(WS_POPUP | WS_VISIBLE, 0, 0, 50, 50);
    // The window stays active without the focus, which is the one condition for what follows: no
    // Alt is pressed, yet F1 arrives as a system key.
    SetFocus(nullptr);
    Pump();
    Recorder::Get().Clear();
    Type(VK_F1);
    Pump();
    ExpectSequence({{w, WM_SYSKEYDOWN, VK_F1}, {w, WM_SYSKEYUP, VK_F1}}, {{w, "w"}}, "no focus");
}

TEST_F(Input, MouseLeaveAndHover) {
    HWND a = Make(WS_POPUP | WS_VISIBLE, 100, 100, 200, 100);
    HWND b = Make(WS_POPUP | WS_VISIBLE, 400, 100, 200, 100);
    PlatformInjectMouseMove(150, 150, 0);
    Pump();
    TRACKMOUSEEVENT tme{sizeof tme, TME_LEAVE, a, HOVER_DEFAULT};
    ASSERT_TRUE(TrackMouseEvent(&tme));
    TRACKMOUSEEVENT query{sizeof query, TME_QUERY, nullptr, 0};
    // The query writes its answer into the same structure, flags included, so TME_QUERY has to be
    // set again before each later query.
    ASSERT_TRUE(TrackMouseEvent(&query));
    EXPECT_EQ(query.hwndTrack, a);
    EXPECT_EQ(query.dwFlags, static_cast<DWORD>(TME_LEAVE));
    PlatformInjectMouseMove(160, 150, 0);
    Pump();
    EXPECT_TRUE(Recorder::Get().Of(WM_MOUSELEAVE).empty()) << "still inside";
    Recorder::Get().Clear();
    PlatformInjectMouseMove(450, 150, 0);
    Pump();
    const auto leaves = Recorder::Get().Of(WM_MOUSELEAVE);
    ASSERT_EQ(leaves.size(), 1u);
    EXPECT_EQ(leaves[0].hwnd, a);
    query.dwFlags = TME_QUERY;
    ASSERT_TRUE(TrackMouseEvent(&query));
    // Tracking is good for one leave: a window that wants to hear of the next one has to ask
    // again.
    EXPECT_EQ(query.dwFlags, 0u) << "a leave ends the tracking";

    // Tracking a window the pointer is not over leaves at once.
    Recorder::Get().Clear();
    // The request still names a, while the pointer is now over b.
    ASSERT_TRUE(TrackMouseEvent(&tme));
    Pump();
    EXPECT_EQ(Recorder::Get().Of(WM_MOUSELEAVE).size(), 1u);

    // Resting in b for the hover time.
    TRACKMOUSEEVENT hover{sizeof hover, TME_HOVER | TME_LEAVE, b, 30};
    ASSERT_TRUE(TrackMouseEvent(&hover));
    Recorder::Get().Clear();
    // No input is injected here: the hover comes from the pointer resting for 30 ms, so the test
    // has to keep pumping until the time is up.
    ASSERT_TRUE(PumpUntil([&] { return !Recorder::Get().Of(WM_MOUSEHOVER).empty(); }));
    const auto hovers = Recorder::Get().Of(WM_MOUSEHOVER);
    EXPECT_EQ(hovers[0].hwnd, b);
    EXPECT_EQ(hovers[0].lParam, XY(50, 50));
    query.dwFlags = TME_QUERY;
    ASSERT_TRUE(TrackMouseEvent(&query));
    // Hover and leave were asked for together but end separately, so after the hover only the
    // leave flag remains, and it takes a cancel to end that one.
    EXPECT_EQ(query.dwFlags, static_cast<DWORD>(TME_LEAVE)) << "hover tracking ended, leave goes on";
    hover.dwFlags = TME_CANCEL | TME_LEAVE;
    EXPECT_TRUE(TrackMouseEvent(&hover));
    query.dwFlags = TME_QUERY;
    ASSERT_TRUE(TrackMouseEvent(&query));
    EXPECT_EQ(query.dwFlags, 0u);
}

TEST_F(Input, TheCaptureWindowGetsAllMouseInputAsClientInput) {
    HWND a = Make(WS_POPUP | WS_VISIBLE, 100, 100, 200, 100);
    HWND b = Make(WS_POPUP | WS_VISIBLE, 400, 100, 200, 100);
    Pump();
    SetCapture(a);
    Recorder::Get().Clear();
    PlatformInjectMouseMove(410, 110, 0);
    Pump();
    // The point is over b, but it is given relative to a: 410 - 100 = 310, beyond the 200 pixel
    // width of a. With the capture set neither a hit test nor a cursor message is sent.
    ExpectSequence({{a, WM_MOUSEMOVE, 0, XY(310, 10)}}, {{a, "a"}, {b, "b"}}, "over b, to a; no hit test");
    PlatformInjectMouseMove(90, 95, 0);
    PlatformInjectMouseMove(50, 60, 0);
    Pump();
    const auto moves = Recorder::Get().Of(WM_MOUSEMOVE);
    ASSERT_EQ(moves.size(), 1u);
    // 50 - 100 = -50. The signed macro matters: LOWORD would read the same bits as 65486.
    EXPECT_EQ(GET_X_LPARAM(moves[0].lParam), -50) << "left of the window: negative";
    EXPECT_EQ(GET_Y_LPARAM(moves[0].lParam), -40);
    ReleaseCapture();
}

TEST_F(Input, TransparentAndDisabledWindowsPassClicksOn) {
    HWND parent = Make(WS_POPUP | WS_VISIBLE, 100, 100, 200, 100);
    HWND label = Make(WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, parent, 1);
    HWND disabled = Make(WS_CHILD | WS_VISIBLE | WS_DISABLED, 100, 10, 50, 50, parent, 2);
    // HTTRANSPARENT sends the hit test on to the window beneath, here the parent. The label covers
    // (110, 110) to (160, 160), so a click at (120, 120) lands on it first.
    CurrentHook() = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
        if (h == label && m == WM_NCHITTEST) return HTTRANSPARENT;
        return std::nullopt;
    };
    PlatformInjectMouseMove(120, 120, 0);
    Pump();
    Recorder::Get().Clear();
    Click(VK_LBUTTON);
    Pump();
    const auto downs = Recorder::Get().Of(WM_LBUTTONDOWN);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].hwnd, parent);
    // Relative to the parent, not to the label, where it would be (10, 10).
    EXPECT_EQ(downs[0].lParam, XY(20, 20));

    // This is over the disabled child, which covers x from 200 to 250. It needs no hook: being
    // disabled is enough to be passed over.
    PlatformInjectMouseMove(210, 120, 0);
    Recorder::Get().Clear();
    // The time is set well past the double-click limit so that this click cannot pair with the one
    // before; the last click below is moved on for the same reason.
    Click(VK_LBUTTON, GetTickCount() + 1000);
    Pump();
    const auto overDisabled = Recorder::Get().Of(WM_LBUTTONDOWN);
    ASSERT_EQ(overDisabled.size(), 1u);
    EXPECT_EQ(overDisabled[0].hwnd, parent);
    EXPECT_EQ(WindowFromPoint(POINT{210, 120}), parent);

    EnableWindow(parent, FALSE);
    Recorder::Get().Clear();
    Click(VK_LBUTTON, GetTickCount() + 3000);
    Pump();
    EXPECT_TRUE(Recorder::Get().Of(WM_LBUTTONDOWN).empty()) << "a disabled top-level window gets no clicks";
    (void)disabled;
}

TEST_F(Input, RightButtonUpAsksForAContextMenu) {
    HWND parent = Make(WS_POPUP | WS_VISIBLE, 100, 100, 200, 100);
    HWND child = Make(WS_CHILD | WS_VISIBLE, 10, 10, 50, 50, parent, 1);
    PlatformInjectMouseMove(120, 120, 0);
    Pump();
    Recorder::Get().Clear();
    Click(VK_RBUTTON);
    Pump();
    const auto menus = Recorder::Get().Of(WM_CONTEXTMENU);
    // The default handling of the button's release sends WM_CONTEXTMENU, and the default handling
    // of that passes it to the parent. The window clicked stays in wParam, so the parent can tell
    // where it began, and the position is in screen coordinates.
    ASSERT_EQ(menus.size(), 2u);
    EXPECT_EQ(menus[0].hwnd, child);
    EXPECT_EQ(menus[1].hwnd, parent);
    EXPECT_EQ(menus[1].wParam, reinterpret_cast<WPARAM>(child));
    EXPECT_EQ(menus[1].lParam, XY(120, 120));
}

} // namespace

namespace {

// The window manager's close request (Alt+F4 under a window manager) comes after the keys typed
// before it: the Alt of Alt+F4 reaches the window that is closing, not the one active after it.
TEST_F(Input, ACloseRequestComesAfterTheKeysTypedBeforeIt) {
    HWND frame = Make(WS_POPUP | WS_VISIBLE, 400, 100, 50, 50);
    // Made last, so it is active and has the focus; the frame is there to take over when it
    // closes.
    HWND form = Make(WS_POPUP | WS_VISIBLE, 100, 100, 200, 100);
    ASSERT_EQ(GetFocus(), form);
    Pump();
    Recorder::Get().Clear();
    // All three are queued before one pump. The receiver of a key is chosen when the key is taken,
    // not when it is injected, so the close between them splits the press and the release over two
    // windows.
    PlatformInjectKey(VK_MENU, TRUE, 0, 0);
    PlatformInjectCloseRequest(form);
    PlatformInjectKey(VK_MENU, FALSE, 0, 0);
    Pump();
    EXPECT_FALSE(IsWindow(form));
    const auto downs = Recorder::Get().Of(WM_SYSKEYDOWN);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].hwnd, form) << "the Alt went to the window it was typed in";
    const auto ups = Recorder::Get().Of(WM_SYSKEYUP);
    ASSERT_EQ(ups.size(), 1u);
    EXPECT_EQ(ups[0].hwnd, frame) << "its release, typed after the close, to the window active then";
}

} // namespace
