// The view's paint (Repaint): the frame drawn last is shown again without the model being
// drawn, pixel for pixel, while nothing has asked for a new one; a change, a new size, a frame
// never drawn, and the frames a project holds while it is let go draw anew.
#include <algorithm>

#include "platform/windows.h"

#include "tolvek/sys/document/tests/render_fixture.h"
#include "tolvek/sys/gl/tests/golden_support/golden_picture.h"

namespace {

using namespace rendertest;
using DocumentRepaint = RenderTest;

constexpr std::uint64_t kTag = 7;

std::vector<std::uint32_t> Shown(HWND window, int width, int height) {
    return goldentest::ReadWindowPixels(window, width, height);
}

// The window's picture lost: GDI paints it white.
void Spoil(HWND window, int width, int height) {
    HDC dc = GetDC(window);
    RECT all{0, 0, width, height};
    HBRUSH white = CreateSolidBrush(RGB(255, 255, 255));
    FillRect(dc, &all, white);
    DeleteObject(white);
    ReleaseDC(window, dc);
}

// How often the entity was drawn by one paint.
std::size_t DrawsOfPaint(sys::DocumentA& document) {
    Log().clear();
    document.Repaint();
    return CallsOf(kTag).size();
}

TEST_F(DocumentRepaint, APaintShowsTheLastFrameAgainWithoutDrawingTheModel) {
    REQUIRE_OFFSCREEN_GL(HasContext());
    AddEntity(kTag);
    document_->View()->scale = 2.0;
    Frame();
    ASSERT_EQ(CallsOf(kTag).size(), 1u);
    const std::vector<std::uint32_t> shown = Shown(view_, kViewWidth, kViewHeight);
    ASSERT_GT(std::count(shown.begin(), shown.end(), 0xFFFFFFu), 50) << "the entity's white line";
    for (int paint = 0; paint < 2; ++paint) {
        Spoil(view_, kViewWidth, kViewHeight);
        EXPECT_EQ(DrawsOfPaint(*document_), 0u) << paint;
        EXPECT_EQ(Shown(view_, kViewWidth, kViewHeight), shown) << paint;
    }
}

TEST_F(DocumentRepaint, WhatAsksForANewFrameDrawsTheModelAtTheNextPaint) {
    REQUIRE_OFFSCREEN_GL(HasContext());
    AddEntity(kTag); // its commit draws a frame
    EXPECT_EQ(DrawsOfPaint(*document_), 0u);

    // A change made without a frame of its own: what the entity draws may have changed too, so
    // its plan box is measured again before it is drawn.
    document_->Invalidate();
    EXPECT_EQ(DrawsOfPaint(*document_), 2u);
    EXPECT_EQ(DrawsOfPaint(*document_), 0u);

    // The view of another size: the kept frame no longer covers it.
    SetWindowPos(view_, nullptr, 0, 0, kViewWidth + 40, kViewHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(DrawsOfPaint(*document_), 1u);
    EXPECT_EQ(DrawsOfPaint(*document_), 0u);

}

// A project being let go is not drawn for the changes its going brings; kept (the hold ended),
// it is drawn once for all of them.
TEST_F(DocumentRepaint, HeldFramesAreDrawnOnceWhenTheHoldEnds) {
    REQUIRE_OFFSCREEN_GL(HasContext());
    AddEntity(kTag);
    Frame();
    const std::vector<std::uint32_t> shown = Shown(view_, kViewWidth, kViewHeight);
    document_->HoldFrames(true);
    Log().clear();
    document_->Redraw();
    document_->View()->scale *= 2.0;
    document_->Redraw();
    EXPECT_EQ(CallsOf(kTag).size(), 0u);
    // The paint meanwhile shows the picture the project had.
    Spoil(view_, kViewWidth, kViewHeight);
    EXPECT_EQ(DrawsOfPaint(*document_), 0u);
    EXPECT_EQ(Shown(view_, kViewWidth, kViewHeight), shown);
    Log().clear();
    document_->HoldFrames(false);
    EXPECT_EQ(CallsOf(kTag).size(), 1u);
    // Held with nothing asked for: no frame at the end.
    document_->HoldFrames(true);
    Log().clear();
    document_->HoldFrames(false);
    EXPECT_EQ(CallsOf(kTag).size(), 0u);
}

} // namespace
