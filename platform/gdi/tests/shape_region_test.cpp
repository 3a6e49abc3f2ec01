// Regions of polygons (both fill modes), ellipses and rounded rectangles: membership,
// combination, clipping and frames.
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "platform/gdi/tests/canvas.h"

namespace {

// A pentagram: its centre is wound twice, so ALTERNATE leaves it out and WINDING keeps it.
const std::vector<POINT> kStarPoints{{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}};
// Two squares overlapping in [10, 20) x [10, 20), drawn the same way round or opposite ways.
const std::vector<POINT> kSameWay{{0, 0}, {20, 0}, {20, 20}, {0, 20}, {10, 10}, {30, 10}, {30, 30}, {10, 30}};
// The second square runs down first where the other runs right first. In the overlap the windings
// +1 and -1 add up to 0, so even WINDING leaves it out.
const std::vector<POINT> kOppositeWays{{0, 0},   {20, 0},  {20, 20}, {0, 20},
                                       {10, 10}, {10, 30}, {30, 30}, {30, 10}};

// One point tested against a polygon region. The points pointer refers to the constants above,
// which live as long as the program.
struct PointCase {
    const char* name;
    const std::vector<POINT>* points;
    // Chooses how the points are read: as two closed polygons of four points each, or as a single
    // polygon.
    bool twoSquares;
    int mode;
    POINT p;
    bool inside;
};
void PrintTo(const PointCase& k, std::ostream* os) {
    *os << k.name;
}

class PolygonPoint : public ::testing::TestWithParam<PointCase> {};

TEST_P(PolygonPoint, FollowsTheFillMode) {
    const PointCase& k = GetParam();
    HRGN r;
    if (k.twoSquares) {
        // The counts must add up to the eight points in the list, since the call takes its points
        // by them. Passed as a single polygon, the squares would be joined by extra edges.
        const INT counts[2] = {4, 4};
        r = CreatePolyPolygonRgn(k.points->data(), counts, 2, k.mode);
    } else {
        r = CreatePolygonRgn(k.points->data(), static_cast<int>(k.points->size()), k.mode);
    }
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(PtInRegion(r, k.p.x, k.p.y) != FALSE, k.inside);
    DeleteObject(r);
}

// The star's centre has winding number 2, which is even for ALTERNATE but not zero for WINDING;
// its tip is wound once and is inside for both. (30, 20) lies on the exclusive right edge of the
// second square, and (29, 29) is the last pixel within it.
INSTANTIATE_TEST_SUITE_P(
    Cases, PolygonPoint,
    ::testing::Values(PointCase{"StarCentreAlternate", &kStarPoints, false, ALTERNATE, {50, 50}, false},
                      PointCase{"StarCentreWinding", &kStarPoints, false, WINDING, {50, 50}, true},
                      PointCase{"StarTipAlternate", &kStarPoints, false, ALTERNATE, {50, 10}, true},
                      PointCase{"StarTipWinding", &kStarPoints, false, WINDING, {50, 10}, true},
                      PointCase{"StarOutsideWinding", &kStarPoints, false, WINDING, {10, 80}, false},
                      PointCase{"SameWayOverlapAlternate", &kSameWay, true, ALTERNATE, {15, 15}, false},
                      PointCase{"SameWayOverlapWinding", &kSameWay, true, WINDING, {15, 15}, true},
                      PointCase{"OppositeWaysOverlapWinding", &kOppositeWays, true, WINDING, {15, 15}, false},
                      PointCase{"SquareAlone", &kSameWay, true, WINDING, {5, 5}, true},
                      PointCase{"RightEdgeLeftOut", &kSameWay, true, WINDING, {30, 20}, false},
                      PointCase{"LastColumnIn", &kSameWay, true, WINDING, {29, 29}, true}),
    [](const ::testing::TestParamInfo<PointCase>& info) { return std::string(info.param.name); });

TEST(ShapeRegion, ARectangularPolygonIsTheRectangle) {
    const POINT square[4] = {{3, 4}, {13, 4}, {13, 9}, {3, 9}};
    HRGN poly = CreatePolygonRgn(square, 4, ALTERNATE), rect = CreateRectRgn(3, 4, 13, 9);
    // The scan of a rectangular outline must follow the same half-open rule as CreateRectRgn, or
    // the two would differ by a row or column.
    EXPECT_TRUE(EqualRgn(poly, rect));
    RECT box;
    EXPECT_EQ(GetRgnBox(poly, &box), SIMPLEREGION);
    EXPECT_EQ(box, (RECT{3, 4, 13, 9}));
    const POINT line[2] = {{0, 0}, {5, 5}};
    // Two points enclose no area, yet the call succeeds and gives an empty region. The bad
    // arguments below give no region at all: a fill mode that is neither ALTERNATE nor WINDING,
    // and a polygon of one point.
    HRGN empty = CreatePolygonRgn(line, 2, WINDING);
    EXPECT_EQ(GetRgnBox(empty, &box), NULLREGION);
    EXPECT_EQ(CreatePolygonRgn(square, 4, 3), nullptr);
    const INT badCounts[2] = {4, 1};
    EXPECT_EQ(CreatePolyPolygonRgn(square, badCounts, 2, WINDING), nullptr);
    DeleteObject(poly);
    DeleteObject(rect);
    DeleteObject(empty);
}

// The region of a shape holds exactly the pixels GDI paints for that shape with a one-pixel pen.
TEST(ShapeRegion, EllipseAndRoundRectRegionsAreThePaintedPixels) {
    // The same shape made in two ways. Both functions must use the same coordinates, or the
    // comparison below means nothing.
    struct Shape {
        const char* name;
        std::function<HRGN()> region;
        std::function<void(HDC)> draw;
    };
    const Shape shapes[] = {
        {"ellipse", [] { return CreateEllipticRgn(3, 2, 40, 27); },
         [](HDC dc) { Ellipse(dc, 3, 2, 40, 27); }},
        {"circle", [] { return CreateEllipticRgn(0, 0, 9, 9); }, [](HDC dc) { Ellipse(dc, 0, 0, 9, 9); }},
        {"roundrect", [] { return CreateRoundRectRgn(2, 3, 44, 30, 16, 10); },
         [](HDC dc) { RoundRect(dc, 2, 3, 44, 30, 16, 10); }},
    };
    for (const Shape& s : shapes) {
        Canvas c(48, 32);
        // The default pen is black too, so outline and interior come out in one colour and a black
        // pixel means a painted one.
        SelectObject(c.dc, GetStockObject(BLACK_BRUSH));
        s.draw(c.dc);
        HRGN r = s.region();
        int mismatches = 0;
        // Counts disagreement in both directions, pixels painted outside the region and region
        // pixels left unpainted, and reports one total instead of a failure for each pixel.
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                mismatches += (PtInRegion(r, x, y) != FALSE) != (c.At(x, y) == RGB(0, 0, 0));
        EXPECT_EQ(mismatches, 0) << s.name;
        RECT box;
        GetRgnBox(r, &box);
        EXPECT_EQ(box, c.InkBox()) << s.name;
        DeleteObject(r);
    }
    RECT box;
    HRGN circle = CreateEllipticRgn(0, 0, 10, 10);
    // The box is the full 10 x 10 square although its corners are outside the circle, so the
    // region needs more than one rectangle.
    EXPECT_EQ(GetRgnBox(circle, &box), COMPLEXREGION);
    EXPECT_EQ(box, (RECT{0, 0, 10, 10}));
    EXPECT_TRUE(PtInRegion(circle, 5, 5));
    EXPECT_FALSE(PtInRegion(circle, 0, 0));
    EXPECT_FALSE(PtInRegion(circle, 9, 9));
    HRGN flat = CreateRoundRectRgn(0, 0, 10, 10, 0, 0), rect = CreateRectRgn(0, 0, 10, 10);
    EXPECT_TRUE(EqualRgn(flat, rect)) << "no rounding gives the rectangle";
    DeleteObject(circle);
    DeleteObject(flat);
    DeleteObject(rect);
}

// Expected outcome of one combine mode; complexity is checked against the return values of both
// CombineRgn and GetRgnBox.
struct ShapeCombineCase {
    const char* name;
    int mode;
    int complexity;
    RECT box;
    std::vector<POINT> in, out;
};
void PrintTo(const ShapeCombineCase& k, std::ostream* os) {
    *os << k.name;
}

class ShapeCombine : public ::testing::TestWithParam<ShapeCombineCase> {};

// A disc of radius 20 at (20, 20) with a triangle over its right half.
TEST_P(ShapeCombine, ResultsOfDiscAndTriangle) {
    const ShapeCombineCase& k = GetParam();
    // The base stands at x = 20 from y = 0 to 40 and the apex is at (60, 20), so the upper edge
    // follows y = (x - 20) / 2.
    const POINT tri[3] = {{20, 0}, {60, 20}, {20, 40}};
    HRGN disc = CreateEllipticRgn(0, 0, 40, 40), triangle = CreatePolygonRgn(tri, 3, ALTERNATE);
    HRGN dst = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(CombineRgn(dst, disc, triangle, k.mode), k.complexity);
    RECT box;
    EXPECT_EQ(GetRgnBox(dst, &box), k.complexity);
    EXPECT_EQ(box, k.box);
    for (POINT p : k.in)
        EXPECT_TRUE(PtInRegion(dst, p.x, p.y)) << p.x << "," << p.y;
    for (POINT p : k.out)
        EXPECT_FALSE(PtInRegion(dst, p.x, p.y)) << p.x << "," << p.y;
    DeleteObject(disc);
    DeleteObject(triangle);
    DeleteObject(dst);
}

// Pixels are judged by their centres. For (24, 1) the centre is (24.5, 1.5), above the triangle's
// edge at y = 2.25 but within the disc, so "diff" keeps it. For (21, 2) the centre (21.5, 2.5) is
// below the edge at 0.75, so the triangle takes it away.
INSTANTIATE_TEST_SUITE_P(
    Modes, ShapeCombine,
    ::testing::Values(
        // The triangle's last pixel column is 58: the centres of column 59 lie beyond its apex.
        ShapeCombineCase{
            "and", RGN_AND, COMPLEXREGION, {20, 0, 40, 40}, {{30, 20}, {20, 0}}, {{10, 20}, {45, 20}}},
        ShapeCombineCase{
            "or", RGN_OR, COMPLEXREGION, {0, 0, 59, 40}, {{5, 20}, {58, 19}}, {{2, 2}, {59, 20}}},
        // Beyond x = 36 the triangle covers all that is left of the disc.
        ShapeCombineCase{
            "diff", RGN_DIFF, COMPLEXREGION, {0, 0, 36, 40}, {{5, 20}, {24, 1}}, {{30, 20}, {21, 2}}},
        ShapeCombineCase{"xor", RGN_XOR, COMPLEXREGION, {0, 0, 59, 40}, {{5, 20}, {50, 20}}, {{30, 20}}}),
    [](const ::testing::TestParamInfo<ShapeCombineCase>& info) { return std::string(info.param.name); });

TEST(ShapeRegion, AnEllipticClipRegionLetsOnlyItsPixelsThrough) {
    Canvas c(40, 30);
    HRGN clip = CreateEllipticRgn(5, 5, 35, 25);
    // The region is used again for the comparison below, so it is deleted only at the end.
    EXPECT_EQ(SelectClipRgn(c.dc, clip), COMPLEXREGION);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    RECT all{0, 0, 40, 30};
    // The fill covers the whole canvas, which leaves the clip region as the one thing that limits
    // it.
    FillRect(c.dc, &all, red);
    int mismatches = 0;
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            mismatches += (PtInRegion(clip, x, y) != FALSE) != (c.At(x, y) == RGB(255, 0, 0));
    EXPECT_EQ(mismatches, 0);
    DeleteObject(red);
    DeleteObject(clip);
}

TEST(ShapeRegion, FrameRgnPaintsInsideTheEdgesOfEveryPart) {
    // An L of two rectangles; the frame is 2 columns wide and 1 row high.
    HRGN l = CreateRectRgn(0, 0, 10, 4), foot = CreateRectRgn(0, 4, 6, 10);
    // The parts meet at y = 4 and become one region, so no frame line may appear along the seam
    // between them.
    CombineRgn(l, l, foot, RGN_OR);
    Canvas c(12, 12);
    HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    EXPECT_TRUE(FrameRgn(c.dc, l, black, 2, 1));
    // A pixel is framed when some pixel within two columns and one row of it, diagonals included,
    // is outside the region. At (4, 3) the straight neighbours are inside but (6, 4) is not, so
    // the ink in row 3 starts again at column 4.
    const char* want[] = {
        "##########..", //
        "##......##..", //
        "##......##..", //
        "##..######..", //
        "##..##......", //
        "##..##......", //
        "##..##......", //
        "##..##......", //
        "##..##......", //
        "######......", //
        "............", //
        "............", //
    };
    for (int y = 0; y < 12; ++y) {
        // Each row is compared as text, so a failure shows the drawn and the wanted row side by
        // side.
        std::string row;
        for (int x = 0; x < 12; ++x)
            row += c.At(x, y) == RGB(0, 0, 0) ? '#' : '.';
        EXPECT_EQ(row, want[y]) << "row " << y;
    }
    // A negative frame width is refused.
    EXPECT_FALSE(FrameRgn(c.dc, l, black, -1, 1));
    DeleteObject(l);
    DeleteObject(foot);
}

} // namespace
