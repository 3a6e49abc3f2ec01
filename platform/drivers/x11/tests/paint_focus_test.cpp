// Exposure brings WM_PAINT with the exposed part; the keyboard focus follows the layer's
// activation, and focus given by others reaches the layer.
#include "platform/drivers/x11/tests/x11_fixture.h"

using namespace x11test;

namespace {

struct PaintAndFocus : X11Test {
    std::vector<RECT> PaintsOf(HWND hwnd) {
        std::lock_guard guard(PaintLock());
        std::vector<RECT> out;
        for (auto& [h, r] : Paints())
            if (h == hwnd) out.push_back(r);
        return out;
    }
    void ClearPaints() {
        std::lock_guard guard(PaintLock());
        Paints().clear();
    }
    Window Focus() {
        Window focus = 0;
        int revert = 0;
        XGetInputFocus(display, &focus, &revert);
        return focus;
    }
};

TEST_F(PaintAndFocus, ExposureRepaintsThePartShownAgain) {
    HWND top = Make(L"X11TestRec", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 400, 300);
    HWND child = Make(L"X11TestRec", WS_CHILD | WS_VISIBLE, 200, 100, 150, 120, top);
    ASSERT_TRUE(Settle({top, child}));
    ASSERT_TRUE(PumpUntil([&] { return !PaintsOf(top).empty() && !PaintsOf(child).empty(); }));
    PumpFor(50);
    ClearPaints();

    // The server says a part of the parent's client area and a part of the child were lost.
    RECT frame{};
    GetWindowRect(top, &frame);
    POINT origin{0, 0};
    ClientToScreen(top, &origin);
    const int dx = origin.x - frame.left, dy = origin.y - frame.top;
    XClearArea(display, PlatformX11Window(top), dx + 10, dy + 20, 50, 40, True);
    XClearArea(display, PlatformX11Window(child), 5, 6, 30, 20, True);
    XFlush(display);
    ASSERT_TRUE(PumpUntil([&] { return !PaintsOf(top).empty() && !PaintsOf(child).empty(); }));
    const RECT t = PaintsOf(top).front();
    EXPECT_LE(t.left, 10);
    EXPECT_LE(t.top, 20);
    EXPECT_GE(t.right, 60);
    EXPECT_GE(t.bottom, 60);
    EXPECT_TRUE(t.right <= 200 || t.bottom <= 100) << "the child's area is not the parent's to paint";
    const RECT c = PaintsOf(child).front();
    EXPECT_LE(c.left, 5);
    EXPECT_LE(c.top, 6);
    EXPECT_GE(c.right, 35);
    EXPECT_GE(c.bottom, 26);
}

TEST_F(PaintAndFocus, KeyboardFollowsActivation) {
    HWND a = Make(L"X11TestRec", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 300, 200);
    HWND b = Make(L"X11TestRec", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 400, 50, 300, 200);
    ASSERT_TRUE(Settle({a, b}));
    SetForegroundWindow(a);
    EXPECT_TRUE(PumpUntil([&] { return Focus() == PlatformX11Window(a); }));
    SetForegroundWindow(b);
    EXPECT_TRUE(PumpUntil([&] { return Focus() == PlatformX11Window(b); }));
    PumpFor(50);
    EXPECT_EQ(GetForegroundWindow(), b);
    EXPECT_EQ(GetFocus(), b);

    // Given by another client (as a window manager or the user would), the keyboard makes
    // the window active in the layer, and keys follow it.
    Log().Clear();
    XSetInputFocus(display, PlatformX11Window(a), RevertToParent, CurrentTime);
    XFlush(display);
    ASSERT_TRUE(PumpUntil([&] { return GetForegroundWindow() == a; }));
    const std::vector<Msg> activate = Log().Of(a, {WM_ACTIVATE, WM_SETFOCUS});
    if (getenv("DEBUGLOG")) {
        int n = 0;
        for (const Msg& m :
             Log().Of(nullptr, {WM_ACTIVATE, WM_SETFOCUS, WM_KILLFOCUS, WM_NCACTIVATE, WM_ACTIVATEAPP}))
            if (n++ < 40)
                fprintf(stderr, "%s %x %lx\n",
                        m.hwnd == a   ? "a"
                        : m.hwnd == b ? "b"
                                      : "?",
                        m.message, (long)m.wParam);
    }
    ASSERT_EQ(activate.size(), 2u);
    EXPECT_EQ(activate[0].message, static_cast<UINT>(WM_ACTIVATE));
    EXPECT_NE(LOWORD(activate[0].wParam), WA_INACTIVE);
    EXPECT_EQ(activate[1].message, static_cast<UINT>(WM_SETFOCUS));
    EXPECT_TRUE(Log().Has(b, WM_KILLFOCUS));
    PlatformInjectKey('Q', TRUE, 0, 0);
    PlatformInjectKey('Q', FALSE, 0, 0);
    EXPECT_TRUE(PumpUntil([&] { return Log().Has(a, WM_KEYUP); }));
    EXPECT_FALSE(Log().Has(b, WM_KEYDOWN));

    // To another program (here: the root window): no window of ours is active any more.
    Log().Clear();
    XSetInputFocus(display, DefaultRootWindow(display), RevertToParent, CurrentTime);
    XFlush(display);
    EXPECT_TRUE(PumpUntil([&] { return GetForegroundWindow() == nullptr; }));
    const std::vector<Msg> deactivate = Log().Of(a, {WM_ACTIVATE});
    ASSERT_FALSE(deactivate.empty());
    EXPECT_EQ(LOWORD(deactivate.back().wParam), WA_INACTIVE);
    EXPECT_EQ(PlatformX11ErrorCount(), errorsBefore);
}

} // namespace
