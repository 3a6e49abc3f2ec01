// A framed window that grows is drawn anew all over, not only where it grew: after the move
// and a full redraw, the pixels where its old right border, old caption buttons and old
// bottom lay show the children and frame at the new size. Runs on an X server of its own, so
// that the screen is large enough and nothing else covers the window.
#include <cstdlib>
#include <string>

#include "platform/drivers/x11/tests/own_server/own_x_server.h"
#include "platform/drivers/x11/tests/x11_fixture.h"

using namespace x11test;

namespace {

constexpr char kChildVariable[] = "QUARNEL_X11_GROW_CHILD";
constexpr COLORREF kBody = RGB(40, 160, 90);
constexpr COLORREF kStatus = RGB(200, 60, 60);
constexpr int kStatusHeight = 24;

// Lays its two children over its client area on every size: a body above a status strip.
LRESULT CALLBACK OuterProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SIZE) {
        const int w = LOWORD(lParam);
        const int h = HIWORD(lParam);
        HWND body = GetDlgItem(hwnd, 1);
        HWND status = GetDlgItem(hwnd, 2);
        if (body) MoveWindow(body, 0, 0, w, h - kStatusHeight, TRUE);
        if (status) MoveWindow(status, 0, h - kStatusHeight, w, kStatusHeight, TRUE);
        return 0;
    }
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// Fills itself with its colour and draws a 1-pixel black line along its right and bottom
// edges, so that a stale picture of an older size shows as a line inside it.
LRESULT CALLBACK FilledProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ERASEBKGND) return 1;
    if (message != WM_PAINT) return DefWindowProcW(hwnd, message, wParam, lParam);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT r;
    GetClientRect(hwnd, &r);
    const auto colour = static_cast<COLORREF>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    HBRUSH fill = CreateSolidBrush(colour);
    FillRect(dc, &r, fill);
    DeleteObject(fill);
    HBRUSH edge = CreateSolidBrush(RGB(0, 0, 0));
    RECT right{r.right - 1, 0, r.right, r.bottom};
    RECT bottom{0, r.bottom - 1, r.right, r.bottom};
    FillRect(dc, &right, edge);
    FillRect(dc, &bottom, edge);
    DeleteObject(edge);
    EndPaint(hwnd, &ps);
    return 0;
}

std::uint32_t Rgb(COLORREF c) {
    return (static_cast<std::uint32_t>(GetRValue(c)) << 16) | (GetGValue(c) << 8) | GetBValue(c);
}

struct GrowRepaint : X11Test {
    static void SetUpTestSuite() {
        X11Test::SetUpTestSuite();
        WNDCLASSW wc{};
        wc.lpfnWndProc = &OuterProc;
        wc.lpszClassName = L"X11GrowOuter";
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
        RegisterClassW(&wc);
        wc.lpfnWndProc = &FilledProc;
        wc.lpszClassName = L"X11GrowFilled";
        wc.hbrBackground = nullptr;
        RegisterClassW(&wc);
    }

    // A pixel of the top-level X window (which covers the frame too), in window coordinates.
    std::uint32_t Pixel(HWND top, int x, int y) {
        PlatformX11SyncDrawing();
        XImage* image = XGetImage(display, PlatformX11Window(top), x, y, 1, 1, AllPlanes, ZPixmap);
        if (!image) return 0xDEADBEEF;
        const auto p = static_cast<std::uint32_t>(XGetPixel(image, 0, 0) & 0xFFFFFF);
        XDestroyImage(image);
        return p;
    }

    HWND Filled(HWND parent, int id, COLORREF colour) {
        HWND hwnd = CreateWindowExW(0, L"X11GrowFilled", L"", WS_CHILD | WS_VISIBLE, 0, 0, 10, 10, parent,
                                    reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
        EXPECT_NE(hwnd, nullptr);
        SetWindowLongPtrW(hwnd, GWLP_USERDATA, static_cast<LONG_PTR>(colour));
        windows.push_back(hwnd);
        return hwnd;
    }
};

TEST(GrowRepaintOnOwnServer, GrownFrameIsDrawnAllOver) {
    if (!ownx::XvfbFound()) GTEST_SKIP() << "no Xvfb";
    ownx::RunChildOnOwnServer({"-screen", "0", "1400x900x24", "-dpi", "96"}, kChildVariable,
                              "GrowRepaint.DISABLED_*", 60);
}

// Grown at once after it is first shown and drawn (as a program sizes its main window), before
// the server has told of the first size. Showing raises it above a window made later, and the
// server's notice of that restacking still carries the old size: it is no move of the user's.
TEST_F(GrowRepaint, DISABLED_GrownAtOnceAfterShowing) {
    if (std::getenv(kChildVariable) == nullptr) GTEST_SKIP() << "runs on a server of its own";
    HWND top = Make(L"X11GrowOuter", WS_OVERLAPPEDWINDOW, 30, 30, 640, 420);
    Make(L"X11TestRec", WS_POPUP | WS_VISIBLE, 1300, 850, 10, 10);
    HWND body = Filled(top, 1, kBody);
    HWND status = Filled(top, 2, kStatus);
    RECT client;
    GetClientRect(top, &client);
    SendMessageW(top, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
    ShowWindow(top, SW_SHOW);
    UpdateWindow(top);
    RECT window;
    GetWindowRect(top, &window);
    const int oldWidth = window.right - window.left;
    POINT origin{0, 0};
    ClientToScreen(top, &origin);
    const int cx = origin.x - window.left;
    const int cy = origin.y - window.top;
    MoveWindow(top, 30, 30, 1000, 700, TRUE);
    UpdateWindow(top);
    ASSERT_TRUE(Settle({top, body, status}));
    PumpFor(300);
    RECT grown;
    GetWindowRect(top, &grown);
    EXPECT_EQ(grown.right - grown.left, 1000) << "the window keeps the size it was given";
    EXPECT_EQ(grown.bottom - grown.top, 700);
    RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_ERASE | RDW_UPDATENOW);
    PumpFor(300);
    if (const char* shot = std::getenv("QUARNEL_X11_GROW_SHOT")) ownx::SaveScreen(std::string(shot) + ".atonce.png");
    EXPECT_EQ(Pixel(top, cx + client.right - 1, cy + 100), Rgb(kBody)) << "the old right edge of the body";
    EXPECT_EQ(Pixel(top, oldWidth - 2, cy + 100), Rgb(kBody)) << "the old right border";
    EXPECT_EQ(Pixel(top, cx + 100, cy + client.bottom - kStatusHeight + 10), Rgb(kBody)) << "the old status strip";
    EXPECT_EQ(PlatformX11ErrorCount(), errorsBefore);
}

TEST_F(GrowRepaint, DISABLED_GrownFrameIsDrawnAllOver) {
    if (std::getenv(kChildVariable) == nullptr) GTEST_SKIP() << "runs on a server of its own";
    HWND top = Make(L"X11GrowOuter", WS_OVERLAPPEDWINDOW, 30, 30, 640, 420);
    HWND body = Filled(top, 1, kBody);
    HWND status = Filled(top, 2, kStatus);
    RECT client;
    GetClientRect(top, &client);
    SendMessageW(top, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
    ShowWindow(top, SW_SHOW);
    UpdateWindow(top);
    ASSERT_TRUE(Settle({top, body, status}));
    PumpFor(300);

    // Where the client area lies in the X window, and the old picture's landmarks.
    RECT window;
    GetWindowRect(top, &window);
    POINT origin{0, 0};
    ClientToScreen(top, &origin);
    const int cx = origin.x - window.left;
    const int cy = origin.y - window.top;
    const int oldWidth = window.right - window.left;
    const int oldHeight = window.bottom - window.top;
    const int oldClientRight = cx + client.right; // x just past the old client area
    const int oldStatusTop = cy + client.bottom - kStatusHeight;
    const int captionY = cy / 2;
    ASSERT_EQ(Pixel(top, cx + 100, cy + 100), Rgb(kBody)) << "the body is drawn at the start";
    ASSERT_EQ(Pixel(top, cx + 100, oldStatusTop + 10), Rgb(kStatus)) << "the status strip is drawn";
    const std::uint32_t caption = Pixel(top, oldWidth / 2, captionY);

    ASSERT_TRUE(SetWindowPos(top, nullptr, 30, 30, 1000, 700, SWP_NOZORDER | SWP_NOACTIVATE));
    PumpFor(300);
    RedrawWindow(top, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_ERASE | RDW_UPDATENOW);
    PumpFor(300);

    if (const char* shot = std::getenv("QUARNEL_X11_GROW_SHOT")) ownx::SaveScreen(shot);

    struct Probe {
        const char* what;
        int x, y;
        std::uint32_t want;
    };
    const Probe probes[] = {
        {"the old right edge of the body", oldClientRight - 1, cy + 100, Rgb(kBody)},
        {"the old right border of the frame", oldWidth - 2, cy + 100, Rgb(kBody)},
        {"just past the old right border", oldWidth + 4, cy + 100, Rgb(kBody)},
        {"the old bottom edge of the body", cx + 100, oldStatusTop - 1, Rgb(kBody)},
        {"the old status strip", cx + 100, oldStatusTop + 10, Rgb(kBody)},
        {"the old bottom border", cx + 100, oldHeight - 2, Rgb(kBody)},
        {"the old close button", oldWidth - 20, captionY, caption},
        {"the old caption's middle", oldWidth / 2, captionY, caption},
    };
    for (const Probe& p : probes) EXPECT_EQ(Pixel(top, p.x, p.y), p.want) << p.what;
    RECT grown;
    GetClientRect(top, &grown);
    EXPECT_EQ(Pixel(top, cx + 100, cy + grown.bottom - kStatusHeight + 10), Rgb(kStatus))
        << "the status strip at its new place";
    EXPECT_EQ(PlatformX11ErrorCount(), errorsBefore);
}

} // namespace
