// A small sketch drawn through the surface, compared with its golden image: lines, a dotted
// line, arcs and circles, filled and outlined polygons, a path with a double line, a
// gradient, the drop-down button, texts in each of the nine alignments, and the ten
// steel-grade symbols of the host's rebar-symbol font.
#include <gtest/gtest.h>

#include <string>

#include "tolvek/ui/draw/gdi_plus_font.h"
#include "tolvek/ui/draw/gdi_plus_helper.h"
#include "tolvek/ui/draw/tests/draw_test_support.h"

namespace {

using namespace Gdiplus;

constexpr float kSketchPi = 3.14159265f;

void DrawShapes(ui::GdiPlusHelper& g) {
    g.SetPen(0x000000, 1);
    g.DrawLine(10, 10, 110, 10);
    g.DrawDottedLine(10, 16, 110, 16);
    g.SetPen(0x0000C0, 2);
    g.DrawRectangle(10, 24, 40, 30);
    g.SetFillColor(0x80FF0000);
    g.FillRectangle(30, 34, 40, 30);
    g.SetPen(0x008000, 2);
    g.DrawCircle(95, 44, 14);
    g.DrawArc(95, 44, 8, 0, kSketchPi);
    g.SetPen(0xC00000, 1);
    g.DrawArc(95, 44, 20, -kSketchPi / 4, -kSketchPi / 2);
    g.SetFillColor(0x00A0A0);
    g.FillCircle(95, 44, 3);

    const float triangle[] = {10, 110, 40, 74, 70, 110};
    g.SetFillColor(0xFFD700);
    g.FillPolygon(triangle, 3);
    g.SetPen(0x000000, 1);
    g.DrawPolygon(triangle, 3);
    const float zigzag[] = {78, 110, 88, 76, 98, 110, 108, 76};
    g.SetPen(0x800080, 2);
    g.DrawLines(zigzag, 4);

    // A path stroked as a double line: a bar bend.
    g.SetPenDashStyle(6);
    g.SetPen(0x404040, 6);
    g.BeginPath();
    g.PathAddLine(10, 130, 60, 130);
    g.PathAddArc(60, 145, 15, -kSketchPi / 2, kSketchPi / 2);
    g.PathAddLine(75, 145, 75, 150);
    g.DrawPath();
    g.FreePath();

    g.SetFillGradient(84, 122, 30, 30, 0x2060C0, 0xE0F0FF, 90, false);
    g.FillRectangle(84, 122, 30, 30);
    g.DrawDropDownButton(92, 132, 16, 16);
}

void DrawAlignedTexts(ui::GdiPlusHelper& g, const Font* font) {
    // Nine cells, each with its text aligned by the bits (vertical 0 top, 1 middle, 2 bottom).
    const wchar_t* names[3][3] = {{L"左上", L"中上", L"右上"}, {L"左中", L"居中", L"右中"}, {L"左下", L"中下", L"右下"}};
    for (int v = 0; v < 3; ++v)
        for (int h = 0; h < 3; ++h) {
            const float x = 125 + h * 62.0f;
            const float y = 8 + v * 40.0f;
            g.SetPen(0xC0C0C0, 1);
            g.DrawRectangle(x, y, 58, 36);
            g.SetFillColor(0x000000);
            g.SetTextAlign(h | v << 2);
            g.DrawTextInRect(names[v][h], 2, font, x, y, 58, 36);
        }
    // A text at a point, centred both ways on a cross.
    g.SetPen(0xFF0000, 1);
    g.DrawLine(150, 140, 170, 140);
    g.DrawLine(160, 130, 160, 150);
    g.SetFillColor(0x0000FF);
    g.SetTextAlign(1 | 1 << 2);
    g.DrawTextAt(L"C25", 3, font, 160, 140);
    g.SetTextAlign(0);
}

void DrawGrades(ui::GdiPlusHelper& g, const Font* symbols, const Font* font) {
    // The ten grades at the codes 130-139, each after its number.
    g.SetFillColor(0x000000);
    g.SetTextAlign(0);
    for (int grade = 1; grade <= 10; ++grade) {
        const float x = 10 + (grade - 1) * 30.0f;
        const std::wstring number = std::to_wstring(grade);
        g.DrawTextAt(number.c_str(), static_cast<int>(number.size()), font, x, 166);
        const wchar_t code = static_cast<wchar_t>(129 + grade);
        g.DrawTextAt(&code, 1, symbols, x + (grade < 10 ? 7 : 13), 164);
    }
}

TEST(SketchGolden, ShapesTextsAndGradeSymbols) {
    drawtest::HostDouble host;
    Font* font = ui::CreateGdiPlusFont(L"宋体", 12, 0, UnitPixel);
    Font* symbols = ui::CreateGdiPlusFont(L"DODI", 12, 0, UnitPixel); // 12 points
    ASSERT_NE(font, nullptr);
    ASSERT_NE(symbols, nullptr);
    Bitmap bitmap(320, 196, PixelFormat32bppARGB);
    {
        ui::GdiPlusHelper g(&bitmap);
        g.Clear(0xFFFFFFFF);
        DrawShapes(g);
        DrawAlignedTexts(g, font);
        DrawGrades(g, symbols, font);
    }
    drawtest::ExpectGolden(bitmap, "sketch");
    ui::DeleteGdiPlusFont(symbols);
    ui::DeleteGdiPlusFont(font);
}

// The same sketch through a memory device context, as painters use the surface: the pixels
// land where the bitmap's do.
TEST(SketchGolden, DeviceContextSurfaceMatchesTheBitmapSurface) {
    drawtest::HostDouble host;
    Font* font = ui::CreateGdiPlusFont(L"宋体", 12, 0, UnitPixel);
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    HBITMAP target = CreateCompatibleBitmap(screen, 320, 190);
    HGDIOBJ old = SelectObject(memory, target);
    {
        ui::GdiPlusHelper g(memory);
        g.Clear(0xFFFFFFFF);
        DrawShapes(g);
        DrawAlignedTexts(g, font);
    }
    SelectObject(memory, old);
    Bitmap fromDc(target, nullptr);
    Bitmap direct(320, 190, PixelFormat32bppARGB);
    {
        ui::GdiPlusHelper g(&direct);
        g.Clear(0xFFFFFFFF);
        DrawShapes(g);
        DrawAlignedTexts(g, font);
    }
    int differing = 0;
    for (int y = 0; y < 190; ++y)
        for (int x = 0; x < 320; ++x)
            differing += (drawtest::Pixel(fromDc, x, y) & 0xFFFFFF) != (drawtest::Pixel(direct, x, y) & 0xFFFFFF);
    EXPECT_LE(differing, 320 * 190 / 200);
    DeleteObject(target);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    ui::DeleteGdiPlusFont(font);
}

} // namespace
