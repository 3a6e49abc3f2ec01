// The quick canvas's window renderer on a real window under Xvfb: creation, the frame's GL
// state, the command channel and its records, and what the drawing operations and markers
// put on the screen, read back pixel by pixel.
#include "tolvek/sys/quickgl/tests/quickgl_fixture.h"

#include <GL/gl.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "tolvek/sys/quick/quick_text_box.h"
#include "tolvek/sys/quickgl/quick_gl_records.h"

namespace {

using namespace quickgltest;
using sys::Bound2d;
using sys::Matrix44;
using sys::Point2d;
using sys::Quick_GL_Draw;
using sys::QuickDraw;

// The sides differ, so an exchange of x and y shows up in the expected positions. At, PixelView
// and the pixel numbers in the tests rest on these two values.
constexpr int kW = 200, kH = 160;

// A view of one world unit a pixel in which world (x, y) is client pixel (x, kH − y); call
// before a frame.
void PixelView(Quick_GL_Draw& r) {
    // Commands 14 and 22 read a double and a Point2d through the pointer. The pixel size enters
    // the projection only when the viewport is set, which is why this has to come before the
    // frame. The pan becomes (-100, -80).
    double one = 1.0;
    r.Command(14, &one);
    Point2d centre(kW / 2.0, kH / 2.0);
    r.Command(22, &centre);
}

// The world point at the centre of client pixel (x, y).
Point2d At(int x, int y) {
    // The half keeps points off the borders between pixels, where rounding would choose the side.
    // At(100, 80) is (100.5, 79.5).
    return {x + 0.5, kH - y - 0.5};
}

bool Lit(std::uint32_t p) {
    return p != 0;
}

// Gives each test its own window and renderer, with the view set to one unit a pixel, so no state
// carries over from one test to the next.
class QuickGl : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_GLX();
        canvas = std::make_unique<Canvas>(kW, kH);
        // A fatal failure here ends SetUp and keeps the test body from running, so neither
        // PixelView nor a test dereferences a null renderer.
        ASSERT_TRUE(canvas->render) << "no renderer for the window";
        ASSERT_EQ(canvas->width, kW);
        ASSERT_EQ(canvas->height, kH);
        PixelView(*canvas->render);
    }
    Quick_GL_Draw& R() { return *canvas->render; }
    std::vector<std::uint32_t> Frame(const std::function<void(Quick_GL_Draw&)>& draw) {
        return canvas->Frame(draw);
    }
    std::uint32_t Px(const std::vector<std::uint32_t>& image, int x, int y) const {
        return canvas->At(image, x, y);
    }

    // Holds the window and its renderer. The first test replaces the renderer inside it, so use
    // R() afresh rather than keep a reference across that.
    std::unique_ptr<Canvas> canvas;
};

// ---- creation and the command channel --------------------------------------------------

TEST_F(QuickGl, CreateLeavesTheContextCurrentWithTheScreenScale) {
    // SetUp has already changed the pixel size and the pan of the first renderer, so the starting
    // values can only be seen on a new one.
    canvas->render.reset();
    canvas->render = Quick_GL_Draw::Create(canvas->hwnd);
    ASSERT_TRUE(canvas->render);
    EXPECT_NE(wglGetCurrentContext(), nullptr);
    EXPECT_EQ(R().Window(), canvas->hwnd);

    HDC dc = GetDC(canvas->hwnd);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSX);
    ReleaseDC(canvas->hwnd, dc);
    double pixelSize = 0;
    R().Command(13, &pixelSize);
    // One unit a pixel at 96 dpi, 1.5 at 144.
    EXPECT_DOUBLE_EQ(pixelSize, dpi / 96.0);
    // The 144-dpi run of this test (see CMakeLists.txt) expects 1.5.
    if (const char* want = std::getenv("QUICKGL_EXPECT_DPI")) {
        EXPECT_EQ(dpi, std::atoi(want));
        if (dpi == 144) {
            EXPECT_EQ(pixelSize, 1.5);
        }
    }

    Matrix44 view;
    // A default Matrix44 is already the identity; this odd entry makes the comparison fail if
    // command 15 leaves the matrix unwritten.
    view.m[2][3] = 7;
    R().Command(15, &view);
    const Matrix44 identity;
    EXPECT_EQ(0, std::memcmp(&view, &identity, sizeof view)) << "the view starts as the identity";
}

TEST_F(QuickGl, NoRendererWithoutAWindow) {
    EXPECT_EQ(Quick_GL_Draw::Create(nullptr), nullptr);
    // A handle that is not null but no longer names a window, so a mere null test in Create would
    // not be enough.
    HWND gone =
        CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(gone, nullptr);
    DestroyWindow(gone);
    EXPECT_EQ(Quick_GL_Draw::Create(gone), nullptr);
}

TEST_F(QuickGl, KindIsOneAndUnlistedCodesAnswerZero) {
    EXPECT_EQ(R().Command(100, nullptr), 1);
    double before = 0, after = 0;
    R().Command(13, &before);
    for (int code : {0, 7, 23, 24, 99, 101, -1, 1000}) {
        // Real memory with nonzero contents: a code that wrongly took it for a record would likely
        // move the pixel size, which is compared before and after.
        int junk[8] = {1, 2, 3, 4, 5, 6, 7, 8};
        EXPECT_EQ(R().Command(code, junk), 0) << code;
    }
    R().Command(13, &after);
    EXPECT_EQ(before, after);
}

TEST_F(QuickGl, FrameSetsUpTheGlStateAndEndsWithNoContext) {
    // The checks sit in the draw callback because OpenGL can be queried only while a context is
    // current, and the frame leaves none behind.
    const std::vector<std::uint32_t> image = Frame([&](Quick_GL_Draw&) {
        EXPECT_EQ(wglGetCurrentContext() != nullptr, true);
        GLdouble projection[16] = {}, modelview[16] = {};
        glGetDoublev(GL_PROJECTION_MATRIX, projection);
        glGetDoublev(GL_MODELVIEW_MATRIX, modelview);
        // OpenGL keeps its matrices in single precision.
        EXPECT_FLOAT_EQ(static_cast<float>(projection[0]), 2.0f / kW);
        // Elements 0 and 5 are the x and y scales, 2 / 200 = 0.01 and 2 / 160 = 0.0125. Neither is
        // exact in binary, hence the comparison as floats.
        EXPECT_FLOAT_EQ(static_cast<float>(projection[5]), 2.0f / kH);
        EXPECT_EQ(projection[10], 1.0);
        EXPECT_EQ(projection[14], 0.0);
        // Elements 12 and 13 hold the translation, here the pan set by PixelView; -100 and -80 are
        // exact in single precision, so plain equality will do.
        EXPECT_EQ(modelview[12], -kW / 2.0);
        EXPECT_EQ(modelview[13], -kH / 2.0);
        EXPECT_TRUE(glIsEnabled(GL_BLEND));
        GLint src = 0, dst = 0;
        glGetIntegerv(GL_BLEND_SRC, &src);
        glGetIntegerv(GL_BLEND_DST, &dst);
        EXPECT_EQ(src, GL_SRC_ALPHA);
        EXPECT_EQ(dst, GL_ONE_MINUS_SRC_ALPHA);
        GLint pattern = 0, repeat = 0;
        glGetIntegerv(GL_LINE_STIPPLE_PATTERN, &pattern);
        glGetIntegerv(GL_LINE_STIPPLE_REPEAT, &repeat);
        EXPECT_EQ(pattern, 0xAAAA);
        EXPECT_EQ(repeat, 3);
        GLubyte stipple[128] = {};
        glGetPolygonStipple(stipple);
        // The pattern is 32 by 32 bits, 4 bytes a row, and even and odd rows differ.
        for (int row = 0; row < 32; ++row)
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(stipple[row * 4 + i], row % 2 == 0 ? 0x33 : 0xCC) << row;
        GLint viewport[4] = {};
        glGetIntegerv(GL_VIEWPORT, viewport);
        EXPECT_EQ(viewport[2], kW);
        EXPECT_EQ(viewport[3], kH);
        // Highlight (command 3) switches both stipples.
        int flag = 1;
        R().Command(3, &flag);
        EXPECT_TRUE(glIsEnabled(GL_LINE_STIPPLE));
        EXPECT_TRUE(glIsEnabled(GL_POLYGON_STIPPLE));
        // Null data switches the highlight off again.
        R().Command(3, nullptr);
        EXPECT_FALSE(glIsEnabled(GL_LINE_STIPPLE));
        EXPECT_FALSE(glIsEnabled(GL_POLYGON_STIPPLE));
    });
    EXPECT_EQ(wglGetCurrentContext(), nullptr);
    EXPECT_EQ(Count(image, Lit), 0) << "the frame starts black";
}

TEST_F(QuickGl, TheSwapShowsTheFrameInTheWindow) {
    Frame([](Quick_GL_Draw& r) {
        r.SetColor(0x00FF00);
        const Point2d c = At(100, 80);
        r.FillCircle(c, 30);
    });
    // Read from the window after the frame has ended, not taken from the image that Frame returns.
    // Pixel (5, 5) is about 121 pixels from the centre of a disc of radius 30, so it stays black.
    const std::vector<std::uint32_t> shown = canvas->Shown();
    EXPECT_EQ(Px(shown, 100, 80), 0x00FF00u);
    EXPECT_EQ(Px(shown, 5, 5), 0u);
}

TEST_F(QuickGl, SetColorTakesTheLowTwentyFourBits) {
    const struct {
        int colour;
        std::uint32_t shown;
    } cases[] = {
        {0x12345678, 0x345678}, // the int 0x12345678, not its bytes in memory
        {0x00FF7F00, 0xFF7F00},
        {-1, 0xFFFFFF},
        {static_cast<int>(0x80010203u), 0x010203},
    };
    for (const auto& c : cases) {
        Frame([&](Quick_GL_Draw& r) {
            r.SetColor(c.colour);
            // Asks for the current colour instead of drawing, so blending and rasterization play
            // no part. The components come back as floats, and rounding recovers the byte where
            // truncation could land one below it.
            GLfloat rgba[4] = {};
            glGetFloatv(GL_CURRENT_COLOR, rgba);
            auto byte = [](float v) { return static_cast<std::uint32_t>(std::lround(v * 255.0f)); };
            EXPECT_EQ((byte(rgba[0]) << 16) | (byte(rgba[1]) << 8) | byte(rgba[2]), c.shown)
                << std::hex << c.colour;
            // An alpha of 1 makes shapes opaque although blending is on during a frame.
            EXPECT_EQ(rgba[3], 1.0f);
        });
    }
}

TEST_F(QuickGl, ViewCommandsReadTheirRecords) {
    double size = 1.5;
    R().Command(14, &size);
    Point2d centre(0, 0);
    R().Command(22, &centre);
    // An empty frame, for its viewport: Zoom measures from the viewport's centre and Fit needs its
    // size.
    Frame([](Quick_GL_Draw&) {});

    // Zooming in takes the size from 1.5 to 1 and the pan from (0, 0) to (25, -20); zooming out
    // about the same pixel takes both back. A wrong anchor or order of steps would leave a
    // remainder in the pan.
    sys::quick::ZoomRecord in{50, 40, 120}, out{50, 40, -120};
    R().Command(5, &in);
    R().Command(13, &size);
    EXPECT_DOUBLE_EQ(size, 1.0);
    R().Command(5, &out);
    R().Command(13, &size);
    EXPECT_DOUBLE_EQ(size, 1.5);
    Matrix44 view;
    R().Command(15, &view);
    EXPECT_NEAR(view.m[3][0], 0.0, 1e-12);
    EXPECT_NEAR(view.m[3][1], 0.0, 1e-12);

    sys::quick::PanRecord pan{4, -2};
    R().Command(4, &pan);
    R().Command(15, &view);
    // 4 and -2 pixels at 1.5 units each. The sign of dy is used as it comes, since the canvas has
    // already negated it.
    EXPECT_NEAR(view.m[3][0], 6.0, 1e-12);
    EXPECT_NEAR(view.m[3][1], -3.0, 1e-12);

    // Below the limit of 50 in one direction only, which is enough to leave the view alone.
    Bound2d narrow(Point2d(0, 0), Point2d(40, 1000));
    R().Command(19, &narrow);
    R().Command(13, &size);
    EXPECT_DOUBLE_EQ(size, 1.5) << "a box 40 wide is not fitted";
    Bound2d box(Point2d(-300, -100), Point2d(0, 0));
    R().Command(19, &box);
    R().Command(13, &size);
    EXPECT_DOUBLE_EQ(size, 2.0); // 300 / (200 - 50)
    R().Command(15, &view);
    // The box's centre is (-150, -50), and the pan is its negative.
    EXPECT_EQ(view.m[3][0], 150.0);
    EXPECT_EQ(view.m[3][1], 50.0);

    // The view may hold a rotation, not only a pan; command 16 takes the whole matrix and command
    // 15 returns it bit for bit.
    Matrix44 turned = Matrix44::Rotation(0, 0, 1, 0.5);
    R().Command(16, &turned);
    R().Command(15, &view);
    EXPECT_EQ(0, std::memcmp(&view, &turned, sizeof view));
}

TEST_F(QuickGl, PixelsAndWorldThroughCommandsTenAndEleven) {
    // Without a frame there is no viewport to convert with.
    Frame([](Quick_GL_Draw&) {});
    Point2d p(30.25, 70.5);
    EXPECT_EQ(R().Command(10, &p), 1);
    EXPECT_NEAR(p.x, 30.25, 1e-9);
    // Row 70.5 from the top is world y 89.5. The fractions survive both ways, so the conversion
    // does not snap to whole pixels.
    EXPECT_NEAR(p.y, kH - 70.5, 1e-9);
    R().Command(11, &p);
    EXPECT_NEAR(p.x, 30.25, 1e-9) << "not rounded";
    EXPECT_NEAR(p.y, 70.5, 1e-9);

    Matrix44 flat;
    // A zero y scale flattens the world to a line, so the matrix has no inverse: command 10
    // answers 0 and the point keeps its value.
    flat.m[1][1] = 0.0;
    R().Command(16, &flat);
    Point2d q(5, 6);
    EXPECT_EQ(R().Command(10, &q), 0);
    EXPECT_EQ(q, Point2d(5, 6));
}

TEST_F(QuickGl, PickQueryHandsOutThePickRendererWithTheView) {
    Frame([](Quick_GL_Draw&) {});
    // Crossing selection in a 10-pixel square around client pixel (50, 50).
    sys::quick::PickRecord query{45, 45, 55, 55, 1};
    auto* pick = reinterpret_cast<QuickDraw::IRender*>(R().Command(6, &query));
    ASSERT_NE(pick, nullptr);
    // Kind 2 tells the pick renderer from the window renderer, which answers 1 to the same code.
    EXPECT_EQ(pick->Command(100, nullptr), 2);
    // Row 50 runs through the square of rows 45 to 55; row 120 is 65 rows below its lower edge.
    const Point2d a = At(0, 50), b = At(199, 50), c = At(0, 120), d = At(199, 120);
    pick->DrawLine(a, b);
    EXPECT_EQ(pick->Command(1, nullptr), 1) << "a line through the pick square";
    pick->DrawLine(c, d);
    // Also shows that a hit does not stick: the first line's 1 must be gone when the second line
    // is asked about.
    EXPECT_EQ(pick->Command(1, nullptr), 0) << "a line below it";
    // The pick renderer goes back through command 7 once the query is done.
    EXPECT_EQ(R().Command(7, pick), 0);
    EXPECT_EQ(R().Command(6, nullptr), 0);
}

TEST_F(QuickGl, TextBoxesAreDeletedByCommandNine) {
    LoadHostFonts();
    sys::quick::FoundText found;
    found.text = L"AB";
    found.height = 10;
    found.linePitch = 10;
    auto box = std::make_unique<sys::Quick_TextBox>(nullptr, found, 5);
    QuickDraw::ITextBox* handed = box.release();
    // Null is accepted and answers 0.
    EXPECT_EQ(R().Command(9, nullptr), 0);
    // Set for drawing, then deleted: the next frame's tagged text must not reach it.
    R().Command(8, handed);
    // The box was released from its unique_ptr, so command 9 is what deletes it; nothing here may
    // use it afterwards.
    EXPECT_EQ(R().Command(9, handed), 0);
    Frame([](Quick_GL_Draw& r) {
        r.Command(8, nullptr);
        r.SetTextKey(5);
        const Point2d at = At(10, 100);
        r.DrawText(L"AB", 2, at, 10, 0, 0, 1);
    });
}

// ---- drawing operations ------------------------------------------------------------------

TEST_F(QuickGl, PathOfWidthOneDrawsOnlyTheCentreLine) {
    // Counts the lit pixels of column 100, which for a level line is its thickness.
    auto thickness = [&](double width) {
        const std::vector<std::uint32_t> image = Frame([&](Quick_GL_Draw& r) {
            r.SetColor(0xFFFFFF);
            const Point2d path[] = {At(20, 80), At(180, 80)};
            r.DrawPolyline(path, 2, width, false);
        });
        int lit = 0;
        for (int y = 0; y < kH; ++y)
            lit += Lit(Px(image, 100, y)) ? 1 : 0;
        return lit;
    };
    EXPECT_EQ(thickness(1.0), 1);
    EXPECT_EQ(thickness(0.0), 1);
    // The path lies at world y 79.5, so a half width of 4.5 reaches from 75 to 84 and covers
    // exactly 9 rows.
    EXPECT_EQ(thickness(9.0), 9);
}

TEST_F(QuickGl, ClosedPolylineWithItsOnlyArcLastBandsTheStraightRun) {
    // A triangle-like outline: two straight sides and a closing arc from the last vertex back
    // to the first, all 11 units wide.
    const std::vector<std::uint32_t> image = Frame([&](Quick_GL_Draw& r) {
        r.SetColor(0xFFFFFF);
        const Point2d p0 = At(40, 120), p1 = At(160, 120), p2 = At(160, 40);
        // The bulge on the last vertex belongs to the closing segment. The straight run is then
        // vertices 0, 1, 2, all gathered before the first arc, with nothing left for the loop
        // after it.
        const sys::PolyVertex v[] = {{{p0.x, p0.y}, 0.0f}, {{p1.x, p1.y}, 0.0f}, {{p2.x, p2.y}, 0.4f}};
        r.DrawBulgePolyline(v, 3, 11, true);
    });
    // Both straight sides have their band, 4 pixels off the centre line.
    EXPECT_TRUE(Lit(Px(image, 100, 116)));
    // The half width is 5.5, so rows 116 and 124 lie inside the band while a bare centre line on
    // row 120 would miss them.
    EXPECT_TRUE(Lit(Px(image, 100, 124)));
    EXPECT_TRUE(Lit(Px(image, 156, 80)));
    EXPECT_TRUE(Lit(Px(image, 164, 80)));
    // The mitre at the right angle fills the outer corner.
    EXPECT_TRUE(Lit(Px(image, 164, 124)));
    // The arc bulges to the right of its chord from (160, 40) to (40, 120), away from the inside.
    EXPECT_FALSE(Lit(Px(image, 120, 90)));
    // The straight bands cover about 120 · 11 + 80 · 11 = 2200 pixels, so this count needs the
    // arc's band as well.
    EXPECT_TRUE(Count(image, Lit) > 3000);
}

TEST_F(QuickGl, OpenPathBackToItsStartBandsItsLastSide) {
    const std::vector<std::uint32_t> image = Frame([&](Quick_GL_Draw& r) {
        r.SetColor(0xFFFFFF);
        // The fifth point repeats the first on an open path. Were it dropped as on a closed one,
        // the left side would have its centre line but no band.
        const Point2d path[] = {At(40, 120), At(160, 120), At(160, 40), At(40, 40), At(40, 120)};
        r.DrawPolyline(path, 5, 9, false);
    });
    // The last side (x = 40, from y 40 down to 120) is as wide as the others.
    EXPECT_TRUE(Lit(Px(image, 36, 80)));
    // Columns 36 and 44 are 4 off the line, inside the half width of 4.5.
    EXPECT_TRUE(Lit(Px(image, 44, 80)));
    EXPECT_TRUE(Lit(Px(image, 156, 80)));
}

TEST_F(QuickGl, ArcAndCircleFollowTheSharedTessellation) {
    const std::vector<std::uint32_t> image = Frame([&](Quick_GL_Draw& r) {
        r.SetColor(0xFFFFFF);
        const Point2d c = At(100, 80);
        r.DrawCircle(c, 0);  // nothing
        r.FillCircle(c, -3); // nothing
        // A sweep of 0.1 radians is one straight step: its middle lies on the chord.
        r.DrawArc(c, 60, 0.0, 0.1, 0);
    });
    // One chord from (160, 80) to (100 + 60 cos 0.1, 80 − 60 sin 0.1): 7 pixels of height.
    long lit = Count(image, Lit);
    // The range allows for rasterizers that differ over the end pixels of a line.
    EXPECT_GE(lit, 6);
    EXPECT_LE(lit, 9);
    const Point2d c = At(100, 80);
    // The mean of the chord's ends, (60, 0) and (60 cos 0.1, 60 sin 0.1), measured from the
    // centre.
    const Point2d mid = c + Point2d(30 * (1 + std::cos(0.1)), 30 * std::sin(0.1));
    // Turns world into pixel numbers: y 82.495 floors to 82, which is row 160 - 1 - 82 = 77. The
    // loop below allows one row either way.
    const int mx = static_cast<int>(std::floor(mid.x)), my = kH - 1 - static_cast<int>(std::floor(mid.y));
    bool onChord = false;
    for (int dy = -1; dy <= 1; ++dy)
        onChord = onChord || Lit(Px(image, mx, my + dy));
    EXPECT_TRUE(onChord);
}

TEST_F(QuickGl, TaggedTextShowsTheBoxTextOnlyOnce) {
    LoadHostFonts();
    sys::quick::FoundText found;
    found.text = L"XY";
    found.height = 20;
    found.linePitch = 20;
    sys::Quick_TextBox box(nullptr, found, 7);
    // Far enough apart that row 95 can divide the image into the first text above and the second
    // below.
    const Point2d first = At(20, 60), second = At(20, 130);
    auto text = [&](Quick_GL_Draw& r, const wchar_t* s, const Point2d& at) {
        r.DrawText(s, 2, at, 20, 0, 0, 1);
    };

    const std::vector<std::uint32_t> edited = Frame([&](Quick_GL_Draw& r) {
        r.SetColor(0xFFFFFF);
        r.Command(8, static_cast<QuickDraw::ITextBox*>(&box));
        r.SetTextKey(7);
        text(r, L"AB", first);
        // Set again because drawing a text clears the key. The second text therefore does carry
        // the tag, and it is drawn as given only because the first one has used up the box.
        r.SetTextKey(7);
        text(r, L"AB", second);
        // The box lives on this test's stack, so the renderer must not be left pointing to it.
        r.Command(8, nullptr);
    });
    const std::vector<std::uint32_t> plainAB = Frame([&](Quick_GL_Draw& r) {
        r.SetColor(0xFFFFFF);
        text(r, L"AB", first);
        text(r, L"AB", second);
    });
    // Shows where the strokes of the box's text belong, without its frame, selection and caret.
    const std::vector<std::uint32_t> plainXY = Frame([&](Quick_GL_Draw& r) {
        r.SetColor(0xFFFFFF);
        text(r, L"XY", first);
    });

    int upperDiffers = 0, lowerDiffers = 0, xyMissing = 0;
    for (int y = 0; y < kH; ++y) {
        for (int x = 0; x < kW; ++x) {
            const bool differs = Px(edited, x, y) != Px(plainAB, x, y);
            (y < 95 ? upperDiffers : lowerDiffers) += differs ? 1 : 0;
            // The selection lies over the strokes: white under translucent blue.
            if (y < 95 && Px(plainXY, x, y) == 0xFFFFFFu && Red(Px(edited, x, y)) < 120) ++xyMissing;
        }
    }
    EXPECT_GT(upperDiffers, 50) << "the first tagged text shows the box";
    // White under half-transparent blue keeps a red of about 128, so a red below 120 means that
    // the stroke is not there.
    EXPECT_EQ(xyMissing, 0) << "the box's text is stroked where the text stands";
    EXPECT_EQ(lowerDiffers, 0) << "the second text with the tag is drawn as given";
    // The whole text starts selected: translucent blue over black inside the box.
    const long blue = Count(edited, [](std::uint32_t p) { return p == 0x00007Fu || p == 0x000080u; });
    EXPECT_GT(blue, 200);
}

// ---- markers ---------------------------------------------------------------------------

TEST_F(QuickGl, GripsShowTheirKindAndMark) {
    const std::vector<std::uint32_t> image = Frame([&](Quick_GL_Draw& r) {
        sys::quick::GripRecord grips[] = {
            {At(30, 40), 5, 2, 0}, {At(80, 40), 5, 2, 1}, {At(130, 40), 5, 1, 0}, {At(180, 40), 5, 1, 1}};
        for (auto& g : grips)
            r.Command(12, &g);
    });
    EXPECT_EQ(Px(image, 30, 40), 0x007FFFu) << "square grip: blue";
    EXPECT_EQ(Px(image, 26, 40), 0x007FFFu);
    EXPECT_EQ(Px(image, 30 - 5, 40), 0x5B5B5Bu) << "with a grey one-pixel border";
    // Half-size 5 from a pixel centre covers columns 25-34 and rows 36-45.
    EXPECT_EQ(Px(image, 34, 40), 0x5B5B5Bu);
    EXPECT_EQ(Px(image, 30, 36), 0x5B5B5Bu);
    EXPECT_EQ(Px(image, 30, 45), 0x5B5B5Bu);
    // The edges fall on pixel centres, where the fill rule gives one side the pixel and not the
    // other; hence 25 is covered on the left but 24 is not.
    EXPECT_EQ(Px(image, 30 - 6, 40), 0u);
    EXPECT_EQ(Px(image, 80, 40), 0xFF0000u) << "marked square grip: red";
    // A marked square grip is red out to its edge, without the grey border.
    EXPECT_EQ(Px(image, 80 - 5, 40), 0xFF0000u);
    EXPECT_EQ(Px(image, 130, 40), 0x00FF00u) << "round grip: green";
    EXPECT_EQ(Px(image, 180, 40), 0xFF0000u) << "marked round grip: red";
    // 4 across and 4 up is about 5.66 from the centre, outside a radius of 5 but inside a square
    // of that half size.
    EXPECT_EQ(Px(image, 130 + 4, 40 - 4), 0u) << "the round grip has no corners";
}

TEST_F(QuickGl, SnapMarkersScaleWithTheScreen) {
    // At 96 dpi and one unit a pixel the square of an end point is 6 pixels to each side.
    HDC dc = GetDC(canvas->hwnd);
    // 6 pixels at 96 dpi, 9 at 144, so the test holds on either screen.
    const int b = MulDiv(6, GetDeviceCaps(dc, LOGPIXELSX), 96);
    ReleaseDC(canvas->hwnd, dc);
    const std::vector<std::uint32_t> image = Frame([&](Quick_GL_Draw& r) {
        // 3 is not one of the snap kinds, which are single bits.
        sys::quick::SnapMarkRecord end{1, At(50, 50)}, none{3, At(150, 50)};
        r.Command(20, &end);
        r.Command(20, &none);
    });
    EXPECT_EQ(Px(image, 50 - b, 50), 0xFF7F00u);
    EXPECT_EQ(Px(image, 50 + b, 50), 0xFF7F00u);
    EXPECT_EQ(Px(image, 50, 50 - b), 0xFF7F00u);
    // The marker is an outline; its middle stays black.
    EXPECT_EQ(Px(image, 50, 50), 0u);
    long right = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 100; x < kW; ++x)
            right += Lit(Px(image, x, y)) ? 1 : 0;
    EXPECT_EQ(right, 0) << "kind 3 draws nothing";
}

TEST_F(QuickGl, SelectionWindowColourShowsItsDirection) {
    const std::vector<std::uint32_t> image = Frame([&](Quick_GL_Draw& r) {
        // Only the order of the two corners tells them apart: the first goes from x 10 to 90, the
        // second from 190 back to 110.
        sys::quick::SelectionRecord rightwards{{10, 10}, {90, 70}}, leftwards{{190, 90}, {110, 150}};
        r.Command(18, &rightwards);
        r.Command(18, &leftwards);
    });
    const std::uint32_t green = Px(image, 50, 40), blue = Px(image, 150, 120);
    EXPECT_EQ(Red(green), 0);
    // Three tenths of 255 is 76.5, the fill blended over black.
    EXPECT_NEAR(Green(green), 77, 2);
    EXPECT_EQ(Blue(green), 0);
    EXPECT_EQ(Red(blue), 0);
    EXPECT_EQ(Green(blue), 0);
    EXPECT_NEAR(Blue(blue), 77, 2);
    // The crossing window's border is solid white, the window's dashed.
    int solid = 0, dashed = 0;
    for (int x = 115; x < 185; ++x) {
        // The border lies on the boundary between two rows and may be drawn on either, so both are
        // tried.
        solid += Px(image, x, 150) == 0xFFFFFFu || Px(image, x, 149) == 0xFFFFFFu ? 1 : 0;
        dashed += Px(image, x - 100, 70) == 0xFFFFFFu || Px(image, x - 100, 69) == 0xFFFFFFu ? 1 : 0;
    }
    // Columns 115 to 184 are 70, so not one may be missing; the dashed border is sampled over as
    // many columns, 100 to the left.
    EXPECT_EQ(solid, 70);
    EXPECT_GT(dashed, 20);
    EXPECT_LT(dashed, 50);
}

TEST_F(QuickGl, RubberBandIsTranslucentAndNothingBetweenEqualPoints) {
    const std::vector<std::uint32_t> image = Frame([&](Quick_GL_Draw& r) {
        // Equal ends give the band no direction; not even its round ends are drawn.
        sys::quick::RubberBandRecord same{At(50, 50), At(50, 50), 20};
        r.Command(21, &same);
    });
    EXPECT_EQ(Count(image, Lit), 0);
    const std::vector<std::uint32_t> band = Frame([&](Quick_GL_Draw& r) {
        sys::quick::RubberBandRecord line{At(50, 80), At(150, 80), 20};
        r.Command(21, &line);
    });
    const std::uint32_t middle = Px(band, 100, 80);
    EXPECT_EQ(Red(middle), 0);
    // Half of full green over black, so the band lets the drawing show through.
    EXPECT_NEAR(Green(middle), 128, 2);
    EXPECT_TRUE(Lit(Px(band, 100, 72)));
    // The half width is 10: row 72 is 8 from the centre line and lit, row 68 is 12 away and not.
    EXPECT_FALSE(Lit(Px(band, 100, 68)));
    EXPECT_TRUE(Lit(Px(band, 42, 80))) << "a half disc behind a";
    EXPECT_TRUE(Lit(Px(band, 158, 80))) << "a half disc beyond b";
    // 12 beyond b, past the end disc of radius 10.
    EXPECT_FALSE(Lit(Px(band, 162, 80)));
}

TEST_F(QuickGl, ImageIsDrawnFromItsLowerLeftPixel) {
    // 2 x 2 pixels, blue-green-red, rows bottom up and padded to 4 bytes.
    const unsigned char pixels[] = {0, 0, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255, 255, 255, 0, 0};
    const std::vector<std::uint32_t> image = Frame([&](Quick_GL_Draw& r) {
        sys::quick::ImageRecord record{60, 100, 2, 2, pixels};
        r.Command(17, &record);
        // A record without pixels is passed over; the count of 4 at the end covers this as well.
        sys::quick::ImageRecord none{10, 10, 2, 2, nullptr};
        r.Command(17, &none);
    });
    // Client pixel (60, 100) is the lower left corner: the first row lands on row 99.
    EXPECT_EQ(Px(image, 60, 99), 0xFF0000u);
    EXPECT_EQ(Px(image, 61, 99), 0x00FF00u);
    // The second row of the data is the upper one on the screen.
    EXPECT_EQ(Px(image, 60, 98), 0x0000FFu);
    EXPECT_EQ(Px(image, 61, 98), 0xFFFFFFu);
    EXPECT_EQ(Count(image, Lit), 4);
}

} // namespace
