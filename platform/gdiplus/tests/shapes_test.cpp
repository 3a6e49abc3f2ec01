// Paths, pens, brushes, transforms and clips, checked by pixel and against golden images.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/gdiplus/tests/gdiplus_test_support.h"

namespace {

using namespace Gdiplus;
using gdiplus_test::Count;
using gdiplus_test::Dark;
using gdiplus_test::Pixel;

// Draws on small in-memory surfaces and judges the result from the pixels: single samples, counts
// of dark pixels, runs along a row, or a golden image. Canvas pairs a bitmap with a Graphics on it
// and clears it to white, so that what a test draws in black is what Dark finds. Tests that loop
// over cases make a new Canvas for each, so no clip, transform or pixel carries over. Regions, hit
// tests and status codes are checked directly as well.
struct Canvas {
    // Must stay declared before g: members are built in this order and destroyed in reverse, so
    // the bitmap is there for the whole life of the Graphics drawing on it.
    Bitmap bmp;
    Graphics g;
    explicit Canvas(int w = 64, int h = 64, PixelFormat f = PixelFormat32bppARGB) : bmp(w, h, f), g(&bmp) {
        g.Clear(Color(255, 255, 255, 255));
    }
};

TEST(GdiplusShapes, FillRectangleCoversExactPixelsWithoutAntialias) {
    Canvas c;
    SolidBrush black(Color(255, 0, 0, 0));
    ASSERT_EQ(c.g.FillRectangle(&black, 10, 20, 10, 5), Ok);
    // 10 x 5 pixels: columns 10 to 19 and rows 20 to 24. The right and bottom edges, 20 and 25,
    // are not part of the fill.
    EXPECT_EQ(Count(c.bmp, Dark), 50);
    EXPECT_TRUE(Dark(Pixel(c.bmp, 10, 20)));
    EXPECT_TRUE(Dark(Pixel(c.bmp, 19, 24)));
    EXPECT_FALSE(Dark(Pixel(c.bmp, 20, 24)));
    EXPECT_FALSE(Dark(Pixel(c.bmp, 19, 25)));
}

TEST(GdiplusShapes, OnePixelLineSitsOnItsRow) {
    Canvas c;
    Pen pen(Color(255, 0, 0, 0), 1);
    c.g.DrawLine(&pen, 5, 30, 40, 30);
    // Equal counts mean that no dark pixel lies outside row 30.
    EXPECT_EQ(Count(c.bmp, Dark, Rect(0, 30, 64, 1)), Count(c.bmp, Dark));
    // From 5 to 40 there are 35 pixels, or 36 when the end point is drawn too; both pass.
    EXPECT_GE(Count(c.bmp, Dark), 35);
}

// A figure that runs twice around its centre: alternate leaves the centre empty, winding fills it.
TEST(GdiplusShapes, AlternateAndWindingFillModes) {
    PointF square[] = {{8, 8}, {56, 8}, {56, 56}, {8, 56}};
    PointF inner[] = {{20, 20}, {44, 20}, {44, 44}, {20, 44}};
    for (FillMode mode : {FillModeAlternate, FillModeWinding}) {
        Canvas c;
        GraphicsPath path(mode);
        path.AddPolygon(square, 4);
        path.AddPolygon(inner, 4); // same direction: winding number 2 inside
        SolidBrush black(Color(255, 0, 0, 0));
        ASSERT_EQ(c.g.FillPath(&black, &path), Ok);
        EXPECT_TRUE(Dark(Pixel(c.bmp, 12, 12)));
        EXPECT_EQ(Dark(Pixel(c.bmp, 32, 32)), mode == FillModeWinding) << mode;
        // Hit testing has to follow the same fill mode as painting.
        EXPECT_EQ(path.IsVisible(32, 32), mode == FillModeWinding ? TRUE : FALSE);
    }
}

// Counts the stretches of dark pixels in row y from x0 up to but not including x1. A stretch is
// counted at its first pixel, and one that starts right at x0 counts because prev begins as false:
// "##..#" gives 2.
int Runs(Bitmap& b, int y, int x0, int x1) {
    int runs = 0;
    bool prev = false;
    for (int x = x0; x < x1; ++x) {
        bool d = Dark(Pixel(b, x, y));
        if (d && !prev)
            ++runs;
        prev = d;
    }
    return runs;
}

TEST(GdiplusShapes, DashStylesScaleWithThePenWidth) {
    // Dash lengths are in pen widths, so at width 2 a dash of 3 on and 1 off repeats every 8
    // pixels: 96 / 8 = 12 runs. Dots repeat every 4, giving 24. Dash-dot takes 12 pixels for two
    // runs, giving 16, and dash-dot-dot 16 pixels for three, giving 18.
    struct Case {
        DashStyle style;
        int runs; // dashes along 96 pixels with a pen 2 wide
    } cases[] = {{DashStyleSolid, 1}, {DashStyleDash, 12}, {DashStyleDot, 24}, {DashStyleDashDot, 16},
                 {DashStyleDashDotDot, 18}};
    for (const Case& k : cases) {
        Canvas c(100, 10);
        // With the half offset whole coordinates fall on pixel edges, so dash ends do not cut
        // through pixels and the line at y = 5 covers rows 4 and 5.
        c.g.SetPixelOffsetMode(PixelOffsetModeHalf);
        Pen pen(Color(255, 0, 0, 0), 2);
        pen.SetDashStyle(k.style);
        c.g.DrawLine(&pen, 0.0f, 5.0f, 96.0f, 5.0f);
        EXPECT_EQ(Runs(c.bmp, 5, 0, 100), k.runs) << k.style;
    }
}

TEST(GdiplusShapes, CustomDashArrayAndOffset) {
    Canvas c(40, 10);
    c.g.SetPixelOffsetMode(PixelOffsetModeHalf);
    Pen pen(Color(255, 0, 0, 0), 1);
    // An odd number of entries swaps on and off at each repeat, so the full cycle is 20 units, not
    // 10.
    REAL dashes[] = {3, 4, 3};
    pen.SetDashPattern(dashes, 3);
    pen.SetDashOffset(2);
    // Setting a pattern is enough to switch the style to custom.
    EXPECT_EQ(pen.GetDashStyle(), DashStyleCustom);
    // A line one wide centred on 5.5 spans 5 to 6, which is exactly row 5.
    c.g.DrawLine(&pen, 0.0f, 5.5f, 40.0f, 5.5f);
    // Offset 2 into "3 on, 4 off, 3 on, 3 off, 4 on...": one pixel on, four off, three on.
    std::string row;
    for (int x = 0; x < 12; ++x)
        row += Dark(Pixel(c.bmp, x, 5)) ? '#' : '.';
    EXPECT_EQ(row, "#....###...#");
}

TEST(GdiplusShapes, HatchBrushFollowsTheDeviceGridUnderATransform) {
    Canvas c(32, 32);
    HatchBrush trellis(HatchStyleTrellis, Color(255, 0, 0, 0), Color(255, 255, 255, 255));
    c.g.TranslateTransform(3.0f, 5.0f);
    // The translation by (3, 5) cancels the start at (-3, -5), so the fill covers the whole
    // canvas. A pattern anchored to the transformed origin would come out shifted against the
    // table.
    c.g.FillRectangle(&trellis, -3, -5, 32, 32);
    // One byte for each row of the 8 x 8 cell, highest bit leftmost. Pixel (9, 10), for one, is
    // checked against bit 0x40 of rows[2].
    static const unsigned char rows[8] = {0xFF, 0x66, 0xFF, 0x99, 0xFF, 0x66, 0xFF, 0x99};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            ASSERT_EQ(Dark(Pixel(c.bmp, x, y)), (rows[y % 8] & (0x80 >> (x % 8))) != 0) << x << "," << y;
}

TEST(GdiplusShapes, PenMadeFromAHatchBrush) {
    Canvas c(32, 32);
    HatchBrush cross(HatchStyleCross, Color(255, 0, 0, 0), Color(255, 255, 255, 255));
    Pen pen(&cross, 8);
    c.g.SetPixelOffsetMode(PixelOffsetModeHalf);
    c.g.DrawLine(&pen, 0.0f, 16.0f, 32.0f, 16.0f);
    // Rows 12..19: row 16 is a solid hatch row, the others show the vertical lines only.
    EXPECT_EQ(Count(c.bmp, Dark, Rect(0, 16, 32, 1)), 32);
    // The cell is 8 pixels wide with one vertical line in it: 32 / 8 = 4 dark pixels in the row.
    EXPECT_EQ(Count(c.bmp, Dark, Rect(0, 13, 32, 1)), 4);
    EXPECT_EQ(Count(c.bmp, Dark, Rect(0, 0, 32, 12)), 0);
}

TEST(GdiplusShapes, LinearGradientRunsBetweenItsColoursAndTiles) {
    Canvas c(100, 4);
    LinearGradientBrush grad(RectF(0, 0, 50, 4), Color(255, 0, 0, 0), Color(255, 255, 255, 255), 0.0f, FALSE);
    EXPECT_EQ(grad.GetWrapMode(), WrapModeTile);
    c.g.SetPixelOffsetMode(PixelOffsetModeHalf);
    c.g.FillRectangle(&grad, 0, 0, 100, 4);
    int prev = -1;
    // The colours are greys, so the blue channel alone stands for the brightness, which must never
    // fall from left to right.
    for (int x = 0; x < 50; ++x) {
        int v = static_cast<int>(Pixel(c.bmp, x, 1) & 0xff);
        EXPECT_GE(v, prev) << x;
        prev = v;
    }
    EXPECT_LT(Pixel(c.bmp, 0, 1) & 0xff, 10u);
    EXPECT_GT(Pixel(c.bmp, 49, 1) & 0xff, 245u);
    // The tile repeats beyond the rectangle.
    EXPECT_NEAR(static_cast<int>(Pixel(c.bmp, 60, 1) & 0xff), static_cast<int>(Pixel(c.bmp, 10, 1) & 0xff), 3);
}

TEST(GdiplusShapes, GradientAtAnAngleGoesCornerToCorner) {
    Canvas c(40, 40);
    c.g.SetPixelOffsetMode(PixelOffsetModeHalf);
    LinearGradientBrush grad(RectF(0, 0, 40, 40), Color(255, 0, 0, 0), Color(255, 255, 255, 255), 45.0f, FALSE);
    c.g.FillRectangle(&grad, 0, 0, 40, 40);
    // Pixel centres explain the margins: the first lies (0.5 + 0.5) / 80 of the way along, a grey
    // of about 3, and the last at 79 / 80, about 252. The two other corners lie at 40 / 80,
    // halfway.
    EXPECT_LT(Pixel(c.bmp, 0, 0) & 0xff, 12u);
    EXPECT_GT(Pixel(c.bmp, 39, 39) & 0xff, 243u);
    // Along the other diagonal the colour stays the middle one.
    EXPECT_NEAR(static_cast<int>(Pixel(c.bmp, 39, 0) & 0xff), static_cast<int>(Pixel(c.bmp, 0, 39) & 0xff), 4);
    EXPECT_NEAR(static_cast<int>(Pixel(c.bmp, 39, 0) & 0xff), 128, 12);
}

TEST(GdiplusShapes, TransformsPrependAndSaveRestoreBringThemBack) {
    Canvas c;
    SolidBrush black(Color(255, 0, 0, 0));
    GraphicsState s = c.g.Save();
    c.g.TranslateTransform(20, 10);
    c.g.ScaleTransform(2, 3); // prepended: scaling first, then the translation
    c.g.FillRectangle(&black, 1, 1, 4, 2);
    c.g.Restore(s);
    Matrix m;
    c.g.GetTransform(&m);
    // Restore has to bring back the transform as it was at Save, before both changes.
    EXPECT_TRUE(m.IsIdentity());
    c.g.FillRectangle(&black, 0, 60, 2, 2);
    // x runs from 1 * 2 + 20 = 22 to 5 * 2 + 20 = 30 and y from 1 * 3 + 10 = 13 to 3 * 3 + 10 =
    // 19, so 8 x 6 = 48. With the steps the other way round x would start at (1 + 20) * 2 = 42.
    EXPECT_EQ(Count(c.bmp, Dark, Rect(22, 13, 8, 6)), 48);
    // The second fill adds its 2 x 2 pixels at plain coordinates.
    EXPECT_EQ(Count(c.bmp, Dark), 48 + 4);
}

TEST(GdiplusShapes, RotationIsClockwiseOnTheScreen) {
    Canvas c;
    SolidBrush black(Color(255, 0, 0, 0));
    c.g.TranslateTransform(32, 32);
    c.g.RotateTransform(90);
    c.g.FillRectangle(&black, 5, -1, 20, 2); // along +x before turning: ends below the centre
    // The bar ends up at x 31 to 33 and y 37 to 57, so about 32 of its pixels lie in the sampled
    // box.
    EXPECT_GT(Count(c.bmp, Dark, Rect(28, 40, 8, 16)), 20);
    // A turn the other way would put the bar at y 7 to 27, inside this box.
    EXPECT_EQ(Count(c.bmp, Dark, Rect(0, 0, 64, 30)), 0);
}

TEST(GdiplusShapes, PageUnitMillimetre) {
    Canvas c(200, 20);
    EXPECT_EQ(c.g.SetPageUnit(UnitMillimeter), Ok);
    SolidBrush black(Color(255, 0, 0, 0));
    c.g.FillRectangle(&black, 0.0f, 0.0f, 25.4f, 2.0f); // one inch at 96 dpi
    // Row 2 is well within the fill, since 2 mm is about 7.6 pixels.
    EXPECT_EQ(Count(c.bmp, Dark, Rect(0, 2, 200, 1)), 96);
}

// Two overlapping rectangles combined as the clip; sample points in A only, B only, both, neither.
TEST(GdiplusShapes, ClipCombineModes) {
    struct Case {
        CombineMode mode;
        bool aOnly, bOnly, both, neither;
    } cases[] = {
        {CombineModeReplace, false, true, true, false},  {CombineModeIntersect, false, false, true, false},
        {CombineModeUnion, true, true, true, false},     {CombineModeXor, true, true, false, false},
        {CombineModeExclude, true, false, false, false}, {CombineModeComplement, false, true, false, false},
    };
    for (const Case& k : cases) {
        Canvas c;
        // No mode is given, so this replaces the unlimited clip of a new Graphics; the mode under
        // test then combines the second rectangle with it.
        c.g.SetClip(RectF(0, 0, 40, 40));
        c.g.SetClip(RectF(20, 20, 40, 40), k.mode);
        SolidBrush black(Color(255, 0, 0, 0));
        c.g.FillRectangle(&black, 0, 0, 64, 64);
        // The first rectangle spans 0 to 40 and the second 20 to 60 on both axes, so (10, 10),
        // (50, 50), (30, 30) and (10, 55) fall in the first, the second, both and neither.
        EXPECT_EQ(Dark(Pixel(c.bmp, 10, 10)), k.aOnly) << k.mode;
        EXPECT_EQ(Dark(Pixel(c.bmp, 50, 50)), k.bOnly) << k.mode;
        EXPECT_EQ(Dark(Pixel(c.bmp, 30, 30)), k.both) << k.mode;
        EXPECT_EQ(Dark(Pixel(c.bmp, 10, 55)), k.neither) << k.mode;
        EXPECT_EQ(c.g.IsVisible(30, 30), k.both ? TRUE : FALSE) << k.mode;
    }
}

TEST(GdiplusShapes, ClipStaysInDeviceSpaceAndResets) {
    Canvas c;
    c.g.SetClip(RectF(0, 0, 10, 10));
    c.g.TranslateTransform(5, 5); // does not move the clip
    SolidBrush black(Color(255, 0, 0, 0));
    c.g.FillRectangle(&black, -5, -5, 64, 64);
    // After the translation the fill spans the whole canvas, so the 10 x 10 clip alone decides
    // what is painted.
    EXPECT_EQ(Count(c.bmp, Dark), 100);
    // Saves the clip along with the transform. ResetClip drops only the clip, so the next square
    // still moves by 5 and lands at (45, 45).
    GraphicsState s = c.g.Save();
    c.g.ResetClip();
    c.g.FillRectangle(&black, 40, 40, 2, 2);
    c.g.Restore(s);
    c.g.FillRectangle(&black, 20, 50, 2, 2); // clipped again after Restore
    // The 100 from before and the 4 drawn while the clip was off; the last fill adds nothing.
    EXPECT_EQ(Count(c.bmp, Dark), 104);
}

TEST(GdiplusShapes, ClearOnATargetWithoutAlphaIgnoresTheAlpha) {
    Canvas rgb(4, 4, PixelFormat32bppRGB);
    rgb.g.Clear(Color(0x00FFFFFF));
    // A format without alpha reads back as opaque, even though the clear colour had alpha 0.
    EXPECT_EQ(Pixel(rgb.bmp, 1, 1), 0xFFFFFFFFu);
    Canvas argb(4, 4);
    argb.g.Clear(Color(0x80FF0000));
    EXPECT_EQ(Pixel(argb.bmp, 1, 1) >> 24, 0x80u);
}

TEST(GdiplusShapes, RegionFromAQuadAgainstRectangles) {
    GraphicsPath quad;
    PointF pts[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    Matrix turn;
    turn.RotateAt(45, PointF(5, 5));
    quad.AddPolygon(pts, 4);
    quad.Transform(&turn);
    Region r(&quad);
    // IsVisible on a rectangle asks whether any part of it meets the region, not whether all of it
    // lies inside.
    EXPECT_TRUE(r.IsVisible(RectF(4, 4, 2, 2)));
    EXPECT_TRUE(r.IsVisible(RectF(-0.5f, 4.5f, 1, 1)));  // the diamond's left tip at x = -2.07
    // The diamond holds the points where |x - 5| + |y - 5| is at most about 7.07. The nearest
    // corner of this rectangle, (0.5, 0.5), gives 9.
    EXPECT_FALSE(r.IsVisible(RectF(0, 0, 0.5f, 0.5f))); // the corner the diamond leaves out
    EXPECT_FALSE(r.IsVisible(RectF(20, 20, 5, 5)));
    RectF b;
    r.GetBounds(&b, nullptr);
    // Half the diagonal of the square is 5 * 1.414 = 7.07, measured from the centre at 5.
    EXPECT_NEAR(b.X, 5 - 7.07f, 0.05);
    EXPECT_NEAR(b.Width, 14.14f, 0.1);
}

TEST(GdiplusShapes, InvalidArgumentsGiveInvalidParameter) {
    Canvas c;
    Pen pen(Color(255, 0, 0, 0));
    EXPECT_EQ(c.g.DrawLine(nullptr, 0, 0, 1, 1), InvalidParameter);
    EXPECT_EQ(c.g.FillRectangle(nullptr, 0, 0, 1, 1), InvalidParameter);
    PointF one[] = {{1, 1}};
    EXPECT_EQ(c.g.DrawLines(&pen, one, 1), InvalidParameter);
    // Reading the status also resets it, so the first call returns the error and the second Ok.
    // Another call on g in between could change what is read.
    EXPECT_EQ(c.g.GetLastStatus(), InvalidParameter);
    EXPECT_EQ(c.g.GetLastStatus(), Ok);
    Bitmap none(0, 0);
    EXPECT_NE(none.GetLastStatus(), Ok);
    // Drawing on a bitmap that failed to be made must return an error, not touch memory that is
    // not there.
    Graphics onNone(&none);
    SolidBrush brush(Color(255, 0, 0, 0));
    EXPECT_NE(onNone.FillRectangle(&brush, 0, 0, 1, 1), Ok);
}

TEST(GdiplusShapes, PrimitivesGolden) {
    Canvas c(160, 120);
    c.g.SetSmoothingMode(SmoothingModeAntiAlias);
    Pen blue(Color(255, 30, 60, 200), 3);
    SolidBrush red(Color(200, 220, 40, 40));
    HatchBrush hatch(HatchStyleDiagonalCross, Color(255, 0, 120, 0), Color(255, 230, 255, 230));
    LinearGradientBrush grad(RectF(90, 10, 60, 40), Color(255, 255, 200, 0), Color(255, 0, 100, 255),
                             LinearGradientModeForwardDiagonal);
    c.g.FillEllipse(&red, 10, 10, 60, 40);
    c.g.DrawEllipse(&blue, 10, 10, 60, 40);
    c.g.FillRectangle(&grad, 90, 10, 60, 40);
    c.g.FillPie(&hatch, 10, 60, 50, 50, 30, 240);
    // The pie spans 30 to 270 degrees and the arc 300 to 360, so the two do not touch.
    c.g.DrawArc(&blue, 10, 60, 50, 50, 300, 60);
    // The order of the points makes the sides cross. The middle is circled twice, and winding mode
    // fills it where alternate would leave a hole.
    PointF star[] = {{110, 60}, {125, 110}, {85, 78}, {135, 78}, {95, 110}};
    c.g.FillPolygon(&red, star, 5, FillModeWinding);
    Pen dashed(Color(255, 0, 0, 0), 2);
    dashed.SetDashStyle(DashStyleDashDot);
    c.g.DrawPolygon(&dashed, star, 5);
    // At 160 x 120 the limit of one pixel in 200 lets 96 pixels differ.
    gdiplus_test::ExpectGolden(c.bmp, "primitives");
}

} // namespace

// A path far outside any surface (a sketch box read from a damaged file, say) is refused, not
// handed to the rasteriser, whose fixed-point coordinates wrap there; near the surface it draws.
TEST(GdiplusShapes, PathsOutsideTheDrawingRangeAreRefused) {
    const float inf = std::numeric_limits<float>::infinity();
    const struct {
        float size;
        Status expected;
    } rows[] = {
        {30.0f, Ok}, {1.0e6f, Ok}, {1.0e7f, ValueOverflow}, {1.0e12f, ValueOverflow},
        // A path never takes points that are not finite: nothing is left to draw.
        {1.0e30f, ValueOverflow}, {inf, Ok}, {std::nanf(""), Ok},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.size);
        Canvas c;
        Pen pen(Color(255, 0, 0, 0), 1);
        SolidBrush brush(Color(255, 0, 0, 0));
        GraphicsPath zigzag;
        // For infinity and NaN every x computed from this is not finite either, so each AddLine is
        // turned down and the path stays empty, which draws as Ok.
        float x = -row.size;
        // At size 30 the zigzag runs from -30 to about 160,000. At 1.0e12 and above a float is too
        // coarse to take in a step of 8, so x stays put.
        for (int i = 0; i < 20000; ++i, x += 8)
            zigzag.AddLine(x, i % 2 ? -row.size : row.size, x + 6, i % 2 ? row.size : -row.size);
        EXPECT_EQ(c.g.DrawPath(&pen, &zigzag), row.expected);
        EXPECT_EQ(c.g.FillPath(&brush, &zigzag), row.expected);
        // Written as a negation so that NaN gets in as well: each comparison with NaN is false,
        // and a plain greater-than would skip that row.
        if (!(row.size <= 1.0e6f)) {
            EXPECT_EQ(Count(c.bmp, Dark), 0);
        }
    }
}
