// DCs of windows under the null display driver: what GetDC, BeginPaint and own DCs draw on,
// and what they may touch.
#include <gtest/gtest.h>

#include "platform/gdi/tests/canvas.h"
#include "platform/wm/inject.h"

namespace {

// What the test window's procedure does on WM_PAINT: fill everything it may touch.
HBRUSH g_paintBrush = nullptr;

// While g_paintBrush is null, WM_PAINT goes to DefWindowProcW, which validates the window itself,
// so a test can flush pending paints before it sets a brush.
LRESULT CALLBACK paintingProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    if (msg == WM_PAINT && g_paintBrush) {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(hwnd, &ps);
        // The rectangle is larger than the windows of these tests, so the clip region that
        // BeginPaint sets, not this size, decides which pixels change.
        RECT all{0, 0, 1000, 1000};
        FillRect(dc, &all, g_paintBrush);
        EndPaint(hwnd, &ps);
        return 0;
    }
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

struct WindowDc : ::testing::Test {
    // Classes are registered once for the suite, because registering the same name again would
    // fail. Both share paintingProc and differ only in name and CS_OWNDC.
    static void SetUpTestSuite() {
        ASSERT_TRUE(PlatformUseNullDriver());
        WNDCLASSW plain{};
        plain.lpfnWndProc = &paintingProc;
        plain.lpszClassName = L"GdiTestPlain";
        // Win32 takes a system colour index plus one as a background brush, so that index 0 is not
        // mistaken for a null brush.
        plain.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
        RegisterClassW(&plain);
        WNDCLASSW own = plain;
        own.style = CS_OWNDC;
        own.lpszClassName = L"GdiTestOwnDc";
        RegisterClassW(&own);
    }
    std::vector<HWND> windows;
    ~WindowDc() override {
        // Newest first, so that a child goes before its parent. Destroying the parent first would
        // destroy the child too and leave its handle stale in the list.
        for (auto it = windows.rbegin(); it != windows.rend(); ++it)
            DestroyWindow(*it);
        // The brush is global and would otherwise carry over into the next test's painting.
        g_paintBrush = nullptr;
    }
    HWND make(const wchar_t* cls, DWORD style, int x, int y, int w, int h, HWND parent = nullptr) {
        HWND hwnd = CreateWindowExW(0, cls, L"", style, x, y, w, h, parent, nullptr, nullptr, nullptr);
        EXPECT_NE(hwnd, nullptr);
        windows.push_back(hwnd);
        return hwnd;
    }
    // The client area as a window DC shows it.
    std::vector<std::uint32_t> read(HWND hwnd, int w, int h) {
        Canvas c(w, h, RGB(1, 2, 3));
        HDC dc = GetDC(hwnd);
        BitBlt(c.dc, 0, 0, w, h, dc, 0, 0, SRCCOPY);
        ReleaseDC(hwnd, dc);
        return c.Snapshot();
    }
    static std::size_t countOf(const std::vector<std::uint32_t>& px, COLORREF c) {
        // COLORREF keeps red in the low byte, while the snapshot has it in the third: RGB(255, 0,
        // 0) is 0x0000FF as a COLORREF and is searched for as 0xFF0000. The top byte of a pixel
        // must be 0 to match.
        std::uint32_t want = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
        return static_cast<std::size_t>(std::count(px.begin(), px.end(), want));
    }
};

TEST_F(WindowDc, GetDcDrawsOnTheWindowAndReadsBack) {
    HWND w = make(L"GdiTestPlain", WS_POPUP | WS_VISIBLE, 0, 0, 40, 30);
    HDC dc = GetDC(w);
    ASSERT_NE(dc, nullptr);
    RECT box;
    EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
    EXPECT_EQ(box, (RECT{0, 0, 40, 30}));
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    RECT all{0, 0, 100, 100};
    FillRect(dc, &all, red);
    EXPECT_EQ(GetPixel(dc, 39, 29), RGB(255, 0, 0));
    // Column 40 is the first one outside a window 40 wide; GetPixel answers CLR_INVALID outside
    // the clip region.
    EXPECT_EQ(GetPixel(dc, 40, 0), CLR_INVALID);
    EXPECT_EQ(ReleaseDC(w, dc), 1);
    EXPECT_EQ(countOf(read(w, 40, 30), RGB(255, 0, 0)), 40u * 30u);
    DeleteObject(red);
}

TEST_F(WindowDc, XorOnAWindowDcDrawnTwiceRestoresIt) {
    HWND w = make(L"GdiTestPlain", WS_POPUP | WS_VISIBLE, 0, 0, 50, 40);
    HDC dc = GetDC(w);
    HBRUSH a = CreateSolidBrush(RGB(10, 120, 200)), b = CreateSolidBrush(RGB(250, 250, 10));
    RECT left{0, 0, 25, 40}, right{25, 0, 50, 40};
    FillRect(dc, &left, a);
    FillRect(dc, &right, b);
    ReleaseDC(w, dc);
    auto before = read(w, 50, 40);
    for (int pass = 0; pass < 2; ++pass) {
        dc = GetDC(w);
        SetBkMode(dc, TRANSPARENT);
        HPEN white = CreatePen(PS_SOLID, 1, RGB(255, 255, 255));
        HGDIOBJ old = SelectObject(dc, white);
        SelectObject(dc, GetStockObject(NULL_BRUSH));
        // XOR with white inverts each channel, so a second pass undoes the first: 10 becomes 245,
        // then 10 again.
        SetROP2(dc, R2_XORPEN);
        Rectangle(dc, 5, 5, 45, 35);
        // The pen has to leave the DC before it is deleted, since GDI does not delete a selected
        // pen.
        SelectObject(dc, old);
        DeleteObject(white);
        ReleaseDC(w, dc);
        // Without this check, a Rectangle that drew nothing at all would pass the test.
        if (pass == 0) {
            EXPECT_NE(read(w, 50, 40), before);
        }
    }
    EXPECT_EQ(read(w, 50, 40), before);
    DeleteObject(a);
    DeleteObject(b);
}

TEST_F(WindowDc, ChildDcIsClippedByTheParentsClientArea) {
    HWND parent = make(L"GdiTestPlain", WS_POPUP | WS_VISIBLE, 0, 0, 60, 40);
    HWND child = make(L"GdiTestPlain", WS_CHILD | WS_VISIBLE, 10, 10, 100, 100, parent);
    HDC dc = GetDC(child);
    RECT box;
    GetClipBox(dc, &box);
    // The child starts at (10, 10) in a 60 x 40 parent, so 50 x 30 of its 100 x 100 remain,
    // counted from its own corner.
    EXPECT_EQ(box, (RECT{0, 0, 50, 30}));
    ReleaseDC(child, dc);
}

TEST_F(WindowDc, BeginPaintTouchesOnlyTheInvalidPart) {
    HWND w = make(L"GdiTestPlain", WS_POPUP | WS_VISIBLE, 0, 0, 40, 30);
    // Flushes the first paint while no brush is set. Left pending, it would join the later invalid
    // area and the whole window would turn blue.
    UpdateWindow(w);
    HDC dc = GetDC(w);
    HBRUSH white = CreateSolidBrush(RGB(255, 255, 255)), blue = CreateSolidBrush(RGB(0, 0, 255));
    RECT all{0, 0, 40, 30};
    FillRect(dc, &all, white);
    ReleaseDC(w, dc);
    g_paintBrush = blue;
    RECT dirty{5, 6, 15, 10};
    InvalidateRect(w, &dirty, FALSE);
    UpdateWindow(w);
    auto px = read(w, 40, 30);
    EXPECT_EQ(countOf(px, RGB(0, 0, 255)), 10u * 4u);
    EXPECT_EQ(px[static_cast<std::size_t>(6 * 40 + 5)], 0x0000FFu);
    // The bottom edge is exclusive: rows 6 to 9 are painted and row 10 keeps its white.
    EXPECT_EQ(px[static_cast<std::size_t>(10 * 40 + 5)], 0xFFFFFFu);
    DeleteObject(white);
    DeleteObject(blue);
}

TEST_F(WindowDc, EraseFillsWithTheClassSystemColour) {
    HWND w = make(L"GdiTestPlain", WS_POPUP, 0, 0, 20, 10);
    ShowWindow(w, SW_SHOW);
    UpdateWindow(w);
    COLORREF window = GetSysColor(COLOR_WINDOW);
    EXPECT_EQ(countOf(read(w, 20, 10), window), 200u);
}

TEST_F(WindowDc, OwnDcKeepsItsAttributes) {
    HWND w = make(L"GdiTestOwnDc", WS_POPUP | WS_VISIBLE, 0, 0, 20, 20);
    HDC first = GetDC(w);
    SetTextColor(first, RGB(1, 2, 3));
    ReleaseDC(w, first);
    HDC second = GetDC(w);
    EXPECT_EQ(second, first);
    EXPECT_EQ(GetTextColor(second), RGB(1, 2, 3));
    ReleaseDC(w, second);
}

TEST_F(WindowDc, ScreenDcAnswersTheDeviceCapabilities) {
    HDC screen = GetDC(nullptr);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(GetDeviceCaps(screen, LOGPIXELSX), 96);
    HDC mem = CreateCompatibleDC(screen);
    // Made from the screen DC because a new memory DC holds a monochrome bitmap, and a bitmap
    // compatible with that would have 1 bit per pixel.
    HBITMAP b = CreateCompatibleBitmap(screen, 8, 8);
    BITMAP bm{};
    GetObjectW(b, sizeof bm, &bm);
    EXPECT_EQ(bm.bmBitsPixel, 32);
    DeleteObject(b);
    DeleteDC(mem);
    EXPECT_EQ(ReleaseDC(nullptr, screen), 1);
}

} // namespace
