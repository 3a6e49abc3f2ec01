// Graphics on a GDI device context: drawing reaches the DC's bitmap, within its clip and
// origin, and leaves the byte GDI keeps at 0.
#include <gtest/gtest.h>

#include "platform/gdiplus/tests/gdiplus_test_support.h"

namespace {

using namespace Gdiplus;

// Checks GDI+ drawing by reading pixels back from an in-memory bitmap. MemoryDc owns a DC with a
// 32-bit bitmap selected into it, and the tests draw through a Graphics on that DC. Results are
// read with GetPixel, or with At when the raw fourth byte matters. The last test instead converts
// a GDI font handle into a Font.
struct MemoryDc {
    HDC dc = CreateCompatibleDC(nullptr);
    void* bits = nullptr;
    HBITMAP bmp;
    HGDIOBJ old;
    MemoryDc(int w, int h) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = w;
        // A negative height makes the bitmap top-down, so row 0 in bits is the top row that At
        // expects.
        info.bmiHeader.biHeight = -h;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        bmp = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        old = SelectObject(dc, bmp);
    }
    ~MemoryDc() {
        // The bitmap must be out of the DC before it can be deleted.
        SelectObject(dc, old);
        DeleteObject(bmp);
        DeleteDC(dc);
    }
    // Pixels of 32 bits need no row padding, so w, which must be the bitmap's width, is also the
    // stride.
    DWORD At(int x, int y, int w) const { return static_cast<const DWORD*>(bits)[y * w + x]; }
};

TEST(GdiplusDc, DrawsIntoTheSelectedBitmap) {
    MemoryDc m(40, 30);
    RECT all{0, 0, 40, 30};
    FillRect(m.dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    {
        Graphics g(m.dc);
        ASSERT_EQ(g.GetLastStatus(), Ok);
        EXPECT_EQ(g.GetDpiX(), 96);
        SolidBrush red(Color(255, 255, 0, 0));
        ASSERT_EQ(g.FillRectangle(&red, 5, 5, 10, 10), Ok);
    }
    // Ten pixels from 5 cover 5 to 14, so 14 is the last red one and 15 is still white.
    EXPECT_EQ(GetPixel(m.dc, 5, 5), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(m.dc, 14, 14), RGB(255, 0, 0));
    EXPECT_EQ(GetPixel(m.dc, 15, 15), RGB(255, 255, 255));
    EXPECT_EQ(m.At(5, 5, 40), 0x00FF0000u); // the byte GDI keeps at 0 stays 0
}

TEST(GdiplusDc, HonoursTheViewportOriginAndClipRegion) {
    MemoryDc m(40, 30);
    RECT all{0, 0, 40, 30};
    FillRect(m.dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    SetViewportOrgEx(m.dc, 10, 5, nullptr);
    HRGN clip = CreateRectRgn(0, 0, 20, 30);
    SelectClipRgn(m.dc, clip);
    DeleteObject(clip);
    Graphics g(m.dc);
    SolidBrush black(Color(255, 0, 0, 0));
    // The origin moves this to device x 10..39, y 5..6. The clip region is in device units and
    // ends before x = 20, leaving 10..19.
    g.FillRectangle(&black, 0, 0, 30, 2);
    // Clip and origin are reset so that GetPixel takes device coordinates and can read outside the
    // clip.
    SelectClipRgn(m.dc, nullptr);
    SetViewportOrgEx(m.dc, 0, 0, nullptr);
    EXPECT_EQ(GetPixel(m.dc, 10, 5), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(m.dc, 19, 6), RGB(0, 0, 0));
    EXPECT_EQ(GetPixel(m.dc, 20, 5), RGB(255, 255, 255)); // outside the clip region
    EXPECT_EQ(GetPixel(m.dc, 9, 5), RGB(255, 255, 255));
}

TEST(GdiplusDc, ClearFillsTheWholeBitmap) {
    MemoryDc m(8, 8);
    Graphics g(m.dc);
    g.Clear(Color(0x00FFFFFF)); // no alpha on a DC: white
    EXPECT_EQ(GetPixel(m.dc, 7, 7), RGB(255, 255, 255));
    Bitmap pic(2, 2, PixelFormat32bppRGB);
    pic.SetPixel(1, 1, Color(255, 0, 128, 0));
    g.DrawImage(&pic, 3, 3, 2, 2);
    EXPECT_EQ(GetPixel(m.dc, 4, 4), RGB(0, 128, 0));
}

TEST(GdiplusDc, FromAndToGdiFonts) {
    MemoryDc m(8, 8);
    // A negative height asks for a character height of 20 pixels, which GetSize must return.
    HFONT hf = CreateFontW(-20, 0, 0, 0, FW_BOLD, FALSE, TRUE, FALSE, GB2312_CHARSET, 0, 0, 0, 0, L"宋体");
    Font f(m.dc, hf);
    EXPECT_TRUE(f.IsAvailable());
    EXPECT_EQ(f.GetUnit(), UnitPixel);
    EXPECT_EQ(f.GetSize(), 20);
    EXPECT_EQ(f.GetStyle(), FontStyleBold | FontStyleUnderline);
    DeleteObject(hf);
}

} // namespace
