// The menu bar of top-level windows: the client area that AdjustWindowRectEx(..., TRUE)
// promises for every kind of frame, with the bar hit as HTMENU between the caption and the
// client; SetMenu's refusals and who owns the menu; and the bar on the window's pixels
// (the frame still drawn around it, each item's text, the selected item raised and the open
// one pressed in, an item redrawn by DrawMenuBar, an owner-drawn item drawn by its owner).
#include "platform/controls/tests/menu_frame_support.h"
#include "platform/controls/tests/tree_menu_support.h"

namespace {

using namespace mftest;

void Shift(RECT* r, LONG dx, LONG dy) {
    r->left += dx;
    r->right += dx;
    r->top += dy;
    r->bottom += dy;
}

RECT ClientOnScreen(HWND hwnd) {
    RECT r{};
    GetClientRect(hwnd, &r);
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    Shift(&r, origin.x, origin.y);
    return r;
}

LRESULT HitAt(HWND hwnd, POINT p) {
    return SendMessageW(hwnd, WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y));
}

struct FrameCase {
    const char* name;
    DWORD style;
    DWORD exStyle;
    LRESULT aboveBar; // what lies just above the bar
    LRESULT belowBar; // and just below it
};

TEST_F(MenuFrameTest, TheClientAreaIsWhatAdjustWindowRectExPromisesWithTheBar) {
    const FrameCase cases[] = {
        {"overlapped", WS_OVERLAPPEDWINDOW, 0, HTCAPTION, HTCLIENT},
        {"overlapped with a client edge", WS_OVERLAPPEDWINDOW, WS_EX_CLIENTEDGE, HTCAPTION, HTBORDER},
        {"dialog frame", WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME, HTCAPTION, HTCLIENT},
        {"tool window", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME, WS_EX_TOOLWINDOW, HTCAPTION, HTCLIENT},
        {"bordered pop-up without a caption", WS_POPUP | WS_BORDER, 0, HTBORDER, HTCLIENT},
        {"static edge", WS_OVERLAPPEDWINDOW, WS_EX_STATICEDGE, HTCAPTION, HTBORDER},
    };
    const int menuHeight = GetSystemMetrics(SM_CYMENU);
    for (const FrameCase& c : cases) {
        SCOPED_TRACE(c.name);
        HMENU bar = MakeMenus().bar;
        RECT want{0, 0, 300, 200};
        ASSERT_TRUE(AdjustWindowRectEx(&want, c.style, TRUE, c.exStyle));
        HWND w = CreateWindowExW(c.exStyle, L"MenuFrameTest", L"框架", c.style | WS_VISIBLE, 60, 70,
                                 want.right - want.left, want.bottom - want.top, nullptr, bar, nullptr, nullptr);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(GetMenu(w), bar);
        RECT client{};
        GetClientRect(w, &client);
        EXPECT_EQ(client.right, 300);
        EXPECT_EQ(client.bottom, 200);

        // The bar sits right above the client area and its edges, and is hit as HTMENU.
        RECT item{};
        ASSERT_TRUE(platform::controls::menus::MenuBarItemRect(w, 0, &item));
        EXPECT_EQ(item.bottom + 1 - item.top, menuHeight);
        const RECT inside = ClientOnScreen(w);
        const int edges = ((c.exStyle & WS_EX_CLIENTEDGE) ? 2 : 0) + ((c.exStyle & WS_EX_STATICEDGE) ? 1 : 0);
        EXPECT_EQ(item.bottom + 1 + edges, inside.top);
        EXPECT_EQ(HitAt(w, Centre(item)), HTMENU);
        EXPECT_EQ(HitAt(w, POINT{item.left + 2, item.top - 1}), c.aboveBar);
        EXPECT_EQ(HitAt(w, POINT{item.left + 2, item.bottom + 1}), c.belowBar);

        // Without the bar the client area takes its room; with it again, gives it back.
        ASSERT_TRUE(SetMenu(w, nullptr));
        GetClientRect(w, &client);
        EXPECT_EQ(client.bottom, 200 + menuHeight);
        EXPECT_FALSE(platform::controls::menus::MenuBarItemRect(w, 0, &item));
        ASSERT_TRUE(SetMenu(w, bar));
        GetClientRect(w, &client);
        EXPECT_EQ(client.bottom, 200);
        DestroyWindow(w);
        EXPECT_FALSE(IsMenu(bar)); // the window's menu went with it
    }
}

TEST_F(MenuFrameTest, SetMenuRefusesChildrenAndNonMenusAndAReplacedMenuStaysTheCallers) {
    HWND child = CreateWindowExW(0, L"Static", L"", WS_CHILD | WS_VISIBLE, 0, 0, 50, 20, frame_, nullptr, nullptr,
                                 nullptr);
    HMENU spare = CreateMenu();
    AppendMenuW(spare, MF_STRING, 9, L"窗口(&W)");
    SetLastError(0);
    EXPECT_FALSE(SetMenu(child, spare));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CHILD_WINDOW_NOMENU));
    EXPECT_FALSE(SetMenu(frame_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(0x4321))));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_MENU_HANDLE));
    EXPECT_FALSE(SetMenu(reinterpret_cast<HWND>(static_cast<INT_PTR>(0x77)), spare));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    EXPECT_EQ(GetMenu(frame_), menus_.bar);

    ASSERT_TRUE(SetMenu(frame_, spare));
    EXPECT_EQ(GetMenu(frame_), spare);
    DestroyWindow(frame_);
    EXPECT_FALSE(IsMenu(spare));
    EXPECT_TRUE(IsMenu(menus_.bar));
    EXPECT_TRUE(IsMenu(menus_.file));
    DestroyMenu(menus_.bar);
}

// ---- pixels ----

// The whole window as it is on its surface now.
void ReadWholeWindow(HWND hwnd, tmtest::Pixels& out) {
    HDC dc = GetWindowDC(hwnd);
    BitBlt(out.dc, 0, 0, out.width, out.height, dc, 0, 0, SRCCOPY);
    ReleaseDC(hwnd, dc);
}

RECT InWindow(HWND hwnd, RECT screen) {
    RECT window{};
    GetWindowRect(hwnd, &window);
    Shift(&screen, -window.left, -window.top);
    return screen;
}

class BarLook : public MenuFrameTest {
protected:
    void SetUp() override {
        MenuFrameTest::SetUp();
        RedrawWindow(frame_, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
        Pump();
    }
    RECT Item(int i) {
        RECT r{};
        EXPECT_TRUE(platform::controls::menus::MenuBarItemRect(frame_, i, &r));
        return InWindow(frame_, r);
    }
    // The colour at a point of the window, read from its surface now.
    COLORREF At(int x, int y) {
        HDC dc = GetWindowDC(frame_);
        const COLORREF c = GetPixel(dc, x, y);
        ReleaseDC(frame_, dc);
        return c;
    }
};

TEST_F(BarLook, TheBarIsDrawnInsideTheFrameWithEachItemsText) {
    RECT window{};
    GetWindowRect(frame_, &window);
    tmtest::Pixels px(window.right - window.left, window.bottom - window.top, RGB(1, 2, 3));
    ReadWholeWindow(frame_, px);
    // The frame is still drawn: the active caption above the bar.
    const RECT first = Item(0);
    EXPECT_EQ(px.At(px.width / 2, first.top - 10), GetSysColor(COLOR_ACTIVECAPTION));
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const RECT r = Item(i);
        EXPECT_GT(px.CountIf(tmtest::IsDark, r), 20); // the text's ink
        EXPECT_GT(px.Count(GetSysColor(COLOR_MENU), r), (r.right - r.left) * (r.bottom - r.top) / 2);
    }
    // Beyond the last item the bar is plain face, up to the frame.
    const RECT last = Item(3);
    const RECT rest{last.right, last.top, px.width - GetSystemMetrics(SM_CXFRAME), last.bottom + 1};
    EXPECT_EQ(px.Count(GetSysColor(COLOR_MENU), rest), (rest.right - rest.left) * (rest.bottom - rest.top));
}

TEST_F(BarLook, TheSelectedItemIsRaisedAndTheOpenOnePressedIn) {
    const RECT edit = Item(1);
    COLORREF raisedTopLeft = 0, raisedBottomRight = 0, pressedTopLeft = 0, pressedBottomRight = 0;
    COLORREF otherTopLeft = 0;
    Log::Get().script = {Keys({VK_RIGHT}),
                         [&] {
                             raisedTopLeft = At(edit.left, edit.top);
                             raisedBottomRight = At(edit.right - 1, edit.bottom - 1);
                             otherTopLeft = At(Item(0).left, Item(0).top);
                             Tap(VK_DOWN);
                         },
                         [&] {
                             pressedTopLeft = At(edit.left, edit.top);
                             pressedBottomRight = At(edit.right - 1, edit.bottom - 1);
                             Keys({VK_ESCAPE, VK_ESCAPE})();
                         }};
    ASSERT_TRUE(RunUntil([] { Tap(VK_MENU); }, WM_EXITMENULOOP));
    EXPECT_EQ(raisedTopLeft, GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_EQ(raisedBottomRight, GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(otherTopLeft, GetSysColor(COLOR_MENU)); // the first item let go of the selection
    EXPECT_EQ(pressedTopLeft, GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(pressedBottomRight, GetSysColor(COLOR_BTNHIGHLIGHT));
    // After the loop the bar is plain again.
    EXPECT_EQ(At(edit.left, edit.top), GetSysColor(COLOR_MENU));
}

TEST_F(BarLook, DrawMenuBarShowsAChangedItem) {
    const RECT before = Item(3);
    ASSERT_TRUE(ModifyMenuW(menus_.bar, 3, MF_BYPOSITION | MF_STRING, kAbout, L"关于本程序(&A)"));
    ASSERT_TRUE(DrawMenuBar(frame_));
    const RECT after = Item(3);
    EXPECT_GT(after.right, before.right + 20);
    RECT window{};
    GetWindowRect(frame_, &window);
    tmtest::Pixels px(window.right - window.left, window.bottom - window.top, RGB(1, 2, 3));
    ReadWholeWindow(frame_, px);
    EXPECT_GT(px.CountIf(tmtest::IsDark, RECT{before.right, after.top, after.right, after.bottom}), 10);
}

TEST_F(BarLook, AnOwnerDrawnBarItemIsMeasuredAndDrawnByTheFrame) {
    Log::Get().measure = SIZE{48, 100}; // taller than the bar: the bar keeps its height
    ASSERT_TRUE(AppendMenuW(menus_.bar, MF_OWNERDRAW, 4242, reinterpret_cast<LPCWSTR>(static_cast<INT_PTR>(7))));
    Log::Get().seen.clear();
    Log::Get().drawn.clear();
    ASSERT_TRUE(DrawMenuBar(frame_));
    ExpectSeen(Log::Get().Of({WM_MEASUREITEM, WM_DRAWITEM}), {{WM_MEASUREITEM, 4242, 0}, {WM_DRAWITEM, 4242, 0}});
    ASSERT_EQ(Log::Get().drawn.size(), 1u);
    const Drawn& d = Log::Get().drawn[0];
    EXPECT_EQ(d.hwndItem, reinterpret_cast<HWND>(menus_.bar));
    EXPECT_EQ(d.action, static_cast<UINT>(ODA_DRAWENTIRE));
    EXPECT_EQ(d.data, 7u);
    EXPECT_EQ(d.rect.right - d.rect.left, 48);
    const RECT item = Item(4);
    EXPECT_EQ(d.rect.top, item.top);
    EXPECT_EQ(d.rect.bottom, item.bottom);
    EXPECT_EQ(At((item.left + item.right) / 2, (item.top + item.bottom) / 2), RGB(200, 0, 0));
}

} // namespace
