// The frame a context keeps: shown again as the window showed it after the frame's swap, once
// the window lost its picture; not when none is kept, the window's size changed, a frame was
// begun since, or the context keeps none.
#include "tolvek/sys/gl/tests/gl_fixture.h"

namespace {

using namespace gltest;
using sys::GLContext;
using sys::Point2d;

constexpr int kW = 120, kH = 90;

class KeptFrame : public ::testing::Test {
protected:
    void SetUp() override {
        REQUIRE_GLX();
        view_ = std::make_unique<GlView>(30, 30, kW, kH);
        ASSERT_TRUE(view_->gl);
        view_->gl->keepFrames = true;
        transform_ = PlanView(0, 0, 1);
    }

    // A frame of a red square and a green line across the window, which the window then
    // shows.
    std::vector<std::uint32_t> DrawPicture() {
        view_->Frame(transform_, [](GLContext& gl) {
            const Point2d square[] = {{-30, -20}, {10, -20}, {10, 20}, {-30, 20}};
            gl.SetColor(255, 0, 0);
            gl.FillPolygon2d(square, 4, 0, 1.0);
            gl.SetColor(0, 255, 0);
            gl.DrawLine2d(Point2d(-60, 30), Point2d(60, -30));
        });
        return view_->Shown();
    }

    // The window's picture lost: GDI paints it white.
    void Spoil() {
        HDC dc = GetDC(view_->hwnd);
        RECT all{0, 0, kW, kH};
        HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
        FillRect(dc, &all, white);
        DeleteObject(white);
        ReleaseDC(view_->hwnd, dc);
        ASSERT_EQ(Count(view_->Shown(), [](std::uint32_t p) { return p == kWhite; }), kW * kH);
    }

    std::unique_ptr<GlView> view_;
    sys::ViewTransform transform_;
};

TEST_F(KeptFrame, ShowsTheLastFrameAgainPixelForPixel) {
    const std::vector<std::uint32_t> shown = DrawPicture();
    ASSERT_GT(Count(shown, [](std::uint32_t p) { return p == kRed; }), 100);
    ASSERT_GT(Count(shown, [](std::uint32_t p) { return p == kGreen; }), 50);
    EXPECT_TRUE(view_->gl->HasKeptFrame(kW, kH));
    Spoil();
    ASSERT_TRUE(view_->gl->ShowKeptFrame(kW, kH));
    EXPECT_EQ(view_->Shown(), shown);
    // Again: the kept frame is not used up by showing it.
    Spoil();
    ASSERT_TRUE(view_->gl->ShowKeptFrame(kW, kH));
    EXPECT_EQ(view_->Shown(), shown);
}

// Showing the kept frame leaves the context as a frame finds it: the next frame draws as the
// first did.
TEST_F(KeptFrame, TheNextFrameDrawsAsBefore) {
    const std::vector<std::uint32_t> first = DrawPicture();
    ASSERT_TRUE(view_->gl->ShowKeptFrame(kW, kH));
    EXPECT_EQ(DrawPicture(), first);
}

TEST_F(KeptFrame, NothingShownWithoutAFrameOfThisSize) {
    EXPECT_FALSE(view_->gl->ShowKeptFrame(kW, kH)) << "no frame drawn yet";
    DrawPicture();
    EXPECT_FALSE(view_->gl->ShowKeptFrame(kW - 1, kH));
    EXPECT_FALSE(view_->gl->ShowKeptFrame(kW, kH + 1));
    // A frame begun over it, and not ended.
    view_->gl->BeginFrame(&transform_, 0, 0, kW, kH);
    EXPECT_FALSE(view_->gl->HasKeptFrame(kW, kH));
    EXPECT_FALSE(view_->gl->ShowKeptFrame(kW, kH));
    view_->gl->EndFrame();
    EXPECT_TRUE(view_->gl->ShowKeptFrame(kW, kH));
}

TEST_F(KeptFrame, AContextThatKeepsNoFramesShowsNone) {
    view_->gl->keepFrames = false;
    DrawPicture();
    EXPECT_FALSE(view_->gl->HasKeptFrame(kW, kH));
    EXPECT_FALSE(view_->gl->ShowKeptFrame(kW, kH));
}

} // namespace
