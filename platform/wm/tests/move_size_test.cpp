// The frame under the mouse: hit-test codes of captions, caption buttons and sizing borders,
// and what presses there do: the move/size loop (its messages in order, the limits, a window
// changing the proposed rectangle, Esc, the keyboard), the caption buttons and double clicks.
#include <deque>

#include "platform/wm/tests/msg_recorder.h"

namespace {

using namespace wmtest;

// The classic frame at 96 dpi: a sizing frame of 4 and a caption of 23 pixels; caption
// boxes 19 x 17, two pixels in from the bar's top and right end, the close box alone and
// the maximize and minimize boxes side by side 2 pixels to its left.
constexpr int kFrame = 4;
constexpr int kCaption = 23;

// Ends a tracking loop that would wait for input that never comes, while it lives.
class Watchdog {
public:
    // The null window makes this a thread timer, so its callback runs from any message loop on
    // this thread that dispatches messages, a nested move/size loop included. Releasing the
    // capture is what gets such a loop to end, so the test fails instead of hanging.
    Watchdog()
        : id_(SetTimer(nullptr, 0, kLongWait, [](HWND, UINT, UINT_PTR, DWORD) {
              ADD_FAILURE() << "a loop waited for input that never came";
              ReleaseCapture();
          })) {}
    // With a null window SetTimer ignores the id passed in and returns a new one, so that returned
    // id is the one to kill. A timer left alive would report a failure in some later pump.
    ~Watchdog() { KillTimer(nullptr, id_); }
    // A copy would kill the same timer twice, and the first kill would leave the other copy
    // without its guard.
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    UINT_PTR id_;
};

// A drag runs inside a nested loop that does not return until it ends, so a test cannot act
// between its messages directly. It queues steps with Script first, then starts the loop, and the
// message hook plays one step at each message that shows the loop is ready for more input.
class MoveSize : public WmTest {
protected:
    void SetUp() override {
        // The base class resets the hook and the ignore list, so it has to run before both are set
        // here.
        WmTest::SetUp();
        // These arrive at times that are no part of the checked sequences. Ignoring them only
        // keeps them out of the records: the hook and DefWindowProcW still get them. WM_KEYDOWN is
        // left in, so a key that reached the window during a drag would show up.
        Recorder::Get().Ignore({WM_ACTIVATEAPP, WM_PAINT, WM_NCPAINT, WM_ERASEBKGND, WM_KEYUP, WM_CHAR, WM_GETICON,
                                WM_NCMOUSEMOVE, WM_MOUSEMOVE});
        // A negative state means the button is down. One left pressed by an earlier test would
        // make the next injected press something other than a fresh one.
        for (UINT vk : {VK_LBUTTON, VK_RBUTTON, VK_MBUTTON})
            if (GetAsyncKeyState(static_cast<int>(vk)) < 0) PlatformInjectMouseButton(vk, FALSE, 0);
        // Parks the pointer far from where the tests put their windows, so that a new window does
        // not open under it.
        PlatformInjectMouseMove(5000, 5000, 0);
        Pump();
        // Each scripted step runs when the loop has taken the one before: the first when it
        // starts, the next one each time it proposes a rectangle.
        CurrentHook() = [this](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
            // With the steps move, move, release, WM_ENTERSIZEMOVE runs the first move, the
            // WM_MOVING it causes runs the second, and the next WM_MOVING runs the release. A test
            // that installs its own hook replaces this one and must call RunStep itself.
            if (m == WM_ENTERSIZEMOVE || m == WM_MOVING || m == WM_SIZING) RunStep();
            return std::nullopt;
        };
    }
    void TearDown() override {
        // Drops steps that the loop never reached before the base class destroys the windows.
        steps_.clear();
        WmTest::TearDown();
    }

    // A framed, active, painted window.
    HWND Framed(DWORD style, DWORD exStyle = 0, int x = 100, int y = 100, int cx = 400, int cy = 300,
                HWND parent = nullptr) {
        HWND w = Make(style | WS_VISIBLE, x, y, cx, cy, parent, 0, L"WmTestRecDbl", exStyle);
        // A child window cannot be the foreground window, so only top-level ones are activated.
        if (w && !parent) SetForegroundWindow(w);
        UpdateWindow(w);
        Pump();
        // Creation, activation and painting have left records by now; clearing them lets a test's
        // records start with its own actions.
        Recorder::Get().Clear();
        return w;
    }
    // Turns a point relative to the window's top-left corner into screen coordinates, which
    // WM_NCHITTEST and the injected mouse moves use. For a window at (100,100), (150,12) becomes
    // (250,112). The rectangle is read at each call, so call it again after the window has moved
    // or been maximized.
    static POINT At(HWND w, int x, int y) {
        RECT r;
        GetWindowRect(w, &r);
        return POINT{r.left + x, r.top + y};
    }
    // Goes through the window procedure and so leaves a WM_NCHITTEST record of its own;
    // PressAndRun clears the recorder before it presses.
    static LRESULT Hit(HWND w, POINT p) { return SendMessageW(w, WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y)); }

    // Replaces whatever steps were left. Call it before starting the loop, because the first step
    // is taken as soon as the loop is entered.
    void Script(std::initializer_list<std::function<void()>> steps) { steps_.assign(steps); }
    void RunStep() {
        // A loop may propose more rectangles than there are steps; the extra ones just pass.
        if (steps_.empty()) return;
        // The step leaves the queue before it runs, so if running it led back here, the following
        // step would be taken and not the same one again.
        auto step = std::move(steps_.front());
        steps_.pop_front();
        step();
    }
    // Presses the left button at `p` and runs the queue until the press was handled; a
    // watchdog ends a loop that would wait for input that never comes.
    static void PressAndRun(POINT p) {
        // The move is pumped and its records are cleared before the press, so the records begin
        // with the hit test made for the press.
        PlatformInjectMouseMove(p.x, p.y, 0);
        Pump();
        Recorder::Get().Clear();
        PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
        Watchdog watchdog;
        // The whole drag happens inside this call: dispatching the press leads to WM_SYSCOMMAND,
        // whose default handling runs the loop until the script ends it.
        Pump();
    }
    // The returned step holds a copy of the point and injects nothing until it is run. The point
    // is an absolute screen position, not an offset from the last one.
    static std::function<void()> MoveTo(POINT p) {
        return [p] { PlatformInjectMouseMove(p.x, p.y, 0); };
    }
    static std::function<void()> Release() {
        return [] { PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0); };
    }
    // Presses and releases the key in one step, so no key stays down for the next step.
    static std::function<void()> Key(UINT vk) {
        return [vk] {
            PlatformInjectKey(vk, TRUE, 0, 0);
            PlatformInjectKey(vk, FALSE, 0, 0);
        };
    }
    static RECT WindowRect(HWND w) {
        RECT r;
        GetWindowRect(w, &r);
        return r;
    }

    // The front element is the next step to run.
    std::deque<std::function<void()>> steps_;
};

// RECT has no equality operator, so the four edges are compared by hand and one failure prints
// both rectangles.
void ExpectRect(const RECT& got, const RECT& want, const char* what) {
    EXPECT_TRUE(got.left == want.left && got.top == want.top && got.right == want.right && got.bottom == want.bottom)
        << what << ": got (" << got.left << "," << got.top << ")-(" << got.right << "," << got.bottom << "), want ("
        << want.left << "," << want.top << ")-(" << want.right << "," << want.bottom << ")";
}

TEST_F(MoveSize, HitTestCodesOfTheFrame) {
    HWND w = Framed(WS_OVERLAPPEDWINDOW);   // 400 x 300
    // 4 + 23 / 2 = 15, counted from the window's top edge.
    const int bar = kFrame + kCaption / 2; // the caption's middle row
    // Points are relative to the window. The close box ends at 400 - 4 - 2 = 394 and starts at
    // 375, so its centre is taken as 384. The maximize box covers 354 to 372 and is probed at 363,
    // the minimize box is probed at 344, and 374 falls in the gap, which counts as caption. The
    // corner codes reach along the borders well past the 4 pixels of the frame: 20 from the left
    // end still gives a corner.
    struct Case {
        const char* what;
        int x, y;
        LRESULT hit;
    } cases[] = {
        {"caption", 150, bar, HTCAPTION},
        {"close box", 400 - kFrame - 2 - 10, bar, HTCLOSE},
        {"maximize box", 400 - kFrame - 2 - 19 - 2 - 10, bar, HTMAXBUTTON},
        {"minimize box", 400 - kFrame - 2 - 19 - 2 - 19 - 10, bar, HTMINBUTTON},
        {"between close and maximize", 400 - kFrame - 2 - 19 - 1, bar, HTCAPTION},
        {"left border", 1, 150, HTLEFT},
        {"right border", 398, 150, HTRIGHT},
        {"top border", 200, 1, HTTOP},
        {"bottom border", 200, 298, HTBOTTOM},
        {"top-left corner", 0, 0, HTTOPLEFT},
        {"top border near the left end", 20, 1, HTTOPLEFT},
        {"left border near the top", 1, 20, HTTOPLEFT},
        {"top-right corner", 399, 0, HTTOPRIGHT},
        {"bottom-left corner", 0, 299, HTBOTTOMLEFT},
        {"bottom border near the right end", 385, 298, HTBOTTOMRIGHT},
        {"client area", 200, 150, HTCLIENT},
        {"outside", 401, 150, HTNOWHERE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Hit(w, At(w, c.x, c.y)), c.hit) << c.what;

    // A tool window has the close box only; a dialog frame has no sizing border.
    HWND tool = Framed(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX, WS_EX_TOOLWINDOW, 600,
                       100, 200, 120);
    // The small caption has boxes 13 pixels wide: this one covers 181 to 193, and the point is at
    // 188.
    EXPECT_EQ(Hit(tool, At(tool, 200 - kFrame - 2 - 6, kFrame + 8)), HTCLOSE);
    // x is 173, where a second box would be. The style asks for WS_MINIMIZEBOX, but a tool window
    // shows none.
    EXPECT_EQ(Hit(tool, At(tool, 200 - kFrame - 2 - 13 - 2 - 6, kFrame + 8)), HTCAPTION) << "no minimize box";
    // Caption rows are 4 to 20, so row 21 is the first one below.
    EXPECT_EQ(Hit(tool, At(tool, 100, kFrame + 17)), HTCLIENT) << "the small caption is 17 pixels high";
    HWND dialog = Framed(WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME, 600, 300, 200, 120);
    EXPECT_EQ(Hit(dialog, At(dialog, 1, 60)), HTBORDER);
    EXPECT_EQ(Hit(dialog, At(dialog, 100, 10)), HTCAPTION);

    // A maximized window cannot be sized: its frame is border.
    ShowWindow(w, SW_MAXIMIZE);
    // At reads the rectangle again, so the point lies one pixel inside the left edge of the
    // maximized window.
    EXPECT_EQ(Hit(w, At(w, 1, 150)), HTBORDER);
}

TEST_F(MoveSize, SystemMenuIconComesWithTheClassIcon) {
    // The recording classes have no icon, so this test needs a class of its own; it keeps the same
    // window procedure.
    WNDCLASSW wc{};
    wc.lpfnWndProc = RecordingProc;
    wc.lpszClassName = L"WmTestIcon";
    wc.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
    RegisterClassW(&wc);
    HWND w = CreateWindowExW(0, L"WmTestIcon", L"icon", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200,
                             nullptr, nullptr, nullptr, nullptr);
    // The window was not created through Make, so it is listed by hand for TearDown, which skips
    // handles that are no longer windows.
    made_.push_back(w);
    // Column 14 is on the icon at the left end of the bar; column 34 in the next check is already
    // past it.
    EXPECT_EQ(Hit(w, At(w, kFrame + 10, kFrame + 11)), HTSYSMENU);
    EXPECT_EQ(Hit(w, At(w, kFrame + 30, kFrame + 11)), HTCAPTION);
    // The window must go first: a class cannot be unregistered while a window of it exists.
    DestroyWindow(w);
    UnregisterClassW(L"WmTestIcon", nullptr);
}

TEST_F(MoveSize, CaptionDragMovesTheWindowInOrder) {
    HWND w = Framed(WS_OVERLAPPEDWINDOW);
    const RECT before = WindowRect(w);
    // Row 12 is inside the caption, and column 150 is clear of the boxes at the right end.
    const POINT grip = At(w, 150, 12);
    // Both targets are measured from the grip, so the window ends up 60 right and 40 down, not the
    // sum of the two moves.
    Script({MoveTo({grip.x + 30, grip.y + 20}), MoveTo({grip.x + 60, grip.y + 40}), Release()});
    PressAndRun(grip);
    const LPARAM at = MAKELPARAM(grip.x, grip.y);
    // Each step gives one proposal and then one position change. WM_NCCALCSIZE and WM_SIZE are
    // missing because a move keeps the size. The capture is given up, to no other window, before
    // WM_EXITSIZEMOVE.
    ExpectSequence({{w, WM_NCHITTEST},
                    {w, WM_SETCURSOR, reinterpret_cast<WPARAM>(w), MAKELPARAM(HTCAPTION, WM_LBUTTONDOWN)},
                    {w, WM_NCLBUTTONDOWN, HTCAPTION, at},
                    {w, WM_SYSCOMMAND, SC_MOVE | HTCAPTION, at},
                    {w, WM_ENTERSIZEMOVE},
                    {w, WM_MOVING, 0},
                    {w, WM_WINDOWPOSCHANGING},
                    {w, WM_WINDOWPOSCHANGED},
                    {w, WM_MOVE},
                    {w, WM_MOVING, 0},
                    {w, WM_WINDOWPOSCHANGING},
                    {w, WM_WINDOWPOSCHANGED},
                    {w, WM_MOVE},
                    {w, WM_CAPTURECHANGED, 0, 0},
                    {w, WM_EXITSIZEMOVE}},
                   {{w, "w"}}, "caption drag");
    ExpectRect(WindowRect(w), RECT{before.left + 60, before.top + 40, before.right + 60, before.bottom + 40},
               "moved by the drag");
    EXPECT_EQ(GetCapture(), nullptr);
}

TEST_F(MoveSize, BorderDragSizesWithinTheLimitsAndTheWindowsWord) {
    HWND w = Framed(WS_OVERLAPPEDWINDOW);
    const RECT before = WindowRect(w);
    // The window allows 300 to 450 pixels of width and rounds the height down to tens.
    CurrentHook() = [this](HWND, UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
        if (m == WM_GETMINMAXINFO) {
            auto* mmi = reinterpret_cast<MINMAXINFO*>(l);
            mmi->ptMinTrackSize = POINT{300, 100};
            mmi->ptMaxTrackSize = POINT{450, 600};
            // Answering here keeps DefWindowProcW from handling the message after the limits are
            // set.
            return 0;
        }
        if (m == WM_SIZING) {
            auto* r = reinterpret_cast<RECT*>(l);
            // Integer division drops the remainder: a height of 327 becomes 32 * 10 = 320. The top
            // edge stays, because the drag holds it fixed.
            r->bottom = r->top + (r->bottom - r->top) / 10 * 10;
        }
        // This hook replaced the one from SetUp, so it has to play the steps. The edited rectangle
        // takes effect although the message goes on to DefWindowProcW.
        if (m == WM_ENTERSIZEMOVE || m == WM_SIZING) RunStep();
        return std::nullopt;
    };
    const POINT corner = At(w, 398, 298);
    Script({MoveTo({corner.x + 200, corner.y + 27}), MoveTo({corner.x - 150, corner.y + 27}), Release()});
    PressAndRun(corner);
    // The limits are asked for once, before the loop is entered. There is no WM_MOVE, since the
    // top-left corner stays where it is.
    ExpectSequence({{w, WM_NCHITTEST},
                    {w, WM_SETCURSOR, reinterpret_cast<WPARAM>(w), MAKELPARAM(HTBOTTOMRIGHT, WM_LBUTTONDOWN)},
                    {w, WM_NCLBUTTONDOWN, HTBOTTOMRIGHT},
                    {w, WM_SYSCOMMAND, SC_SIZE | WMSZ_BOTTOMRIGHT},
                    {w, WM_GETMINMAXINFO},
                    {w, WM_ENTERSIZEMOVE},
                    {w, WM_SIZING, WMSZ_BOTTOMRIGHT},
                    {w, WM_WINDOWPOSCHANGING},
                    {w, WM_NCCALCSIZE},
                    {w, WM_WINDOWPOSCHANGED},
                    {w, WM_SIZE, SIZE_RESTORED},
                    {w, WM_SIZING, WMSZ_BOTTOMRIGHT},
                    {w, WM_WINDOWPOSCHANGING},
                    {w, WM_NCCALCSIZE},
                    {w, WM_WINDOWPOSCHANGED},
                    {w, WM_SIZE, SIZE_RESTORED},
                    {w, WM_CAPTURECHANGED},
                    {w, WM_EXITSIZEMOVE}},
                   {{w, "w"}}, "corner drag");
    // 400 + 200 is held at 450, then 400 - 150 at 300; 300 + 27 is rounded to 320.
    ExpectRect(WindowRect(w), RECT{before.left, before.top, before.left + 300, before.top + 320}, "sized");
}

TEST_F(MoveSize, EscapePutsTheWindowBack) {
    HWND w = Framed(WS_OVERLAPPEDWINDOW);
    const RECT before = WindowRect(w);
    const POINT grip = At(w, 150, 12);
    // The key is injected while the first rectangle is being proposed, so that move is still
    // carried out before Esc is read.
    Script({MoveTo({grip.x + 70, grip.y + 5}), Key(VK_ESCAPE)});
    PressAndRun(grip);
    // Going back sends position messages but no further WM_MOVING. No WM_KEYDOWN is expected
    // either: the loop takes the key itself.
    ExpectSequence({{w, WM_NCHITTEST},
                    {w, WM_SETCURSOR},
                    {w, WM_NCLBUTTONDOWN, HTCAPTION},
                    {w, WM_SYSCOMMAND, SC_MOVE | HTCAPTION},
                    {w, WM_ENTERSIZEMOVE},
                    {w, WM_MOVING},
                    {w, WM_WINDOWPOSCHANGING},
                    {w, WM_WINDOWPOSCHANGED},
                    {w, WM_MOVE},
                    {w, WM_WINDOWPOSCHANGING}, // back where it was
                    {w, WM_WINDOWPOSCHANGED},
                    {w, WM_MOVE},
                    {w, WM_CAPTURECHANGED},
                    {w, WM_EXITSIZEMOVE}},
                   {{w, "w"}}, "cancelled drag");
    ExpectRect(WindowRect(w), before, "put back");
    // Esc ended the loop with the button still down, so it is released here and does not carry
    // over into the next test.
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    Pump();
}

TEST_F(MoveSize, WindowsMayChangeTheProposedPlace) {
    HWND w = Framed(WS_OVERLAPPEDWINDOW, 0, 100, 100);
    // Snaps to a 50-pixel grid.
    CurrentHook() = [this](HWND, UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
        if (m == WM_MOVING) {
            auto* r = reinterpret_cast<RECT*>(l);
            // Adding half a step rounds to the nearest grid line: 100 + 37 = 137 gives 162 / 50 *
            // 50 = 150, and 100 + 61 = 161 gives 186 / 50 * 50 = 150.
            const LONG x = (r->left + 25) / 50 * 50, y = (r->top + 25) / 50 * 50;
            *r = RECT{x, y, x + (r->right - r->left), y + (r->bottom - r->top)};
        }
        if (m == WM_ENTERSIZEMOVE || m == WM_MOVING) RunStep();
        return std::nullopt;
    };
    const POINT grip = At(w, 150, 12);
    Script({MoveTo({grip.x + 37, grip.y + 61}), Release()});
    PressAndRun(grip);
    ExpectRect(WindowRect(w), RECT{150, 150, 550, 450}, "on the grid");
}

TEST_F(MoveSize, TheKeyboardMovesAndSizes) {
    HWND w = Framed(WS_OVERLAPPEDWINDOW);
    const RECT before = WindowRect(w);
    // Needed here because the loop runs inside SendMessageW and not through PressAndRun, which has
    // its own.
    Watchdog watchdog;
    // Each arrow moves the window by 8 pixels and makes a proposal, which plays the next key.
    // Return ends the loop and keeps the place.
    Script({Key(VK_RIGHT), Key(VK_RIGHT), Key(VK_DOWN), Key(VK_RETURN)});
    // No hit-test code is added to SC_MOVE, unlike in a caption drag, and this starts the keyboard
    // form of the loop.
    SendMessageW(w, WM_SYSCOMMAND, SC_MOVE, 0);
    ExpectRect(WindowRect(w), RECT{before.left + 16, before.top + 8, before.right + 16, before.bottom + 8},
               "two steps right, one down");
    // Sizing: the first arrow picks the edge (and proposes nothing), the next ones move it.
    Script({[] {
        // All the keys go into one step: the first arrow makes no proposal, so a script with one
        // key per step would stall after it.
        for (UINT vk : {VK_LEFT, VK_LEFT, VK_LEFT, VK_RETURN})
            Key(vk)();
    }});
    SendMessageW(w, WM_SYSCOMMAND, SC_SIZE, 0);
    // The left edge stood at +16 after the move, and two steps of 8 bring it back to where it
    // began.
    ExpectRect(WindowRect(w), RECT{before.left, before.top + 8, before.right + 16, before.bottom + 8},
               "the left edge two steps out");
    Pump();
}

TEST_F(MoveSize, ToolWindowsMiniFramesAndCaptionedChildrenMoveTheSameWay) {
    // Only the last case uses this parent. The child's position is given in its client area, but
    // the checks compare screen rectangles, so the same arithmetic fits all three cases.
    HWND parent = Framed(WS_POPUP | WS_VISIBLE, 0, 50, 50, 700, 500);
    struct Case {
        const char* what;
        DWORD style, exStyle;
        HWND parent;
    } cases[] = {
        {"tool window", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, WS_EX_TOOLWINDOW, nullptr},
        {"mini frame", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, nullptr},
        {"captioned child", WS_CHILD | WS_CAPTION | WS_THICKFRAME, 0, parent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HWND w = Framed(c.style, c.exStyle, 120, 140, 220, 160, c.parent);
        const RECT before = WindowRect(w);
        const POINT grip = At(w, 60, kFrame + 6);
        // A press on anything but the caption would not start a move, so the case stops here.
        ASSERT_EQ(Hit(w, grip), HTCAPTION);
        Script({MoveTo({grip.x - 40, grip.y + 25}), Release()});
        PressAndRun(grip);
        ExpectRect(WindowRect(w), RECT{before.left - 40, before.top + 25, before.right - 40, before.bottom + 25},
                   c.what);
        EXPECT_EQ(Recorder::Get().Of(WM_EXITSIZEMOVE).size(), 1u);
        DestroyWindow(w);
    }
}

TEST_F(MoveSize, LosingTheCaptureEndsTheLoopWhereItIs) {
    HWND w = Framed(WS_OVERLAPPEDWINDOW);
    const RECT before = WindowRect(w);
    const POINT grip = At(w, 150, 12);
    // The capture is released from within WM_MOVING. The rectangle proposed by that message is
    // still applied and, unlike after Esc, kept.
    Script({MoveTo({grip.x + 10, grip.y + 10}), [] { ReleaseCapture(); }});
    PressAndRun(grip);
    ExpectRect(WindowRect(w), RECT{before.left + 10, before.top + 10, before.right + 10, before.bottom + 10}, "kept");
    EXPECT_EQ(Recorder::Get().Of(WM_EXITSIZEMOVE).size(), 1u);
    // The button is still down, because the loop ended without a release.
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    Pump();
}

TEST_F(MoveSize, CaptionButtonsRunTheirCommands) {
    struct Case {
        const char* what;
        // For the close box this is 4 + 2 + 10 = 16, for the maximize box 37 and for the minimize
        // box 56.
        int fromRight; // the box's centre, from the window's right edge
        bool maximized;
        bool releaseOff; // the pointer leaves the box before the release
        WPARAM command;  // 0: none
    } cases[] = {
        {"minimize", kFrame + 2 + 19 + 2 + 19 + 10, false, false, SC_MINIMIZE},
        {"maximize", kFrame + 2 + 19 + 2 + 10, false, false, SC_MAXIMIZE},
        {"restore", kFrame + 2 + 19 + 2 + 10, true, false, SC_RESTORE},
        {"close", kFrame + 2 + 10, false, false, SC_CLOSE},
        {"released elsewhere", kFrame + 2 + 10, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HWND w = Framed(WS_OVERLAPPEDWINDOW);
        if (c.maximized) ShowWindow(w, SW_MAXIMIZE);
        Pump();
        // Read after the window may have been maximized, since the boxes move with its right edge.
        RECT r = WindowRect(w);
        const POINT box{r.right - c.fromRight, r.top + kFrame + 11};
        ASSERT_NE(Hit(w, box), HTCAPTION);
        // The release comes once the press is being tracked (the pointer moved in between).
        CurrentHook() = [&](HWND, UINT m, WPARAM, LPARAM) -> std::optional<LRESULT> {
            // The default handling would destroy the window, and the checks below still need it.
            if (m == WM_CLOSE) return 0; // recorded; the window stays for the next look
            return std::nullopt;
        };
        PlatformInjectMouseMove(box.x, box.y, 0);
        Pump();
        Recorder::Get().Clear();
        // Press, optional move and release are all queued before the pump, so the button's
        // tracking finds its input waiting and no script is needed.
        PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
        if (c.releaseOff) PlatformInjectMouseMove(box.x - 100, box.y + 100, 0);
        PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
        {
            Watchdog watchdog;
            Pump();
        }
        const auto commands = Recorder::Get().Of(WM_SYSCOMMAND);
        if (!c.command) {
            EXPECT_TRUE(commands.empty());
        } else {
            ASSERT_EQ(commands.size(), 1u);
            // The low four bits may carry a hit-test code, as in SC_MAXIMIZE | HTCAPTION, so they
            // are masked off before comparing.
            EXPECT_EQ(commands[0].wParam & 0xFFF0, c.command);
        }
        EXPECT_EQ(Recorder::Get().Of(WM_CLOSE).size(), c.command == SC_CLOSE ? 1u : 0u);
        // These two checks hold for every case: after restore, close or a release elsewhere the
        // window must be neither minimized nor maximized.
        EXPECT_EQ(IsIconic(w) != FALSE, c.command == SC_MINIMIZE);
        EXPECT_EQ(IsZoomed(w) != FALSE, c.command == SC_MAXIMIZE);
        EXPECT_EQ(GetCapture(), nullptr);
        DestroyWindow(w);
    }
}

TEST_F(MoveSize, DoubleClickOnTheCaptionMaximizesAndRestores) {
    HWND w = Framed(WS_OVERLAPPEDWINDOW);
    const RECT before = WindowRect(w);
    const POINT grip = At(w, 150, 12);
    const auto doubleClick = [](POINT p) {
        PlatformInjectMouseMove(p.x, p.y, 0);
        const DWORD t = GetTickCount();
        // The times are given explicitly, 100 ms between the presses, so that the pair counts as a
        // double click however slowly the test runs.
        for (DWORD dt : {DWORD{0}, DWORD{100}}) {
            PlatformInjectMouseButton(VK_LBUTTON, TRUE, t + dt);
            PlatformInjectMouseButton(VK_LBUTTON, FALSE, t + dt + 20);
        }
        Watchdog watchdog;
        Pump();
    };
    doubleClick(grip);
    const auto commands = Recorder::Get().Of(WM_SYSCOMMAND);
    // The first press starts a move loop, which its release ends without moving anything; the
    // second press arrives as the double click. The count is asserted because both entries are
    // indexed below.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].wParam, static_cast<WPARAM>(SC_MOVE | HTCAPTION)) << "the first press";
    EXPECT_EQ(commands[1].wParam, static_cast<WPARAM>(SC_MAXIMIZE | HTCAPTION));
    EXPECT_TRUE(IsZoomed(w));
    Recorder::Get().Clear();
    // The window is maximized now, so the grip has to be worked out again.
    doubleClick(At(w, 150, 12));
    EXPECT_FALSE(IsZoomed(w));
    ExpectRect(WindowRect(w), before, "restored");

    // Without a maximize box a double click does nothing.
    HWND fixed = Framed(WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 600, 100, 200, 120);
    doubleClick(At(fixed, 100, 12));
    EXPECT_FALSE(IsZoomed(fixed));
}

} // namespace
