// Pixels read back at once after they were drawn, through another connection to the server
// than the one that drew them: the screen (the driver reads it through its service
// connection), a window of another GUI thread (its own connection) and a test's own
// connection all show the drawing with no wait in between. The windows draw through a DC
// they keep and never release, so nothing but the read itself sends their drawing on.
#include "platform/drivers/x11/tests/x11_fixture.h"

using namespace x11test;

namespace {

// Fills the window's client area with the COLORREF in wParam through its kept DC.
constexpr UINT kFillMessage = WM_APP + 1;
constexpr wchar_t kKeptDc[] = L"X11ReadBackDc";

constexpr COLORREF kColours[] = {RGB(200, 30, 30), RGB(20, 160, 60),    RGB(30, 60, 210),
                                 RGB(255, 255, 255), RGB(0, 0, 0), RGB(240, 200, 20)};
// Rounds through the colours: a picture not yet drawn by the server shows the one before.
constexpr int kRounds = 4;

void FillThrough(HDC dc, HWND hwnd, COLORREF colour) {
    RECT r{};
    GetClientRect(hwnd, &r);
    HBRUSH brush = CreateSolidBrush(colour);
    FillRect(dc, &r, brush);
    DeleteObject(brush);
}

LRESULT CALLBACK FillProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case kFillMessage: {
        auto dc = static_cast<HDC>(GetPropW(hwnd, kKeptDc));
        if (!dc) {
            dc = GetDC(hwnd);
            SetPropW(hwnd, kKeptDc, dc);
        }
        FillThrough(dc, hwnd, static_cast<COLORREF>(wParam));
        return 1;
    }
    case WM_PAINT:
        ValidateRect(hwnd, nullptr); // what the test drew stays
        return 0;
    case WM_DESTROY:
        if (auto dc = static_cast<HDC>(RemovePropW(hwnd, kKeptDc))) ReleaseDC(hwnd, dc);
        return 0;
    default:
        return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

// The screen's DC, held for a whole test, as a screen capture would hold it.
struct ScreenDc {
    HDC dc = GetDC(nullptr);
    ScreenDc() = default;
    ScreenDc(const ScreenDc&) = delete;
    ScreenDc& operator=(const ScreenDc&) = delete;
    ~ScreenDc() { ReleaseDC(nullptr, dc); }
    COLORREF Pixel(POINT at) const { return GetPixel(dc, at.x, at.y); }
};

// Corners and middle of a window's client area, on the screen.
std::vector<POINT> Probes(HWND hwnd) {
    RECT r{};
    GetClientRect(hwnd, &r);
    std::vector<POINT> points = {{0, 0}, {r.right - 1, 0}, {r.right / 2, r.bottom / 2}, {0, r.bottom - 1},
                                 {r.right - 1, r.bottom - 1}};
    for (POINT& p : points)
        ClientToScreen(hwnd, &p);
    return points;
}

struct ReadBack : X11Test {
    static void SetUpTestSuite() {
        X11Test::SetUpTestSuite();
        WNDCLASSW wc{};
        wc.lpfnWndProc = &FillProc;
        wc.lpszClassName = L"X11ReadBackFill";
        RegisterClassW(&wc);
    }

    HWND Shown(int width, int height) {
        HWND top = Make(L"X11ReadBackFill", WS_POPUP | WS_VISIBLE, 60, 60, width, height);
        EXPECT_TRUE(Settle({top}));
        PumpFor(100);
        return top;
    }

    // A pixel of a window through the test's own connection, as COLORREF.
    COLORREF OwnPixel(HWND hwnd, int x, int y) {
        XImage* image = XGetImage(display, PlatformX11Window(hwnd), x, y, 1, 1, AllPlanes, ZPixmap);
        if (!image) return 0xDEADBEEF;
        const auto p = static_cast<std::uint32_t>(XGetPixel(image, 0, 0));
        XDestroyImage(image);
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
};

TEST_F(ReadBack, TheScreenShowsWhatAWindowJustDrew) {
    HWND top = Shown(200, 100);
    const std::vector<POINT> probes = Probes(top);
    ScreenDc screen;
    for (int round = 0; round < kRounds; ++round) {
        for (COLORREF colour : kColours) {
            ASSERT_EQ(SendMessageW(top, kFillMessage, colour, 0), 1);
            for (POINT p : probes)
                ASSERT_EQ(screen.Pixel(p), colour) << "round " << round << " at " << p.x << "," << p.y;
        }
    }
    EXPECT_EQ(PlatformX11ErrorCount(), errorsBefore);
}

TEST_F(ReadBack, TheScreenShowsWhatAnotherThreadsWindowJustDrew) {
    HWND top = Shown(400, 300);
    GuiThread other([top] {
        return CreateWindowExW(0, L"X11ReadBackFill", L"", WS_CHILD | WS_VISIBLE, 100, 80, 200, 150, top, nullptr,
                               nullptr, nullptr);
    });
    HWND child = other.Window();
    ASSERT_NE(child, nullptr);
    ASSERT_TRUE(Settle({top, child}));
    PumpFor(100);
    const std::vector<POINT> inChild = Probes(child);
    POINT beside{5, 5}; // in the top-level window, off the child
    ClientToScreen(top, &beside);
    ScreenDc screen;
    for (int round = 0; round < kRounds; ++round) {
        for (std::size_t i = 0; i < std::size(kColours); ++i) {
            const COLORREF colour = kColours[i];
            const COLORREF around = kColours[(i + 1) % std::size(kColours)];
            // The child's thread draws through its own connection; the top-level window's
            // drawing goes through this thread's (the child's X window clips it).
            ASSERT_EQ(SendMessageW(child, kFillMessage, colour, 0), 1);
            ASSERT_EQ(SendMessageW(top, kFillMessage, around, 0), 1);
            for (POINT p : inChild)
                ASSERT_EQ(screen.Pixel(p), colour) << "round " << round << " at " << p.x << "," << p.y;
            ASSERT_EQ(screen.Pixel(beside), around) << "round " << round;
        }
    }
    EXPECT_EQ(PlatformX11ErrorCount(), errorsBefore);
}

TEST_F(ReadBack, AKeptDcReadsWhatAnotherDcDrewSince) {
    HWND top = Shown(200, 100);
    HDC kept = GetDC(top);
    for (int round = 0; round < kRounds; ++round) {
        for (COLORREF colour : kColours) {
            HDC dc = GetDC(top);
            FillThrough(dc, top, colour);
            ReleaseDC(top, dc);
            ASSERT_EQ(GetPixel(kept, 10, 10), colour) << "round " << round;
            ASSERT_EQ(GetPixel(kept, 199, 99), colour) << "round " << round;
        }
    }
    ReleaseDC(top, kept);
    EXPECT_EQ(PlatformX11ErrorCount(), errorsBefore);
}

// Window DCs draw through buffers that later DCs take over as the earlier ones left them: a
// new DC still reads what the window shows, and a fill that a clip cuts into leaves the cut-out
// part as the window had it, not as the buffer did.
TEST_F(ReadBack, ADcShowsTheWindowNotWhatAnEarlierDcLeftInItsBuffer) {
    HWND top = Shown(200, 100);
    HDC red = GetDC(top);
    HDC green = GetDC(top);
    FillThrough(red, top, RGB(200, 30, 30));
    FillThrough(green, top, RGB(20, 160, 60));
    ReleaseDC(top, green);
    ReleaseDC(top, red);
    // Drawn past the layer: no buffer of its own holds this.
    PlatformX11SyncDrawing();
    const Window xid = PlatformX11Window(top);
    GC gc = XCreateGC(display, xid, 0, nullptr);
    XSetForeground(display, gc, 0x1E3CD2); // RGB(30, 60, 210) in the visual's 8-bit fields
    XFillRectangle(display, xid, gc, 0, 0, 200, 100);
    XFreeGC(display, gc);
    XSync(display, False);

    HDC dc = GetDC(top);
    EXPECT_EQ(GetPixel(dc, 10, 10), RGB(30, 60, 210));
    ExcludeClipRect(dc, 80, 30, 120, 70);
    FillThrough(dc, top, RGB(240, 200, 20));
    ReleaseDC(top, dc);
    PlatformX11SyncDrawing();
    EXPECT_EQ(OwnPixel(top, 10, 10), RGB(240, 200, 20));
    EXPECT_EQ(OwnPixel(top, 199, 99), RGB(240, 200, 20));
    EXPECT_EQ(OwnPixel(top, 100, 50), RGB(30, 60, 210)); // cut out by the clip
    EXPECT_EQ(OwnPixel(top, 80, 30), RGB(30, 60, 210));
    EXPECT_EQ(OwnPixel(top, 79, 29), RGB(240, 200, 20));
    EXPECT_EQ(PlatformX11ErrorCount(), errorsBefore);
}

TEST_F(ReadBack, ATestsOwnConnectionSeesTheDrawingAfterASync) {
    HWND top = Shown(200, 100);
    for (int round = 0; round < kRounds; ++round) {
        for (COLORREF colour : kColours) {
            ASSERT_EQ(SendMessageW(top, kFillMessage, colour, 0), 1);
            PlatformX11SyncDrawing();
            ASSERT_EQ(OwnPixel(top, 0, 0), colour) << "round " << round;
            ASSERT_EQ(OwnPixel(top, 199, 99), colour) << "round " << round;
        }
    }
    EXPECT_EQ(PlatformX11ErrorCount(), errorsBefore);
}

} // namespace
