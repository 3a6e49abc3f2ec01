// X windows behind HWNDs: geometry, tree, Z order, visibility, reparenting, title, the
// window manager's close request and moves, all seen from a connection of the test's own.
#include "platform/drivers/x11/tests/x11_fixture.h"

#include <GL/glx.h>

// After the layer's headers (through the fixture): Xlib's macros would rename its names.
#include "platform/drivers/x11/tests/glx_query_display.h"

#include <algorithm>
#include <string>

using namespace x11test;

namespace {

struct Windows : X11Test {
    RECT ScreenRect(HWND hwnd) {
        RECT r{};
        GetWindowRect(hwnd, &r);
        return r;
    }
    Window XParent(HWND hwnd) {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        XQueryTree(display, PlatformX11Window(hwnd), &root, &parent, &children, &count);
        if (children) XFree(children);
        return parent;
    }
    // The X children of a window, topmost first (XQueryTree lists them bottom first).
    std::vector<Window> XChildrenTopFirst(HWND hwnd) {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        XQueryTree(display, PlatformX11Window(hwnd), &root, &parent, &children, &count);
        std::vector<Window> out(children, children + count);
        if (children) XFree(children);
        return std::vector<Window>(out.rbegin(), out.rend());
    }
    std::vector<Window> CoreChildrenTopFirst(HWND hwnd) {
        std::vector<Window> out;
        for (HWND c = GetWindow(hwnd, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
            out.push_back(PlatformX11Window(c));
        return out;
    }
    void ExpectSameGeometry(HWND hwnd) {
        RECT x{};
        ASSERT_TRUE(XGeometry(display, hwnd, &x));
        const RECT r = ScreenRect(hwnd);
        EXPECT_EQ(x.left, r.left);
        EXPECT_EQ(x.top, r.top);
        EXPECT_EQ(x.right, r.right);
        EXPECT_EQ(x.bottom, r.bottom);
    }
};

TEST_F(Windows, TopLevelWithChildrenMapsWithTheLayersGeometry) {
    HWND top = Make(L"X11TestRec", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 80, 420, 300);
    HWND left = Make(L"X11TestRec", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 20, 120, 60, top);
    HWND right = Make(L"X11TestRec", WS_CHILD | WS_VISIBLE, 150, 20, 100, 80, top);
    HWND inner = Make(L"X11TestRec", WS_CHILD | WS_VISIBLE, 5, 5, 30, 30, right);
    ASSERT_TRUE(Settle({top, left, right, inner}));

    for (HWND h : {top, left, right, inner}) {
        SCOPED_TRACE(testing::Message() << "window " << h);
        ExpectSameGeometry(h);
    }
    // The tree: top-level windows in the root, children in their parent's X window.
    EXPECT_EQ(XParent(top), DefaultRootWindow(display));
    EXPECT_EQ(XParent(left), PlatformX11Window(top));
    EXPECT_EQ(XParent(inner), PlatformX11Window(right));
    // A child sits in its parent's client area, below the caption the layer draws.
    POINT origin{0, 0};
    ClientToScreen(top, &origin);
    RECT leftX{};
    XGeometry(display, left, &leftX);
    EXPECT_EQ(leftX.left, origin.x + 10);
    EXPECT_EQ(leftX.top, origin.y + 20);

    // Every window can take a GL pixel format: its visual is double-buffered RGBA with depth.
    XWindowAttributes a{};
    ASSERT_TRUE(XGetWindowAttributes(display, PlatformX11Window(left), &a));
    Display* glx = GlxQueryDisplay();
    ASSERT_NE(glx, nullptr);
    XVisualInfo wanted{};
    wanted.visualid = XVisualIDFromVisual(a.visual);
    int count = 0;
    XVisualInfo* info = XGetVisualInfo(glx, VisualIDMask, &wanted, &count);
    ASSERT_NE(info, nullptr);
    int useGl = 0, doubleBuffer = 0, rgba = 0, depth = 0;
    glXGetConfig(glx, info, GLX_USE_GL, &useGl);
    glXGetConfig(glx, info, GLX_DOUBLEBUFFER, &doubleBuffer);
    glXGetConfig(glx, info, GLX_RGBA, &rgba);
    glXGetConfig(glx, info, GLX_DEPTH_SIZE, &depth);
    XFree(info);
    EXPECT_TRUE(useGl && doubleBuffer && rgba);
    EXPECT_GT(depth, 0);
    EXPECT_EQ(PlatformX11ErrorCount(), errorsBefore);
}

TEST_F(Windows, MovesZOrderAndVisibilityFollowTheLayer) {
    HWND top = Make(L"X11TestRec", WS_POPUP | WS_VISIBLE, 60, 60, 400, 300);
    HWND a = Make(L"X11TestRec", WS_CHILD | WS_VISIBLE, 10, 10, 100, 100, top);
    HWND b = Make(L"X11TestRec", WS_CHILD | WS_VISIBLE, 50, 50, 100, 100, top);
    HWND c = Make(L"X11TestRec", WS_CHILD | WS_VISIBLE, 90, 90, 100, 100, top);
    ASSERT_TRUE(Settle({top, a, b, c}));
    EXPECT_EQ(XChildrenTopFirst(top), CoreChildrenTopFirst(top));

    SetWindowPos(c, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    SetWindowPos(a, b, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(XChildrenTopFirst(top), CoreChildrenTopFirst(top));

    SetWindowPos(b, nullptr, 200, 150, 60, 40, SWP_NOZORDER);
    MoveWindow(top, 120, 90, 500, 350, TRUE);
    PumpFor(50);
    for (HWND h : {top, a, b, c})
        ExpectSameGeometry(h);

    ShowWindow(b, SW_HIDE);
    PumpFor(50);
    EXPECT_EQ(MapState(display, b), IsUnmapped);
    ShowWindow(b, SW_SHOW);
    EXPECT_TRUE(Settle({b}));
    ShowWindow(top, SW_HIDE);
    PumpFor(50);
    EXPECT_EQ(MapState(display, top), IsUnmapped);
    EXPECT_EQ(MapState(display, a), IsUnviewable); // mapped, but its parent is not
    EXPECT_EQ(PlatformX11ErrorCount(), errorsBefore);
}

// Without a window manager nobody else keeps a dialog above its owner: raising the owner
// (a click on it, an activation) must not bury the dialog that disables it, also when the
// owner goes below a topmost tip rather than to the very top.
TEST_F(Windows, OwnedWindowsStayAboveTheirRaisedOwner) {
    struct Case {
        const char* what;
        bool tip;
    };
    for (const Case& c : {Case{"nothing topmost", false}, Case{"below a topmost tip", true}}) {
        HWND owner = Make(L"X11TestRec", WS_POPUP | WS_VISIBLE, 40, 40, 400, 300);
        HWND dialog = Make(L"X11TestRec", WS_POPUP | WS_VISIBLE, 100, 100, 200, 150, owner);
        HWND stranger = Make(L"X11TestRec", WS_POPUP | WS_VISIBLE, 500, 40, 100, 100);
        HWND tip = nullptr;
        if (c.tip) {
            tip = CreateWindowExW(WS_EX_TOPMOST, L"X11TestRec", L"", WS_POPUP | WS_VISIBLE, 600, 300, 60, 20,
                                  owner, nullptr, nullptr, nullptr);
            windows.push_back(tip);
        }
        ASSERT_TRUE(Settle({owner, dialog, stranger})) << c.what;
        auto rank = [this](HWND hwnd) {
            Window root = 0, parent = 0;
            Window* children = nullptr;
            unsigned int count = 0;
            XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count);
            std::vector<Window> order(children, children + count);
            if (children) XFree(children);
            std::reverse(order.begin(), order.end());
            const auto it = std::find(order.begin(), order.end(), PlatformX11Window(hwnd));
            return it == order.end() ? -1 : static_cast<int>(it - order.begin());
        };
        if (rank(owner) < 0) GTEST_SKIP() << "a window manager frames the top-level windows";
        SetWindowPos(owner, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        PumpFor(50);
        EXPECT_LT(rank(dialog), rank(owner)) << c.what;
        EXPECT_LT(rank(owner), rank(stranger)) << c.what;
        if (tip) {
            EXPECT_LT(rank(tip), rank(dialog)) << c.what;
        }
        EXPECT_EQ(PlatformX11ErrorCount(), errorsBefore);
        for (HWND h : {tip, stranger, dialog, owner})
            if (h) DestroyWindow(h);
    }
}

// A window manager keeps a dialog above its owner by its hints: the dialog type, transient
// for the owner, and modal while the owner is disabled.
TEST_F(Windows, OwnedWindowsAskAWindowManagerToKeepThemAbove) {
    HWND owner = Make(L"X11TestRec", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 400, 300);
    HWND dialog = Make(L"X11TestRec", WS_POPUP | WS_CAPTION | WS_VISIBLE, 100, 100, 200, 150, owner);
    ASSERT_TRUE(Settle({owner, dialog}));
    const Window xdialog = PlatformX11Window(dialog);
    auto atoms = [&](const char* property) {
        std::vector<Atom> out;
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, xdialog, XInternAtom(display, property, False), 0, 16, False, XA_ATOM,
                               &type, &format, &count, &after, &data) == Success &&
            data && format == 32)
            out.assign(reinterpret_cast<const long*>(data), reinterpret_cast<const long*>(data) + count);
        if (data) XFree(data);
        return out;
    };
    const Atom modal = XInternAtom(display, "_NET_WM_STATE_MODAL", False);
    auto isModal = [&] {
        const std::vector<Atom> state = atoms("_NET_WM_STATE");
        return std::find(state.begin(), state.end(), modal) != state.end();
    };
    Window transientFor = 0;
    EXPECT_TRUE(XGetTransientForHint(display, xdialog, &transientFor));
    EXPECT_EQ(transientFor, PlatformX11Window(owner));
    EXPECT_EQ(atoms("_NET_WM_WINDOW_TYPE"),
              std::vector<Atom>{XInternAtom(display, "_NET_WM_WINDOW_TYPE_DIALOG", False)});
    EXPECT_FALSE(isModal());
    EnableWindow(owner, FALSE);
    EXPECT_TRUE(PumpUntil([&] { return isModal(); }, 2000)) << "a disabled owner makes its dialog modal";
    EnableWindow(owner, TRUE);
    EXPECT_TRUE(PumpUntil([&] { return !isModal(); }, 2000)) << "and modal no longer once enabled again";
    EXPECT_EQ(PlatformX11ErrorCount(), errorsBefore);
}

TEST_F(Windows, AnEmptyWindowIsNotShown) {
    HWND top = Make(L"X11TestRec", WS_POPUP | WS_VISIBLE, 60, 60, 200, 200);
    HWND empty = Make(L"X11TestRec", WS_CHILD | WS_VISIBLE, 10, 10, 0, 30, top);
    ASSERT_TRUE(Settle({top}));
    EXPECT_EQ(MapState(display, empty), IsUnmapped);
    SetWindowPos(empty, nullptr, 0, 0, 40, 30, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_TRUE(Settle({empty}));
    ExpectSameGeometry(empty);
}

TEST_F(Windows, SetParentMovesTheXWindow) {
    HWND one = Make(L"X11TestRec", WS_POPUP | WS_VISIBLE, 50, 50, 200, 200);
    HWND two = Make(L"X11TestRec", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 300, 50, 300, 250);
    HWND child = Make(L"X11TestRec", WS_CHILD | WS_VISIBLE, 20, 30, 60, 50, one);
    ASSERT_TRUE(Settle({one, two, child}));

    SetParent(child, two);
    ASSERT_TRUE(Settle({child}));
    EXPECT_EQ(XParent(child), PlatformX11Window(two));
    ExpectSameGeometry(child);

    // Made a top-level window (a pop-up), it goes to the root.
    SetWindowLongW(child, GWL_STYLE, WS_POPUP | WS_VISIBLE);
    SetParent(child, nullptr);
    SetWindowPos(child, HWND_TOP, 400, 400, 60, 50, SWP_SHOWWINDOW);
    ASSERT_TRUE(Settle({child}));
    EXPECT_EQ(XParent(child), DefaultRootWindow(display));
    ExpectSameGeometry(child);
    EXPECT_EQ(PlatformX11ErrorCount(), errorsBefore);
}

TEST_F(Windows, TitleIsPublishedAsUtf8) {
    HWND top = Make(L"X11TestRec", WS_OVERLAPPEDWINDOW, 50, 50, 300, 200, nullptr, L"钢筋 Quarnel");
    SetWindowTextW(top, L"梁设置 — 第二层");
    const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    XSync(display, False);
    ASSERT_EQ(XGetWindowProperty(display, PlatformX11Window(top), netWmName, 0, 1024, False, AnyPropertyType,
                                 &type, &format, &count, &after, &data),
              Success);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data), count), "梁设置 — 第二层");
    EXPECT_EQ(type, XInternAtom(display, "UTF8_STRING", False));
    XFree(data);
}

TEST_F(Windows, WindowManagerCloseRequestBecomesWmClose) {
    HWND top = Make(L"X11TestRec", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 300, 200);
    ASSERT_TRUE(Settle({top}));
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = PlatformX11Window(top);
    e.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, e.xclient.window, False, NoEventMask, &e);
    XFlush(display);
    EXPECT_TRUE(PumpUntil([&] { return Log().Has(top, WM_CLOSE); }));
    EXPECT_TRUE(IsWindow(top));
}

TEST_F(Windows, MovesByOthersReachTheLayerAndItsOwnDoNotEcho) {
    HWND top = Make(L"X11TestRec", WS_POPUP | WS_VISIBLE, 50, 50, 300, 200);
    ASSERT_TRUE(Settle({top}));
    PumpFor(50);
    Log().Clear();
    // The layer's own moves come back from the server as notices that change nothing.
    SetWindowPos(top, nullptr, 70, 60, 320, 210, SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(top, nullptr, 90, 70, 330, 220, SWP_NOZORDER | SWP_NOACTIVATE);
    PumpFor(200);
    EXPECT_EQ(Log().Of(top, {WM_WINDOWPOSCHANGED}).size(), 2u);
    ExpectSameGeometry(top);

    // Another client (a window manager, a user's tool) moves and sizes it.
    Log().Clear();
    XMoveResizeWindow(display, PlatformX11Window(top), 150, 120, 250, 180);
    XFlush(display);
    EXPECT_TRUE(PumpUntil([&] {
        const RECT r = ScreenRect(top);
        return r.left == 150 && r.top == 120 && r.right == 400 && r.bottom == 300;
    }));
    EXPECT_TRUE(Log().Has(top, WM_SIZE));
    EXPECT_TRUE(Log().Has(top, WM_WINDOWPOSCHANGED));
}

// Under openbox a message box was framed at the corner of the screen and then put where the
// layer had asked: the notice of the corner came between the layer's ask and the notice of it,
// and the layer kept the box at the corner, so every click on its buttons found no window.
TEST_F(Windows, AnAskedPlaceNoticedAfterAnotherClientsNoticeIsWhereTheWindowIs) {
    HWND top = Make(L"X11TestRec", WS_POPUP | WS_VISIBLE, 50, 50, 300, 200);
    ASSERT_TRUE(Settle({top}));
    PumpFor(50);
    // Another client's notice of the corner, in the layer's queue before the ask goes out.
    XEvent e{};
    e.xconfigure.type = ConfigureNotify;
    e.xconfigure.event = e.xconfigure.window = PlatformX11Window(top);
    e.xconfigure.x = 0;
    e.xconfigure.y = 0;
    e.xconfigure.width = 300;
    e.xconfigure.height = 200;
    XSendEvent(display, e.xconfigure.window, False, StructureNotifyMask, &e);
    XSync(display, False);
    SetWindowPos(top, nullptr, 70, 60, 320, 210, SWP_NOZORDER | SWP_NOACTIVATE);
    // The corner's notice moves the layer's record there; the ask's own notice, after it,
    // brings it back to where the server has the window: 70, 60, 320 x 210.
    EXPECT_TRUE(PumpUntil([&] {
        const RECT r = ScreenRect(top);
        return r.left == 70 && r.top == 60 && r.right == 390 && r.bottom == 270;
    }));
    ExpectSameGeometry(top);
    POINT inside{200, 150};
    EXPECT_EQ(WindowFromPoint(inside), top);
}

TEST_F(Windows, ChildOfAnotherThreadsWindowIsAnXChildAndGetsItsInput) {
    HWND top = Make(L"X11TestRec", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200);
    ASSERT_TRUE(Settle({top}));
    // Made on the other thread's own connection, inside this thread's window.
    GuiThread other([top] {
        return CreateWindowExW(0, L"X11TestRec", L"", WS_CHILD | WS_VISIBLE, 50, 40, 80, 60, top, nullptr,
                               nullptr, nullptr);
    });
    HWND child = other.Window();
    ASSERT_NE(child, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return MapState(display, child) == IsViewable; }));
    EXPECT_EQ(XParent(child), PlatformX11Window(top));
    ExpectSameGeometry(child);
    PlatformInjectMouseMove(100 + 50 + 10, 100 + 40 + 20, 0);
    PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
    PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    EXPECT_TRUE(PumpUntil([&] { return Log().Has(child, WM_LBUTTONUP); }));
    const std::vector<Msg> down = Log().Of(child, {WM_LBUTTONDOWN});
    ASSERT_EQ(down.size(), 1u);
    EXPECT_EQ(down[0].lParam, MAKELPARAM(10, 20));
    EXPECT_FALSE(Log().Has(top, WM_LBUTTONDOWN));
    EXPECT_EQ(PlatformX11ErrorCount(), errorsBefore);
}

TEST_F(Windows, AWindowDestroyedByAnotherClientEndsNothing) {
    HWND top = Make(L"X11TestRec", WS_POPUP | WS_VISIBLE, 100, 100, 300, 200);
    HWND child = Make(L"X11TestRec", WS_CHILD | WS_VISIBLE, 10, 10, 100, 100, top);
    ASSERT_TRUE(Settle({top, child}));
    XDestroyWindow(display, PlatformX11Window(child));
    XSync(display, False);
    // Before the notice is read the driver still uses the window: the server's errors are
    // recorded, not fatal.
    MoveWindow(child, 20, 20, 90, 90, TRUE);
    EXPECT_GT(PlatformX11ErrorCount(), errorsBefore);
    // After it, the window has no X window; drawing on it draws nothing.
    EXPECT_TRUE(PumpUntil([&] { return PlatformX11Window(child) == 0; }));
    const unsigned long errors = PlatformX11ErrorCount();
    InvalidateRect(child, nullptr, TRUE);
    UpdateWindow(child);
    MoveWindow(child, 30, 30, 80, 80, TRUE);
    HDC dc = GetDC(child);
    RECT r{0, 0, 10, 10};
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    ReleaseDC(child, dc);
    DestroyWindow(child);
    XSync(display, False);
    PumpFor(20);
    EXPECT_EQ(PlatformX11ErrorCount(), errors);
    EXPECT_TRUE(IsWindow(top));
}

TEST_F(Windows, ScreenMetricsComeFromTheDisplay) {
    const int screen = DefaultScreen(display);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), DisplayWidth(display, screen));
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), DisplayHeight(display, screen));
    HDC dc = GetDC(nullptr);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSX);
    ReleaseDC(nullptr, dc);
    const double expected = DisplayWidth(display, screen) * 25.4 / DisplayWidthMM(display, screen);
    EXPECT_NEAR(dpi, expected, 1.0);
}

} // namespace
