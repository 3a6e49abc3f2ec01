// The layer's picture on a real display: a framed window with child windows, text in "宋体"
// and a rubber band drawn with XOR over the view, read back from the server. With
// QUARNEL_X11_SHOT naming a PNG file, the screen is also saved there (ImageMagick's import)
// for a person to look at.
#include <cstdlib>

#include "platform/drivers/x11/tests/x11_fixture.h"

using namespace x11test;

namespace {

// A negative height asks CreateFontW for the height of the characters without the internal
// leading, so SongFont(16) asks for 16-pixel characters. The caller owns the font and deletes it.
HFONT SongFont(int height) {
    return CreateFontW(-height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET, 0, 0, 0, 0, L"宋体");
}

// Messages other than WM_PAINT take the default path, where the class brush erases the background;
// that erased colour is the ground against which the test counts the text's pixels.
LRESULT CALLBACK PanelProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) return DefWindowProcW(hwnd, message, wParam, lParam);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    HFONT font = SongFont(16);
    HGDIOBJ old = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    const wchar_t* lines[] = {L"钢筋混凝土梁", L"截面 300×600", L"HRB400 4Φ25", L"第二层 楼层"};
    int y = 12;
    for (const wchar_t* line : lines) {
        TextOutW(dc, 12, y, line, lstrlenW(line));
        y += 26;
    }
    // The font goes out of the DC before it is deleted: a GDI object must not be deleted while a
    // DC has it selected.
    SelectObject(dc, old);
    DeleteObject(font);
    EndPaint(hwnd, &ps);
    return 0;
}

LRESULT CALLBACK ButtonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) return DefWindowProcW(hwnd, message, wParam, lParam);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT r;
    GetClientRect(hwnd, &r);
    // RGB(225, 225, 225) reads back as 0xE1E1E1, the ground the test passes to Inked for the
    // button. The fill covers the whole client area, so the class brush does not show here.
    HBRUSH face = CreateSolidBrush(RGB(225, 225, 225));
    FillRect(dc, &r, face);
    DeleteObject(face);
    HBRUSH edge = CreateSolidBrush(RGB(100, 100, 100));
    FrameRect(dc, &r, edge);
    DeleteObject(edge);
    HFONT font = SongFont(14);
    HGDIOBJ old = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    DrawTextW(dc, L"确定", -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SelectObject(dc, old);
    DeleteObject(font);
    EndPaint(hwnd, &ps);
    return 0;
}

LRESULT CALLBACK ViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) return DefWindowProcW(hwnd, message, wParam, lParam);
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd, &ps);
    RECT r;
    GetClientRect(hwnd, &r);
    HPEN grid = CreatePen(PS_SOLID, 1, RGB(200, 210, 230));
    HGDIOBJ old = SelectObject(dc, grid);
    // Lines lie at 20, 60, 100 and so on, both ways. The test relies on this: the band's left edge
    // at x = 70 runs between two upright lines and crosses the level one at y = 100.
    for (int x = 20; x < r.right; x += 40) {
        MoveToEx(dc, x, 0, nullptr);
        LineTo(dc, x, r.bottom);
    }
    for (int y = 20; y < r.bottom; y += 40) {
        MoveToEx(dc, 0, y, nullptr);
        LineTo(dc, r.right, y);
    }
    HPEN beam = CreatePen(PS_SOLID, 3, RGB(40, 90, 180));
    // This returns the grid pen, which needs no keeping: old still holds the DC's first pen, and
    // selecting that at the end frees both pens for deletion.
    SelectObject(dc, beam);
    Rectangle(dc, 100, 140, 380, 180);
    SelectObject(dc, old);
    DeleteObject(grid);
    DeleteObject(beam);
    EndPaint(hwnd, &ps);
    return 0;
}

// The band as a window selection drag draws it: XOR, so drawing it again takes it away.
void RubberBand(HWND view, const RECT& band) {
    HDC dc = GetDC(view);
    // XOR with a white pen inverts each colour bit, and a second pass inverts it back. The null
    // brush keeps Rectangle from touching the inside; its right and bottom are exclusive, so a
    // band of 70, 70, 310, 250 has its far edges at x = 309 and y = 249.
    SetROP2(dc, R2_XORPEN);
    HGDIOBJ pen = SelectObject(dc, GetStockObject(WHITE_PEN));
    HGDIOBJ brush = SelectObject(dc, GetStockObject(NULL_BRUSH));
    Rectangle(dc, band.left, band.top, band.right, band.bottom);
    SelectObject(dc, pen);
    SelectObject(dc, brush);
    ReleaseDC(view, dc);
}

struct Screenshot : X11Test {
    static void SetUpTestSuite() {
        X11Test::SetUpTestSuite();
        struct Class {
            const wchar_t* name;
            WNDPROC proc;
            int background;
        };
        for (const Class& c : {Class{L"X11ShotPanel", &PanelProc, COLOR_BTNFACE},
                               Class{L"X11ShotButton", &ButtonProc, COLOR_BTNFACE},
                               Class{L"X11ShotView", &ViewProc, COLOR_WINDOW}}) {
            WNDCLASSW wc{};
            wc.lpfnWndProc = c.proc;
            wc.lpszClassName = c.name;
            // A class background may be a system colour index plus one, cast to a brush; the added
            // one keeps index 0 from reading as no brush.
            wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(c.background + 1));
            RegisterClassW(&wc);
        }
    }

    // The layer draws through its own connections: the server has done that drawing only
    // once they are synced, whatever this connection does.
    std::uint32_t Pixel(HWND hwnd, int x, int y) {
        PlatformX11SyncDrawing();
        XImage* image = XGetImage(display, PlatformX11Window(hwnd), x, y, 1, 1, AllPlanes, ZPixmap);
        // A failed read cannot pass for a colour: real results are masked to 24 bits, and this
        // value has bits above them.
        if (!image) return 0xDEADBEEF;
        const auto p = static_cast<std::uint32_t>(XGetPixel(image, 0, 0) & 0xFFFFFF);
        XDestroyImage(image);
        return p;
    }
    // Pixels of a window's area that differ from `ground`.
    int Inked(HWND hwnd, const RECT& r, std::uint32_t ground) {
        PlatformX11SyncDrawing();
        XImage* image = XGetImage(display, PlatformX11Window(hwnd), r.left, r.top, r.right - r.left,
                                  r.bottom - r.top, AllPlanes, ZPixmap);
        // -1 fails the test's greater-than checks, so a failed read is not taken for an empty
        // area.
        if (!image) return -1;
        int n = 0;
        for (int y = 0; y < r.bottom - r.top; ++y)
            for (int x = 0; x < r.right - r.left; ++x)
                if ((XGetPixel(image, x, y) & 0xFFFFFF) != ground) ++n;
        XDestroyImage(image);
        return n;
    }
};

TEST_F(Screenshot, WindowWithChildrenTextAndXorBand) {
    HWND top = Make(L"X11TestRec", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 40, 40, 760, 520, nullptr,
                    L"Quarnel3D — 梁设置");
    HWND panel = Make(L"X11ShotPanel", WS_CHILD | WS_VISIBLE | WS_BORDER, 8, 8, 220, 440, top);
    HWND ok = Make(L"X11ShotButton", WS_CHILD | WS_VISIBLE, 60, 380, 96, 32, panel);
    HWND view = Make(L"X11ShotView", WS_CHILD | WS_VISIBLE, 236, 8, 500, 440, top);
    ASSERT_TRUE(Settle({top, panel, ok, view}));
    PumpFor(300); // every exposure painted

    const std::uint32_t white = 0xFFFFFF;
    const RECT band{70, 70, 310, 250}; // off the grid lines
    ASSERT_EQ(Pixel(view, band.left, 110), white);
    ASSERT_EQ(Pixel(view, 150, band.top), white);
    EXPECT_GT(Inked(panel, RECT{10, 10, 200, 120}, 0xF0F0F0), 200) << "the text is drawn";
    EXPECT_GT(Inked(ok, RECT{20, 6, 76, 26}, 0xE1E1E1), 20) << "the button's text is drawn";

    RubberBand(view, band);
    EXPECT_EQ(Pixel(view, band.left, 110), 0x000000u) << "white XOR white";
    EXPECT_EQ(Pixel(view, 150, band.top), 0x000000u);
    EXPECT_EQ(Pixel(view, 150, 110), white) << "inside the band nothing changes";
    // The grid pen RGB(200, 210, 230) is 0xC8D2E6 on the server; 0xFFFFFF minus that is 0x372D19.
    EXPECT_EQ(Pixel(view, band.left, 100), 0x372D19u) << "the grid line under the band, inverted";

    // The band stays on the screen for the picture.
    if (const char* shot = std::getenv("QUARNEL_X11_SHOT")) SaveScreen(shot);

    RubberBand(view, band);
    EXPECT_EQ(Pixel(view, band.left, 110), white) << "drawn twice, the band is gone";
    EXPECT_EQ(Pixel(view, band.left, 100), 0xC8D2E6u);
    EXPECT_EQ(PlatformX11ErrorCount(), errorsBefore);
}

} // namespace
