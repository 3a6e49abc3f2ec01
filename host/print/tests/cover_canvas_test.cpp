// The cover shapes' canvas edits: the font size ladder, rectangle grips, bold and moves.
#include <gtest/gtest.h>

#include "host/print/cover_file.h"
#include "host/print/cover_shape.h"

namespace {

using host::print::CoverRect;
using host::print::CoverText;
using host::print::SteppedFontSize;

// Sizes off the ladder go to the next step in the asked direction: 15 goes up to 16 and down to
// 14, and 80 comes down to 72. The ends hold, so 8 down stays 8 and 72 up stays 72.
TEST(CoverCanvas, FontSizeLadder) {
    struct Case {
        int size;
        bool up;
        int next;
    } cases[] = {{13, true, 14}, {14, true, 16}, {16, false, 14}, {14, false, 13}, {8, false, 8},
                 {72, true, 72}, {15, true, 16}, {15, false, 14}, {28, true, 36}, {36, false, 28},
                 {48, true, 72}, {72, false, 48}, {80, false, 72}, {9, false, 8}, {7, true, 8}};
    for (const Case& c : cases) EXPECT_EQ(SteppedFontSize(c.size, c.up), c.next) << c.size << (c.up ? " up" : " down");
}

// Grips 1 to 4 are the top-left, top-right, bottom-right and bottom-left corners. The rectangle
// runs from (10, 10) to (50, 40), so grip 1 moved by (-5, -5) gives 45 x 35 with the far corner
// still at (50, 40).
TEST(CoverCanvas, RectangleGripsKeepTheOppositeCornerAndFiveUnits) {
    struct Case {
        int grip;
        float dx, dy;
        float x, y, w, h;
    } cases[] = {
        {1, 100, 100, 45, 35, 5, 5},  // past the bottom-right corner: 5 x 5 ending at (50, 40)
        {1, -5, -5, 5, 5, 45, 35},
        {2, 10, -10, 10, 0, 50, 40},
        {2, -100, 100, 10, 35, 5, 5},
        {3, -100, -100, 10, 10, 5, 5},
        {3, 5, 5, 10, 10, 45, 35},
        {4, -10, 10, 0, 10, 50, 40},
        {4, 100, -100, 45, 10, 5, 5},
    };
    for (const Case& c : cases) {
        CoverRect r(10, 10, 50, 40);
        const ui::PointF d{c.dx, c.dy};
        r.MoveGrip(c.grip, &d, false);
        EXPECT_FLOAT_EQ(r.x, c.x) << c.grip;
        EXPECT_FLOAT_EQ(r.y, c.y) << c.grip;
        EXPECT_FLOAT_EQ(r.width, c.w) << c.grip;
        EXPECT_FLOAT_EQ(r.height, c.h) << c.grip;
    }
}

TEST(CoverCanvas, OnlyCommittedChangesMarkThePageModified) {
    CoverText t;
    t.fontName = L"宋体";
    host::print::coverModified = false;
    const ui::PointF d{3, 4};
    t.Move(&d, false);
    EXPECT_FALSE(host::print::coverModified);
    t.Move(&d, true);
    EXPECT_TRUE(host::print::coverModified);
    // Both moves took effect, 3 + 3; the second argument decides whether the flag is set, not
    // whether the text moves.
    EXPECT_FLOAT_EQ(t.x, 6);

    // Bold is a leading $ in the font name. The toggle must also zero the handle, because a handle
    // kept from the old name would no longer match it.
    t.fontHandle = 7;
    t.ToggleBold();
    EXPECT_EQ(t.fontName, L"$宋体");
    EXPECT_EQ(t.fontHandle, 0);
    t.ToggleBold();
    EXPECT_EQ(t.fontName, L"宋体");
    t.fontName.clear();
    t.ToggleBold();
    EXPECT_EQ(t.fontName, L"$");

    host::print::coverModified = false;
    t.SetAlignment(CoverText::kLeft);
    EXPECT_FALSE(host::print::coverModified); // unchanged
    t.SetAlignment(CoverText::kRight);
    EXPECT_TRUE(host::print::coverModified);
    host::print::coverModified = false;
    // 72 is the top step, so stepping up changes nothing and the page must not be marked.
    t.fontSize = 72;
    t.StepFontSize(true);
    EXPECT_FALSE(host::print::coverModified);
}

} // namespace
