// The bar tubes' display lists: a tube drawn again with the same arguments in the same view
// is called from its list, one drawn with other arguments (its member edited, undone or
// rebuilt) is swept again, and the picture is the one of tubes swept as they are drawn.
#include <cstdint>
#include <vector>

#include "tolvek/sys/gl/tests/gl_fixture.h"

namespace {

using namespace gltest;
using sys::GLContext;
using sys::Point3d;
using sys::ViewTransform;

constexpr int kTubeW = 201, kTubeH = 161;

// Three bars of one member each: straight, bent with a fillet, and a bent bar about Z.
struct Bars {
    std::vector<Point3d> straight{{-80, -50, 0}, {80, -50, 0}};
    std::vector<Point3d> bent{{-80, 0, 0}, {40, 0, 0}, {40, 50, 0}};
    Point3d torus{0.2, 2.5, 0}; // start and end angles of the bend
};

class TubeLists : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_GLX();
        view_ = std::make_unique<GlView>(40, 40, kTubeW, kTubeH);
        ASSERT_TRUE(view_->gl);
        transform_ = PlanView(0, 0, 1);
        transform_.Orbit(0.3f, -0.4f);
    }

    // One frame of the bars; the back buffer.
    std::vector<std::uint32_t> Frame(const Bars& bars) {
        std::vector<std::uint32_t> image(static_cast<std::size_t>(kTubeW) * kTubeH);
        view_->Frame(transform_, [&](GLContext& gl) {
            gl.renderMode = 1;
            gl.SetColor(200, 180, 40);
            gl.DrawTube(8, 20, bars.straight.data(), 2, 12, false);
            gl.SetColor(40, 200, 200);
            gl.DrawTube(6, 20, bars.bent.data(), 3, 12, true);
            gl.PushMatrix();
            gl.Translate(0, 30, 0);
            gl.DrawTube(5, 40, &bars.torus, -1, 12, false);
            gl.PopMatrix();
            gl.DrawHeld();
            glPixelStorei(GL_PACK_ALIGNMENT, 1);
            std::vector<GLubyte> rgba(image.size() * 4);
            glReadPixels(0, 0, kTubeW, kTubeH, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
            for (std::size_t i = 0; i < image.size(); ++i)
                image[i] = (std::uint32_t{rgba[i * 4]} << 16) | (std::uint32_t{rgba[i * 4 + 1]} << 8) | rgba[i * 4 + 2];
            stateAfter_ = gl.StateBits();
        });
        return image;
    }

    // The same frame with every tube swept as it is drawn.
    std::vector<std::uint32_t> SweptFrame(const Bars& bars) {
        view_->gl->cacheTubes = false;
        auto image = Frame(bars);
        view_->gl->cacheTubes = true;
        return image;
    }

    std::uint64_t Swept() const { return view_->gl->TubesSwept(); }

    // A list adds the translations of a tube's fillets to its vertices, where the tube
    // drawn as it comes has OpenGL move them: an edge pixel may round the other way.
    static constexpr long kEdgePixels = 3;

    static long Differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
        long n = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (a[i] != b[i]) ++n;
        return n;
    }

    std::unique_ptr<GlView> view_;
    ViewTransform transform_;
    std::uint32_t stateAfter_ = ~0u;
};

TEST_F(TubeLists, OnlyTheChangedMemberIsSweptAgain) {
    Bars bars;
    const auto swept = SweptFrame(bars);
    std::uint64_t before = Swept();
    Frame(bars); // the view is new: drawn as it comes
    EXPECT_EQ(Swept() - before, 3u);
    before = Swept();
    Frame(bars); // the lists are compiled
    EXPECT_EQ(Swept() - before, 3u);
    before = Swept();
    const auto cached = Frame(bars);
    EXPECT_EQ(Swept() - before, 0u);
    EXPECT_LE(Differing(cached, swept), kEdgePixels);
    EXPECT_EQ(stateAfter_ & (GLContext::kLightingOn | GLContext::kDepthTestOn), 0u);

    // The bent bar's member is edited: its bar alone is swept again, and shows where it now is.
    bars.bent[2] = Point3d(40, 70, 0);
    before = Swept();
    const auto edited = Frame(bars);
    EXPECT_EQ(Swept() - before, 1u);
    EXPECT_GT(Differing(edited, cached), 20);
    EXPECT_LE(Differing(edited, SweptFrame(bars)), kEdgePixels);

    // Undone: back to the bar it had, whose list may be kept or made again, never wrong.
    bars.bent[2] = Point3d(40, 50, 0);
    before = Swept();
    EXPECT_LE(Differing(Frame(bars), swept), kEdgePixels);
    EXPECT_LE(Swept() - before, 1u);
    before = Swept();
    Frame(bars);
    EXPECT_EQ(Swept() - before, 0u);
}

TEST_F(TubeLists, ATurnedViewSweepsEveryTubeAgain) {
    Bars bars;
    Frame(bars);
    Frame(bars);
    std::uint64_t before = Swept();
    Frame(bars);
    ASSERT_EQ(Swept() - before, 0u);
    // The normals follow the view's turn: the lists of the old turn are of no use.
    transform_.Orbit(0.2f, 0.1f);
    before = Swept();
    const auto turned = Frame(bars);
    EXPECT_EQ(Swept() - before, 3u);
    EXPECT_LE(Differing(turned, SweptFrame(bars)), kEdgePixels);
    Frame(bars);
    before = Swept();
    EXPECT_LE(Differing(Frame(bars), SweptFrame(bars)), kEdgePixels);
    // Only SweptFrame swept.
    EXPECT_EQ(Swept() - before, 3u);
}

} // namespace
