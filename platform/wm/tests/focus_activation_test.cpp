// Keyboard focus, activation (within a thread and across threads), enabling and the mouse
// capture, by the messages each change sends.
#include <atomic>

#include "platform/wm/tests/msg_recorder.h"
#include "platform/wm/tests/ui_thread.h"

namespace {

using namespace wmtest;

// Keeps WM_ACTIVATEAPP out of the recording so that the exact sequences below hold only the focus,
// activation and capture messages. The last test empties this ignore list because it checks that
// very message.
class Focus : public WmTest {
protected:
    void SetUp() override {
        WmTest::SetUp();
        Recorder::Get().Ignore({WM_ACTIVATEAPP});
    }
};

// W and L give a handle the form it has inside a message: focus messages carry the other window in
// wParam, activation and capture messages in lParam.
WPARAM W(HWND h) {
    return reinterpret_cast<WPARAM>(h);
}
LPARAM L(HWND h) {
    return reinterpret_cast<LPARAM>(h);
}

TEST_F(Focus, MovingTheFocusBetweenChildren) {
    HWND top = Make(WS_POPUP | WS_VISIBLE, 0, 0, 200, 200);
    HWND a = Make(WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, top, 1);
    HWND b = Make(WS_CHILD | WS_VISIBLE, 20, 0, 10, 10, top, 2);
    EXPECT_EQ(SetFocus(a), top);
    Recorder::Get().Clear();
    EXPECT_EQ(SetFocus(b), a);
    // The loser is told first, and each message names the other window. The check also empties the
    // recording, which the test for "sends nothing" below needs.
    ExpectSequence({{a, WM_KILLFOCUS, W(b)}, {b, WM_SETFOCUS, W(a)}}, {{a, "a"}, {b, "b"}}, "a to b");
    EXPECT_EQ(SetFocus(b), b);
    EXPECT_TRUE(Recorder::Get().Take().empty()) << "the same window again sends nothing";
    EXPECT_EQ(GetFocus(), b);
}

TEST_F(Focus, FocusIntoAnInactiveWindowActivatesItFirst) {
    HWND first = Make(WS_POPUP | WS_VISIBLE, 0, 0, 100, 100);
    HWND second = Make(WS_POPUP | WS_VISIBLE, 200, 0, 100, 100);
    HWND child = Make(WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, second, 1);
    // The window made last would be the active one, so the first is activated again to leave the
    // second inactive.
    SetActiveWindow(first);
    ASSERT_EQ(GetFocus(), first);
    Recorder::Get().Clear();
    SetFocus(child);
    // The focus moves twice. Activating the second window raises it, hence the position messages,
    // and gives it the focus; only then does the focus go from it to the child that was asked for.
    ExpectSequence({{first, WM_NCACTIVATE, FALSE},
                    {first, WM_ACTIVATE, WA_INACTIVE, L(second)},
                    {second, WM_WINDOWPOSCHANGING},
                    {second, WM_WINDOWPOSCHANGED},
                    {second, WM_NCACTIVATE, TRUE},
                    {second, WM_ACTIVATE, WA_ACTIVE, L(first)},
                    {first, WM_KILLFOCUS, W(second)},
                    {second, WM_SETFOCUS, W(first)},
                    {second, WM_KILLFOCUS, W(child)},
                    {child, WM_SETFOCUS, W(second)}},
                   {{first, "first"}, {second, "second"}, {child, "child"}}, "focus into inactive");
    EXPECT_EQ(GetActiveWindow(), second);
    EXPECT_EQ(GetForegroundWindow(), second);
    EXPECT_EQ(GetFocus(), child);
    EXPECT_EQ(GetWindow(GetDesktopWindow(), GW_CHILD), second) << "brought to the top";
}

TEST_F(Focus, FocusStaysWithinTheThread) {
    UiThread other;
    // Null from SetFocus can also mean that nothing had the focus before, so the error code,
    // cleared first, is what proves the refusal.
    SetLastError(0);
    EXPECT_EQ(SetFocus(other.Window()), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    EXPECT_NE(GetFocus(), other.Window());
    EXPECT_EQ(SetActiveWindow(other.Window()), nullptr);
}

TEST_F(Focus, DisablingTakesModeAndFocus) {
    HWND w = Make(WS_POPUP | WS_VISIBLE, 0, 0, 50, 50);
    ASSERT_EQ(GetFocus(), w);
    SetCapture(w);
    Recorder::Get().Clear();
    EXPECT_FALSE(EnableWindow(w, FALSE)) << "it was enabled";
    // The default answer to WM_CANCELMODE releases the capture, so WM_CAPTURECHANGED follows it.
    // Both it and WM_KILLFOCUS carry 0 because no other window takes over, and WM_ENABLE comes
    // last.
    ExpectSequence({{w, WM_CANCELMODE}, {w, WM_CAPTURECHANGED, 0, 0}, {w, WM_KILLFOCUS, 0}, {w, WM_ENABLE, FALSE}},
                   {{w, "w"}}, "disable");
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(GetFocus(), nullptr);
    EXPECT_FALSE(IsWindowEnabled(w));
    // The result tells whether the window was disabled before the call, not whether the call
    // worked.
    EXPECT_TRUE(EnableWindow(w, FALSE)) << "it was disabled";
    EXPECT_TRUE(Recorder::Get().Take().empty());
    EXPECT_TRUE(EnableWindow(w, TRUE));
    // Enabling sends this one message: the focus lost by disabling is not given back.
    ExpectSequence({{w, WM_ENABLE, TRUE}}, {{w, "w"}}, "enable");
}

TEST_F(Focus, CaptureChangesAreTold) {
    HWND a = Make(WS_POPUP | WS_VISIBLE, 0, 0, 50, 50);
    HWND b = Make(WS_POPUP | WS_VISIBLE, 60, 0, 50, 50);
    Recorder::Get().Clear();
    EXPECT_EQ(SetCapture(a), nullptr);
    EXPECT_EQ(SetCapture(b), a);
    EXPECT_EQ(GetCapture(), b);
    EXPECT_TRUE(ReleaseCapture());
    EXPECT_EQ(GetCapture(), nullptr);
    // Only a window losing the capture is told. Three calls therefore give two messages, the first
    // naming b as the new holder and the second naming none.
    ExpectSequence({{a, WM_CAPTURECHANGED, 0, L(b)}, {b, WM_CAPTURECHANGED, 0, 0}}, {{a, "a"}, {b, "b"}},
                   "capture a, then b, then none");
    // The default answer to WM_CANCELMODE gives the capture up; so does going away.
    SetCapture(a);
    SendMessageW(a, WM_CANCELMODE, 0, 0);
    EXPECT_EQ(GetCapture(), nullptr);
    SetCapture(b);
    DestroyWindow(b);
    EXPECT_EQ(GetCapture(), nullptr);
    // Another thread's capture is not this thread's.
    UiThread other([](HWND w) { SetCapture(w); });
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(Focus, AnotherThreadTakingTheForeground) {
    HWND mine = Make(WS_POPUP | WS_VISIBLE, 0, 0, 50, 50);
    ASSERT_EQ(GetActiveWindow(), mine);
    Pump();
    Recorder::Get().Ignore({});
    UiThread other;
    // Cleared after the other thread's window exists, so that its creation messages are not
    // counted.
    Recorder::Get().Clear();
    EXPECT_TRUE(SetForegroundWindow(other.Window()));
    // This thread learns of the loss by handling its own messages, so it has to pump. WM_KILLFOCUS
    // is the last of the four expected, so once it is here the others are recorded too.
    ASSERT_TRUE(PumpUntil([&] {
        for (const Record& r : Recorder::Get().Of(WM_KILLFOCUS))
            if (r.hwnd == mine) return true;
        return false;
    }));
    std::vector<Record> ours;
    for (const Record& r : Recorder::Get().Take())
        if (r.hwnd == mine) ours.push_back(r);
    std::string seen;
    for (const Record& r : ours)
        seen += Describe(r.hwnd, r.message, {{mine, "mine"}}) + " ";
    ASSERT_EQ(ours.size(), 4u) << seen;
    EXPECT_EQ(ours[0].message, static_cast<UINT>(WM_NCACTIVATE));
    EXPECT_EQ(ours[1].message, static_cast<UINT>(WM_ACTIVATE));
    EXPECT_EQ(LOWORD(ours[1].wParam), WA_INACTIVE);
    EXPECT_EQ(ours[2].message, static_cast<UINT>(WM_ACTIVATEAPP));
    EXPECT_EQ(ours[2].wParam, static_cast<WPARAM>(FALSE));
    // WM_ACTIVATEAPP names the thread that takes over, not a window.
    EXPECT_EQ(static_cast<DWORD>(ours[2].lParam), other.Id());
    EXPECT_EQ(ours[3].message, static_cast<UINT>(WM_KILLFOCUS));
    EXPECT_EQ(GetForegroundWindow(), other.Window());
    // The foreground window is shared by all threads, but the active window and the focus belong
    // to each thread, so here they become null instead of naming the other thread's window.
    EXPECT_EQ(GetActiveWindow(), nullptr);
    EXPECT_EQ(GetFocus(), nullptr);
}

} // namespace
