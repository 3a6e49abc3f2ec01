// Faces by render mode, tessellated faces with holes, textured tubes, and stroked texts with
// the text edited in place.
#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "tolvek/sys/gl/in_place_text_view.h"
#include "tolvek/sys/gl/tests/gl_fixture.h"

namespace {

using namespace gltest;
using sys::GLContext;
using sys::Point2d;
using sys::Point3d;
using sys::ViewTransform;

constexpr int kSurfacesW = 161, kSurfacesH = 121;

class Surfaces : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_GLX();
        view_ = std::make_unique<GlView>(40, 40, kSurfacesW, kSurfacesH);
        ASSERT_TRUE(view_->gl);
    }

    // One frame of a plan view centred on the origin at 1 mm a pixel; the back buffer, rows
    // from the bottom.
    std::vector<std::uint32_t> Draw(int renderMode, const std::function<void(GLContext&)>& draw) {
        ViewTransform transform = PlanView(0, 0, 1);
        std::vector<std::uint32_t> image(static_cast<std::size_t>(kSurfacesW) * kSurfacesH);
        view_->Frame(transform, [&](GLContext& gl) {
            gl.renderMode = renderMode;
            gl.SetColor(255, 255, 255);
            draw(gl);
            gl.DrawHeld();
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            std::vector<GLubyte> rgba(image.size() * 4);
            glReadPixels(0, 0, kSurfacesW, kSurfacesH, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
            for (std::size_t i = 0; i < image.size(); ++i)
                image[i] = (std::uint32_t{rgba[i * 4]} << 16) | (std::uint32_t{rgba[i * 4 + 1]} << 8) | rgba[i * 4 + 2];
        });
        return image;
    }

    static std::uint32_t At(const std::vector<std::uint32_t>& image, int x, int y) {
        return image[static_cast<std::size_t>(kSurfacesH / 2 + y) * kSurfacesW + kSurfacesW / 2 + x];
    }

    static long Lit(const std::vector<std::uint32_t>& image, int x0, int y0, int x1, int y1) {
        long n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                if (At(image, x, y) != kBlack) ++n;
        return n;
    }

    std::unique_ptr<GlView> view_;
};

sys::PlanarFace SquareWithHole() {
    sys::PlanarFace face;
    face.loops = {{{-40, -40, 0}, {40, -40, 0}, {40, 40, 0}, {-40, 40, 0}},
                  {{-10, -10, 0}, {10, -10, 0}, {10, 10, 0}, {-10, 10, 0}}};
    face.plane = sys::Plane3d(Point3d(0, 0, 1), Point3d(0, 0, 0));
    return face;
}

// In plan no face is filled: a triangle draws nothing, polygons draw their outlines.
TEST_F(Surfaces, PlanModeDrawsOutlinesOnly) {
    const Point3d quad[] = {{-40, -40, 0}, {40, -40, 0}, {40, 40, 0}, {-40, 40, 0}};
    auto image = Draw(0, [&](GLContext& gl) {
        gl.DrawTriangle(Point3d(-50, -50, 0), Point3d(50, -50, 0), Point3d(0, 50, 0));
        gl.DrawPolygon(quad, 4);
    });
    EXPECT_EQ(At(image, 0, 0), kBlack);
    EXPECT_EQ(At(image, -40, 0), kWhite);
    image = Draw(0, [&](GLContext& gl) { gl.DrawPolygonWithHoles(SquareWithHole()); });
    EXPECT_EQ(At(image, 0, 20), kBlack);
    EXPECT_EQ(At(image, -10, 0), kWhite);
    EXPECT_EQ(At(image, -40, 0), kWhite);
    // Two points are no polygon.
    image = Draw(1, [&](GLContext& gl) { gl.DrawPolygon(quad, 2); });
    EXPECT_EQ(Lit(image, -80, -60, 80, 60), 0);
}

// Faces are filled lit in the 3D modes, holes left open.
TEST_F(Surfaces, SolidModeFillsFacesAroundTheirHoles) {
    std::uint32_t bits = 0;
    const auto image = Draw(1, [&](GLContext& gl) {
        gl.DrawPolygonWithHoles(SquareWithHole());
        bits = gl.StateBits();
    });
    EXPECT_NE(At(image, 0, 20), kBlack);
    EXPECT_NE(At(image, -30, -30), kBlack);
    EXPECT_EQ(At(image, 0, 0), kBlack);
    EXPECT_EQ(At(image, 0, 50), kBlack);
    EXPECT_EQ(bits & (GLContext::kLightingOn | GLContext::kDepthTestOn),
              GLContext::kLightingOn | GLContext::kDepthTestOn);
}

// A band's outline is the bar line around its chain, drawn as tubes: the offset line on one
// side, half circles round both ends, and the hook legs back along the other side.
TEST_F(Surfaces, BandOutlineIsTheBarLineAroundTheChain) {
    const float band[] = {-50, 0, 0, 50, 0, 0};
    const auto image = Draw(1, [&](GLContext& gl) { gl.DrawBandOutline(band, 2, 4, 4, 8, 12); });
    EXPECT_GT(Lit(image, -5, 12, 5, 16), 0);     // the offset line, 6 + 8 to the left
    EXPECT_GT(Lit(image, -45, -16, -25, -12), 0); // the start hook's leg
    EXPECT_GT(Lit(image, 25, -16, 45, -12), 0);   // the end hook's leg
    EXPECT_GT(Lit(image, 62, -2, 66, 2), 0);      // the bend round the end
    EXPECT_GT(Lit(image, -66, -2, -62, 2), 0);    // the bend round the start
    EXPECT_EQ(Lit(image, -5, -16, 5, -12), 0);    // between the legs
    EXPECT_EQ(Lit(image, -40, -4, 40, 4), 0);     // the chain itself
    // A chain without a segment draws nothing.
    const float point[] = {0, 0, 0, 1, 1, 0};
    EXPECT_EQ(Lit(Draw(1, [&](GLContext& gl) { gl.DrawBandOutline(point, 2, 4, 4, 8, 12); }), -80, -60, 80, 60), 0);
}

// A straight tube seen from above: untextured it is shaded across its width only; the bar
// texture mottles it along its length as well. Texturing and lighting end with the tube.
TEST_F(Surfaces, TexturedTubesCarryTheBarTexture) {
    const Point3d axis[] = {{-70, 0, 0}, {70, 0, 0}};
    std::set<std::uint32_t> plain, textured;
    bool texturing = true;
    std::uint32_t bits = 1;
    auto image = Draw(1, [&](GLContext& gl) { gl.DrawTube(20, 40, axis, 2, 16, false); });
    for (int x = -60; x <= 60; ++x)
        plain.insert(At(image, x, 3));
    image = Draw(1, [&](GLContext& gl) {
        gl.DrawTube(20, 40, axis, 2, 16, true);
        texturing = glIsEnabled(GL_TEXTURE_2D) == GL_TRUE;
        bits = gl.StateBits() & GLContext::kLightingOn;
    });
    for (int x = -60; x <= 60; ++x)
        textured.insert(At(image, x, 3));
    EXPECT_LE(plain.size(), 2u); // the far lights shade a straight tube alike all along
    EXPECT_GT(textured.size(), 10u);
    EXPECT_FALSE(texturing);
    EXPECT_EQ(bits, 0u);
    EXPECT_NE(At(image, 0, 18), kBlack);
    EXPECT_EQ(At(image, 0, 22), kBlack);
}

// An editor that counts the decorations it is asked to draw.
class FakeEditor final : public sys::InPlaceTextView {
public:
    FakeEditor(std::uint64_t key, const wchar_t* text) : key_(key), text_(text) {}
    std::uint64_t Key() const override { return key_; }
    const wchar_t* Text() const override { return text_; }
    void DrawDecorations() override {
        ++decorations;
        glColor3ub(0, 255, 0); // the context restores its colour afterwards
    }
    int decorations = 0;

private:
    std::uint64_t key_;
    const wchar_t* text_;
};

// The first text of the editor's key in a frame is stroked from the editor's text, with the
// editor's decorations; the key lives for one text only.
TEST_F(Surfaces, TextEditedInPlaceReplacesTheFirstTextOfItsKey) {
    LoadHostFonts();
    FakeEditor editor(9, L"");
    std::uint32_t colourAfter = 0;
    const auto image = Draw(0, [&](GLContext& gl) {
        gl.SetTextKey(9);
        gl.DrawText(Point3d(-70, 35, 0), L"HHH", 16, 0, 0, 1); // key 9, no editor yet
        gl.SetTextEditor(&editor);
        gl.DrawText(Point3d(-70, 10, 0), L"HHH", 16, 0, 0, 1); // the key was used up
        gl.SetTextKey(9);
        gl.DrawText(Point3d(-70, -15, 0), L"HHH", 16, 0, 0, 1); // replaced by the empty text
        gl.SetTextKey(9);
        gl.DrawText(Point3d(-70, -40, 0), L"HHH", 16, 0, 0, 1); // the editor was used up
        colourAfter = CurrentColour();
    });
    EXPECT_EQ(editor.decorations, 1);
    EXPECT_EQ(colourAfter, kWhite);
    EXPECT_GT(Lit(image, -70, 35, 0, 51), 20);
    EXPECT_GT(Lit(image, -70, 10, 0, 26), 20);
    EXPECT_EQ(Lit(image, -70, -15, 0, 1), 0);
    EXPECT_GT(Lit(image, -70, -40, 0, -24), 20);
}

// A text turned by a quarter turn runs along the frame's Y axis.
TEST_F(Surfaces, TextAngleTurnsAboutTheInsertionPoint) {
    LoadHostFonts();
    const auto flat = Draw(0, [&](GLContext& gl) { gl.DrawText(Point3d(0, 0, 0), L"HHHH", 16, 0, 0, 1); });
    const auto turned =
        Draw(0, [&](GLContext& gl) { gl.DrawText(Point3d(0, 0, 0), L"HHHH", 16, 1.5707963f, 0, 1); });
    EXPECT_GT(Lit(flat, 1, 1, 60, 16), 20);
    EXPECT_EQ(Lit(flat, -16, 1, -1, 60), 0);
    EXPECT_GT(Lit(turned, -16, 1, -1, 60), 20);
    EXPECT_EQ(Lit(turned, 1, 1, 60, 16), 0);
}

} // namespace
