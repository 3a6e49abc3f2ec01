// Golden images: small scenes of GDI shapes and text compared with PNGs kept in golden/.
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "platform/gdi/tests/canvas.h"
#include "platform/gdi/tests/golden.h"

namespace {

// Draws one scene of shapes and text, compares it with a stored PNG, and checks that top-down and
// bottom-up bitmaps receive the same pixels. drawShapes has to run first, because it paints the
// whole background that drawText writes on. Both put back the pens, brushes and fonts they select
// but leave modes and colours changed, so each scene starts on a fresh canvas.
HFONT songti(LONG height, LONG weight = FW_NORMAL, bool underline = false) {
    return CreateFontW(height, 0, 0, 0, weight, 0, underline, 0, GB2312_CHARSET, 0, 0, 0, FF_SWISS, L"宋体");
}

// Shapes in every pen and brush kind, a clipped fill and a XOR rubber band.
void drawShapes(HDC dc) {
    RECT all{0, 0, 220, 130};
    HBRUSH back = CreateSolidBrush(RGB(240, 240, 240));
    FillRect(dc, &all, back);
    // FillRect takes the brush without selecting it, so it can be deleted at once.
    DeleteObject(back);

    HPEN blue = CreatePen(PS_SOLID, 1, RGB(0, 0, 200));
    HBRUSH yellow = CreateSolidBrush(RGB(255, 230, 120));
    HGDIOBJ oldPen = SelectObject(dc, blue), oldBrush = SelectObject(dc, yellow);
    Rectangle(dc, 8, 8, 60, 40);

    HPEN red = CreatePen(PS_SOLID, 3, RGB(220, 0, 0));
    HBRUSH hatch = CreateHatchBrush(HS_DIAGCROSS, RGB(0, 140, 0));
    SelectObject(dc, red);
    SelectObject(dc, hatch);
    Ellipse(dc, 70, 6, 130, 46);

    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, yellow);
    // Under the winding rule the star's middle is filled as well.
    SetPolyFillMode(dc, WINDING);
    POINT star[] = {{165, 4}, {180, 44}, {142, 18}, {190, 18}, {150, 44}};
    Polygon(dc, star, 5);

    HPEN dash = CreatePen(PS_DASH, 1, RGB(0, 0, 0)), dot = CreatePen(PS_DOT, 1, RGB(120, 0, 120));
    // Leaves the gaps in the dashed and dotted lines unpainted.
    SetBkMode(dc, TRANSPARENT);
    SelectObject(dc, dash);
    MoveToEx(dc, 8, 52, nullptr);
    LineTo(dc, 190, 52);
    SelectObject(dc, dot);
    MoveToEx(dc, 8, 56, nullptr);
    LineTo(dc, 120, 70);

    HRGN clip = CreateRectRgn(130, 58, 150, 78), second = CreateRectRgn(160, 62, 190, 72);
    // The target is also a source. The result is two separate rectangles, so the single wide fill
    // shows as patches at 130 to 150 and 160 to 190.
    CombineRgn(clip, clip, second, RGN_OR);
    SelectClipRgn(dc, clip);
    HBRUSH purple = CreateSolidBrush(RGB(90, 40, 160));
    RECT wide{100, 50, 200, 90};
    FillRect(dc, &wide, purple);
    SelectClipRgn(dc, nullptr);

    SelectObject(dc, GetStockObject(WHITE_PEN));
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    // XOR with white inverts what lies beneath: blue (0, 0, 200) turns into (255, 255, 55). Copy
    // mode must return afterwards, or later lines would invert too.
    SetROP2(dc, R2_XORPEN);
    Rectangle(dc, 30, 20, 110, 64);
    SetROP2(dc, R2_COPYPEN);

    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(blue);
    DeleteObject(yellow);
    DeleteObject(red);
    DeleteObject(hatch);
    DeleteObject(dash);
    DeleteObject(dot);
    DeleteObject(clip);
    DeleteObject(second);
    DeleteObject(purple);
}

void drawText(HDC dc) {
    // The negative heights give the em, the positive 16 the whole cell.
    HFONT small = songti(-12), cell = songti(16), bold = songti(-14, FW_BOLD, true);
    HGDIOBJ old = SelectObject(dc, small);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 0, 0));
    const wchar_t* line = L"钢筋混凝土 Beam 300×600";
    TextOutW(dc, 6, 82, line, static_cast<int>(wcslen(line)));

    SelectObject(dc, cell);
    RECT frame{132, 98, 214, 128};
    FrameRect(dc, &frame, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    SetTextColor(dc, RGB(0, 0, 255));
    // DT_VCENTER takes effect only together with DT_SINGLELINE; -1 means the text is
    // null-terminated.
    DrawTextW(dc, L"梁柱板墙", -1, &frame, DT_SINGLELINE | DT_CENTER | DT_VCENTER);

    SelectObject(dc, bold);
    SetTextColor(dc, RGB(160, 0, 0));
    // Opaque mode fills the text's cells with the pale yellow set next.
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, RGB(255, 255, 200));
    TextOutW(dc, 6, 104, L"宋体 粗", 4);

    SelectObject(dc, small);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 100, 0));
    RECT menu{66, 100, 128, 124};
    // The ampersand is not drawn; it underlines the S after it.
    DrawTextW(dc, L"保存(&S)", -1, &menu, DT_SINGLELINE | DT_LEFT | DT_VCENTER);
    SelectObject(dc, old);
    DeleteObject(small);
    DeleteObject(cell);
    DeleteObject(bold);
}

TEST(Golden, ShapesAndText) {
    Canvas c(220, 130);
    drawShapes(c.dc);
    drawText(c.dc);
    CompareWithGolden(c, "shapes_and_text");
}

// The same scene into a bottom-up section: the rows flip in memory, not in the picture.
TEST(Golden, BottomUpSectionShowsTheSameScene) {
    Canvas top(220, 130), bottom(220, 130, RGB(255, 255, 255), true);
    drawShapes(top.dc);
    drawText(top.dc);
    drawShapes(bottom.dc);
    drawText(bottom.dc);
    // Compared exactly, with no tolerance, as both are drawn with the same fonts in the same run.
    EXPECT_EQ(top.Snapshot(), bottom.Snapshot());
}

} // namespace
