// Golden images of the quick canvas's window renderer under Xvfb (llvmpipe): a sketch of every
// drawing operation (lines, circles, wide arcs, bulged polylines, mitred and bevelled paths,
// the transform stack, the highlight pattern and stroked texts), and a frame of the canvas's
// markers (grips, snap markers, both selection windows, a rubber band, a cursor image and an
// in-place text box with its selection). Each is read from the back buffer and compared with
// tests/golden/ at a small per-pixel tolerance (QUARNEL_UPDATE_GOLDEN=1 makes them anew).
#include "tolvek/sys/quickgl/tests/quickgl_fixture.h"

#include <cmath>
#include <string>

#include "tolvek/sys/quick/quick_shape.h"
#include "tolvek/sys/quick/quick_text_box.h"
#include "tolvek/sys/quickgl/quick_gl_records.h"

namespace {

using namespace quickgltest;
using sys::Point2d;
using sys::Quick_GL_Draw;
using sys::QuickDraw;

constexpr int kGoldenW = 320, kGoldenH = 240;
// Rasterisation is exact on one machine; the tolerance leaves room for another build of
// Mesa's software renderer rounding an edge or a shade differently. The count stays small:
// a lost mitre on the green path changes about 50 pixels.
constexpr int kTolerance = 24, kAllowed = 30;

// Two world units a pixel, world (0, 0) at the lower left corner of the window.
void SketchView(Quick_GL_Draw& r) {
    double size = 2.0;
    r.Command(14, &size);
    Point2d centre(kGoldenW, kGoldenH);
    r.Command(22, &centre);
}

void DrawSketch(Quick_GL_Draw& r) {
    // A frame of lines, a circle and a filled circle.
    r.SetColor(0xFFFFFF);
    const Point2d frame[] = {{10, 10}, {630, 10}, {630, 470}, {10, 470}};
    for (int i = 0; i < 4; ++i)
        r.DrawLine(frame[i], frame[(i + 1) % 4]);
    const Point2d c1(80, 400);
    r.DrawCircle(c1, 50);
    r.SetColor(0x3070FF);
    r.FillCircle(c1, 30);

    // A wide arc and a thin clockwise one.
    r.SetColor(0xFFA000);
    const Point2d c2(220, 390);
    r.DrawArc(c2, 55, 0.3, 2.5, 20);
    r.SetColor(0xFFFF00);
    r.DrawArc(c2, 30, 0.0, -4.0, 0);

    // Wide bulge arcs: a half circle and a flat reversed arc.
    r.SetColor(0x00E0E0);
    const Point2d a1(320, 330), b1(420, 330), a2(450, 330), b2(600, 330);
    r.DrawBulgeSegment(a1, b1, 1.0, 14);
    r.DrawBulgeSegment(a2, b2, -0.3, 8);

    // A closed slot: two straight sides and two half circles, 12 wide.
    r.SetColor(0xFF4040);
    const sys::PolyVertex slot[] = {
        {{60, 200}, 0.0f}, {{260, 200}, 1.0f}, {{260, 280}, 0.0f}, {{60, 280}, 1.0f}};
    r.DrawBulgePolyline(slot, 4, 12, true);

    // An open path, 16 wide: mitres at the right angles and a bevel where it turns back.
    r.SetColor(0x40FF40);
    const Point2d path[] = {{330, 60}, {330, 250}, {520, 250}, {520, 120}, {600, 240}, {487, 141}};
    r.DrawPolyline(path, 6, 16, false);

    // The transform stack: a turned, stretched square outline.
    r.PushMatrix();
    r.Translate(265, 125);
    r.Rotate(0.5);
    r.Scale(2.0, 1.0);
    r.SetColor(0xFF80FF);
    const sys::PolyVertex square[] = {
        {{-20, -20}, 0.0f}, {{20, -20}, 0.0f}, {{20, 20}, 0.0f}, {{-20, 20}, 0.0f}};
    r.DrawBulgePolyline(square, 4, 6, true);
    r.PopMatrix();

    // The highlight pattern on a fill and a line.
    int on = 1;
    r.Command(3, &on);
    r.SetColor(0xFFFFFF);
    const Point2d c3(560, 410);
    r.FillCircle(c3, 45);
    const Point2d h0(470, 460), h1(620, 360);
    r.DrawLine(h0, h1);
    r.Command(3, nullptr);

    // Texts: turned with a percent code, and two centred lines.
    r.SetColor(0xFFFFFF);
    const Point2d t1(20, 30), t2(180, 160);
    r.DrawText(L"KZ-1 2%%13225", 0, t1, 20, 0.2, 0, 0.8);
    r.DrawMText(L"AB\nC12", 0, &t2, 18, 0.0, 1 | 4, 1.0, 26);
}

TEST(QuickGlGolden, SketchOfEveryDrawingOperation) {
    REQUIRE_GLX();
    LoadHostFonts();
    Canvas canvas(kGoldenW, kGoldenH);
    ASSERT_TRUE(canvas.render);
    ASSERT_EQ(canvas.width, kGoldenW);
    SketchView(*canvas.render);
    const std::vector<std::uint32_t> image = canvas.Frame(DrawSketch);
    CompareWithGolden(image, kGoldenW, kGoldenH, "quick_sketch", kTolerance, kAllowed);
}

// A shape of one tagged text, as a canvas item draws it.
class Label final : public QuickDraw::IShape {
public:
    void Draw(QuickDraw::IRender* r, bool) override {
        const Point2d at(420, 80);
        r->SetTextKey(3);
        r->DrawText(L"C25@200", 0, at, 30, 0, 0, 1);
    }
};

TEST(QuickGlGolden, MarkersOfTheCanvas) {
    REQUIRE_GLX();
    LoadHostFonts();
    Canvas canvas(kGoldenW, kGoldenH);
    ASSERT_TRUE(canvas.render);
    SketchView(*canvas.render);

    // The label's text being edited, with "25@" selected by a drag.
    Label label;
    sys::quick::FoundText found;
    found.text = L"C25@200";
    found.height = 30;
    found.linePitch = 30;
    found.transform = sys::Matrix44::Translation(420, 80, 0);
    sys::Quick_TextBox box(&label, found, 3);
    const double advance = box.CaretPoint(1).x;
    Point2d down(420 + advance + 1, 90), drag(420 + box.CaretPoint(4).x - 1, 90);
    ASSERT_EQ(box.Command(4, 0, reinterpret_cast<std::intptr_t>(&down)), 1);
    box.Command(5, 0, reinterpret_cast<std::intptr_t>(&drag));

    // 8 x 8 pixels shading from blue to red, rows bottom up.
    unsigned char pixels[8 * 24] = {};
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) {
            pixels[y * 24 + x * 3 + 0] = static_cast<unsigned char>(255 - 32 * x);
            pixels[y * 24 + x * 3 + 1] = static_cast<unsigned char>(32 * y);
            pixels[y * 24 + x * 3 + 2] = static_cast<unsigned char>(32 * x);
        }

    const std::vector<std::uint32_t> image = canvas.Frame([&](Quick_GL_Draw& r) {
        r.SetColor(0x808080);
        const Point2d l0(20, 20), l1(620, 460);
        r.DrawLine(l0, l1);

        sys::quick::GripRecord grips[] = {
            {{60, 420}, 5, 2, 0}, {{100, 420}, 5, 2, 1}, {{140, 420}, 5, 1, 0}, {{180, 420}, 5, 1, 1}};
        for (auto& g : grips)
            r.Command(12, &g);

        const int kinds[] = {1, 2, 4, 8, 16, 32};
        for (int i = 0; i < 6; ++i) {
            sys::quick::SnapMarkRecord mark{kinds[i], {60.0 + 50 * i, 340}};
            r.Command(20, &mark);
        }

        sys::quick::SelectionRecord rightwards{{20, 120}, {105, 175}}, leftwards{{200, 175}, {125, 120}};
        r.Command(18, &rightwards);
        r.Command(18, &leftwards);

        sys::quick::RubberBandRecord band{{380, 420}, {600, 330}, 20};
        r.Command(21, &band);

        sys::quick::ImageRecord cursor{280, 60, 8, 8, pixels};
        r.Command(17, &cursor);

        // The canvas has the box draw its owner over the drawing.
        box.Command(1, 0, reinterpret_cast<std::intptr_t>(&r));
    });
    CompareWithGolden(image, kGoldenW, kGoldenH, "quick_markers", kTolerance, kAllowed);
}

} // namespace
