// Windows from creation to destruction: the message sequences of creating, showing,
// moving and destroying, failed creations, and dead handles.
#include "platform/wm/tests/msg_recorder.h"

namespace {

using namespace wmtest;

class WindowLifecycle : public WmTest {
protected:
    void SetUp() override {
        WmTest::SetUp();
        // Whether the thread was the foreground one before depends on the tests run earlier.
        Recorder::Get().Ignore({WM_ACTIVATEAPP});
    }
};

// A hidden popup gets the five creation messages and nothing about showing or activation. It has
// no frame, so WM_SIZE carries the full 100 by 50 and WM_MOVE the very position asked for.
TEST_F(WindowLifecycle, HiddenPopupCreation) {
    HWND w = Make(WS_POPUP, 10, 20, 100, 50);
    ASSERT_NE(w, nullptr);
    ExpectSequence({{w, WM_NCCREATE}, {w, WM_NCCALCSIZE, FALSE}, {w, WM_CREATE}, {w, WM_SIZE, SIZE_RESTORED, MAKELPARAM(100, 50)},
                    {w, WM_MOVE, 0, MAKELPARAM(10, 20)}},
                   {{w, "popup"}}, "create hidden popup");
    EXPECT_FALSE(IsWindowVisible(w));
    // Paint messages come out only when the queue is pumped, so without this call the empty record
    // would prove nothing.
    Pump();
    EXPECT_TRUE(Recorder::Get().Take().empty()) << "a hidden window is not painted";
}

// WM_GETMINMAXINFO comes even before WM_NCCREATE, so a window procedure must cope with it before
// it has set up any state. Activation and focus arrive between the first WM_WINDOWPOSCHANGING and
// the last WM_WINDOWPOSCHANGED, which means their handlers run while the window is still being
// shown.
TEST_F(WindowLifecycle, VisibleOverlappedWindowIsShownActivatedAndPainted) {
    HWND w = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
    ASSERT_NE(w, nullptr);
    ExpectSequence({{w, WM_GETMINMAXINFO},
                    {w, WM_NCCREATE},
                    {w, WM_NCCALCSIZE},
                    {w, WM_CREATE},
                    {w, WM_SIZE},
                    {w, WM_MOVE},
                    {w, WM_SHOWWINDOW, TRUE},
                    {w, WM_WINDOWPOSCHANGING},
                    {w, WM_WINDOWPOSCHANGING},
                    {w, WM_WINDOWPOSCHANGED},
                    {w, WM_NCACTIVATE, TRUE},
                    {w, WM_ACTIVATE, WA_ACTIVE},
                    {w, WM_SETFOCUS},
                    {w, WM_WINDOWPOSCHANGED}},
                   {{w, "main"}}, "create visible overlapped");
    EXPECT_EQ(GetActiveWindow(), w);
    EXPECT_EQ(GetFocus(), w);
    EXPECT_EQ(GetForegroundWindow(), w);
    // Creation leaves the painting pending; the pump brings it out. The frame and background
    // messages follow WM_PAINT because they are sent while it is being handled.
    Pump();
    ExpectSequence({{w, WM_PAINT}, {w, WM_NCPAINT}, {w, WM_ERASEBKGND}}, {{w, "main"}}, "first paint");

    // The frame is outside the client area.
    RECT window, client;
    GetWindowRect(w, &window);
    GetClientRect(w, &client);
    EXPECT_EQ(window.right - window.left, 300);
    EXPECT_LT(client.right, 300);
    // The added 1 turns the strict comparison into "at most": with a caption 23 pixels high, the
    // client height may be up to 177.
    EXPECT_LT(client.bottom, 200 - GetSystemMetrics(SM_CYCAPTION) + 1);
}

TEST_F(WindowLifecycle, VisibleChildNotifiesItsParent) {
    HWND parent = Make(WS_POPUP, 0, 0, 200, 200);
    // Drops the parent's own creation messages, so the sequence starts with the child.
    Recorder::Get().Clear();
    HWND child = Make(WS_CHILD | WS_VISIBLE, 5, 5, 50, 50, parent, 7);
    ASSERT_NE(child, nullptr);
    // The parent hears of the child after the child's WM_CREATE has succeeded and before it is
    // shown. The notice has the event in the low word and the control id, 7, in the high word. No
    // activation follows, as a child is never the active window.
    ExpectSequence({{child, WM_NCCREATE},
                    {child, WM_NCCALCSIZE},
                    {child, WM_CREATE},
                    {child, WM_SIZE},
                    {child, WM_MOVE, 0, MAKELPARAM(5, 5)},
                    {parent, WM_PARENTNOTIFY, MAKEWPARAM(WM_CREATE, 7), reinterpret_cast<LPARAM>(child)},
                    {child, WM_SHOWWINDOW, TRUE},
                    {child, WM_WINDOWPOSCHANGING},
                    {child, WM_WINDOWPOSCHANGED}},
                   {{parent, "parent"}, {child, "child"}}, "create visible child");
    // Visibility counts the ancestors too. The child has been shown in its own right and will
    // appear as soon as its parent does.
    EXPECT_FALSE(IsWindowVisible(child)) << "its parent is hidden";
    EXPECT_EQ(GetParent(child), parent);
    EXPECT_EQ(GetDlgItem(parent, 7), child);
    EXPECT_EQ(GetDlgCtrlID(child), 7);
}

// The window is hidden and deactivated first, while the whole tree still exists. WM_DESTROY then
// goes down: parent, c1, grandchild, c2. WM_NCDESTROY comes back up: grandchild, c1, c2, parent. A
// handler can therefore still use its children in WM_DESTROY, but no longer in WM_NCDESTROY.
TEST_F(WindowLifecycle, DestroyingSendsDestroyParentsFirstAndNcDestroyChildrenFirst) {
    HWND parent = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 300);
    HWND c1 = Make(WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, parent, 1);
    HWND c2 = Make(WS_CHILD | WS_VISIBLE, 20, 0, 10, 10, parent, 2);
    HWND grandchild = Make(WS_CHILD | WS_VISIBLE, 0, 0, 5, 5, c1, 3);
    // Takes the pending paints out of the way, so that only messages of the destruction are
    // recorded.
    Pump();
    Recorder::Get().Clear();
    ASSERT_TRUE(DestroyWindow(parent));
    ExpectSequence({{parent, WM_WINDOWPOSCHANGING},
                    {parent, WM_WINDOWPOSCHANGED},
                    {parent, WM_NCACTIVATE, FALSE},
                    {parent, WM_ACTIVATE, WA_INACTIVE},
                    {parent, WM_KILLFOCUS, 0},
                    {parent, WM_DESTROY},
                    {c1, WM_DESTROY},
                    {grandchild, WM_DESTROY},
                    {c2, WM_DESTROY},
                    {grandchild, WM_NCDESTROY},
                    {c1, WM_NCDESTROY},
                    {c2, WM_NCDESTROY},
                    {parent, WM_NCDESTROY}},
                   {{parent, "parent"}, {c1, "c1"}, {c2, "c2"}, {grandchild, "grandchild"}}, "destroy tree");
    for (HWND h : {parent, c1, c2, grandchild})
        EXPECT_FALSE(IsWindow(h));
    // No other window is there to take over, so activation and focus end up nowhere, matching the
    // 0 in WM_KILLFOCUS.
    EXPECT_EQ(GetActiveWindow(), nullptr);
    EXPECT_EQ(GetFocus(), nullptr);
}

TEST_F(WindowLifecycle, DestroyingTheFocusChildGivesTheFocusToItsParent) {
    HWND parent = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 300, 300);
    HWND child = Make(WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, parent, 9);
    // Creation gave the focus to the top-level window; it has to be moved to the child for this
    // case to arise.
    SetFocus(child);
    Pump();
    Recorder::Get().Clear();
    ASSERT_TRUE(DestroyWindow(child));
    // The focus moves while the child still exists, so both handles in the focus messages are
    // valid: the child is told who gets the focus, the parent who had it.
    ExpectSequence({{parent, WM_PARENTNOTIFY, MAKEWPARAM(WM_DESTROY, 9), reinterpret_cast<LPARAM>(child)},
                    {child, WM_WINDOWPOSCHANGING},
                    {child, WM_WINDOWPOSCHANGED},
                    {child, WM_KILLFOCUS, reinterpret_cast<WPARAM>(parent)},
                    {parent, WM_SETFOCUS, reinterpret_cast<WPARAM>(child)},
                    {child, WM_DESTROY},
                    {child, WM_NCDESTROY}},
                   {{parent, "parent"}, {child, "child"}}, "destroy focused child");
    EXPECT_EQ(GetFocus(), parent);
    Pump();
    // Hiding the child uncovered part of the parent's client area. The frame was not touched, so
    // no WM_NCPAINT is expected.
    ExpectSequence({{parent, WM_PAINT}, {parent, WM_ERASEBKGND}}, {{parent, "parent"}},
                   "the parent repaints where the child was");
}

TEST_F(WindowLifecycle, OwnedWindowsAreDestroyedBeforeTheirOwner) {
    HWND owner = Make(WS_POPUP, 0, 0, 100, 100);
    HWND owned = Make(WS_POPUP, 0, 0, 50, 50, owner);
    EXPECT_EQ(GetWindow(owned, GW_OWNER), owner);
    EXPECT_EQ(GetParent(owned), owner) << "a popup's parent is its owner";
    Recorder::Get().Clear();
    DestroyWindow(owner);
    // An owned window is finished completely before its owner hears anything. Children differ:
    // they go between the WM_DESTROY and the WM_NCDESTROY of their parent. Both windows are
    // hidden, so no messages about hiding or activation appear.
    ExpectSequence({{owned, WM_DESTROY}, {owned, WM_NCDESTROY}, {owner, WM_DESTROY}, {owner, WM_NCDESTROY}},
                   {{owner, "owner"}, {owned, "owned"}}, "destroy owner");
    EXPECT_FALSE(IsWindow(owned));
}

// How far creation got decides the clean-up. Refused at WM_NCCREATE, the window gets only
// WM_NCDESTROY; refused at WM_CREATE, it gets WM_DESTROY as well. Code that frees its state in
// WM_DESTROY alone would miss the first case.
TEST_F(WindowLifecycle, RefusedCreations) {
    struct Case {
        const char* name;
        UINT refuse;      // the message answered with `answer`
        LRESULT answer;
        std::vector<UINT> sequence;
    };
    const Case cases[] = {
        {"WM_NCCREATE FALSE", WM_NCCREATE, FALSE, {WM_NCCREATE, WM_NCDESTROY}},
        {"WM_CREATE -1", WM_CREATE, -1, {WM_NCCREATE, WM_NCCALCSIZE, WM_CREATE, WM_DESTROY, WM_NCDESTROY}},
    };
    for (const Case& c : cases) {
        HWND seen = nullptr;
        CurrentHook() = [&](HWND h, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
            // Make returns null here, so the hook is the only place where the handle of the
            // refused window can be learnt.
            seen = h;
            if (m == c.refuse) return c.answer;
            return std::nullopt;
        };
        Recorder::Get().Clear();
        EXPECT_EQ(Make(WS_POPUP, 0, 0, 10, 10), nullptr) << c.name;
        // The expected list can be built only after the attempt, when the handle is known.
        std::vector<Expect> want;
        for (UINT m : c.sequence)
            want.push_back(Expect{seen, m});
        ExpectSequence(want, {{seen, "w"}}, c.name);
        EXPECT_FALSE(IsWindow(seen)) << c.name;
    }
}

TEST_F(WindowLifecycle, WindowPosChangingMayChangeTheRequest) {
    HWND parent = Make(WS_POPUP, 0, 0, 300, 300);
    HWND child = Make(WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, parent, 1);
    // Set after the child was made, so creation is not affected. The structure behind lParam is
    // the live request: writing cx changes the size that will be used.
    CurrentHook() = [&](HWND h, UINT m, WPARAM, LPARAM lp) -> std::optional<LRESULT> {
        if (h == child && m == WM_WINDOWPOSCHANGING) reinterpret_cast<WINDOWPOS*>(lp)->cx = 70;
        return std::nullopt;
    };
    Recorder::Get().Clear();
    ASSERT_TRUE(SetWindowPos(child, nullptr, 10, 20, 100, 60, SWP_NOZORDER | SWP_NOACTIVATE));
    // The request was 100 by 60 and the hook makes it 70 by 60, which WM_SIZE and the rectangle
    // below must both show. WM_MOVE and WM_SIZE come after WM_WINDOWPOSCHANGED, since the default
    // handling of that message sends them.
    ExpectSequence({{child, WM_WINDOWPOSCHANGING},
                    {child, WM_NCCALCSIZE, TRUE},
                    {child, WM_WINDOWPOSCHANGED},
                    {child, WM_MOVE, 0, MAKELPARAM(10, 20)},
                    {child, WM_SIZE, SIZE_RESTORED, MAKELPARAM(70, 60)}},
                   {{child, "child"}}, "move and size");
    RECT r;
    GetWindowRect(child, &r);
    EXPECT_EQ(r.right - r.left, 70);

    // The same place again changes nothing the window sees beyond the two notices.
    ASSERT_TRUE(SetWindowPos(child, nullptr, 10, 20, 70, 60, SWP_NOZORDER | SWP_NOACTIVATE));
    ExpectSequence({{child, WM_WINDOWPOSCHANGING}, {child, WM_WINDOWPOSCHANGED}}, {{child, "child"}}, "no change");
}

TEST_F(WindowLifecycle, ShowAndHideSequences) {
    HWND parent = Make(WS_POPUP | WS_VISIBLE, 0, 0, 300, 300);
    HWND child = Make(WS_CHILD | WS_VISIBLE, 0, 0, 50, 50, parent, 1);
    Pump();
    Recorder::Get().Clear();
    // ShowWindow returns whether the window was visible before, not whether the call worked. That
    // is why the successful SW_SHOW further down returns FALSE.
    EXPECT_TRUE(ShowWindow(child, SW_HIDE)) << "it was visible";
    ExpectSequence({{child, WM_SHOWWINDOW, FALSE}, {child, WM_WINDOWPOSCHANGING}, {child, WM_WINDOWPOSCHANGED}},
                   {{child, "child"}}, "hide");
    EXPECT_FALSE(ShowWindow(child, SW_HIDE));
    EXPECT_TRUE(Recorder::Get().Take().empty()) << "hiding a hidden window sends nothing";
    EXPECT_FALSE(ShowWindow(child, SW_SHOW));
    ExpectSequence({{child, WM_SHOWWINDOW, TRUE}, {child, WM_WINDOWPOSCHANGING}, {child, WM_WINDOWPOSCHANGED}},
                   {{child, "child"}}, "show child: no activation");

    // A top-level window shown without activation stays inactive.
    HWND popup = Make(WS_POPUP, 50, 50, 40, 40);
    // Read before the call, so the test holds whichever window is active at this point.
    HWND active = GetActiveWindow();
    Recorder::Get().Clear();
    ShowWindow(popup, SW_SHOWNA);
    ExpectSequence({{popup, WM_SHOWWINDOW, TRUE}, {popup, WM_WINDOWPOSCHANGING}, {popup, WM_WINDOWPOSCHANGED}},
                   {{popup, "popup"}}, "SW_SHOWNA");
    EXPECT_EQ(GetActiveWindow(), active);
}

TEST_F(WindowLifecycle, MaximizeAndRestore) {
    HWND w = Make(WS_OVERLAPPEDWINDOW, 10, 10, 300, 200);
    Recorder::Get().Clear();
    ShowWindow(w, SW_SHOWMAXIMIZED);
    EXPECT_TRUE(IsZoomed(w));
    const auto sizes = Recorder::Get().Of(WM_SIZE);
    // Guards the back() below. Only the last WM_SIZE is looked at, which leaves room for others on
    // the way there.
    ASSERT_FALSE(sizes.empty());
    EXPECT_EQ(sizes.back().wParam, static_cast<WPARAM>(SIZE_MAXIMIZED));
    RECT r;
    GetWindowRect(w, &r);
    EXPECT_EQ(r.right - r.left, GetSystemMetrics(SM_CXMAXIMIZED));
    Recorder::Get().Clear();
    // The window must have kept its normal place while maximized: it returns to left 10 and width
    // 300.
    ShowWindow(w, SW_RESTORE);
    EXPECT_FALSE(IsZoomed(w));
    GetWindowRect(w, &r);
    EXPECT_EQ(r.left, 10);
    EXPECT_EQ(r.right - r.left, 300);
    const auto restored = Recorder::Get().Of(WM_SIZE);
    ASSERT_FALSE(restored.empty());
    EXPECT_EQ(restored.back().wParam, static_cast<WPARAM>(SIZE_RESTORED));
}

TEST_F(WindowLifecycle, ADestroyedHandleIsRefusedEverywhere) {
    HWND w = Make(WS_POPUP, 0, 0, 10, 10);
    // The handle was a real one and is now stale, a harder case than a number that never named a
    // window.
    ASSERT_TRUE(DestroyWindow(w));
    RECT r;
    POINT p{0, 0};
    WCHAR text[8];
    // Each entry turns one function's own sign of refusal, be it FALSE, 0 or null, into true, so
    // that a single loop can check them all.
    struct Call {
        const char* name;
        std::function<bool()> refused;
    };
    const Call calls[] = {
        {"IsWindow", [&] { return !IsWindow(w); }},
        {"DestroyWindow", [&] { return !DestroyWindow(w); }},
        {"GetWindowRect", [&] { return !GetWindowRect(w, &r); }},
        {"ClientToScreen", [&] { return !ClientToScreen(w, &p); }},
        {"SetWindowPos", [&] { return !SetWindowPos(w, nullptr, 0, 0, 1, 1, SWP_NOZORDER); }},
        {"ShowWindow", [&] { return !ShowWindow(w, SW_SHOW); }},
        {"SendMessageW", [&] { return SendMessageW(w, WM_USER, 0, 0) == 0; }},
        {"PostMessageW", [&] { return !PostMessageW(w, WM_USER, 0, 0); }},
        {"SetWindowLongPtrW", [&] { return SetWindowLongPtrW(w, GWLP_USERDATA, 5) == 0; }},
        {"GetWindowTextW", [&] { return GetWindowTextW(w, text, 8) == 0; }},
        {"SetPropW", [&] { return !SetPropW(w, L"p", reinterpret_cast<HANDLE>(1)); }},
        {"SetTimer", [&] { return SetTimer(w, 1, 100, nullptr) == 0; }},
        {"InvalidateRect", [&] { return !InvalidateRect(w, nullptr, TRUE); }},
        {"SetFocus", [&] { return SetFocus(w) == nullptr && GetFocus() != w; }},
        {"GetDC", [&] { return GetDC(w) == nullptr; }},
    };
    for (const Call& c : calls) {
        // Cleared for each call, or the error of the one before could pass for this one's. It
        // matters most for SendMessageW, whose 0 could also be an ordinary answer.
        SetLastError(0);
        EXPECT_TRUE(c.refused()) << c.name;
        // IsWindow merely answers a question, and SetFocus is judged by the resulting focus, so no
        // error code is asked of these two. The names are compared as strings because comparing
        // the pointers would not compare the text.
        if (std::string(c.name) != "IsWindow" && std::string(c.name) != "SetFocus") {
            EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE)) << c.name;
        }
    }
}

TEST_F(WindowLifecycle, ThreadEndTakesItsWindowsDown) {
    // The thread ends without destroying its window, so the clean-up is left to the end of the
    // thread.
    HWND made = nullptr;
    std::thread t([&] {
        made = CreateWindowExW(0, L"WmTestRec", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    });
    // Joining makes the handle readable here and also marks the moment by which the window must be
    // gone.
    t.join();
    // A failed creation would let the checks below pass without testing anything.
    ASSERT_NE(made, nullptr);
    EXPECT_FALSE(IsWindow(made));
    EXPECT_EQ(SendMessageW(made, WM_USER, 0, 0), 0);
}

} // namespace
