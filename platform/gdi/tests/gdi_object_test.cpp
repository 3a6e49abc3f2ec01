// GDI objects by handle: selection answers the previous object, deletion refuses selected
// objects, descriptions, stock objects.
#include <gtest/gtest.h>

#include "platform/gdi/tests/canvas.h"

namespace {

// Creates GDI objects, moves them in and out of device contexts and checks what the calls answer
// for their handles. Selection and deletion are tied together: an object held by a live DC cannot
// be deleted until another of its kind replaces it or the DC goes. The order of lines therefore
// matters, as later checks rely on the state left by earlier ones. Deleted handles are refused,
// while stock objects outlive DeleteObject.
TEST(GdiObject, SelectAnswersThePreviousObjectOfTheSameKind) {
    Canvas c(2, 2);
    HPEN p1 = CreatePen(PS_SOLID, 1, RGB(1, 2, 3)), p2 = CreatePen(PS_DOT, 1, 0);
    EXPECT_EQ(SelectObject(c.dc, p1), GetStockObject(BLACK_PEN));
    EXPECT_EQ(SelectObject(c.dc, p2), p1);
    EXPECT_EQ(GetCurrentObject(c.dc, OBJ_PEN), p2);
    EXPECT_FALSE(DeleteObject(p2)); // selected
    EXPECT_TRUE(DeleteObject(p1));
    // A refused selection changes nothing: p2 is still current, as the next line shows.
    EXPECT_EQ(SelectObject(c.dc, p1), nullptr); // gone
    EXPECT_EQ(SelectObject(c.dc, GetStockObject(BLACK_PEN)), p2);
    EXPECT_TRUE(DeleteObject(p2));
    // Swapping pens leaves the other kinds alone, so the brush and font are still the DC's
    // defaults.
    EXPECT_EQ(GetCurrentObject(c.dc, OBJ_BRUSH), GetStockObject(WHITE_BRUSH));
    EXPECT_EQ(GetCurrentObject(c.dc, OBJ_FONT), GetStockObject(SYSTEM_FONT));
    EXPECT_EQ(GetCurrentObject(c.dc, OBJ_BITMAP), c.bitmap);
}

TEST(GdiObject, ADeletedDcKeepsNothingAlive) {
    HDC dc = CreateCompatibleDC(nullptr);
    HBRUSH b = CreateSolidBrush(RGB(9, 9, 9));
    SelectObject(dc, b);
    // The brush is still selected at this point; deleting the DC releases it, which is why
    // DeleteObject succeeds below.
    EXPECT_TRUE(DeleteDC(dc));
    EXPECT_FALSE(DeleteDC(dc));
    EXPECT_TRUE(DeleteObject(b));
    EXPECT_FALSE(DeleteObject(dc));
}

TEST(GdiObject, DescriptionsComeBackAsCreated) {
    HPEN pen = CreatePen(PS_DASH, 1, RGB(10, 20, 30));
    LOGPEN lp{};
    EXPECT_EQ(GetObjectW(pen, sizeof lp, &lp), static_cast<int>(sizeof lp));
    EXPECT_EQ(lp.lopnStyle, static_cast<UINT>(PS_DASH));
    EXPECT_EQ(lp.lopnColor, RGB(10, 20, 30));
    // A null buffer asks for the size needed.
    EXPECT_EQ(GetObjectW(pen, 0, nullptr), static_cast<int>(sizeof(LOGPEN)));

    HBRUSH hatch = CreateHatchBrush(HS_CROSS, RGB(1, 1, 1));
    LOGBRUSH lb{};
    GetObjectW(hatch, sizeof lb, &lb);
    EXPECT_EQ(lb.lbStyle, static_cast<UINT>(BS_HATCHED));
    EXPECT_EQ(lb.lbHatch, static_cast<ULONG_PTR>(HS_CROSS));

    HFONT font = CreateFontW(-12, 0, 0, 0, FW_BOLD, 1, 0, 0, GB2312_CHARSET, 0, 0, 0, FF_SWISS, L"宋体");
    LOGFONTW lf{};
    EXPECT_EQ(GetObjectW(font, sizeof lf, &lf), static_cast<int>(sizeof lf));
    EXPECT_EQ(lf.lfHeight, -12);
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
    EXPECT_EQ(lf.lfItalic, 1);
    EXPECT_EQ(lf.lfCharSet, GB2312_CHARSET);
    EXPECT_EQ(std::wstring(lf.lfFaceName), L"宋体");

    LOGFONTW gui{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof gui, &gui);
    EXPECT_LT(gui.lfHeight, 0);
    EXPECT_EQ(std::wstring(gui.lfFaceName), L"宋体");

    HRGN rgn = CreateRectRgn(0, 0, 1, 1);
    // Regions have no description to copy, so the answer is 0 even with a buffer.
    EXPECT_EQ(GetObjectW(rgn, 16, &lb), 0);
    DeleteObject(rgn);
    DeleteObject(pen);
    DeleteObject(hatch);
    DeleteObject(font);
    EXPECT_EQ(GetObjectW(pen, sizeof lp, &lp), 0);
}

TEST(GdiObject, StockObjectsSurviveDeletion) {
    HGDIOBJ stock[] = {GetStockObject(WHITE_BRUSH), GetStockObject(NULL_BRUSH),
                       GetStockObject(BLACK_PEN),   GetStockObject(NULL_PEN),
                       GetStockObject(SYSTEM_FONT), GetStockObject(DEFAULT_GUI_FONT)};
    for (HGDIOBJ o : stock) {
        ASSERT_NE(o, nullptr);
        // Deleting a stock object reports success but has no effect: the handle can still be
        // described on the next line.
        EXPECT_TRUE(DeleteObject(o));
        EXPECT_NE(GetObjectW(o, 0, nullptr), 0);
    }
    EXPECT_EQ(GetStockObject(9), nullptr);
    EXPECT_EQ(GetStockObject(99), nullptr);
}

TEST(GdiObject, CreationRefusesUnknownStyles) {
    EXPECT_EQ(CreatePen(42, 1, 0), nullptr);
    EXPECT_EQ(CreateHatchBrush(17, 0), nullptr);
    EXPECT_EQ(CreatePatternBrush(nullptr), nullptr);
    LOGBRUSH lb{BS_NULL, 0, 0};
    // A null brush has nothing to store, so the shared stock handle comes back instead of a new
    // object.
    EXPECT_EQ(CreateBrushIndirect(&lb), GetStockObject(NULL_BRUSH));
    EXPECT_EQ(CreateFontIndirectW(nullptr), nullptr);
}

TEST(GdiObject, DeviceCapabilities) {
    Canvas c(2, 2);
    // At 96 pixels per inch a 9-point font is 9 * 96 / 72 = 12 pixels high.
    EXPECT_EQ(GetDeviceCaps(c.dc, LOGPIXELSX), 96);
    EXPECT_EQ(GetDeviceCaps(c.dc, LOGPIXELSY), 96);
    EXPECT_EQ(GetDeviceCaps(c.dc, BITSPIXEL), 32);
    EXPECT_EQ(GetDeviceCaps(c.dc, PLANES), 1);
    EXPECT_GT(GetDeviceCaps(c.dc, HORZRES), 0);
    EXPECT_GT(GetDeviceCaps(c.dc, VERTRES), 0);
    EXPECT_EQ(GetDeviceCaps(nullptr, LOGPIXELSX), 0);
}

} // namespace
