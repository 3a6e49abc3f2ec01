// The quick renderer's view maths by numbers: projection, world/pixel conversions, pan, zoom
// about a pixel, centring and fitting a box.
#include <gtest/gtest.h>

#include "tolvek/sys/quickgl/quick_view.h"

namespace {

using sys::Bound2d;
using sys::Matrix44;
using sys::Point2d;
using sys::quick::QuickView;

// An 800 x 600 viewport at 1.5 world units a pixel, centred on (1000, 500).
QuickView MakeView() {
    QuickView v;
    // The scale is set before SetViewport, since the projection depends on both the pixel size and
    // the viewport size.
    v.pixelSize = 1.5;
    v.CentreOn(Point2d(1000, 500));
    v.SetViewport(RECT{0, 0, 800, 600});
    return v;
}

TEST(QuickView, ProjectionMapsOnePixelToThePixelSize) {
    const QuickView v = MakeView();
    // 800 pixels of 1.5 units span 1200 world units, which map onto the 2 units of clip space from
    // -1 to 1.
    EXPECT_DOUBLE_EQ(v.projection.m[0][0], 2.0 / (1.5 * 800));
    EXPECT_DOUBLE_EQ(v.projection.m[1][1], 2.0 / (1.5 * 600));
    EXPECT_EQ(v.projection.m[2][2], 1.0);
    // The projection only scales. The offset lives in the view matrix, and Pan() is the negated
    // world centre.
    EXPECT_EQ(v.projection.m[3][0], 0.0);
    EXPECT_EQ(v.projection.m[3][2], 0.0);
    EXPECT_EQ(v.Pan(), Point2d(-1000, -500));

    // The centre of the viewport shows −pan; y grows downwards on the screen.
    const Point2d centre = v.WorldToScreen(Point2d(1000, 500));
    EXPECT_DOUBLE_EQ(centre.x, 400.0);
    EXPECT_DOUBLE_EQ(centre.y, 300.0);
    const Point2d step = v.WorldToScreen(Point2d(1000 + 15, 500 + 30));
    // 15 units are 10 pixels to the right of 400; 30 units up are 20 pixels, which lowers the
    // screen y from 300 to 280.
    EXPECT_NEAR(step.x, 410.0, 1e-9);
    EXPECT_NEAR(step.y, 280.0, 1e-9);
}

TEST(QuickView, PixelsAndWorldRoundTrip) {
    // A viewport that does not start at the client origin, under a turned view.
    QuickView v;
    v.pixelSize = 2.5;
    v.view = Matrix44::Rotation(0, 0, 1, 0.3);
    // The translation sits in the fourth row, as for row vectors.
    v.view.m[3][0] = -120;
    v.view.m[3][1] = 40;
    v.SetViewport(RECT{10, 20, 410, 320});
    // The top left corner, the exact centre, a fractional pixel and one outside the viewport: the
    // conversions neither round nor clamp.
    const Point2d pixels[] = {{10, 20}, {210, 170}, {409.5, 319.25}, {-50, 1000}};
    for (const Point2d& pixel : pixels) {
        Point2d p = pixel;
        ASSERT_TRUE(v.ScreenToWorld(p));
        const Point2d back = v.WorldToScreen(p);
        EXPECT_NEAR(back.x, pixel.x, 1e-9) << pixel.x << "," << pixel.y;
        EXPECT_NEAR(back.y, pixel.y, 1e-9) << pixel.x << "," << pixel.y;
    }
}

TEST(QuickView, ScreenToWorldLeavesThePointWhenTheViewCannotBeInverted) {
    QuickView v = MakeView();
    v.view.m[0][0] = 0.0; // the x axis collapsed
    // With both factors of the x column zero, every point lands on the same x, so the matrix has
    // no inverse.
    v.view.m[1][0] = 0.0;
    Point2d p(12, 34);
    EXPECT_FALSE(v.ScreenToWorld(p));
    EXPECT_EQ(p, Point2d(12, 34));
}

TEST(QuickView, PanFollowsThePixels) {
    QuickView v = MakeView();
    v.PanBy(10, -4);
    // 10 · 1.5 = 15 and -4 · 1.5 = -6. The second argument counts upwards, so -4 moves the drawing
    // 4 pixels down the screen.
    EXPECT_EQ(v.Pan(), Point2d(-1000 + 15, -500 - 6));
}

TEST(QuickView, ZoomInAndOutAtAPixelRestoresTheView) {
    QuickView v = MakeView();
    const Point2d pixel(123, 456);
    // ScreenToWorld converts in place: the pixel goes in and the world point comes out, here
    // (584.5, 266).
    Point2d under = pixel;
    ASSERT_TRUE(v.ScreenToWorld(under));

    v.Zoom(123, 456, 120); // wheel away from the user: in
    // One wheel step of 120 divides the pixel size by 1.5, and -120 multiplies it again. To hold
    // the world point under the pixel, the pan becomes (-861.5, -422).
    EXPECT_DOUBLE_EQ(v.pixelSize, 1.0);
    // The projection must be rebuilt for the new pixel size before WorldToScreen is used.
    v.SetViewport(RECT{0, 0, 800, 600}); // the next frame
    const Point2d still = v.WorldToScreen(under);
    EXPECT_NEAR(still.x, pixel.x, 1e-9);
    EXPECT_NEAR(still.y, pixel.y, 1e-9);

    v.Zoom(123, 456, -120);
    EXPECT_DOUBLE_EQ(v.pixelSize, 1.5);
    EXPECT_NEAR(v.Pan().x, -1000, 1e-9);
    EXPECT_NEAR(v.Pan().y, -500, 1e-9);
}

TEST(QuickView, CentreOnSetsThePan) {
    QuickView v = MakeView();
    // Starts from a view centred elsewhere, so the result shows that the pan is replaced and not
    // added to.
    v.CentreOn(Point2d(-7, 8));
    EXPECT_EQ(v.Pan(), Point2d(7, -8));
}

TEST(QuickView, FitLeavesTwentyFivePixelsOnTheTighterSide) {
    QuickView v = MakeView();
    v.view = Matrix44::Rotation(0, 0, 1, 1.0); // a fit resets any turn
    const Bound2d box(Point2d(100, 200), Point2d(3600, 1350));
    v.Fit(box);
    // 3500 / 750 = 4.667 against 1150 / 550 = 2.09: the width decides.
    EXPECT_DOUBLE_EQ(v.pixelSize, 3500.0 / 750.0);
    EXPECT_EQ(v.view.m[0][0], 1.0);
    EXPECT_EQ(v.view.m[0][1], 0.0);
    // The negated middle of the box, (1850, 775).
    EXPECT_EQ(v.Pan(), Point2d(-1850, -775));
    v.SetViewport(RECT{0, 0, 800, 600});
    // Only x touches the margins, at 25 and 800 - 25. The height takes about 246 of the 600
    // pixels.
    EXPECT_NEAR(v.WorldToScreen(box.min).x, 25.0, 1e-9);
    EXPECT_NEAR(v.WorldToScreen(box.max).x, 775.0, 1e-9);
}

TEST(QuickView, FitIgnoresSmallBoxesSmallViewportsAndHugeScales) {
    struct Case {
        const char* what;
        Bound2d box;
        RECT viewport;
    };
    // Each case breaks a limit that Fit must refuse. A viewport 49 wide would leave 49 - 50 = -1
    // pixels between the margins.
    const Case cases[] = {
        {"box 40 wide", Bound2d(Point2d(0, 0), Point2d(40, 1000)), RECT{0, 0, 800, 600}},
        {"box 49.9 high", Bound2d(Point2d(0, 0), Point2d(1000, 49.9)), RECT{0, 0, 800, 600}},
        {"empty box", Bound2d(), RECT{0, 0, 800, 600}},
        {"viewport 49 wide", Bound2d(Point2d(0, 0), Point2d(1000, 1000)), RECT{0, 0, 49, 600}},
        {"viewport 49 high", Bound2d(Point2d(0, 0), Point2d(1000, 1000)), RECT{0, 0, 800, 49}},
        {"6000.1 units a pixel", Bound2d(Point2d(0, 0), Point2d(6000.1 * 750, 100)), RECT{0, 0, 800, 600}},
    };
    for (const Case& c : cases) {
        QuickView v = MakeView();
        v.SetViewport(c.viewport);
        // Copied after the viewport is set, so that any difference comes from Fit alone.
        const QuickView before = v;
        v.Fit(c.box);
        EXPECT_EQ(v.pixelSize, before.pixelSize) << c.what;
        EXPECT_EQ(v.Pan(), before.Pan()) << c.what;
    }
    // Exactly 6000 units a pixel still fits.
    QuickView v = MakeView();
    // 4,500,000 units over 750 pixels give exactly 6000, so the upper limit is inclusive.
    v.Fit(Bound2d(Point2d(0, 0), Point2d(6000.0 * 750, 100)));
    EXPECT_EQ(v.pixelSize, 6000.0);
}

TEST(QuickView, ViewportRectTruncatesEachEdge) {
    QuickView v;
    v.SetViewport(RECT{3, 4, 203, 104});
    const RECT r = v.ViewportRect();
    EXPECT_EQ(r.left, 3);
    EXPECT_EQ(r.top, 4);
    // The right and bottom come back as edges, 3 + 200 and 4 + 100, not as a width and height.
    EXPECT_EQ(r.right, 203);
    EXPECT_EQ(r.bottom, 104);
}

} // namespace
