// Pixel coverage of GDI shapes drawn without antialiasing: exact extents.
#include <gtest/gtest.h>

#include "platform/gdi/tests/canvas.h"

namespace {

// Checks which pixels GDI shape calls touch when drawn without antialiasing. Each test paints on a
// small Canvas, then reads back single pixels, counts, or the bounding box of what differs from
// the background. Fills and outlines are told apart by colour: brushes are mostly red, the default
// pen is black and the canvas mostly white. Boxes are half open, so a RECT of 2 to 7 stands for
// columns 2 to 6. Line tests share one parameterised body.
const COLORREF kWhite = RGB(255, 255, 255), kBlack = RGB(0, 0, 0), kRed = RGB(255, 0, 0);

TEST(Shapes, FillRectCoversLeftTopInclusiveRightBottomExclusive) {
    Canvas c(20, 20);
    HBRUSH b = CreateSolidBrush(kRed);
    RECT r{2, 3, 7, 9};
    EXPECT_EQ(FillRect(c.dc, &r, b), 1);
    EXPECT_EQ(c.InkBox(), (RECT{2, 3, 7, 9}));
    // Half-open extents give the counts directly: 7 - 2 = 5 columns and 9 - 3 = 6 rows.
    EXPECT_EQ(c.Count([](COLORREF p) { return p == RGB(255, 0, 0); }), 5 * 6);
    DeleteObject(b);
}

TEST(Shapes, FillRectIgnoresTheRasterOperation) {
    Canvas c(8, 8, kBlack);
    SetROP2(c.dc, R2_XORPEN);
    HBRUSH b = CreateSolidBrush(kRed);
    RECT r{0, 0, 8, 8};
    FillRect(c.dc, &r, b);
    // Under XOR the second fill would turn red back into black, so red after two fills shows that
    // the pen's mixing mode plays no part in FillRect.
    FillRect(c.dc, &r, b);
    EXPECT_EQ(c.At(3, 3), kRed);
    DeleteObject(b);
}

TEST(Shapes, RectangleOutlineWithPenAndFillWithBrush) {
    Canvas c(20, 20);
    Selected brush(c.dc, CreateSolidBrush(kRed));
    EXPECT_TRUE(Rectangle(c.dc, 2, 3, 7, 9));
    EXPECT_EQ(c.InkBox(), (RECT{2, 3, 7, 9}));
    for (int x = 2; x < 7; ++x) {
        EXPECT_EQ(c.At(x, 3), kBlack) << x;
        EXPECT_EQ(c.At(x, 8), kBlack) << x;
    }
    for (int y = 3; y < 9; ++y) {
        EXPECT_EQ(c.At(2, y), kBlack) << y;
        EXPECT_EQ(c.At(6, y), kBlack) << y;
    }
    // The one pixel outline takes columns 2 and 6 and rows 3 and 8, which leaves columns 3 to 5
    // and rows 4 to 7 to the brush.
    for (int y = 4; y < 8; ++y)
        for (int x = 3; x < 6; ++x)
            EXPECT_EQ(c.At(x, y), kRed);
}

TEST(Shapes, RectangleWithNullPenFillsOnePixelLessRightAndBottom) {
    Canvas c(20, 20);
    Selected brush(c.dc, CreateSolidBrush(kRed));
    SelectObject(c.dc, GetStockObject(NULL_PEN));
    Rectangle(c.dc, 2, 3, 7, 9);
    // Without a pen the last column and row, 6 and 8, are not handed to the brush but stay
    // unpainted, so 5 by 6 shrinks to 4 by 5.
    EXPECT_EQ(c.InkBox(), (RECT{2, 3, 6, 8}));
    EXPECT_EQ(c.CountNot(kWhite), 4 * 5);
}

TEST(Shapes, RectangleWithNullBrushLeavesTheInside) {
    Canvas c(20, 20, kRed);
    SelectObject(c.dc, GetStockObject(NULL_BRUSH));
    Rectangle(c.dc, 0, 0, 10, 10);
    EXPECT_EQ(c.At(5, 5), kRed);
    EXPECT_EQ(c.At(0, 5), kBlack);
    // Pixel (9, 9) is the outline's last corner, and (10, 10) is the first one outside it.
    EXPECT_EQ(c.At(9, 9), kBlack);
    EXPECT_EQ(c.At(10, 10), kRed);
}

// One line and the number of pixels it must set. Without its end point a line sets as many as the
// larger of its two distances: (12, 1) to (2, 6) spans 10 by 5 and so sets 10.
struct LineCase {
    POINT from, to;
    int pixels;
};

class LineLastPixel : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineLastPixel, StartDrawnEndLeftOut) {
    const LineCase& k = GetParam();
    Canvas c(16, 16);
    MoveToEx(c.dc, k.from.x, k.from.y, nullptr);
    EXPECT_TRUE(LineTo(c.dc, k.to.x, k.to.y));
    EXPECT_EQ(c.CountNot(kWhite), k.pixels);
    // A line from a point to itself sets nothing, so its start must not be expected black; the
    // check on the end point below covers that case.
    if (k.pixels > 0) {
        EXPECT_EQ(c.At(k.from.x, k.from.y), kBlack);
    }
    EXPECT_EQ(c.At(k.to.x, k.to.y), kWhite);
    // The current position moves to the end point although its pixel is left out, so a following
    // LineTo draws it as its own start.
    POINT cp;
    GetCurrentPositionEx(c.dc, &cp);
    EXPECT_EQ(cp.x, k.to.x);
    EXPECT_EQ(cp.y, k.to.y);
}

INSTANTIATE_TEST_SUITE_P(Lines, LineLastPixel,
                         ::testing::Values(LineCase{{2, 2}, {10, 2}, 8}, LineCase{{10, 5}, {2, 5}, 8},
                                           LineCase{{3, 1}, {3, 9}, 8}, LineCase{{3, 12}, {3, 4}, 8},
                                           LineCase{{1, 1}, {9, 9}, 8}, LineCase{{12, 1}, {2, 6}, 10},
                                           LineCase{{4, 4}, {4, 4}, 0}));

TEST(Shapes, DiagonalLineIsOnePixelPerStep) {
    Canvas c(16, 16);
    MoveToEx(c.dc, 1, 1, nullptr);
    LineTo(c.dc, 9, 9);
    for (int k = 1; k < 9; ++k)
        EXPECT_EQ(c.At(k, k), kBlack) << k;
}

TEST(Shapes, PolylineLeavesOutOnlyItsLastPoint) {
    Canvas c(16, 16);
    POINT pts[] = {{1, 1}, {8, 1}, {8, 8}};
    EXPECT_TRUE(Polyline(c.dc, pts, 3));
    EXPECT_EQ(c.At(8, 1), kBlack); // the corner, drawn once as the next segment's start
    EXPECT_EQ(c.At(8, 8), kWhite);
    // The first segment sets x 1 to 7 and the second y 1 to 7, so the corner counts once.
    EXPECT_EQ(c.CountNot(kWhite), 7 + 7);
    // A single point makes no segment, and the call reports failure.
    EXPECT_FALSE(Polyline(c.dc, pts, 1));
}

TEST(Shapes, PolygonFillStopsBeforeRightAndBottomEdges) {
    Canvas c(16, 16);
    Selected brush(c.dc, CreateSolidBrush(kRed));
    SelectObject(c.dc, GetStockObject(NULL_PEN));
    POINT sq[] = {{2, 2}, {8, 2}, {8, 8}, {2, 8}};
    Polygon(c.dc, sq, 4);
    EXPECT_EQ(c.InkBox(), (RECT{2, 2, 8, 8}));
    EXPECT_EQ(c.CountNot(kWhite), 36);
    // The red brush stays selected, so only the pen changes between the two polygons.
    SelectObject(c.dc, GetStockObject(BLACK_PEN));
    c.Fill(kWhite);
    Polygon(c.dc, sq, 4);
    EXPECT_EQ(c.InkBox(), (RECT{2, 2, 9, 9})); // the outline runs through the vertices
    EXPECT_EQ(c.At(5, 5), kRed);
}

TEST(Shapes, PolyFillModesDifferOnOverlaps) {
    POINT pts[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {5, 5}, {15, 5}, {15, 15}, {5, 15}};
    INT counts[] = {4, 4};
    for (int mode : {ALTERNATE, WINDING}) {
        Canvas c(16, 16);
        Selected brush(c.dc, CreateSolidBrush(kRed));
        SelectObject(c.dc, GetStockObject(NULL_PEN));
        SetPolyFillMode(c.dc, mode);
        EXPECT_TRUE(PolyPolygon(c.dc, pts, counts, 2));
        EXPECT_EQ(c.At(2, 2), kRed);
        EXPECT_EQ(c.At(12, 12), kRed);
        // Both squares run the same way round, so (7, 7) lies inside two turns. ALTERNATE sees an
        // even number of crossings and leaves it out; WINDING sees a sum other than zero and fills
        // it.
        EXPECT_EQ(c.At(7, 7), mode == WINDING ? kRed : kWhite) << mode;
    }
}

TEST(Shapes, EllipseFitsTheRectangleSymmetrically) {
    Canvas c(24, 16);
    Selected brush(c.dc, CreateSolidBrush(kRed));
    Ellipse(c.dc, 2, 1, 20, 13);
    EXPECT_EQ(c.InkBox(), (RECT{2, 1, 20, 13}));
    for (int y = 1; y < 13; ++y)
        for (int x = 2; x < 20; ++x) {
            // Columns 2 to 19 mirror as 21 - x and rows 1 to 12 as 13 - y, so column 2 pairs with
            // 19 and row 1 with 12.
            EXPECT_EQ(c.At(x, y), c.At(21 - x, y)) << x << "," << y;
            EXPECT_EQ(c.At(x, y), c.At(x, 13 - y)) << x << "," << y;
        }
    EXPECT_EQ(c.At(2, 1), kWhite); // corners stay out
    EXPECT_EQ(c.At(11, 7), kRed);
    EXPECT_EQ(c.At(11, 1), kBlack); // top of the outline
}

TEST(Shapes, DashedPenPaintsGapsInBackgroundColourWhenOpaque) {
    const COLORREF blue = RGB(0, 0, 255);
    for (int mode : {OPAQUE, TRANSPARENT}) {
        Canvas c(64, 4);
        Selected pen(c.dc, CreatePen(PS_DASH, 1, kBlack));
        SetBkColor(c.dc, blue);
        SetBkMode(c.dc, mode);
        MoveToEx(c.dc, 0, 1, nullptr);
        LineTo(c.dc, 60, 1);
        EXPECT_EQ(c.At(0, 1), kBlack);
        EXPECT_EQ(c.At(17, 1), kBlack);
        // A dash is 18 pixels long and a gap 6: black at 0 to 17, gap at 18 to 23, black again
        // from 24. The background mode decides only whether the gap is painted.
        EXPECT_EQ(c.At(18, 1), mode == OPAQUE ? blue : kWhite);
        EXPECT_EQ(c.At(23, 1), mode == OPAQUE ? blue : kWhite);
        EXPECT_EQ(c.At(24, 1), kBlack);
        EXPECT_EQ(c.At(60, 1), kWhite);
    }
}

TEST(Shapes, WidePenIsAsThickAsItsWidth) {
    Canvas c(40, 24);
    Selected pen(c.dc, CreatePen(PS_SOLID, 5, kBlack));
    MoveToEx(c.dc, 10, 10, nullptr);
    LineTo(c.dc, 30, 10);
    // Five pixels centred on y = 10 reach two to each side, rows 8 to 12.
    for (int y = 8; y <= 12; ++y)
        EXPECT_EQ(c.At(20, y), kBlack) << y;
    EXPECT_EQ(c.At(20, 7), kWhite);
    EXPECT_EQ(c.At(20, 13), kWhite);
}

TEST(Shapes, SetPixelAndGetPixel) {
    Canvas c(4, 4);
    EXPECT_EQ(SetPixel(c.dc, 1, 2, kRed), kRed);
    EXPECT_EQ(GetPixel(c.dc, 1, 2), kRed);
    EXPECT_EQ(c.At(1, 2), kRed);
    // On a surface 4 wide, x = 4 is the first column outside; reading or writing there yields
    // CLR_INVALID instead of a colour.
    EXPECT_EQ(GetPixel(c.dc, 4, 0), CLR_INVALID);
    EXPECT_EQ(SetPixel(c.dc, -1, 0, kRed), CLR_INVALID);
}

TEST(Shapes, FrameRectAndDrawFocusRect) {
    Canvas c(12, 12);
    HBRUSH b = CreateSolidBrush(kRed);
    RECT r{1, 1, 9, 7};
    FrameRect(c.dc, &r, b);
    EXPECT_EQ(c.InkBox(), r);
    // The frame is 8 by 6: two full rows of 8, plus 4 more pixels on each side, since the corners
    // are already counted.
    EXPECT_EQ(c.CountNot(kWhite), 2 * 8 + 2 * 4);
    DeleteObject(b);

    Canvas f(12, 12);
    auto before = f.Snapshot();
    DrawFocusRect(f.dc, &r);
    EXPECT_GT(f.CountNot(kWhite), 0);
    EXPECT_LT(f.CountNot(kWhite), 2 * 8 + 2 * 4); // dotted
    // The focus rectangle is drawn by XOR, so drawing it again at the same place restores the
    // surface.
    DrawFocusRect(f.dc, &r);
    EXPECT_EQ(f.Snapshot(), before);
}

TEST(Shapes, InvertRectInvertsEveryPixel) {
    Canvas c(4, 4, RGB(0x12, 0x34, 0x56));
    RECT r{0, 0, 2, 4};
    InvertRect(c.dc, &r);
    // Each channel becomes 255 minus itself: 0x12 gives 0xED. Column 2 lies just past the
    // rectangle and keeps its colour.
    EXPECT_EQ(c.At(1, 3), RGB(0xED, 0xCB, 0xA9));
    EXPECT_EQ(c.At(2, 3), RGB(0x12, 0x34, 0x56));
}

TEST(Shapes, HatchBrushLeavesGapsWhenTransparent) {
    Canvas c(16, 16, RGB(0, 0, 255));
    HBRUSH b = CreateHatchBrush(HS_HORIZONTAL, kBlack);
    SetBkMode(c.dc, TRANSPARENT);
    RECT r{0, 0, 16, 16};
    FillRect(c.dc, &r, b);
    int black = c.Count([](COLORREF p) { return p == RGB(0, 0, 0); });
    EXPECT_EQ(black, 2 * 16); // one row in eight
    EXPECT_EQ(c.Count([](COLORREF p) { return p == RGB(0, 0, 255); }), 16 * 16 - black);
    SetBkMode(c.dc, OPAQUE);
    FillRect(c.dc, &r, b);
    // The opaque mode paints the gaps in the default white background colour, leaving the 32 hatch
    // pixels black.
    EXPECT_EQ(c.Count([](COLORREF p) { return p == RGB(255, 255, 255); }), 16 * 16 - black);
    DeleteObject(b);
}

TEST(Shapes, DrawingFarOutsideTheSurfaceIsCheapAndSafe) {
    Canvas c(8, 8);
    MoveToEx(c.dc, -100000000, 4, nullptr);
    LineTo(c.dc, 100000000, 4);
    // Only the 8 columns of row 4 on the surface can be set, however long the line is.
    EXPECT_EQ(c.CountNot(kWhite), 8);
    Ellipse(c.dc, -100000000, -100000000, 100000000, 100000000);
    // The width of 4000000000 does not fit a signed 32-bit integer, so extents cannot be computed
    // as plain int differences here.
    Rectangle(c.dc, -2000000000, -2000000000, 2000000000, 2000000000);
    POINT far[] = {{-2000000000, 0}, {2000000000, 7}, {0, 2000000000}};
    Polygon(c.dc, far, 3);
    // A polygon far larger than any path the rasteriser takes still fills what it covers.
    c.Fill(kWhite);
    Selected brush(c.dc, CreateSolidBrush(kRed));
    SelectObject(c.dc, GetStockObject(NULL_PEN));
    POINT huge[] = {
        {-100000000, -100000000}, {100000000, -100000000}, {100000000, 100000000}, {-100000000, 100000000}};
    Polygon(c.dc, huge, 4);
    EXPECT_EQ(c.Count([](COLORREF p) { return p == RGB(255, 0, 0); }), 64);
}

} // namespace
