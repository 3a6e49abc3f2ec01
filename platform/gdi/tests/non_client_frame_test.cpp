// The frames of captioned windows on the null driver: the raised frame in the 3D colours at
// the widths the window manager reserves, the caption bar with its text and close box, the
// client edge, and the caption following activation and the window text at once.
#include <gtest/gtest.h>

#include "platform/gdi/tests/canvas.h"
#include "platform/wm/inject.h"

namespace {

constexpr COLORREF kPaper = RGB(1, 2, 3); // the canvas before the window is copied onto it

struct Frame : ::testing::Test {
    static void SetUpTestSuite() {
        ASSERT_TRUE(PlatformUseNullDriver());
        WNDCLASSW wc{};
        wc.lpfnWndProc = &DefWindowProcW;
        wc.lpszClassName = L"GdiFrameTest";
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
        RegisterClassW(&wc);
    }
    std::vector<HWND> windows;
    ~Frame() override {
        for (auto it = windows.rbegin(); it != windows.rend(); ++it)
            DestroyWindow(*it);
    }
    HWND Make(DWORD style, DWORD exStyle, const wchar_t* title, int x = 20) {
        HWND w = CreateWindowExW(exStyle, L"GdiFrameTest", title, style, x, 20, 240, 160, nullptr, nullptr,
                                 nullptr, nullptr);
        EXPECT_NE(w, nullptr);
        windows.push_back(w);
        ShowWindow(w, SW_SHOW);
        UpdateWindow(w);
        return w;
    }
    // The whole window as its window DC shows it.
    static std::unique_ptr<Canvas> Read(HWND w) {
        RECT r;
        GetWindowRect(w, &r);
        auto c = std::make_unique<Canvas>(r.right - r.left, r.bottom - r.top, kPaper);
        HDC dc = GetWindowDC(w);
        BitBlt(c->dc, 0, 0, c->width, c->height, dc, 0, 0, SRCCOPY);
        ReleaseDC(w, dc);
        return c;
    }
    // Pixels of a rectangle that differ from a colour.
    static int Differing(Canvas& c, RECT r, COLORREF colour) {
        int n = 0;
        for (int y = r.top; y < r.bottom; ++y)
            for (int x = r.left; x < r.right; ++x)
                n += c.At(x, y) != colour ? 1 : 0;
        return n;
    }
};

TEST_F(Frame, IsDrawnWhereTheWindowManagerReservedIt) {
    struct Case {
        const char* what;
        DWORD style, exStyle;
        int outer, caption, edge;
    } cases[] = {
        {"sizing frame", WS_OVERLAPPEDWINDOW, 0, 4, 23, 0},
        {"dialog frame", WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_DLGMODALFRAME, 3, 23, 0},
        {"tool window", WS_POPUP | WS_CAPTION | WS_SYSMENU, WS_EX_TOOLWINDOW, 3, 17, 0},
        {"client edge", WS_OVERLAPPEDWINDOW, WS_EX_CLIENTEDGE, 4, 23, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        HWND w = Make(k.style | WS_VISIBLE, k.exStyle, L"钢筋 Frame");
        SetForegroundWindow(w);
        auto c = Read(w);
        const int W = c->width, H = c->height;
        POINT origin{0, 0};
        ClientToScreen(w, &origin);
        RECT wr;
        GetWindowRect(w, &wr);
        ASSERT_EQ(origin.x - wr.left, k.outer + k.edge);
        ASSERT_EQ(origin.y - wr.top, k.outer + k.caption + k.edge);

        // The raised edge, then the face colour up to the frame's width, on every side.
        EXPECT_EQ(c->At(0, H / 2), GetSysColor(COLOR_3DLIGHT));
        EXPECT_EQ(c->At(1, H / 2), GetSysColor(COLOR_BTNHIGHLIGHT));
        EXPECT_EQ(c->At(W - 1, H / 2), GetSysColor(COLOR_3DDKSHADOW));
        EXPECT_EQ(c->At(W - 2, H / 2), GetSysColor(COLOR_BTNSHADOW));
        EXPECT_EQ(c->At(W / 2, H - 1), GetSysColor(COLOR_3DDKSHADOW));
        for (int i = 2; i < k.outer; ++i) {
            EXPECT_EQ(c->At(i, H / 2), GetSysColor(COLOR_BTNFACE)) << i;
            EXPECT_EQ(c->At(W - 1 - i, H / 2), GetSysColor(COLOR_BTNFACE)) << i;
            EXPECT_EQ(c->At(W / 2, H - 1 - i), GetSysColor(COLOR_BTNFACE)) << i;
        }
        // The caption bar: the active colour, the text at its left, the close box at its right
        // (its cross in the button text colour), a row of the face colour below.
        const RECT bar{k.outer, k.outer, W - k.outer, k.outer + k.caption - 1};
        EXPECT_EQ(c->At(W / 2, bar.top + 1), GetSysColor(COLOR_ACTIVECAPTION));
        EXPECT_GT(Differing(*c, RECT{bar.left, bar.top, bar.left + 60, bar.bottom},
                            GetSysColor(COLOR_ACTIVECAPTION)),
                  20);
        const RECT closeBox{bar.right - 2 - (k.caption - 4), bar.top + 2, bar.right - 2, bar.bottom - 3};
        EXPECT_EQ(c->At(closeBox.left, closeBox.top), GetSysColor(COLOR_BTNHIGHLIGHT));
        int cross = 0;
        for (int y = closeBox.top; y < closeBox.bottom; ++y)
            for (int x = closeBox.left; x < closeBox.right; ++x)
                cross += c->At(x, y) == GetSysColor(COLOR_BTNTEXT) ? 1 : 0;
        EXPECT_GT(cross, 6);
        EXPECT_EQ(c->At(W / 2, bar.bottom), GetSysColor(COLOR_BTNFACE));
        if (k.edge) {
            const int y = bar.bottom + 1;
            EXPECT_EQ(c->At(W / 2, y), GetSysColor(COLOR_BTNSHADOW));
            EXPECT_EQ(c->At(W / 2, y + 1), GetSysColor(COLOR_3DDKSHADOW));
            EXPECT_EQ(c->At(k.outer + 1, H / 2), GetSysColor(COLOR_3DDKSHADOW));
        }
        // The client area is the window's own: its background, untouched by the frame.
        EXPECT_EQ(c->At(W / 2, H / 2), GetSysColor(COLOR_WINDOW));
        DestroyWindow(w);
    }
}

TEST_F(Frame, CaptionFollowsActivationAndTextAtOnce) {
    HWND first = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, L"第一");
    SetForegroundWindow(first);
    const auto captionAt = [](HWND w) { return Read(w)->At(120, 6); };
    EXPECT_EQ(captionAt(first), GetSysColor(COLOR_ACTIVECAPTION));

    HWND second = Make(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, L"第二", 300);
    SetForegroundWindow(second);
    // No message is pumped: the default WM_NCACTIVATE draws the new state itself.
    EXPECT_EQ(captionAt(first), GetSysColor(COLOR_INACTIVECAPTION));
    EXPECT_EQ(captionAt(second), GetSysColor(COLOR_ACTIVECAPTION));

    const RECT text{8, 4, 60, 26};
    EXPECT_GT(Differing(*Read(second), text, GetSysColor(COLOR_ACTIVECAPTION)), 20);
    SetWindowTextW(second, L"");
    EXPECT_EQ(Differing(*Read(second), text, GetSysColor(COLOR_ACTIVECAPTION)), 0);
}

TEST_F(Frame, WindowsWithoutCaptionGetNone) {
    // Their borders are the standard controls' part; GDI leaves them alone.
    HWND w = Make(WS_POPUP | WS_VISIBLE | WS_DLGFRAME, 0, L"x");
    auto c = Read(w);
    EXPECT_NE(c->At(c->width / 2, 4), GetSysColor(COLOR_ACTIVECAPTION));
    EXPECT_NE(c->At(c->width / 2, 4), GetSysColor(COLOR_INACTIVECAPTION));
}

} // namespace
