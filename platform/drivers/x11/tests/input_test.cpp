// Real input through the server (XTest): buttons, double clicks, the wheel and keys arrive
// as the right messages in the right window; key states, also across another client's
// keyboard grab; leaving tracked windows; a click on another thread's window; text without a
// key.
#include <unistd.h>

#include "platform/drivers/x11/tests/x11_fixture.h"

using namespace x11test;

namespace {

constexpr UINT kXButton1 = 1; // HIWORD of the X-button messages' wParam

// What one logged message must match. The position in lParam is checked apart from this for the
// mouse cases and not at all for the key cases.
struct Expected {
    UINT message;
    WPARAM wParam;
};

// One piece of injected input.
struct Step {
    // Chooses which injection call a step becomes; a Wheel step ignores down.
    enum Kind { Button, Wheel, Key } kind;
    // A wheel delta toward the user is negative and wraps in this unsigned field: -240 is stored
    // as static_cast<UINT>(-240), and InjectSteps casts it back to int to get -240 again.
    UINT code; // button or key, or the wheel's delta
    bool down;
};

Step Press(UINT b) {
    return {Step::Button, b, true};
}
Step Release(UINT b) {
    return {Step::Button, b, false};
}
Step KeyDown(UINT vk) {
    return {Step::Key, vk, true};
}
Step KeyUp(UINT vk) {
    return {Step::Key, vk, false};
}

// Injects the whole sequence without pumping messages in between, so the clicks of a double click
// follow each other closely. The caller collects the resulting messages afterwards with WaitFor.
void InjectSteps(const std::vector<Step>& steps) {
    for (const Step& s : steps) {
        switch (s.kind) {
        case Step::Button:
            PlatformInjectMouseButton(s.code, s.down, 0);
            break;
        case Step::Wheel:
            PlatformInjectMouseWheel(static_cast<int>(s.code), 0);
            break;
        case Step::Key:
            PlatformInjectKey(s.code, s.down, 0, 0);
            break;
        }
    }
}

// A top-level window at (200, 150) whose child (double clicks wanted) holds the keyboard
// focus; the test's input lands at child point (40, 50) unless it asks for the parent.
struct Input : X11Test {
    // Both handles stay null when the base fixture skips the test.
    HWND top = nullptr;
    HWND child = nullptr;
    // Screen coordinates: the popup's corner (200, 150) plus the child's offset (20, 30) plus (40,
    // 50) gives (260, 230).
    static constexpr POINT kChildPoint{260, 230}; // child client (40, 50)
    // The child covers parent client x 20 to 219 and y 30 to 179, so (300, 250) hits the parent
    // alone.
    static constexpr POINT kTopPoint{500, 400};   // parent client (300, 250)

    void SetUp() override {
        X11Test::SetUp();
        // A skip in the base SetUp returns only from that function, so it has to be asked for here
        // before any window is made.
        if (IsSkipped()) return;
        top = Make(L"X11TestRec", WS_POPUP | WS_VISIBLE, 200, 150, 400, 300);
        child = Make(L"X11TestDbl", WS_CHILD | WS_VISIBLE, 20, 30, 200, 150, top);
        ASSERT_TRUE(Settle({top, child}));
        SetForegroundWindow(top);
        SetFocus(child);
        const Window xtop = PlatformX11Window(top);
        // The server hands over the input focus asynchronously and sends injected keys to the
        // window that has it. A test that typed before this point could lose its first keys.
        ASSERT_TRUE(PumpUntil([&] {
            Window focus = 0;
            int revert = 0;
            XGetInputFocus(display, &focus, &revert);
            return focus == xtop;
        }));
        // Lets the messages caused by showing, activating and focusing arrive first, then drops
        // them, so that each test starts with an empty log.
        PumpFor(30);
        Log().Clear();
    }

    // Collects the listed messages logged for one window, in order. Running out of time is not
    // reported here: the result is then shorter than count, and the caller's check has to notice.
    // The extra pump after the wait is what lets a surplus message show up as a wrong count.
    std::vector<Msg> WaitFor(HWND hwnd, const std::vector<UINT>& messages, std::size_t count) {
        PumpUntil([&] { return Log().Of(hwnd, messages).size() >= count; });
        PumpFor(30); // anything more that would come
        return Log().Of(hwnd, messages);
    }
};

// The filter for the mouse cases. WM_MOUSEMOVE is left out, since the number of moves is not fixed
// and would upset the comparison by index.
const std::vector<UINT> kButtonMessages = {
    WM_LBUTTONDOWN,   WM_LBUTTONUP,     WM_LBUTTONDBLCLK, WM_RBUTTONDOWN,   WM_RBUTTONUP,
    WM_RBUTTONDBLCLK, WM_MBUTTONDOWN,   WM_MBUTTONUP,     WM_MBUTTONDBLCLK, WM_XBUTTONDOWN,
    WM_XBUTTONUP,     WM_XBUTTONDBLCLK, WM_MOUSEWHEEL};
const std::vector<UINT> kKeyMessages = {WM_KEYDOWN,    WM_KEYUP,    WM_CHAR,
                                        WM_SYSKEYDOWN, WM_SYSKEYUP, WM_SYSCHAR};

struct MouseCase {
    const char* name;
    // Picks the window as well as the point: the parent at kTopPoint when true, the child at
    // kChildPoint when false.
    bool onParent;
    std::vector<Step> steps;
    std::vector<Expected> expected;
};

// The low word of wParam tells the buttons held after the event, so a press carries its own MK_
// bit and the release carries 0. The two double-click rows inject the same steps and differ only
// in the target: the child's class gets WM_LBUTTONDBLCLK for the second press, the parent's a
// plain WM_LBUTTONDOWN. A wheel delta of -240 is expected as two messages of -120, one for each
// notch of 120.
const MouseCase kMouseCases[] = {
    {"left",
     false,
     {Press(VK_LBUTTON), Release(VK_LBUTTON)},
     {{WM_LBUTTONDOWN, MK_LBUTTON}, {WM_LBUTTONUP, 0}}},
    {"right",
     false,
     {Press(VK_RBUTTON), Release(VK_RBUTTON)},
     {{WM_RBUTTONDOWN, MK_RBUTTON}, {WM_RBUTTONUP, 0}}},
    {"middle",
     false,
     {Press(VK_MBUTTON), Release(VK_MBUTTON)},
     {{WM_MBUTTONDOWN, MK_MBUTTON}, {WM_MBUTTONUP, 0}}},
    {"xbutton",
     false,
     {Press(VK_XBUTTON1), Release(VK_XBUTTON1)},
     {{WM_XBUTTONDOWN, MAKEWPARAM(MK_XBUTTON1, kXButton1)}, {WM_XBUTTONUP, MAKEWPARAM(0, kXButton1)}}},
    {"double click",
     false,
     {Press(VK_LBUTTON), Release(VK_LBUTTON), Press(VK_LBUTTON), Release(VK_LBUTTON)},
     {{WM_LBUTTONDOWN, MK_LBUTTON}, {WM_LBUTTONUP, 0}, {WM_LBUTTONDBLCLK, MK_LBUTTON}, {WM_LBUTTONUP, 0}}},
    {"two clicks without CS_DBLCLKS",
     true,
     {Press(VK_LBUTTON), Release(VK_LBUTTON), Press(VK_LBUTTON), Release(VK_LBUTTON)},
     {{WM_LBUTTONDOWN, MK_LBUTTON}, {WM_LBUTTONUP, 0}, {WM_LBUTTONDOWN, MK_LBUTTON}, {WM_LBUTTONUP, 0}}},
    {"wheel away", false, {{Step::Wheel, 120, true}}, {{WM_MOUSEWHEEL, MAKEWPARAM(0, 120)}}},
    {"wheel toward",
     false,
     {{Step::Wheel, static_cast<UINT>(-240), true}},
     {{WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120))},
      {WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120))}}},
};

struct MouseInput : Input, ::testing::WithParamInterface<MouseCase> {};

// Moves the pointer to the case's window, injects its steps and compares the messages one by one
// with the table, position included.
TEST_P(MouseInput, ArrivesAsTheRightMessages) {
    const MouseCase& c = GetParam();
    const POINT at = c.onParent ? kTopPoint : kChildPoint;
    HWND target = c.onParent ? top : child;
    PlatformInjectMouseMove(at.x, at.y, 0);
    // The buttons carry no position of their own, so the move must have reached the target before
    // they are pressed.
    ASSERT_TRUE(PumpUntil([&] { return Log().Has(target, WM_MOUSEMOVE); }));
    const std::vector<Msg> moves = Log().Of(target, {WM_MOUSEMOVE});
    const POINT local = c.onParent ? POINT{300, 250} : POINT{40, 50};
    // Only the last move counts, as earlier ones may have been logged on the way.
    EXPECT_EQ(moves.back().lParam, MAKELPARAM(local.x, local.y));

    InjectSteps(c.steps);
    const std::vector<Msg> got = WaitFor(target, kButtonMessages, c.expected.size());
    // Fatal, because the loop below uses the index of got to read expected.
    ASSERT_EQ(got.size(), c.expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].message, c.expected[i].message);
        EXPECT_EQ(got[i].wParam, c.expected[i].wParam);
        // The wheel tells screen coordinates, the buttons client ones.
        const POINT where = got[i].message == WM_MOUSEWHEEL ? at : local;
        // For the child this means (260, 230) with a wheel message and (40, 50) with a button
        // message.
        EXPECT_EQ(got[i].lParam, MAKELPARAM(where.x, where.y));
    }
}

// GoogleTest takes only letters, digits and underscores in a parameter's name, so "double click"
// becomes "double_click". Names must still differ after that replacement.
INSTANTIATE_TEST_SUITE_P(Table, MouseInput, ::testing::ValuesIn(kMouseCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

// Has no target, unlike MouseCase: keys go to the focus window, which the fixture makes the child.
struct KeyCase {
    const char* name;
    std::vector<Step> steps;
    std::vector<Expected> expected;
};

// A key that types has its WM_CHAR between WM_KEYDOWN and WM_KEYUP, while arrows, Delete and F5
// have none. Key messages carry the virtual key and WM_CHAR the character: 'A' alone gives 'a',
// with Shift 'A', and with Control the letter C gives control code 3. Modifiers log their own down
// and up, so those rows list them too.
const KeyCase kKeyCases[] = {
    {"left", {KeyDown(VK_LEFT), KeyUp(VK_LEFT)}, {{WM_KEYDOWN, VK_LEFT}, {WM_KEYUP, VK_LEFT}}},
    {"up", {KeyDown(VK_UP), KeyUp(VK_UP)}, {{WM_KEYDOWN, VK_UP}, {WM_KEYUP, VK_UP}}},
    {"right", {KeyDown(VK_RIGHT), KeyUp(VK_RIGHT)}, {{WM_KEYDOWN, VK_RIGHT}, {WM_KEYUP, VK_RIGHT}}},
    {"down", {KeyDown(VK_DOWN), KeyUp(VK_DOWN)}, {{WM_KEYDOWN, VK_DOWN}, {WM_KEYUP, VK_DOWN}}},
    {"page down", {KeyDown(VK_NEXT), KeyUp(VK_NEXT)}, {{WM_KEYDOWN, VK_NEXT}, {WM_KEYUP, VK_NEXT}}},
    {"home", {KeyDown(VK_HOME), KeyUp(VK_HOME)}, {{WM_KEYDOWN, VK_HOME}, {WM_KEYUP, VK_HOME}}},
    {"delete types nothing",
     {KeyDown(VK_DELETE), KeyUp(VK_DELETE)},
     {{WM_KEYDOWN, VK_DELETE}, {WM_KEYUP, VK_DELETE}}},
    {"F5", {KeyDown(VK_F5), KeyUp(VK_F5)}, {{WM_KEYDOWN, VK_F5}, {WM_KEYUP, VK_F5}}},
    {"letter", {KeyDown('A'), KeyUp('A')}, {{WM_KEYDOWN, 'A'}, {WM_CHAR, 'a'}, {WM_KEYUP, 'A'}}},
    {"digit", {KeyDown('5'), KeyUp('5')}, {{WM_KEYDOWN, '5'}, {WM_CHAR, '5'}, {WM_KEYUP, '5'}}},
    {"shifted letter",
     {KeyDown(VK_SHIFT), KeyDown('A'), KeyUp('A'), KeyUp(VK_SHIFT)},
     {{WM_KEYDOWN, VK_SHIFT}, {WM_KEYDOWN, 'A'}, {WM_CHAR, 'A'}, {WM_KEYUP, 'A'}, {WM_KEYUP, VK_SHIFT}}},
    {"control C",
     {KeyDown(VK_CONTROL), KeyDown('C'), KeyUp('C'), KeyUp(VK_CONTROL)},
     {{WM_KEYDOWN, VK_CONTROL}, {WM_KEYDOWN, 'C'}, {WM_CHAR, 3}, {WM_KEYUP, 'C'}, {WM_KEYUP, VK_CONTROL}}},
    {"escape",
     {KeyDown(VK_ESCAPE), KeyUp(VK_ESCAPE)},
     {{WM_KEYDOWN, VK_ESCAPE}, {WM_CHAR, 27}, {WM_KEYUP, VK_ESCAPE}}},
    {"enter",
     {KeyDown(VK_RETURN), KeyUp(VK_RETURN)},
     {{WM_KEYDOWN, VK_RETURN}, {WM_CHAR, 13}, {WM_KEYUP, VK_RETURN}}},
    {"tab", {KeyDown(VK_TAB), KeyUp(VK_TAB)}, {{WM_KEYDOWN, VK_TAB}, {WM_CHAR, 9}, {WM_KEYUP, VK_TAB}}},
    {"backspace",
     {KeyDown(VK_BACK), KeyUp(VK_BACK)},
     {{WM_KEYDOWN, VK_BACK}, {WM_CHAR, 8}, {WM_KEYUP, VK_BACK}}},
    {"keypad plus",
     {KeyDown(VK_ADD), KeyUp(VK_ADD)},
     {{WM_KEYDOWN, VK_ADD}, {WM_CHAR, '+'}, {WM_KEYUP, VK_ADD}}},
};

struct KeyInput : Input, ::testing::WithParamInterface<KeyCase> {};

TEST_P(KeyInput, ArrivesAtTheFocusWindow) {
    const KeyCase& c = GetParam();
    InjectSteps(c.steps);
    const std::vector<Msg> got = WaitFor(child, kKeyMessages, c.expected.size());
    ASSERT_EQ(got.size(), c.expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].message, c.expected[i].message);
        EXPECT_EQ(got[i].wParam, c.expected[i].wParam);
    }
    // The parent is the active top-level window and holds the X focus, yet the keys must go to the
    // child only.
    EXPECT_TRUE(Log().Of(top, kKeyMessages).empty());
}

INSTANTIATE_TEST_SUITE_P(Table, KeyInput, ::testing::ValuesIn(kKeyCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& ch : name)
        if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return name;
});

// GetKeyState follows the messages the thread has taken from its queue, so each check waits for
// the key's message first. A negative value means down. Injecting the plain VK_SHIFT must also
// show as the left Shift key.
TEST_F(Input, ModifierStateFollowsTheKeys) {
    PlatformInjectKey(VK_SHIFT, TRUE, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return Log().Has(child, WM_KEYDOWN); }));
    EXPECT_LT(GetKeyState(VK_SHIFT), 0);
    EXPECT_LT(GetKeyState(VK_LSHIFT), 0);
    EXPECT_NE(GetAsyncKeyState(VK_SHIFT) & 0x8000, 0);
    PlatformInjectKey(VK_SHIFT, FALSE, 0, 0);
    ASSERT_TRUE(PumpUntil([&] { return Log().Has(child, WM_KEYUP); }));
    EXPECT_GE(GetKeyState(VK_SHIFT), 0);
    EXPECT_EQ(GetAsyncKeyState(VK_SHIFT) & 0x8000, 0);
}

// A window manager's key binding (Alt+F4 closing a window) grabs the keyboard: the Alt
// released meanwhile goes to the window manager, and the keyboard comes back with no release
// of ours. Alt left held would turn every later key into a system key: the view's Escape was
// lost so.
TEST_F(Input, AModifierLetGoDuringAnotherClientsGrabIsUpWhenTheKeyboardReturns) {
    PlatformInjectKey(VK_MENU, TRUE, 0, 0);
    // Alt going down arrives as a system key, so waiting for WM_KEYDOWN would time out.
    ASSERT_TRUE(PumpUntil([&] { return Log().Has(child, WM_SYSKEYDOWN); }));
    ASSERT_LT(GetKeyState(VK_MENU), 0);
    // The test's own connection takes the window manager's part.
    ASSERT_EQ(XGrabKeyboard(display, DefaultRootWindow(display), False, GrabModeAsync, GrabModeAsync, CurrentTime),
              GrabSuccess);
    XSync(display, False);
    // Released while the grab is held, so the server reports it to the grabbing connection and not
    // to the window under test.
    PlatformInjectKey(VK_MENU, FALSE, 0, 0);
    const KeyCode alt = XKeysymToKeycode(display, XK_Alt_L);
    // XQueryKeymap fills 256 bits, one for each keycode: keycode 64, say, is bit 0 of byte 8. The
    // grab may end only once the server itself has Alt up; otherwise the release could still reach
    // our window as an ordinary key event.
    ASSERT_TRUE(PumpUntil([&] {
        char keys[32] = {};
        XQueryKeymap(display, keys);
        return (keys[alt / 8] & (1 << (alt % 8))) == 0;
    }));
    XUngrabKeyboard(display, CurrentTime);
    XSync(display, False);
    // No key-up message is to be expected here, so the state itself is polled.
    EXPECT_TRUE(PumpUntil([&] { return GetKeyState(VK_MENU) >= 0; }));
    EXPECT_EQ(GetAsyncKeyState(VK_MENU) & 0x8000, 0);
    // Makes Escape's first message the first entry in the log, which the checks on got[0] rely on.
    Log().Clear();
    PlatformInjectKey(VK_ESCAPE, TRUE, 0, 0);
    PlatformInjectKey(VK_ESCAPE, FALSE, 0, 0);
    // Up to three messages are awaited: down, character and up. The checks look at the first,
    // which would be WM_SYSKEYDOWN if Alt still counted as held.
    const std::vector<Msg> got = WaitFor(child, kKeyMessages, 3);
    ASSERT_FALSE(got.empty());
    EXPECT_EQ(got[0].message, static_cast<UINT>(WM_KEYDOWN));
    EXPECT_EQ(got[0].wParam, static_cast<WPARAM>(VK_ESCAPE));
}

TEST_F(Input, LeavingOurWindowsEndsTracking) {
    PlatformInjectMouseMove(kChildPoint.x, kChildPoint.y, 0);
    ASSERT_TRUE(PumpUntil([&] { return Log().Has(child, WM_MOUSEMOVE); }));
    TRACKMOUSEEVENT tme{sizeof tme, TME_LEAVE, child, 0};
    ASSERT_TRUE(TrackMouseEvent(&tme));
    // Ten pixels to the right is child client (50, 50), still inside, so no leave may be told yet.
    PlatformInjectMouseMove(kChildPoint.x + 10, kChildPoint.y, 0);
    PumpFor(30);
    EXPECT_FALSE(Log().Has(child, WM_MOUSELEAVE));
    // Out to the bare root window: no motion reaches us, the crossing does.
    const int w = DisplayWidth(display, DefaultScreen(display));
    const int h = DisplayHeight(display, DefaultScreen(display));
    // Near the bottom right corner of the screen, which has to reach well past the popup's far
    // corner at (600, 450).
    PlatformInjectMouseMove(w - 5, h - 5, 0);
    EXPECT_TRUE(PumpUntil([&] { return Log().Has(child, WM_MOUSELEAVE); }));
}

// With the capture set, motion far from the window must still go to the child, in its own client
// coordinates, and releasing it must let another client grab the pointer.
TEST_F(Input, CaptureHoldsThePointerOutsideOurWindows) {
    PlatformInjectMouseMove(kChildPoint.x, kChildPoint.y, 0);
    ASSERT_TRUE(PumpUntil([&] { return Log().Has(child, WM_MOUSEMOVE); }));
    SetCapture(child);
    // Drops the move that came before the capture, so the wait below can only be met by the new
    // one.
    Log().Clear();
    PlatformInjectMouseMove(1500, 900, 0);
    ASSERT_TRUE(PumpUntil([&] { return Log().Has(child, WM_MOUSEMOVE); }));
    // The child's client origin on the screen is (220, 180), so the expected position is (1280,
    // 720). The screen must be larger than 1500 by 900, as the server keeps the pointer within it.
    EXPECT_EQ(Log().Of(child, {WM_MOUSEMOVE}).back().lParam, MAKELPARAM(1500 - 220, 900 - 180));
    POINT at{};
    EXPECT_TRUE(GetCursorPos(&at));
    EXPECT_EQ(at.x, 1500);
    EXPECT_EQ(at.y, 900);
    ReleaseCapture();
    // Released, the pointer is free for others again. Other test programs share the display
    // and may hold a grab of their own for a moment (a menu being tracked), so try a while.
    int grab = AlreadyGrabbed;
    // At most 100 tries with 30 ms between them, about 3 s. A result other than AlreadyGrabbed
    // ends the loop at once and is judged below.
    for (int i = 0; i < 100 && grab == AlreadyGrabbed; ++i) {
        grab = XGrabPointer(display, DefaultRootWindow(display), False, ButtonPressMask, GrabModeAsync,
                            GrabModeAsync, 0, 0, CurrentTime);
        if (grab == AlreadyGrabbed) usleep(30000);
    }
    EXPECT_EQ(grab, GrabSuccess);
    // Gives the pointer back at once, since others on the display may be waiting for it.
    XUngrabPointer(display, CurrentTime);
    XSync(display, False);
}

// The second window belongs to another thread with its own message loop, and starts at x 700,
// clear of the popup that ends at 600.
TEST_F(Input, AnotherThreadsWindowGetsItsOwnClick) {
    GuiThread thread([] {
        return CreateWindowExW(0, L"X11TestRec", L"", WS_POPUP | WS_VISIBLE, 700, 150, 100, 100, nullptr,
                               nullptr, nullptr, nullptr);
    });
    HWND other = thread.Window();
    ASSERT_NE(other, nullptr);
    // A click injected before the window is viewable would land on whatever lies beneath it.
    ASSERT_TRUE(PumpUntil([&] { return MapState(display, other) == IsViewable; }));
    PlatformInjectMouseMove(750, 200, 0);
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    // The release comes last, so once it is logged the press must be there too.
    EXPECT_TRUE(PumpUntil([&] { return Log().Has(other, WM_LBUTTONUP); }));
    const std::vector<Msg> down = Log().Of(other, {WM_LBUTTONDOWN});
    ASSERT_EQ(down.size(), 1u);
    // Screen (750, 200) less the window's corner (700, 150).
    EXPECT_EQ(down[0].lParam, MAKELPARAM(50, 50));
    EXPECT_TRUE(Log().Of(child, {WM_LBUTTONDOWN}).empty());
}

// Neither character needs a key on the keyboard layout; both must arrive whole and in the order
// they were sent.
TEST_F(Input, TextWithoutAKeyArrivesAsCharacters) {
    PlatformInjectChar(L'钢', 0);
    PlatformInjectChar(L'筋', 0);
    const std::vector<Msg> got = WaitFor(child, {WM_CHAR}, 2);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].wParam, static_cast<WPARAM>(L'钢'));
    EXPECT_EQ(got[1].wParam, static_cast<WPARAM>(L'筋'));
}

TEST_F(Input, CompositionSpotIsPlacedWithoutErrors) {
    HIMC imc = ImmGetContext(child);
    ASSERT_NE(imc, nullptr);
    COMPOSITIONFORM form{};
    form.dwStyle = CFS_FORCE_POSITION;
    form.ptCurrentPos = POINT{30, 40};
    EXPECT_TRUE(ImmSetCompositionWindow(imc, &form));
    ImmReleaseContext(child, imc);
    // X errors come back asynchronously, so the count is compared only after a round trip to the
    // server and a short pump.
    XSync(display, False);
    PumpFor(20);
    EXPECT_EQ(PlatformX11ErrorCount(), errorsBefore);
}

} // namespace
