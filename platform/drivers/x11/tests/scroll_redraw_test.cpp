// On the server: ScrollWindowEx moves the window's own pixels, and a window whose redrawing
// is off stays on the screen while it is moved and sized.
#include "platform/drivers/x11/tests/x11_fixture.h"

using namespace x11test;

namespace {

// Each band of 10 rows has its own colour, so a pixel tells which rows it came from: y = 5 gives
// RGB(0, 250, 40), y = 45 gives RGB(48, 202, 40).
COLORREF Band(int y) {
    const int band = y / 10;
    return RGB(band * 12, 250 - band * 12, 40);
}

LRESULT CALLBACK BandsProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) return RecordingProc(hwnd, message, wParam, lParam);
    // WM_PAINT does not reach RecordingProc, so it is logged here for the test that waits for it.
    Log().Add(Msg{hwnd, message, wParam, lParam});
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    // The bands are drawn at fixed rows, but BeginPaint clips to the update region: after a scroll
    // only the uncovered rows change and the moved pixels stay.
    for (int y = 0; y < 200; y += 10) {
        HBRUSH b = CreateSolidBrush(Band(y));
        RECT r{0, y, 200, y + 10};
        FillRect(dc, &r, b);
        DeleteObject(b);
    }
    EndPaint(hwnd, &ps);
    return 0;
}

struct ScrollRedraw : X11Test {
    static void SetUpTestSuite() {
        X11Test::SetUpTestSuite();
        WNDCLASSW wc{};
        wc.lpfnWndProc = &BandsProc;
        wc.lpszClassName = L"X11Bands";
        RegisterClassW(&wc);
    }
    // A pixel of the window on the server, as 0xRRGGBB.
    unsigned Pixel(HWND w, int x, int y) {
        XSync(display, False);
        XImage* image = XGetImage(display, PlatformX11Window(w), x, y, 1, 1, AllPlanes, ZPixmap);
        if (!image) return 0xDEADBEEF;
        const auto p = static_cast<unsigned>(XGetPixel(image, 0, 0) & 0xFFFFFF);
        XDestroyImage(image);
        return p;
    }
    // COLORREF keeps red in the low byte, so the channels are put into the order Pixel returns:
    // Band(45) becomes 0x30CA28.
    static unsigned Rgb(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }
};

TEST_F(ScrollRedraw, ScrolledPixelsMoveOnTheServer) {
    HWND w = Make(L"X11Bands", WS_POPUP | WS_VISIBLE, 200, 200, 200, 200);
    ASSERT_TRUE(Settle({w}));
    ASSERT_TRUE(PumpUntil([&] { return Log().Has(w, WM_PAINT); }));
    PumpFor(100);
    ASSERT_EQ(Pixel(w, 5, 5), Rgb(Band(5)));
    ASSERT_EQ(Pixel(w, 5, 45), Rgb(Band(45)));
    Log().Clear();
    RECT update{};
    // Moving up by 40 brings row 45 to row 5 and uncovers one rectangle, rows 160 to 200, hence
    // SIMPLEREGION; SW_INVALIDATE is what makes WM_PAINT follow.
    EXPECT_EQ(ScrollWindowEx(w, 0, -40, nullptr, nullptr, nullptr, &update, SW_INVALIDATE), SIMPLEREGION);
    PumpFor(50);
    EXPECT_EQ(Pixel(w, 5, 5), Rgb(Band(45))) << "what was 40 rows lower";
    EXPECT_EQ(update.top, 160);
    EXPECT_EQ(update.bottom, 200);
    ASSERT_TRUE(PumpUntil([&] { return Log().Has(w, WM_PAINT); })) << "the uncovered rows are painted";
    EXPECT_EQ(PlatformX11ErrorCount(), errorsBefore);
}

TEST_F(ScrollRedraw, WindowWithRedrawOffStaysShown) {
    HWND w = Make(L"X11TestRec", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, 300, 200);
    ASSERT_TRUE(Settle({w}));
    PumpFor(50);
    // On Windows, turning redraw off clears the window's visible style, so a display that followed
    // the style alone would unmap the window here.
    SendMessageW(w, WM_SETREDRAW, FALSE, 0);
    SetWindowPos(w, nullptr, 150, 120, 340, 240, SWP_NOZORDER | SWP_NOACTIVATE);
    PumpFor(100);
    EXPECT_EQ(MapState(display, w), IsViewable) << "the display keeps showing it";
    RECT x{};
    ASSERT_TRUE(XGeometry(display, w, &x));
    EXPECT_EQ(x.left, 150);
    EXPECT_EQ(x.right - x.left, 340);
    Log().Clear();
    SendMessageW(w, WM_SETREDRAW, TRUE, 0);
    // Redraw is on again before this call, as a window with redraw off would not be invalidated;
    // the null rectangle and region mean the whole window.
    RedrawWindow(w, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    EXPECT_TRUE(PumpUntil([&] { return Log().Has(w, WM_PAINT); }));
    EXPECT_EQ(MapState(display, w), IsViewable);
    EXPECT_EQ(PlatformX11ErrorCount(), errorsBefore);
}

} // namespace
