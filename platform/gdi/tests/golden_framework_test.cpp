// Golden image of what a framework draws with: edges and frame controls, rounded rectangles,
// gradients, alpha blending, DIBs from memory, paths, region frames and a turned world with text.
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "platform/gdi/tests/canvas.h"
#include "platform/gdi/tests/golden.h"

namespace {

// Draws one scene on a 360 x 220 canvas through five helpers and compares the result with a single
// stored PNG. The helpers share the DC and keep to bands: edges at the top, frame controls from
// 36, fills from 84, then paths, regions and the turned world at the bottom. Pens, brushes, the
// clip and the world transform are put back before a helper returns, since a leftover would alter
// what is drawn next. Moving a shape changes the picture, so the golden file has to be rewritten
// with it.
void edges(HDC dc) {
    const UINT kinds[][2] = {{EDGE_RAISED, BF_RECT},
                             {EDGE_SUNKEN, BF_RECT},
                             {EDGE_ETCHED, BF_RECT},
                             {EDGE_BUMP, BF_RECT},
                             {EDGE_RAISED, BF_RECT | BF_SOFT | BF_MIDDLE},
                             {EDGE_SUNKEN, BF_RECT | BF_FLAT | BF_MIDDLE},
                             {EDGE_SUNKEN, BF_RECT | BF_MONO | BF_MIDDLE},
                             {EDGE_RAISED, BF_TOPLEFT}};
    // Cells are 34 x 26 on a 40-pixel pitch, so the last one runs from 284 to 318. The count is
    // written out and must follow the table.
    for (int i = 0; i < 8; ++i) {
        RECT r{4 + i * 40, 4, 38 + i * 40, 30};
        DrawEdge(dc, &r, kinds[i][0], kinds[i][1]);
    }
}

void frameControls(HDC dc) {
    // The state flags are read according to the control type, and the same bits mean different
    // things for a button and a caption, so each pair has to stay together.
    const UINT row1[][2] = {{DFC_BUTTON, DFCS_BUTTONPUSH},
                            {DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_PUSHED},
                            {DFC_BUTTON, DFCS_BUTTONCHECK},
                            {DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED},
                            {DFC_BUTTON, DFCS_BUTTON3STATE | DFCS_CHECKED},
                            {DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED | DFCS_INACTIVE},
                            {DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED | DFCS_FLAT},
                            {DFC_BUTTON, DFCS_BUTTONRADIO},
                            {DFC_BUTTON, DFCS_BUTTONRADIO | DFCS_CHECKED},
                            {DFC_BUTTON, DFCS_BUTTONRADIOMASK},
                            {DFC_CAPTION, DFCS_CAPTIONCLOSE},
                            {DFC_CAPTION, DFCS_CAPTIONMIN},
                            {DFC_CAPTION, DFCS_CAPTIONMAX},
                            {DFC_CAPTION, DFCS_CAPTIONRESTORE},
                            {DFC_CAPTION, DFCS_CAPTIONHELP},
                            {DFC_CAPTION, DFCS_CAPTIONCLOSE | DFCS_PUSHED},
                            {DFC_CAPTION, DFCS_CAPTIONCLOSE | DFCS_INACTIVE}};
    const UINT row2[][2] = {{DFC_SCROLL, DFCS_SCROLLUP},
                            {DFC_SCROLL, DFCS_SCROLLDOWN},
                            {DFC_SCROLL, DFCS_SCROLLLEFT},
                            {DFC_SCROLL, DFCS_SCROLLRIGHT},
                            {DFC_SCROLL, DFCS_SCROLLCOMBOBOX},
                            {DFC_SCROLL, DFCS_SCROLLDOWN | DFCS_PUSHED},
                            {DFC_SCROLL, DFCS_SCROLLUP | DFCS_INACTIVE},
                            {DFC_SCROLL, DFCS_SCROLLSIZEGRIP},
                            {DFC_MENU, DFCS_MENUARROW},
                            {DFC_MENU, DFCS_MENUCHECK},
                            {DFC_MENU, DFCS_MENUBULLET},
                            {DFC_MENU, DFCS_MENUARROWRIGHT}};
    // Each control takes a 16-pixel box and a 4-pixel gap. The 17 of the first row end at 4 + 16 *
    // 20 + 16 = 340, inside the canvas; the 12 of the second end at 240, just before the big
    // button at 248.
    int x = 4;
    for (const auto& k : row1) {
        RECT r{x, 36, x + 16, 52};
        DrawFrameControl(dc, &r, k[0], k[1]);
        x += 20;
    }
    x = 4;
    for (const auto& k : row2) {
        RECT r{x, 56, x + 16, 72};
        DrawFrameControl(dc, &r, k[0], k[1]);
        x += 20;
    }
    // A 48 x 16 button and a 24 x 24 check box show how the drawing adapts to other sizes and
    // proportions.
    RECT big{248, 56, 296, 72};
    DrawFrameControl(dc, &big, DFC_BUTTON, DFCS_BUTTONPUSH);
    RECT bigCheck{300, 56, 324, 80};
    DrawFrameControl(dc, &bigCheck, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED);
}

// TRIVERTEX channels have 16 bits, so the 8-bit value goes into the high byte: 200 becomes 51200.
TRIVERTEX vertex(LONG x, LONG y, COLORREF c) {
    return TRIVERTEX{x,
                     y,
                     static_cast<COLOR16>(GetRValue(c) << 8),
                     static_cast<COLOR16>(GetGValue(c) << 8),
                     static_cast<COLOR16>(GetBValue(c) << 8),
                     0xFF00};
}

void fills(HDC dc) {
    HPEN thin = CreatePen(PS_SOLID, 1, RGB(0, 0, 0)), wide = CreatePen(PS_SOLID, 4, RGB(200, 0, 0));
    HBRUSH yellow = CreateSolidBrush(RGB(255, 230, 120));
    // Only the DC's original pen and brush are remembered; they must be back in place before the
    // new ones can be deleted.
    HGDIOBJ oldPen = SelectObject(dc, thin), oldBrush = SelectObject(dc, yellow);
    RoundRect(dc, 4, 84, 64, 124, 20, 16);
    SelectObject(dc, wide);
    // Without a fill, the second shape is an outline with the background showing through.
    SelectObject(dc, GetStockObject(NULL_BRUSH));
    RoundRect(dc, 70, 84, 130, 124, 24, 24);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(thin);
    DeleteObject(wide);
    DeleteObject(yellow);

    TRIVERTEX h[2] = {vertex(136, 84, RGB(0, 60, 200)), vertex(196, 102, RGB(255, 255, 255))};
    TRIVERTEX v[2] = {vertex(136, 106, RGB(255, 200, 0)), vertex(196, 124, RGB(120, 0, 0))};
    // Vertices 0 and 1 are opposite corners of whichever array is passed, so one index pair serves
    // both gradients.
    GRADIENT_RECT r{0, 1};
    GradientFill(dc, h, 2, &r, 1, GRADIENT_FILL_RECT_H);
    GradientFill(dc, v, 2, &r, 1, GRADIENT_FILL_RECT_V);
    TRIVERTEX t[3] = {vertex(202, 124, RGB(255, 0, 0)), vertex(232, 84, RGB(0, 255, 0)),
                      vertex(262, 124, RGB(0, 0, 255))};
    GRADIENT_TRIANGLE tri{0, 1, 2};
    GradientFill(dc, t, 3, &tri, 1, GRADIENT_FILL_TRIANGLE);

    // A premultiplied disc whose alpha falls off to the rim, over a chequered square.
    for (int y = 0; y < 40; y += 8)
        for (int x = 0; x < 40; x += 8) {
            // (x + y) / 8 is column plus row, and odd sums are black: x 8, y 0 gives 1, black; x
            // 8, y 8 gives 2, white.
            RECT q{268 + x, 84 + y, 276 + x, 92 + y};
            FillRect(dc, &q,
                     static_cast<HBRUSH>(GetStockObject(((x + y) / 8) % 2 ? BLACK_BRUSH : WHITE_BRUSH)));
        }
    Canvas disc(40, 40, RGB(0, 0, 0));
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            double d = std::hypot(x - 19.5, y - 19.5) / 20;
            // Halfway out, d = 0.5 gives alpha 127. The test for d >= 1 must come first: the
            // corner pixel has d of about 1.38, and converting the negative result to unsigned
            // would be undefined.
            std::uint32_t a = d >= 1 ? 0 : static_cast<std::uint32_t>(255 * (1 - d));
            // AC_SRC_ALPHA expects colours already multiplied by alpha: with a = 127 red is 200 *
            // 127 / 255 = 99 and green 19.
            disc.Raw(x, y) = a << 24 | ((200 * a / 255) << 16) | ((40 * a / 255) << 8);
        }
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    AlphaBlend(dc, 268, 84, 40, 40, disc.dc, 0, 0, 40, 40, blend);

    // A 4 x 4 eight-bit DIB, bottom-up, stretched eight times.
    struct {
        // The colour table must follow the header directly, as in BITMAPINFO, which itself
        // declares room for only one entry. RGBQUAD starts with blue, so {0, 0, 255, 0} is red.
        BITMAPINFOHEADER h;
        RGBQUAD colors[4];
    } info{{sizeof(BITMAPINFOHEADER), 4, 4, 1, 8, BI_RGB, 0, 0, 0, 4, 0},
           {{0, 0, 0, 0}, {0, 0, 255, 0}, {0, 200, 0, 0}, {255, 255, 255, 0}}};
    // The first four bytes are the bottom row, so red ends up below and white on top, with green
    // sides and a black middle between. Four one-byte pixels fill a row to the required four-byte
    // boundary, so no padding is needed.
    const std::uint8_t pixels[16] = {1, 1, 1, 1, 2, 0, 0, 2, 2, 0, 0, 2, 3, 3, 3, 3};
    StretchDIBits(dc, 314, 84, 32, 32, 0, 0, 4, 4, pixels, reinterpret_cast<BITMAPINFO*>(&info),
                  DIB_RGB_COLORS, SRCCOPY);
}

void pathsAndRegions(HDC dc) {
    // A star and a ring in one path, filled by the alternate rule (so the star's middle and the
    // ring's hole stay empty) and outlined.
    HPEN blue = CreatePen(PS_SOLID, 2, RGB(0, 0, 180));
    HBRUSH green = CreateSolidBrush(RGB(120, 210, 120));
    HGDIOBJ oldPen = SelectObject(dc, blue), oldBrush = SelectObject(dc, green);
    BeginPath(dc);
    const POINT star[] = {{40, 132}, {62, 196}, {6, 156}, {74, 156}, {18, 196}};
    MoveToEx(dc, star[0].x, star[0].y, nullptr);
    for (int i = 1; i < 5; ++i)
        LineTo(dc, star[i].x, star[i].y);
    // Adds the fifth side; without it the outline would stay open, although the fill closes
    // figures by itself.
    CloseFigure(dc);
    Ellipse(dc, 80, 136, 130, 196);
    Ellipse(dc, 92, 148, 118, 184);
    EndPath(dc);
    // Uses up the path, so the next BeginPath starts from nothing.
    StrokeAndFillPath(dc);

    // Hatching clipped to an elliptic path.
    BeginPath(dc);
    Ellipse(dc, 136, 134, 196, 196);
    EndPath(dc);
    // Replaces the clip with the ellipse, so the larger FillRect shows only inside it. Until
    // SelectClipRgn resets it, the clip would cut everything drawn afterwards.
    SelectClipPath(dc, RGN_COPY);
    HBRUSH hatch = CreateHatchBrush(HS_DIAGCROSS, RGB(160, 0, 160));
    RECT all{130, 130, 200, 200};
    FillRect(dc, &all, hatch);
    SelectClipRgn(dc, nullptr);

    // A star region by the winding rule, filled and framed.
    const POINT star2[] = {{232, 132}, {254, 196}, {198, 156}, {266, 156}, {210, 196}};
    HRGN r = CreatePolygonRgn(star2, 5, WINDING);
    HBRUSH orange = CreateSolidBrush(RGB(255, 160, 40));
    FillRgn(dc, r, orange);
    // The frame lies inside the region's edge, so it has to come after the fill or be painted
    // over.
    FrameRgn(dc, r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)), 1, 1);

    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(blue);
    DeleteObject(green);
    DeleteObject(hatch);
    DeleteObject(orange);
    DeleteObject(r);
}

void turnedWorld(HDC dc) {
    // SetWorldTransform works only in advanced mode.
    SetGraphicsMode(dc, GM_ADVANCED);
    // With y pointing down, a negative angle turns anticlockwise: world point (34, 0) lands near
    // (329, 159).
    const double a = -30 * M_PI / 180;
    XFORM turn{static_cast<FLOAT>(std::cos(a)),
               static_cast<FLOAT>(std::sin(a)),
               static_cast<FLOAT>(-std::sin(a)),
               static_cast<FLOAT>(std::cos(a)),
               300,
               176};
    SetWorldTransform(dc, &turn);
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(0, 0, 0));
    HBRUSH brush = CreateSolidBrush(RGB(200, 230, 255));
    HGDIOBJ oldPen = SelectObject(dc, pen), oldBrush = SelectObject(dc, brush);
    Rectangle(dc, -34, -22, 34, 22);
    HFONT font = CreateFontW(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, 0, L"宋体");
    HGDIOBJ oldFont = SelectObject(dc, font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(160, 0, 0));
    TextOutW(dc, -30, -18, L"旋转 Text", 7);
    XFORM half{0.5f, 0, 0, 0.5f, 0, 0};
    // Left multiplication applies the halving before the turn: the ellipse becomes 50 x 18 and
    // stays attached to the origin at (300, 176). Multiplying on the right would halve that offset
    // too.
    ModifyWorldTransform(dc, &half, MWT_LEFTMULTIPLY);
    Ellipse(dc, -50, 0, 50, 36);
    // The transform must be identity again before the switch, because compatible mode is refused
    // while another one is set.
    ModifyWorldTransform(dc, nullptr, MWT_IDENTITY);
    SetGraphicsMode(dc, GM_COMPATIBLE);
    SelectObject(dc, oldFont);
    SelectObject(dc, oldPen);
    SelectObject(dc, oldBrush);
    DeleteObject(font);
    DeleteObject(pen);
    DeleteObject(brush);
}

TEST(Golden, FrameworkDrawing) {
    Canvas c(360, 220, GetSysColor(COLOR_3DFACE));
    edges(c.dc);
    frameControls(c.dc);
    fills(c.dc);
    pathsAndRegions(c.dc);
    turnedWorld(c.dc);
    CompareWithGolden(c, "framework_drawing");
}

} // namespace
