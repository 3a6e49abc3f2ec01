// Top-level windows in a window manager's frame (openbox, on an X server of the test's own):
// the window rectangle is the frame's outer rectangle, as on Windows, so that a window put at
// the corner of the screen, or maximized, has its frame's caption and buttons on the screen
// and the user can close, restore and maximize it there; the client area is the X window,
// and drawing lands at its corner; the window manager's own maximize and restore reach the
// window as WM_SYSCOMMAND, and the layer's reach the window manager.
#include <fcntl.h>
#include <spawn.h>

#include <cstdlib>
#include <string>

#include "platform/drivers/x11/tests/own_server/own_x_server.h"
#include "platform/drivers/x11/tests/x11_fixture.h"
#include "platform/wm/inject.h"

using namespace x11test;

namespace {

constexpr char kChildVariable[] = "QUARNEL_X11_WM_FRAME_CHILD";
constexpr int kWindowManagerStartSeconds = 30;
// A window manager answers a map or a move with its own requests, which a loaded machine (the
// test run's other suites and roads beside this one) can hold up for seconds: the waits on it
// are bounded more widely than the layer's own.
constexpr DWORD kWindowManagerWait = 30000;

bool Same(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

std::string Text(const RECT& r) {
    return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", " +
           std::to_string(r.bottom) + ")";
}

// The window a window manager names as its own on the root, once that window names itself.
bool WindowManagerRuns(Display* d) {
    const Atom check = XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False);
    auto named = [&](Window on) -> Window {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        Window found = 0;
        if (XGetWindowProperty(d, on, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after, &data) ==
                Success &&
            data && type == XA_WINDOW && count == 1)
            found = static_cast<Window>(*reinterpret_cast<const long*>(data));
        if (data) XFree(data);
        return found;
    };
    const Window w = named(DefaultRootWindow(d));
    return w != 0 && named(w) == w;
}

// openbox on DISPLAY, started before the layer makes its first window (the driver looks for
// a window manager then); its pid once it has taken the screen, -1 when it did not.
pid_t StartOpenbox() {
    char name[] = "openbox";
    char flag[] = "--sm-disable";
    char* argv[] = {name, flag, nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int spawned = posix_spawnp(&pid, "openbox", &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    Display* d = XOpenDisplay(nullptr);
    bool runs = false;
    const ULONGLONG end = GetTickCount64() + kWindowManagerStartSeconds * 1000ULL;
    while (d && !(runs = WindowManagerRuns(d)) && GetTickCount64() < end)
        Sleep(50);
    if (d) XCloseDisplay(d);
    if (!runs) {
        ownx::Stop(pid);
        return -1;
    }
    return pid;
}

struct WindowManagerFrames : X11Test {
    static void SetUpTestSuite() {
        X11Test::SetUpTestSuite();
        if (std::getenv(kChildVariable) != nullptr) openbox = StartOpenbox();
    }
    static void TearDownTestSuite() {
        if (openbox > 0) ownx::Stop(openbox);
        openbox = -1;
    }
    void SetUp() override {
        if (std::getenv(kChildVariable) == nullptr) GTEST_SKIP() << "runs on a server of its own";
        ASSERT_GT(openbox, 0) << "openbox did not start";
        X11Test::SetUp();
        if (IsSkipped()) return;
        PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    }

    static RECT WindowRect(HWND w) {
        RECT r{};
        GetWindowRect(w, &r);
        return r;
    }
    static RECT ClientOnScreen(HWND w) {
        RECT r{};
        GetClientRect(w, &r);
        POINT corner{0, 0};
        ClientToScreen(w, &corner);
        return RECT{corner.x, corner.y, corner.x + r.right, corner.y + r.bottom};
    }
    static RECT WorkArea() {
        RECT r{};
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &r, 0);
        return r;
    }
    // The outer rectangle of the window manager's frame round a window: the child of the root
    // that holds its X window, borders included.
    RECT FrameOnScreen(HWND hwnd) {
        Window w = PlatformX11Window(hwnd);
        const Window root = DefaultRootWindow(display);
        for (;;) {
            Window r = 0, parent = 0;
            Window* children = nullptr;
            unsigned int count = 0;
            if (!XQueryTree(display, w, &r, &parent, &children, &count)) return RECT{};
            if (children) XFree(children);
            if (parent == root || parent == 0) break;
            w = parent;
        }
        Window r = 0;
        int x = 0, y = 0;
        unsigned int width = 0, height = 0, border = 0, depth = 0;
        XGetGeometry(display, w, &r, &x, &y, &width, &height, &border, &depth);
        return RECT{x, y, x + static_cast<LONG>(width + 2 * border), y + static_cast<LONG>(height + 2 * border)};
    }
    // The frame's widths as the window manager publishes them (left, top, right, bottom).
    RECT Extents(HWND hwnd) {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        RECT out{-1, -1, -1, -1};
        if (XGetWindowProperty(display, PlatformX11Window(hwnd), XInternAtom(display, "_NET_FRAME_EXTENTS", False), 0,
                               4, False, XA_CARDINAL, &type, &format, &count, &after, &data) == Success &&
            data && count == 4) {
            const auto* v = reinterpret_cast<const long*>(data);
            out = RECT{static_cast<LONG>(v[0]), static_cast<LONG>(v[2]), static_cast<LONG>(v[1]),
                       static_cast<LONG>(v[3])};
        }
        if (data) XFree(data);
        return out;
    }
    bool WmMaximized(HWND hwnd) {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        int found = 0;
        const Atom vertical = XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_VERT", False);
        const Atom horizontal = XInternAtom(display, "_NET_WM_STATE_MAXIMIZED_HORZ", False);
        if (XGetWindowProperty(display, PlatformX11Window(hwnd), XInternAtom(display, "_NET_WM_STATE", False), 0, 32,
                               False, XA_ATOM, &type, &format, &count, &after, &data) == Success &&
            data) {
            const auto* v = reinterpret_cast<const long*>(data);
            for (unsigned long i = 0; i < count; ++i)
                found += static_cast<Atom>(v[i]) == vertical || static_cast<Atom>(v[i]) == horizontal;
        }
        if (data) XFree(data);
        return found == 2;
    }
    // The window and the server agree: the X window is the client area, the frame round it
    // is the window rectangle, and its widths are the window manager's.
    bool Agrees(HWND hwnd) {
        RECT x{};
        if (!XGeometry(display, hwnd, &x)) return false;
        const RECT window = WindowRect(hwnd);
        const RECT client = ClientOnScreen(hwnd);
        const RECT e = Extents(hwnd);
        return Same(x, client) && Same(FrameOnScreen(hwnd), window) &&
               Same(e, RECT{client.left - window.left, client.top - window.top, window.right - client.right,
                            window.bottom - client.bottom});
    }
    // Pumps until the window and the server agree and the window rectangle is `want`.
    ::testing::AssertionResult SettlesAt(HWND hwnd, const RECT& want) {
        if (PumpUntil([&] { return Agrees(hwnd) && Same(WindowRect(hwnd), want); }, kWindowManagerWait)) return ::testing::AssertionSuccess();
        RECT x{};
        XGeometry(display, hwnd, &x);
        return ::testing::AssertionFailure()
               << "asked for " << Text(want) << ": the window at " << Text(WindowRect(hwnd)) << ", its client area at "
               << Text(ClientOnScreen(hwnd)) << "; on the server its X window at " << Text(x) << " and the frame at "
               << Text(FrameOnScreen(hwnd)) << ", " << Text(Extents(hwnd)) << " wide";
    }
    // Pumps until the window and the server agree, the window's outer corner is `corner` and
    // its client area is as large as `client`.
    ::testing::AssertionResult SettlesWithClient(HWND hwnd, POINT corner, const RECT& client) {
        auto done = [&] {
            const RECT window = WindowRect(hwnd);
            RECT now{};
            GetClientRect(hwnd, &now);
            return Agrees(hwnd) && window.left == corner.x && window.top == corner.y && Same(now, client);
        };
        if (PumpUntil(done, kWindowManagerWait)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "asked for the corner at " << corner.x << ", " << corner.y
                                             << " and a client area of " << Text(client) << ": the window at "
                                             << Text(WindowRect(hwnd)) << ", its client area at "
                                             << Text(ClientOnScreen(hwnd)) << ", the frame at "
                                             << Text(FrameOnScreen(hwnd)) << ", " << Text(Extents(hwnd)) << " wide";
    }
    // A click of the first button through the server, as a user's.
    static void Click(POINT p, bool twice = false) {
        PlatformInjectMouseMove(p.x, p.y, 0);
        PumpFor(100);
        for (int i = 0; i < (twice ? 2 : 1); ++i) {
            PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
            PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
            PumpFor(80);
        }
    }
    // The middle of the frame's caption, above the client area.
    POINT Caption(HWND hwnd) {
        const RECT frame = FrameOnScreen(hwnd);
        return POINT{(frame.left + frame.right) / 2, frame.top + Extents(hwnd).top / 2};
    }

    static pid_t openbox;
};

pid_t WindowManagerFrames::openbox = -1;

TEST(WindowManagerFramesOnOwnServer, FramedWindows) {
    if (!ownx::XvfbFound()) GTEST_SKIP() << "no Xvfb";
    ownx::RunChildOnOwnServer({"-screen", "0", "1280x800x24", "-dpi", "96"}, kChildVariable,
                              "WindowManagerFrames.DISABLED_*", 120);
}

// The case: at 0, 0 the window kept its client area there and the caption went above
// the screen, out of reach.
TEST_F(WindowManagerFrames, DISABLED_AWindowAtTheCornerHasItsCaptionAndCloseBoxOnTheScreen) {
    HWND w = Make(L"X11TestRec", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 420, 300, nullptr, L"角落");
    RECT made{};
    GetClientRect(w, &made);
    ASSERT_TRUE(Settle({w}, kWindowManagerWait));
    // The frame round the rectangle asked when the window manager answered the driver's
    // question at start-up in time; on a loaded machine it may not have, and the first frame
    // told then keeps the client area the window was made with, its outer corner where asked.
    const bool answered = made.right != 420 || made.bottom != 300;
    ASSERT_TRUE(answered ? SettlesAt(w, RECT{0, 0, 420, 300}) : SettlesWithClient(w, POINT{0, 0}, made))
        << "the frame lies where the window was put";
    const RECT client = ClientOnScreen(w);
    EXPECT_GT(client.top, 0) << "the caption lies above the client area, on the screen";
    EXPECT_EQ(PlatformX11ErrorCount(), errorsBefore);

    // The close box at the right end of the caption.
    Log().Clear();
    const RECT frame = FrameOnScreen(w);
    Click(POINT{frame.right - 10, frame.top + Extents(w).top / 2});
    EXPECT_TRUE(PumpUntil([&] { return Log().Has(w, WM_CLOSE); }, kWindowManagerWait)) << "the close box asks the window to close";
}

TEST_F(WindowManagerFrames, DISABLED_AWindowMovedKeepsItsFrameRoundTheRectangleAsked) {
    HWND w = Make(L"X11TestRec", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 60, 40, 300, 200);
    ASSERT_TRUE(Settle({w}, kWindowManagerWait));
    ASSERT_TRUE(SettlesAt(w, RECT{60, 40, 360, 240}));
    SetWindowPos(w, nullptr, 0, 0, 500, 320, SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_TRUE(SettlesAt(w, RECT{0, 0, 500, 320}));
    // A dialog of the window, at the corner too.
    HWND dialog = Make(L"X11TestRec", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 0, 0, 240, 160, w);
    ASSERT_TRUE(Settle({dialog}, kWindowManagerWait));
    EXPECT_TRUE(SettlesAt(dialog, RECT{0, 0, 240, 160}));
    // Hidden, its frame goes; the next dialog still gets the frame round the rectangle asked,
    // and keeps the client area it was laid out for when made, or its lowest controls would
    // lie under the frame.
    ShowWindow(dialog, SW_HIDE);
    PumpFor(500);
    HWND again = Make(L"X11TestRec", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, 0, 0, 240, 160, w);
    RECT made{};
    GetClientRect(again, &made);
    ASSERT_TRUE(Settle({again}, kWindowManagerWait));
    EXPECT_TRUE(SettlesAt(again, RECT{0, 0, 240, 160}));
    RECT settled{};
    GetClientRect(again, &settled);
    EXPECT_TRUE(Same(settled, made)) << Text(settled) << " made " << Text(made);
    EXPECT_EQ(PlatformX11ErrorCount(), errorsBefore);
}

TEST_F(WindowManagerFrames, DISABLED_MaximizedTheFrameFillsTheWorkAreaAndTheCaptionRestoresIt) {
    HWND w = Make(L"X11TestRec", WS_OVERLAPPEDWINDOW, 100, 80, 500, 360, nullptr, L"最大化");
    ShowWindow(w, SW_SHOWMAXIMIZED);
    ASSERT_TRUE(Settle({w}, kWindowManagerWait));
    const RECT work = WorkArea();
    ASSERT_TRUE(SettlesAt(w, work)) << "the frame, caption and all, fills the work area";
    EXPECT_TRUE(WmMaximized(w)) << "the window manager was told, and shows its restore button";
    EXPECT_TRUE(IsZoomed(w));

    // A double click on the caption: the window manager restores it, and the window hears so.
    Log().Clear();
    Click(Caption(w), true);
    ASSERT_TRUE(PumpUntil([&] { return !IsZoomed(w); }, kWindowManagerWait)) << "restored by the window manager";
    const std::vector<Msg> commands = Log().Of(w, {WM_SYSCOMMAND});
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.front().wParam & 0xFFF0, static_cast<WPARAM>(SC_RESTORE));
    EXPECT_TRUE(SettlesAt(w, RECT{100, 80, 600, 440})) << "back at the rectangle it had before";

    // Once more: maximized by the window manager, the window is maximized too.
    Log().Clear();
    Click(Caption(w), true);
    ASSERT_TRUE(PumpUntil([&] { return IsZoomed(w) != FALSE; }, kWindowManagerWait)) << "maximized by the window manager";
    EXPECT_TRUE(SettlesAt(w, work));
    const std::vector<Msg> again = Log().Of(w, {WM_SYSCOMMAND});
    ASSERT_FALSE(again.empty());
    EXPECT_EQ(again.front().wParam & 0xFFF0, static_cast<WPARAM>(SC_MAXIMIZE));

    // The program restores it: the window manager takes its maximizing back.
    ShowWindow(w, SW_RESTORE);
    EXPECT_TRUE(SettlesAt(w, RECT{100, 80, 600, 440}));
    EXPECT_TRUE(PumpUntil([&] { return !WmMaximized(w); }, kWindowManagerWait));
    EXPECT_EQ(PlatformX11ErrorCount(), errorsBefore);
}

// What a window draws on itself lands in its client area, inside the window manager's frame:
// the window's DC counts from the frame's outer corner, the client DC from the client area's.
TEST_F(WindowManagerFrames, DISABLED_DrawingLandsInTheClientArea) {
    HWND w = Make(L"X11TestRec", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 320, 240);
    ASSERT_TRUE(Settle({w}, kWindowManagerWait));
    ASSERT_TRUE(SettlesAt(w, RECT{40, 40, 360, 280}));
    PumpFor(200);
    const RECT window = WindowRect(w);
    const RECT client = ClientOnScreen(w);
    const LONG dx = client.left - window.left;
    const LONG dy = client.top - window.top;
    HDC dc = GetDC(w);
    HBRUSH red = CreateSolidBrush(RGB(220, 30, 30));
    RECT corner{0, 0, 12, 12};
    FillRect(dc, &corner, red);
    ReleaseDC(w, dc);
    HDC windowDc = GetWindowDC(w);
    HBRUSH green = CreateSolidBrush(RGB(30, 200, 60));
    RECT beside{dx + 20, dy, dx + 32, dy + 12};
    FillRect(windowDc, &beside, green);
    ReleaseDC(w, windowDc);
    DeleteObject(red);
    DeleteObject(green);
    PlatformX11SyncDrawing();
    auto pixel = [&](int x, int y) {
        XImage* image = XGetImage(display, PlatformX11Window(w), x, y, 1, 1, AllPlanes, ZPixmap);
        if (!image) return 0xDEADBEEFul;
        const unsigned long p = XGetPixel(image, 0, 0) & 0xFFFFFF;
        XDestroyImage(image);
        return p;
    };
    EXPECT_EQ(pixel(0, 0), 0xDC1E1Eul) << "the client DC's corner is the X window's";
    EXPECT_EQ(pixel(11, 11), 0xDC1E1Eul);
    EXPECT_EQ(pixel(20, 0), 0x1EC83Cul) << "the window DC counts from the frame's corner";
    EXPECT_EQ(pixel(31, 11), 0x1EC83Cul);
    EXPECT_EQ(PlatformX11ErrorCount(), errorsBefore);
}

} // namespace
