// The view's decorations in window pixels: selection windows, circles, the orbit gizmo, the
// axis cones, edge ticks, snap markers and text labels rendered by GDI.
#include <cstdint>
#include <vector>

#include "tolvek/sys/gl/tests/gl_fixture.h"

namespace {

using namespace gltest;
using sys::GLContext;
using sys::Point2d;
using sys::Point3d;
using sys::ViewTransform;

constexpr int kOverlaysW = 161, kOverlaysH = 121;
constexpr std::uint32_t kOrange = 0xFF7F00;

class Overlays : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_GLX();
        view_ = std::make_unique<GlView>(40, 40, kOverlaysW, kOverlaysH);
        ASSERT_TRUE(view_->gl);
    }

    // One frame; draw runs inside an overlay unless `model` is set. The back buffer, rows
    // from the bottom; `after` reads state before the frame ends.
    std::vector<std::uint32_t> Draw(const std::function<void(GLContext&)>& draw, bool model = false,
                                    const std::function<void(GLContext&)>& after = nullptr) {
        ViewTransform transform = PlanView(0, 0, 2);
        std::vector<std::uint32_t> image(static_cast<std::size_t>(kOverlaysW) * kOverlaysH);
        view_->Frame(transform, [&](GLContext& gl) {
            gl.SetColor(255, 255, 255);
            if (!model) gl.BeginOverlay();
            draw(gl);
            if (after) after(gl);
            if (!model) gl.EndOverlay();
            gl.DrawHeld();
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            std::vector<GLubyte> rgba(image.size() * 4);
            glReadPixels(0, 0, kOverlaysW, kOverlaysH, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
            for (std::size_t i = 0; i < image.size(); ++i)
                image[i] = (std::uint32_t{rgba[i * 4]} << 16) | (std::uint32_t{rgba[i * 4 + 1]} << 8) | rgba[i * 4 + 2];
        });
        return image;
    }

    // x, y from the viewport's lower-left corner, as the overlay counts them.
    static std::uint32_t At(const std::vector<std::uint32_t>& image, int x, int y) {
        return image[static_cast<std::size_t>(y) * kOverlaysW + x];
    }

    std::unique_ptr<GlView> view_;
};

TEST_F(Overlays, SelectionWindowsAreTranslucentWithWhiteOutlines) {
    struct Case {
        bool crossing;
        std::uint32_t fill;
    };
    for (const Case c : {Case{true, 0x004D00}, Case{false, 0x00004D}}) {
        bool blending = true, stipple = true;
        const auto image = Draw([&](GLContext& gl) { gl.DrawSelectionRect(c.crossing, 20.5, 20.5, 100.5, 80.5); },
                                false, [&](GLContext&) {
                                    blending = glIsEnabled(GL_BLEND) == GL_TRUE;
                                    stipple = glIsEnabled(GL_LINE_STIPPLE) == GL_TRUE;
                                });
        const std::uint32_t inside = At(image, 60, 50);
        EXPECT_NEAR(Green(inside), Green(c.fill), 1) << c.crossing;
        EXPECT_NEAR(Blue(inside), Blue(c.fill), 1) << c.crossing;
        EXPECT_EQ(Red(inside), 0);
        EXPECT_FALSE(blending);
        EXPECT_FALSE(stipple); // the dashes were for the outline only
        // The outline: solid for a window, dashed for a crossing selection.
        int white = 0;
        for (int x = 21; x < 100; ++x)
            if (At(image, x, 20) == kWhite) ++white;
        if (c.crossing) {
            EXPECT_GT(white, 20);
            EXPECT_LT(white, 60);
        } else {
            EXPECT_EQ(white, 79);
        }
    }
}

TEST_F(Overlays, CircleOutlineTakesTheRadiusByItsSize) {
    const auto plus = Draw([&](GLContext& gl) { gl.DrawCircleOutline(80.5, 60.5, 40, 60); });
    const auto minus = Draw([&](GLContext& gl) { gl.DrawCircleOutline(80.5, 60.5, -40, 60); });
    EXPECT_EQ(plus, minus);
    EXPECT_EQ(At(plus, 120, 60), kWhite);
    EXPECT_EQ(At(plus, 80, 60), kBlack);
    const auto one = Draw([&](GLContext& gl) { gl.DrawCircleOutline(80.5, 60.5, 40, 1); });
    EXPECT_EQ(Count(one, [](std::uint32_t p) { return p != kBlack; }), 0);
}

// Three green circles of 50 pixels about the pivot, in the model; depth test and lighting
// are off afterwards.
TEST_F(Overlays, OrbitGizmoCirclesThePivot) {
    std::uint32_t bits = 1;
    const auto image = Draw(
        [&](GLContext& gl) {
            gl.GetViewTransform()->pivot = Point3d(-40, 20, 0); // 20 pixels left and 10 up at 2 mm
            gl.SetLighting(true);
            gl.DrawOrbitGizmo();
        },
        true, [&](GLContext& gl) { bits = gl.StateBits() & (GLContext::kLightingOn | GLContext::kDepthTestOn); });
    EXPECT_EQ(bits, 0u);
    EXPECT_EQ(At(image, 60 + 50, 70), kGreen); // the flat circle
    EXPECT_EQ(At(image, 60, 70 + 50), kGreen); // it, and the one turned about X, reach up
    EXPECT_EQ(At(image, 60, 70), kGreen);      // the two turned circles seen edge on
    EXPECT_EQ(At(image, 60 + 30, 70 + 20), kBlack);
}

// The axis cones: a shaft and a head along an axis, base and top discs only where their
// radii are above 0; at most 239 segments.
TEST_F(Overlays, FrustumRunsFromBaseToTip) {
    const auto image = Draw([&](GLContext& gl) {
        gl.DrawFrustum(Point3d(20.5, 60.5, 0), Point3d(100.5, 60.5, 0), 2, 2, 300);
        gl.DrawFrustum(Point3d(100.5, 60.5, 0), Point3d(110.5, 60.5, 0), 5, 0, 10);
        gl.DrawFrustum(Point3d(10, 10, 0), Point3d(10, 10, 0), 5, 5, 10); // no length
        gl.DrawFrustum(Point3d(10, 10, 0), Point3d(30, 10, 0), 5, 5, 2);  // too few segments
    });
    EXPECT_EQ(At(image, 60, 61), kWhite);
    EXPECT_EQ(At(image, 60, 64), kBlack);
    EXPECT_EQ(At(image, 101, 63), kWhite); // the head is wider
    EXPECT_EQ(At(image, 112, 60), kBlack);
    EXPECT_EQ(At(image, 20, 10), kBlack);
}

TEST_F(Overlays, AxisTicksPointUpOrRight) {
    const auto image = Draw([&](GLContext& gl) {
        gl.DrawAxisTick(40, 0, 0);
        gl.DrawAxisTick(0, 60, 1);
        gl.DrawAxisTick(120, 60, 2); // no such direction
    });
    EXPECT_EQ(At(image, 40, 8), kWhite);
    EXPECT_EQ(At(image, 40, 11), kBlack); // 10 pixels at 96 dpi
    EXPECT_EQ(At(image, 8, 60), kWhite);
    EXPECT_EQ(At(image, 11, 60), kBlack);
    EXPECT_EQ(At(image, 120, 62), kBlack);
}

// Orange markers 6 pixels about the point at 96 dpi; unknown kinds draw nothing.
TEST_F(Overlays, SnapMarkersByKind) {
    struct Case {
        int kind;
        int x, y; // a pixel on the marker, from its point
        int ex, ey; // a pixel off it
    };
    const Case cases[] = {{1, -6, 0, 0, 0}, {2, 6, 3, 0, 0}, {4, 0, -6, 0, 3}, {8, 0, 0, 0, 4},
                          {16, -6, 3, 3, 3}, {32, 0, 6, 0, -7}};
    for (const Case& c : cases) {
        const auto image = Draw([&](GLContext& gl) { gl.DrawSnapMarker(Point2d(80.5, 60.5), c.kind); });
        EXPECT_EQ(At(image, 80 + c.x, 60 + c.y), kOrange) << c.kind;
        EXPECT_EQ(At(image, 80 + c.ex, 60 + c.ey), kBlack) << c.kind;
    }
    const auto none = Draw([&](GLContext& gl) { gl.DrawSnapMarker(Point2d(80.5, 60.5), 64); });
    EXPECT_EQ(Count(none, [](std::uint32_t p) { return p != kBlack; }), 0);
}

// A label: measured by GDI, grown by 4 and rounded up to multiples of 4; shown by DrawPixels
// as blue text on white.
TEST_F(Overlays, TextLabelsRenderedByGdi) {
    HFONT font = CreateFontW(-14, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"宋体");
    ASSERT_NE(font, nullptr);
    int w = -1, h = -1;
    std::vector<std::uint8_t> pixels;
    bool refused = true;
    RECT measured{0, 0, kOverlaysW, kOverlaysH};
    const auto image = Draw([&](GLContext& gl) {
        refused = !gl.RenderTextBitmap(font, nullptr, &w, &h, &pixels) &&
                  !gl.RenderTextBitmap(font, L"", &w, &h, &pixels);
        ASSERT_TRUE(gl.RenderTextBitmap(font, L"Snap &End", &w, &h, &pixels));
        gl.DrawPixels(10, 20, pixels.data(), w, h);
    });
    EXPECT_TRUE(refused);
    HDC dc = GetDC(view_->hwnd);
    HGDIOBJ old = SelectObject(dc, font);
    DrawTextW(dc, L"Snap &End", -1, &measured, DT_CALCRECT | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(view_->hwnd, dc);
    DeleteObject(font);
    EXPECT_EQ(w, (measured.right + 4 + 3) / 4 * 4);
    EXPECT_EQ(h, (measured.bottom + 4 + 3) / 4 * 4);
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(w) * h * 3);
    // The image's corners are white, and its text blue (never red or green).
    long blue = 0, reddish = 0;
    for (int y = 20; y < 20 + h; ++y)
        for (int x = 10; x < 10 + w; ++x) {
            const std::uint32_t p = At(image, x, y);
            if (p == kBlue) ++blue;
            if (Red(p) > Blue(p) || Green(p) > Blue(p)) ++reddish;
        }
    EXPECT_EQ(At(image, 10, 20), kWhite);
    EXPECT_EQ(At(image, 10 + w - 1, 20 + h - 1), kWhite);
    EXPECT_GT(blue, 10);
    EXPECT_EQ(reddish, 0);
    EXPECT_EQ(At(image, 10 + w + 1, 20), kBlack);
}

// The label of a text measuring 37 x 13 pixels is 44 x 20.
TEST_F(Overlays, LabelOf37By13PixelsIs44By20) {
    HFONT font = CreateFontW(-13, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                             CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"宋体");
    ASSERT_NE(font, nullptr);
    HDC dc = GetDC(view_->hwnd);
    HGDIOBJ old = SelectObject(dc, font);
    RECT measured{0, 0, kOverlaysW, kOverlaysH};
    DrawTextW(dc, L"Center", -1, &measured, DT_CALCRECT | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(view_->hwnd, dc);
    if (measured.right != 37 || measured.bottom != 13) {
        DeleteObject(font);
        GTEST_SKIP() << "the installed face measures the text " << measured.right << " x " << measured.bottom;
    }
    int w = 0, h = 0;
    std::vector<std::uint8_t> pixels;
    Draw([&](GLContext& gl) { EXPECT_TRUE(gl.RenderTextBitmap(font, L"Center", &w, &h, &pixels)); });
    DeleteObject(font);
    EXPECT_EQ(w, 44);
    EXPECT_EQ(h, 20);
    EXPECT_EQ(pixels.size(), 44u * 20u * 3u);
}

} // namespace
