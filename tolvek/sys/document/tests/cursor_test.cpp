// The view's cursors: the selection rectangle's clipping and colour choice, and the
// crosshair the document hands to its GL context.
#include <gtest/gtest.h>

#include <cmath>

#include "tolvek/sys/document/jig/cursor_sele_box.h"
#include "tolvek/sys/document/tests/document_fixture.h"
#include "tolvek/sys/document/tool/tool_3d_look.h"

namespace {

using sys::CursorSeleBox;

TEST(CursorSeleBox, TheRectangleIsClippedToTheViewportAndCrossesWhenDraggedLeftwards) {
    struct Case {
        const char* name;
        // The drag's start, then the cursor, in pixels; either may lie outside the 640 × 480
        // viewport.
        double sx, sy, cx, cy;
        bool drawn;
        // Corners in ascending order whichever way the drag ran; left empty and not compared when
        // drawn is false.
        CursorSeleBox::Rect rect;
    };
    // A start of (-80, 700) is cut to (0, 480); with the cursor at (200, 100) the sorted corners
    // are (0, 100) and (200, 480), and the drag still counts as rightwards. From 700 to 900 both
    // ends lie past the right edge, so no width remains.
    const Case cases[] = {
        {"left to right", 100, 50, 300, 200, true, {100, 50, 300, 200, false}},
        {"right to left", 300, 200, 100, 50, true, {100, 50, 300, 200, true}},
        {"started outside the window", -80, 700, 200, 100, true, {0, 100, 200, 480, false}},
        {"zero width", 150, 50, 150, 300, false, {}},
        {"wholly outside", 700, 10, 900, 90, false, {}},
        {"undefined start", NAN, 10, 100, 90, false, {}},
    };
    for (const Case& c : cases) {
        CursorSeleBox::Rect r;
        // A wrong answer ends the whole test here, so r is read only after Clip has accepted the
        // rectangle.
        ASSERT_EQ(CursorSeleBox::Clip(c.sx, c.sy, c.cx, c.cy, 640, 480, &r), c.drawn) << c.name;
        if (!c.drawn) continue;
        EXPECT_EQ(r.x0, c.rect.x0) << c.name;
        EXPECT_EQ(r.y0, c.rect.y0) << c.name;
        EXPECT_EQ(r.x1, c.rect.x1) << c.name;
        EXPECT_EQ(r.y1, c.rect.y1) << c.name;
        EXPECT_EQ(r.crossing, c.rect.crossing) << c.name;
    }
}

class Crosshair : public doctest::DocumentTest {};

TEST_F(Crosshair, TheLastCrosshairFollowsTheCursorExceptWithTheOrbitTool) {
    document_->SetCursorStyle(-2);
    document_->DrawCrosshair(120, 80, false);
    EXPECT_EQ(document_->LastCrosshairStyle(), -2);
    EXPECT_EQ(document_->LastCrosshair().x, 120);
    EXPECT_EQ(document_->LastCrosshair().y, 80);

    document_->SetTool(new sys::Tool_3DLook()); // the document owns it (Cancel answers true)
    document_->DrawCrosshair(300, 200, true);
    EXPECT_EQ(document_->LastCrosshair().x, 120) << "not while the orbit tool is current";
    // The same point is drawn again, so only the tool change can account for the new position. By
    // now the style -2 set at the start has given way to the default tool's.
    document_->SetTool(nullptr);
    document_->DrawCrosshair(300, 200, true);
    EXPECT_EQ(document_->LastCrosshair().x, 300);
    EXPECT_EQ(document_->LastCrosshairStyle(), 3) << "the default tool's style";
}

} // namespace
