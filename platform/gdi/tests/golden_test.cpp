// Golden images: small scenes of GDI shapes and text compared with PNGs kept in golden/.
// Shapes are exact; text depends on the fonts tools/packages.txt installs (WenQuanYi Zen Hei
// for "宋体"), so a small per-channel tolerance and a few differing pixels are allowed.
// QUARNEL_UPDATE_GOLDEN=1 rewrites the golden files; a failing run leaves the actual image
// (and a difference map) in the build tree.
#include <cairo.h>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>

#include "platform/gdi/tests/canvas.h"

namespace {

void savePng(Canvas& c, const std::string& path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, c.width, c.height);
    auto* data = cairo_image_surface_get_data(s);
    int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            reinterpret_cast<std::uint32_t*>(data + static_cast<std::size_t>(y) * stride)[x] =
                c.Raw(x, y) & 0xFFFFFF;
    cairo_surface_mark_dirty(s);
    cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
}

void compareWithGolden(Canvas& c, const std::string& name) {
    std::string golden = std::string(GDI_GOLDEN_DIR) + "/" + name + ".png";
    std::string actual = std::string(GDI_ACTUAL_DIR) + "/" + name + ".png";
    const char* update = std::getenv("QUARNEL_UPDATE_GOLDEN");
    if (update && *update == '1') {
        savePng(c, golden);
        GTEST_SKIP() << "golden image rewritten: " << golden;
    }
    cairo_surface_t* g = cairo_image_surface_create_from_png(golden.c_str());
    if (cairo_surface_status(g) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(g);
        savePng(c, actual);
        FAIL() << "no golden image " << golden << "; the actual one is " << actual;
    }
    ASSERT_EQ(cairo_image_surface_get_width(g), c.width);
    ASSERT_EQ(cairo_image_surface_get_height(g), c.height);
    const int tolerance = 24, allowed = 40;
    const unsigned char* data = cairo_image_surface_get_data(g);
    int stride = cairo_image_surface_get_stride(g);
    int differing = 0;
    Canvas diff(c.width, c.height);
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x) {
            std::uint32_t want =
                reinterpret_cast<const std::uint32_t*>(data + static_cast<std::size_t>(y) * stride)[x];
            std::uint32_t got = c.Raw(x, y);
            int worst = 0;
            for (int shift = 0; shift <= 16; shift += 8)
                worst = std::max(worst, std::abs(static_cast<int>((want >> shift) & 0xFF) -
                                                 static_cast<int>((got >> shift) & 0xFF)));
            if (worst > tolerance) {
                ++differing;
                diff.Raw(x, y) = 0xFF0000;
            }
        }
    cairo_surface_destroy(g);
    if (differing > allowed) {
        savePng(c, actual);
        savePng(diff, std::string(GDI_ACTUAL_DIR) + "/" + name + "-diff.png");
        FAIL() << differing << " pixels differ from " << golden << "; the actual image is " << actual;
    }
}

HFONT songti(LONG height, LONG weight = FW_NORMAL, bool underline = false) {
    return CreateFontW(height, 0, 0, 0, weight, 0, underline, 0, GB2312_CHARSET, 0, 0, 0, FF_SWISS, L"宋体");
}

// Shapes in every pen and brush kind, a clipped fill and a XOR rubber band.
void drawShapes(HDC dc) {
    RECT all{0, 0, 220, 130};
    HBRUSH back = CreateSolidBrush(RGB(240, 240, 240));
    FillRect(dc, &all, back);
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
    SetPolyFillMode(dc, WINDING);
    POINT star[] = {{165, 4}, {180, 44}, {142, 18}, {190, 18}, {150, 44}};
    Polygon(dc, star, 5);

    HPEN dash = CreatePen(PS_DASH, 1, RGB(0, 0, 0)), dot = CreatePen(PS_DOT, 1, RGB(120, 0, 120));
    SetBkMode(dc, TRANSPARENT);
    SelectObject(dc, dash);
    MoveToEx(dc, 8, 52, nullptr);
    LineTo(dc, 190, 52);
    SelectObject(dc, dot);
    MoveToEx(dc, 8, 56, nullptr);
    LineTo(dc, 120, 70);

    HRGN clip = CreateRectRgn(130, 58, 150, 78), second = CreateRectRgn(160, 62, 190, 72);
    CombineRgn(clip, clip, second, RGN_OR);
    SelectClipRgn(dc, clip);
    HBRUSH purple = CreateSolidBrush(RGB(90, 40, 160));
    RECT wide{100, 50, 200, 90};
    FillRect(dc, &wide, purple);
    SelectClipRgn(dc, nullptr);

    SelectObject(dc, GetStockObject(WHITE_PEN));
    SelectObject(dc, GetStockObject(NULL_BRUSH));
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
    DrawTextW(dc, L"梁柱板墙", -1, &frame, DT_SINGLELINE | DT_CENTER | DT_VCENTER);

    SelectObject(dc, bold);
    SetTextColor(dc, RGB(160, 0, 0));
    SetBkMode(dc, OPAQUE);
    SetBkColor(dc, RGB(255, 255, 200));
    TextOutW(dc, 6, 104, L"宋体 粗", 4);

    SelectObject(dc, small);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, RGB(0, 100, 0));
    RECT menu{66, 100, 128, 124};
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
    compareWithGolden(c, "shapes_and_text");
}

// The same scene into a bottom-up section: the rows flip in memory, not in the picture.
TEST(Golden, BottomUpSectionShowsTheSameScene) {
    Canvas top(220, 130), bottom(220, 130, RGB(255, 255, 255), true);
    drawShapes(top.dc);
    drawText(top.dc);
    drawShapes(bottom.dc);
    drawText(bottom.dc);
    EXPECT_EQ(top.Snapshot(), bottom.Snapshot());
}

} // namespace
