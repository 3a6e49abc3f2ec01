// The drawing surface: colour words, pens and dash styles with the double line, arcs and
// circles, rounded rectangles, texts that need a brush and a font and land where their
// alignment bits put them, the smoothing mode, and hostile arguments that must not crash.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "tolvek/ui/draw/gdi_plus_helper.h"
#include "tolvek/ui/draw/rounded_rectangle.h"
#include "tolvek/ui/draw/tests/draw_test_support.h"

namespace {

using namespace Gdiplus;
using drawtest::Count;
using drawtest::Inked;
using drawtest::Pixel;

// Single precision, because every angle handed to the helper is a float in radians.
constexpr float kPi = 3.14159265f;

// The word is laid out as 0xAARRGGBB, so this wants zero colour bits and full alpha. Transparent
// black (0x00000000) and the grey of an antialiased edge both answer false.
bool Black(ARGB p) { return (p & 0x00FFFFFF) == 0 && (p >> 24) == 0xFF; }

// The inked box of a bitmap (right and bottom exclusive); empty when nothing is inked.
Rect InkBox(const Bitmap& b, Rect within = Rect(0, 0, 0, 0)) {
    // A zero width stands for the whole bitmap, which is what the default argument gives. A caller
    // therefore can't ask for an empty area.
    if (within.Width == 0) within = Rect(0, 0, static_cast<INT>(b.GetWidth()), static_cast<INT>(b.GetHeight()));
    // The limits start inside out, so the first inked pixel found replaces all four of them.
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (int y = within.Y; y < within.Y + within.Height; ++y)
        for (int x = within.X; x < within.X + within.Width; ++x)
            if (Inked(Pixel(b, x, y))) {
                left = std::min(left, x);
                top = std::min(top, y);
                // The extra 1 makes the edge exclusive: a single inked pixel at x = 7 gives left
                // 7, right 8 and so width 1.
                right = std::max(right, x + 1);
                bottom = std::max(bottom, y + 1);
            }
    // An untouched left edge means no pixel was inked. Returning here also keeps INT_MIN -
    // INT_MAX, a signed overflow, from being computed below.
    if (left == INT_MAX) return Rect(0, 0, 0, 0);
    return Rect(left, top, right - left, bottom - top);
}

// A white page with a helper over it.
struct Page {
    // Must stay declared before g: members are built in declaration order and destroyed in
    // reverse, so the bitmap exists before the helper that points at it and outlives it.
    Bitmap bitmap;
    ui::GdiPlusHelper g;
    Page(int w, int h, ARGB background = 0xFFFFFFFF) : bitmap(w, h, PixelFormat32bppARGB), g(&bitmap) {
        g.Clear(background);
    }
};

TEST(GdiPlusHelper, ColourWordsWithoutAlphaAreOpaque) {
    struct Case {
        std::uint32_t word;
        ARGB expected;
    };
    const Case cases[] = {
        {0x00FFFFFF, 0xFFFFFFFF}, // opaque white
        {0x00FF0000, 0xFFFF0000}, // opaque red
        {0x00000000, 0xFF000000}, // the word 0 is opaque black
        {0x01000000, 0x01000000}, // black with alpha 1, alpha kept
        {0xFF00FF00, 0xFF00FF00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << c.word);
        // A transparent page lets the alpha of the drawn colour show in the result. Over an opaque
        // page each pixel would end up opaque, and a lost alpha of 1 would go unnoticed.
        Page page(20, 20, 0x00000000); // fully transparent
        page.g.SetFillColor(c.word);
        page.g.FillRectangle(0, 0, 10, 10);
        page.g.SetPen(c.word, 1);
        // Columns 12 to 19 are clear of the filled square, so pixel 15 shows the pen alone and
        // pixel 5 the brush alone.
        page.g.DrawLine(12, 5, 19, 5);
        EXPECT_EQ(Pixel(page.bitmap, 5, 5) >> 24, c.expected >> 24);
        // The exact colour is compared only for opaque words; for alpha 1 the check above covers
        // just the alpha of the fill.
        if ((c.expected >> 24) == 0xFF) {
            EXPECT_EQ(Pixel(page.bitmap, 5, 5), c.expected);
            EXPECT_EQ(Pixel(page.bitmap, 15, 5), c.expected);
        }
    }
    // Half-transparent red over white blends; Clear takes its word as it is.
    Page page(10, 10);
    page.g.SetFillColor(0x80FF0000);
    page.g.FillRectangle(0, 0, 10, 10);
    // Alpha 0x80 is 128 of 255, so white's blue channel keeps 255 - 128 = 127, while red is 255 in
    // both colours and stays there. The tolerance of 3 leaves room for rounding.
    const ARGB blended = Pixel(page.bitmap, 5, 5);
    EXPECT_EQ((blended >> 16) & 0xFF, 0xFFu);
    EXPECT_NEAR(static_cast<int>(blended & 0xFF), 127, 3);
    page.g.Clear(0x00FFFFFF);
    // SetFillColor would have made the same word opaque white; Clear keeps its zero alpha.
    EXPECT_EQ(Pixel(page.bitmap, 5, 5) >> 24, 0u);
}

TEST(GdiPlusHelper, NothingIsDrawnWithoutPenBrushOrPath) {
    Page page(40, 40);
    // Flat x, y pairs: the count passed along with them is of points, 3 here, not of the six
    // floats.
    const float points[] = {5, 5, 30, 5, 30, 30};
    page.g.DrawLine(0, 20, 40, 20);
    page.g.DrawRectangle(5, 5, 20, 20);
    page.g.FillRectangle(5, 5, 20, 20);
    page.g.DrawCircle(20, 20, 10);
    page.g.FillCircle(20, 20, 10);
    page.g.DrawArc(20, 20, 10, 0, kPi);
    page.g.FillPolygon(points, 3);
    page.g.DrawPolygon(points, 3);
    page.g.DrawLines(points, 3);
    page.g.DrawImage(nullptr, 0, 0, 10, 10);
    page.g.SetPen(0, 1);
    page.g.DrawPath(); // a pen but no path
    // BeginPath was never called, so adding segments has no path to go to and must be harmless
    // too.
    page.g.PathAddLine(0, 0, 40, 40);
    page.g.PathAddArc(20, 20, 10, 0, kPi);
    // One count covers all the calls above, so a failure says that something drew but not which
    // call did.
    EXPECT_EQ(Count(page.bitmap, Inked), 0);
}

TEST(GdiPlusHelper, DoubleLineIsOneShotAndDashStylesFollowThePen) {
    Page page(100, 40);
    // Style 6 before any pen only sets the flag; the next pen and path draw the double line.
    page.g.SetPenDashStyle(6);
    page.g.SetPen(0x000000, 6);
    page.g.BeginPath();
    page.g.PathAddLine(10, 20, 90, 20);
    page.g.DrawPath();
    EXPECT_TRUE(Black(Pixel(page.bitmap, 50, 17)));
    EXPECT_EQ(Pixel(page.bitmap, 50, 20), 0xFFFFFFFFu); // the white core
    // A second DrawPath draws a single line.
    page.g.DrawPath();
    // The path survives DrawPath, and only the double-line flag is used up: the same segment is
    // drawn again without a new BeginPath, now black through the middle.
    EXPECT_TRUE(Black(Pixel(page.bitmap, 50, 20)));

    // Dash style 1 then SetPen: the new pen is solid, with no gaps along the line.
    Page dashed(100, 10);
    dashed.g.SetPen(0, 1);
    dashed.g.SetPenDashStyle(1);
    dashed.g.SetPen(0, 1);
    dashed.g.DrawLine(0, 5, 100, 5);
    // The area is a single row of 100 pixels, so a count of 100 rules out even one gap.
    EXPECT_EQ(Count(dashed.bitmap, Inked, Rect(0, 5, 100, 1)), 100);
    // Dash style 1 after the pen leaves gaps.
    dashed.g.Clear(0xFFFFFFFF);
    dashed.g.SetPenDashStyle(1);
    dashed.g.DrawLine(0, 5, 100, 5);
    const int dashes = Count(dashed.bitmap, Inked, Rect(0, 5, 100, 1));
    // The bounds are loose on purpose of not fixing the dash pattern: a solid line would count 100
    // and a missing one 0.
    EXPECT_GT(dashes, 40);
    EXPECT_LT(dashes, 90);
    // The dotted line uses a pen of its own and leaves the current one alone.
    dashed.g.Clear(0xFFFFFFFF);
    dashed.g.SetPen(0xFF0000, 1);
    dashed.g.DrawDottedLine(0, 2, 100, 2);
    dashed.g.DrawLine(0, 7, 100, 7);
    // Counting black rather than inked pixels shows that the dots don't take the colour of the
    // current red pen.
    const int dots = Count(dashed.bitmap, Black, Rect(0, 2, 100, 1));
    EXPECT_GT(dots, 20);
    EXPECT_LT(dots, 80);
    // The full row must be pure red: had the dotted pen replaced the current one, the colour would
    // be wrong or gaps would appear.
    EXPECT_EQ(Count(dashed.bitmap, [](ARGB p) { return p == 0xFFFF0000; }, Rect(0, 7, 100, 1)), 100);
}

TEST(GdiPlusHelper, ArcsTakeRadiansAndRunAsGdiPlusDoes) {
    struct Case {
        const char* name;
        float start, sweep;
        // Places on or off the circle. The diagonal ones come from 50 ± 30 · cos 45° = 50 ± 21.2,
        // so (71, 71) is at the lower right and (71, 29) at the upper right.
        std::vector<std::pair<int, int>> inked, blank;
    };
    // Centre (50, 50), radius 30; screen y grows downwards, so positive sweeps run clockwise.
    const Case cases[] = {
        {"a whole circle", 0, 2 * kPi, {{80, 50}, {50, 80}, {20, 50}, {50, 20}}, {}},
        {"a quarter from 0 clockwise", 0, kPi / 2, {{71, 71}}, {{71, 29}, {20, 50}}},
        {"a negative quarter runs counter-clockwise", 0, -kPi / 2, {{71, 29}}, {{71, 71}, {20, 50}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Page page(100, 100);
        page.g.SetPen(0, 3);
        page.g.DrawArc(50, 50, 30, c.start, c.sweep);
        // Each place is searched as a 5 by 5 square around it, so rounding of the curve by a pixel
        // or two doesn't matter.
        for (auto [x, y] : c.inked)
            EXPECT_GT(Count(page.bitmap, Inked, Rect(x - 2, y - 2, 5, 5)), 0) << x << "," << y;
        for (auto [x, y] : c.blank)
            EXPECT_EQ(Count(page.bitmap, Inked, Rect(x - 2, y - 2, 5, 5)), 0) << x << "," << y;
    }
    // Circles: outline and filled pie of the same square.
    Page page(100, 100);
    page.g.SetPen(0, 1);
    page.g.DrawCircle(50, 50, 20);
    // The third argument is a radius: the leftmost ink is at 50 - 20 = 30.
    EXPECT_EQ(InkBox(page.bitmap).X, 30);
    EXPECT_EQ(Count(page.bitmap, Inked, Rect(45, 45, 10, 10)), 0);
    page.g.SetFillColor(0);
    page.g.FillCircle(50, 50, 20);
    EXPECT_EQ(Count(page.bitmap, Inked, Rect(45, 45, 10, 10)), 100);
}

TEST(GdiPlusHelper, RoundedRectangleCorners) {
    struct Case {
        // A bit mask of the corners to round: 15 rounds all four, and 1 | 4 rounds the top-left
        // and bottom-right ones. The flags below tell whether the outermost pixel of a corner is
        // inked, so they are true where the corner stays square.
        int corners;
        bool topLeftFilled, topRightFilled, bottomRightFilled, bottomLeftFilled;
    };
    const Case cases[] = {{0, true, true, true, true}, {15, false, false, false, false}, {1 | 4, false, true, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.corners);
        GraphicsPath path;
        ui::AddRoundedRectangle(10, 10, 40, 30, 5, c.corners, &path);
        RectF bounds;
        path.GetBounds(&bounds);
        // Rounding may cut corners but must leave the outer box exactly as asked for.
        EXPECT_FLOAT_EQ(bounds.X, 10);
        EXPECT_FLOAT_EQ(bounds.Width, 40);
        EXPECT_FLOAT_EQ(bounds.Height, 30);
        bool curved = false;
        // GDI+ stores arcs in a path as Bezier segments, so one such point proves a rounded
        // corner. The mask strips flags, such as the closing one, that share the byte with the
        // point type.
        for (BYTE t : path.Types())
            curved = curved || (t & PathPointTypePathTypeMask) == PathPointTypeBezier;
        EXPECT_EQ(curved, c.corners != 0);
        EXPECT_TRUE((path.Types().back() & PathPointTypeCloseSubpath) != 0);
        if (c.corners == 15) {
            // The figure starts a diameter in from the corner; the top-left quarter circle
            // (diameter 10) ends on both edges a radius from the corner.
            EXPECT_FLOAT_EQ(path.Points().front().X, 20);
            auto has = [&](float x, float y) {
                for (const PointF& p : path.Points())
                    if (std::abs(p.X - x) < 0.01f && std::abs(p.Y - y) < 0.01f) return true;
                return false;
            };
            // With radius 5 on the box from (10, 10) to (50, 40), these are the two ends of the
            // top-left arc, then one end each of the top-right and bottom-right arcs.
            EXPECT_TRUE(has(10, 15));
            EXPECT_TRUE(has(15, 10));
            EXPECT_TRUE(has(50, 15));
            EXPECT_TRUE(has(45, 40));
        }

        Bitmap bitmap(60, 50, PixelFormat32bppARGB);
        Graphics g(&bitmap);
        g.Clear(Color(Color::White));
        const SolidBrush black(Color(Color::Black));
        g.FillPath(&black, &path);
        // The right and bottom edges, 50 and 40, are exclusive, so 49 and 39 are the last pixels
        // inside. A rounded corner leaves (10, 10) blank, as it lies more than 5 from the arc's
        // centre at (15, 15).
        EXPECT_EQ(Inked(Pixel(bitmap, 10, 10)), c.topLeftFilled);
        EXPECT_EQ(Inked(Pixel(bitmap, 49, 10)), c.topRightFilled);
        EXPECT_EQ(Inked(Pixel(bitmap, 49, 39)), c.bottomRightFilled);
        EXPECT_EQ(Inked(Pixel(bitmap, 10, 39)), c.bottomLeftFilled);
        EXPECT_TRUE(Inked(Pixel(bitmap, 13, 13))); // inside the quarter circle of diameter 10
    }
}

TEST(GdiPlusHelper, DropDownButtonLeavesTheCurrentObjectsAlone) {
    Page page(40, 40);
    page.g.SetFillColor(0x0000FF);
    page.g.DrawDropDownButton(10, 10, 16, 16);
    EXPECT_TRUE(Black(Pixel(page.bitmap, 18, 18))); // the triangle's middle
    EXPECT_EQ(Pixel(page.bitmap, 10, 10) & 0xFFFFFF, 0xFFFFFFu); // the rounded corner
    // This square doesn't touch the button, so its colour tells only which brush is current: still
    // the blue set before the button was drawn.
    page.g.FillRectangle(0, 0, 5, 5);
    EXPECT_EQ(Pixel(page.bitmap, 2, 2), 0xFF0000FFu);
}

// Gives each text test its own 12-pixel font. If creation fails, the assertion in SetUp skips the
// test body but TearDown still runs, with a null font_ that DeleteGdiPlusFont has to accept.
class GdiPlusHelperText : public ::testing::Test {
protected:
    void SetUp() override {
        font_ = ui::CreateGdiPlusFont(L"宋体", 12, 0, UnitPixel);
        ASSERT_NE(font_, nullptr);
    }
    void TearDown() override { ui::DeleteGdiPlusFont(font_); }
    Font* font_ = nullptr;
};

TEST_F(GdiPlusHelperText, TextNeedsABrushAndAFont) {
    Page page(100, 40);
    page.g.DrawTextAt(L"钢筋", 2, font_, 10, 10);
    page.g.DrawTextInRect(L"钢筋", 2, font_, 0, 0, 100, 40);
    EXPECT_EQ(Count(page.bitmap, Inked), 0);
    page.g.SetFillColor(0);
    page.g.DrawTextAt(L"钢筋", 2, nullptr, 10, 10);
    EXPECT_EQ(Count(page.bitmap, Inked), 0);
    page.g.DrawTextAt(L"钢筋", 2, font_, 10, 10);
    EXPECT_GT(Count(page.bitmap, Inked), 20);

    // Starting from -1 proves that MeasureText writes zeros when it has no font, rather than
    // leaving the outputs alone.
    float w = -1, h = -1;
    page.g.MeasureText(L"钢筋", 2, nullptr, &w, &h);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(h, 0);
    page.g.MeasureText(L"钢筋", 2, font_, &w, &h);
    EXPECT_NEAR(w, 24, 2); // two full-width characters of a 12-pixel font
    EXPECT_GT(h, 11);
    // The pixel height of a font is its size in points at the graphics' resolution.
    EXPECT_FLOAT_EQ(page.g.FontPixelHeight(font_), 12 * page.bitmap.GetHorizontalResolution() / 72);
}

TEST_F(GdiPlusHelperText, AlignmentBitsPlaceTheTextInItsRectangle) {
    // The rectangle (20, 10, 160, 60); GDI+ text: vertical 0 top, 1 middle, 2 bottom.
    const Rect frame(20, 10, 160, 60);
    for (int vertical = 0; vertical < 3; ++vertical)
        for (int horizontal = 0; horizontal < 3; ++horizontal) {
            SCOPED_TRACE(testing::Message() << "h " << horizontal << " v " << vertical);
            Page page(200, 80);
            page.g.SetFillColor(0);
            // Horizontal sits in the low two bits and vertical in the next two: right (2) and
            // middle (1) give 2 | 1 << 2 = 6, as the shift binds before the or.
            page.g.SetTextAlign(horizontal | vertical << 2);
            page.g.DrawTextInRect(L"HH", 2, font_, 20, 10, 160, 60);
            const Rect ink = InkBox(page.bitmap);
            // Stops here when nothing was drawn, since the centre of an empty box would mean
            // nothing.
            ASSERT_GT(ink.Width, 0);
            const int centreX = ink.X + ink.Width / 2;
            const int centreY = ink.Y + ink.Height / 2;
            // Text against an edge has its centre about half its own size inside it, hence the 8
            // and 7. For this frame the wanted centres are x = 28, 100, 172 and y = 17, 40, 63.
            const int wantX[] = {frame.X + 8, frame.X + frame.Width / 2, frame.X + frame.Width - 8};
            const int wantY[] = {frame.Y + 7, frame.Y + frame.Height / 2, frame.Y + frame.Height - 7};
            EXPECT_NEAR(centreX, wantX[horizontal], 4);
            EXPECT_NEAR(centreY, wantY[vertical], 4);
            // DrawTextAt takes the same alignment relative to its point.
            Page at(200, 80);
            at.g.SetFillColor(0);
            at.g.SetTextAlign(horizontal | vertical << 2);
            at.g.DrawTextAt(L"HH", 2, font_, 100, 40);
            const Rect inkAt = InkBox(at.bitmap);
            // Here the point acts as the edge: left-aligned text starts at x = 100 and centres
            // near 108, right-aligned text ends there and centres near 92. The rows below work the
            // same way around y = 40.
            const int atX[] = {108, 100, 92};
            const int atY[] = {47, 40, 33};
            EXPECT_NEAR(inkAt.X + inkAt.Width / 2, atX[horizontal], 4);
            EXPECT_NEAR(inkAt.Y + inkAt.Height / 2, atY[vertical], 4);
        }
}

TEST_F(GdiPlusHelperText, ClippedTextStaysInItsRectangle) {
    Page page(200, 60);
    page.g.SetFillColor(0);
    page.g.DrawTextClipped(L"钢筋钢筋钢筋钢筋钢筋", 10, font_, 10, 10, 50, 30);
    const Rect ink = InkBox(page.bitmap);
    // Also fails when nothing at all was drawn, because the empty box has X = 0.
    EXPECT_GE(ink.X, 10);
    EXPECT_LE(ink.X + ink.Width, 61); // an antialiased edge may touch the next pixel
    page.g.Clear(0xFFFFFFFF);
    page.g.DrawTextInRect(L"钢筋钢筋钢筋钢筋钢筋", 10, font_, 10, 10, 50, 30);
    // Ten full-width characters of 12 pixels take about 120, so from x = 10 the text runs far
    // beyond the rectangle's right edge at 60. The page is 200 wide and doesn't cut it off itself.
    EXPECT_GT(InkBox(page.bitmap).X + InkBox(page.bitmap).Width, 100); // neither clipped nor wrapped
}

TEST(GdiPlusHelper, SmoothingModeAnswersThePreviousMode) {
    Page page(10, 10);
    const SmoothingMode first = page.g.SetSmoothingMode(SmoothingModeAntiAlias);
    EXPECT_NE(first, SmoothingModeAntiAlias);
    // Setting the same mode twice shows that the first call took effect, as the answer is the mode
    // in force before the call.
    EXPECT_EQ(page.g.SetSmoothingMode(SmoothingModeAntiAlias), SmoothingModeAntiAlias);
    EXPECT_EQ(page.g.SetSmoothingMode(first), SmoothingModeAntiAlias);
}

TEST(GdiPlusHelper, TransformsPrependAndStateRestores) {
    Page page(100, 100);
    page.g.SetFillColor(0);
    const GraphicsState state = page.g.SaveState();
    page.g.Translate(50, 50);
    page.g.Scale(2, 2);
    // The scale applies first and the translation second: (5, 5) becomes (10, 10), then (60, 60).
    // In the other order the origin would land on (100, 100), outside the page.
    page.g.FillRectangle(0, 0, 5, 5); // (50, 50) to (60, 60)
    page.g.RestoreState(state);
    // Lands at the page's origin with its plain size of 5 only if RestoreState dropped both the
    // shift and the scale.
    page.g.FillRectangle(0, 0, 5, 5);
    EXPECT_EQ(InkBox(page.bitmap, Rect(40, 40, 60, 60)).X, 50);
    EXPECT_EQ(InkBox(page.bitmap, Rect(40, 40, 60, 60)).Width, 10);
    EXPECT_EQ(InkBox(page.bitmap, Rect(0, 0, 20, 20)).Width, 5);
    page.g.Clear(0xFFFFFFFF);
    page.g.SetTransform(1, 0, 0, 1, 20, 30);
    // In page coordinates the clip covers (20, 30) to (30, 40), so the 50 by 50 fill below is cut
    // to 10 by 10.
    page.g.SetClip(0, 0, 10, 10, CombineModeReplace); // the clip follows the transform
    page.g.FillRectangle(0, 0, 50, 50);
    const Rect ink = InkBox(page.bitmap);
    EXPECT_EQ(ink.X, 20);
    EXPECT_EQ(ink.Y, 30);
    EXPECT_EQ(ink.Width, 10);
}

// Every operation with arguments no caller should give: nothing may crash or trip the
// sanitizers, whatever is drawn.
TEST_F(GdiPlusHelperText, HostileArgumentsDoNotCrash) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const float huge = 1e30f;
    const float values[] = {nan, inf, -inf, huge, -huge, 0.0f};
    const float nanPoints[] = {nan, 1, 2, nan, huge, -huge};
    Font bigFont(FontFamily::GenericSansSerif(), 4000, 0, UnitPixel);
    // A NaN size must still give a font object, which is then drawn and measured with further
    // down.
    Font* badFont = ui::CreateGdiPlusFont(L"宋体", nan, 0, UnitPoint);
    ASSERT_NE(badFont, nullptr);
    Page page(60, 60);
    // Without a current pen and brush the calls below would draw nothing and never get as far as
    // using their bad numbers.
    page.g.SetPen(0, 2);
    page.g.SetFillColor(0);
    for (float v : values) {
        SCOPED_TRACE(v);
        page.g.DrawLine(v, 0, 30, v);
        page.g.DrawRectangle(v, v, v, v);
        page.g.FillRectangle(0, 0, v, v);
        page.g.DrawCircle(v, 10, v);
        page.g.FillCircle(10, v, v);
        page.g.DrawArc(10, 10, v, v, v);
        page.g.DrawArc(10, 10, 5, 0, v);
        page.g.FillPolygon(nanPoints, 3);
        page.g.DrawPolygon(nanPoints, 3);
        page.g.DrawLines(nanPoints, 3);
        page.g.DrawDottedLine(0, 0, v, v);
        page.g.DrawDropDownButton(v, v, v, v);
        page.g.SetFillGradient(0, 0, v, v, 0xFF, 0xFF00, v, true);
        page.g.FillRectangle(0, 0, 10, 10);
        // Puts a plain brush back after the gradient, so the text calls later in the round don't
        // depend on what the bad gradient left.
        page.g.SetFillColor(0);
        page.g.SetPen(0, v);
        page.g.DrawLine(0, 0, 10, 10);
        page.g.SetPen(0, 2);
        page.g.BeginPath();
        page.g.PathAddArc(v, v, v, v, v);
        page.g.PathAddLine(v, 0, 0, v);
        page.g.DrawPath();
        page.g.DrawTextAt(L"钢筋", 2, font_, v, v);
        page.g.DrawTextInRect(L"钢筋", 2, font_, v, v, v, v);
        page.g.DrawTextClipped(L"钢筋", 2, font_, 0, 0, v, v);
        page.g.DrawTextWithFlags(L"钢筋", 2, font_, 0, 0, v, v, -1);
        // The saved state holds the transform and the clip, so the damage done to both up to
        // RestoreState doesn't carry over to later calls.
        const GraphicsState state = page.g.SaveState();
        page.g.Translate(v, v);
        // A zero factor makes the matrix impossible to invert, whatever v is.
        page.g.Scale(v, 0);
        page.g.Rotate(v);
        page.g.SetClip(v, v, v, v, CombineModeIntersect);
        page.g.FillRectangle(0, 0, 10, 10);
        page.g.DrawTextAt(L"x", 1, font_, 0, 0);
        page.g.RestoreState(state);
        page.g.SetTransform(v, v, v, v, v, v);
        page.g.DrawLine(0, 0, 10, 10);
        // SetTransform was called outside the saved state, so the identity has to be put back by
        // hand before the next round.
        page.g.SetTransform(1, 0, 0, 1, 0, 0);
    }
    // Empty, missing and odd texts, negative counts, odd styles and flags.
    page.g.DrawTextAt(L"", 0, font_, 10, 10);
    page.g.DrawTextAt(nullptr, 5, font_, 10, 10);
    // GDI+ itself reads a length of -1 as "up to the terminating null"; -7 has no such meaning.
    page.g.DrawTextAt(L"abc", -1, font_, 10, 10);
    page.g.DrawTextAt(L"abc", -7, font_, 10, 10);
    page.g.DrawTextInRect(L"钢筋", 2, &bigFont, 0, 0, 60, 60);
    page.g.DrawTextAt(L"钢筋", 2, badFont, 0, 0);
    float w = 0, h = 0;
    page.g.MeasureText(nullptr, 3, font_, &w, &h);
    EXPECT_EQ(w, 0);
    page.g.MeasureText(L"", 0, font_, &w, &h);
    page.g.MeasureText(L"钢", 1, badFont, nullptr, nullptr);
    page.g.FillPolygon(nanPoints, 0);
    page.g.FillPolygon(nanPoints, -4);
    // The reverse of the two calls above: a plausible count with no points behind it.
    page.g.DrawLines(nullptr, 10);
    page.g.SetPenDashStyle(-3);
    page.g.SetPenDashStyle(99);
    // Draws with the pen of width 2 after both odd styles, so that whatever they left in it is
    // really used.
    page.g.DrawLine(0, 0, 50, 50);
    page.g.SetTextAlign(-1);
    // This value is the one in force for the text below. Its two-bit fields both hold 3, beyond
    // the 0 to 2 that stand for real alignments.
    page.g.SetTextAlign(0x7FFFFFFF);
    page.g.DrawTextInRect(L"x", 1, font_, 0, 0, 10, 10);
    ui::DeleteGdiPlusFont(badFont);
}

} // namespace
