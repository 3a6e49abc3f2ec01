// World transforms (GM_ADVANCED) and paths.
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "platform/gdi/tests/canvas.h"

namespace {

// Checks how world transforms map drawing and how paths record, replay and combine with clipping.
// The small matrix builders feed tests that set a transform in advanced mode, draw in logical
// coordinates and measure the ink in device pixels. The path tests record between BeginPath and
// EndPath, then use the path up by stroking, filling or turning it into a region or clip, mostly
// comparing with the same figure drawn directly.
XFORM scale(float sx, float sy, float dx = 0, float dy = 0) {
    return XFORM{sx, 0, 0, sy, dx, dy};
}
// With dx = 20, the point (10, 0) goes to (20, 10): what ran to the right now runs down.
XFORM quarterTurn(float dx, float dy) { // x' = -y + dx, y' = x + dy
    return XFORM{0, 1, -1, 0, dx, dy};
}

TEST(WorldTransform, OnlyInAdvancedModeAndOnlyInvertible) {
    Canvas c(8, 8);
    XFORM twice = scale(2, 2);
    EXPECT_FALSE(SetWorldTransform(c.dc, &twice)) << "GM_COMPATIBLE refuses it";
    EXPECT_EQ(SetGraphicsMode(c.dc, GM_ADVANCED), GM_COMPATIBLE);
    EXPECT_TRUE(SetWorldTransform(c.dc, &twice));
    EXPECT_EQ(SetGraphicsMode(c.dc, GM_COMPATIBLE), 0) << "not while the transform is not the identity";
    // A vertical scale of 0 flattens everything onto a line, so the matrix has no inverse and is
    // refused.
    XFORM flat = scale(1, 0);
    EXPECT_FALSE(SetWorldTransform(c.dc, &flat));
    XFORM nan = scale(NAN, 1);
    EXPECT_FALSE(SetWorldTransform(c.dc, &nan));
    XFORM got{};
    EXPECT_TRUE(GetWorldTransform(c.dc, &got));
    // The refused matrices have left the earlier scale by 2 in place.
    EXPECT_EQ(got.eM11, 2.0f);
    // The identity has to be restored first; otherwise the switch back to GM_COMPATIBLE is
    // refused, as above.
    EXPECT_TRUE(ModifyWorldTransform(c.dc, nullptr, MWT_IDENTITY));
    EXPECT_EQ(SetGraphicsMode(c.dc, GM_COMPATIBLE), GM_ADVANCED);
    EXPECT_EQ(GetGraphicsMode(c.dc), GM_COMPATIBLE);
    // 3 is neither of the two graphics modes.
    EXPECT_EQ(SetGraphicsMode(c.dc, 3), 0);
}

struct ModifyCase {
    const char* name;
    DWORD mode;
    POINT logical, device;
};
void PrintTo(const ModifyCase& k, std::ostream* os) {
    *os << k.name;
}

class Modify : public ::testing::TestWithParam<ModifyCase> {};

// The transform is a scale by 2; the modification a move by (10, 0); the viewport origin (1, 1).
TEST_P(Modify, CombinesOnTheRequestedSide) {
    Canvas c(8, 8);
    SetGraphicsMode(c.dc, GM_ADVANCED);
    XFORM twice = scale(2, 2), move = scale(1, 1, 10, 0);
    SetWorldTransform(c.dc, &twice);
    SetViewportOrgEx(c.dc, 1, 1, nullptr);
    EXPECT_TRUE(ModifyWorldTransform(c.dc, &move, GetParam().mode));
    POINT p = GetParam().logical;
    EXPECT_TRUE(LPtoDP(c.dc, &p, 1));
    EXPECT_EQ(p.x, GetParam().device.x);
    EXPECT_EQ(p.y, GetParam().device.y);
    // The way back undoes the viewport origin as well as the transform: for the first case, (27 -
    // 1) / 2 - 10 = 3.
    EXPECT_TRUE(DPtoLP(c.dc, &p, 1));
    EXPECT_EQ(p.x, GetParam().logical.x);
    EXPECT_EQ(p.y, GetParam().logical.y);
}

// Worked for x = 3: moving first gives (3 + 10) * 2 + 1 = 27, scaling first gives 3 * 2 + 10 + 1 =
// 17, and the reset drops both, leaving 3 + 1 = 4. The last 1 is the viewport origin, which is
// added after the transform in each case.
INSTANTIATE_TEST_SUITE_P(Modes, Modify,
                         ::testing::Values(ModifyCase{"MoveFirst", MWT_LEFTMULTIPLY, {3, 4}, {27, 9}},
                                           ModifyCase{"ScaleFirst", MWT_RIGHTMULTIPLY, {3, 4}, {17, 9}},
                                           ModifyCase{"Reset", MWT_IDENTITY, {3, 4}, {4, 5}}),
                         [](const ::testing::TestParamInfo<ModifyCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(WorldTransform, AdvancedRectanglesTakeInTheirRightAndBottomEdges) {
    for (int mode : {GM_COMPATIBLE, GM_ADVANCED}) {
        Canvas c(32, 32);
        SetGraphicsMode(c.dc, mode);
        SelectObject(c.dc, GetStockObject(BLACK_BRUSH));
        Rectangle(c.dc, 2, 2, 10, 10);
        // In advanced mode the outline runs through column and row 10 as well, so the half-open
        // box ends at 11.
        RECT edge = mode == GM_ADVANCED ? RECT{2, 2, 11, 11} : RECT{2, 2, 10, 10};
        EXPECT_EQ(c.InkBox(), edge) << mode;
    }
    // Scaled by 2 without a pen, the brush covers the scaled rectangle exactly.
    Canvas c(32, 32);
    SetGraphicsMode(c.dc, GM_ADVANCED);
    XFORM twice = scale(2, 2);
    SetWorldTransform(c.dc, &twice);
    SelectObject(c.dc, GetStockObject(NULL_PEN));
    SelectObject(c.dc, GetStockObject(BLACK_BRUSH));
    Rectangle(c.dc, 1, 1, 5, 5);
    // Logical 1 to 5 becomes device 2 to 10, which is 8 by 8 or 64 pixels.
    EXPECT_EQ(c.InkBox(), (RECT{2, 2, 10, 10}));
    EXPECT_EQ(c.CountNot(RGB(255, 255, 255)), 64);
}

TEST(WorldTransform, TurnsLinesShapesAndText) {
    Canvas c(40, 40);
    SetGraphicsMode(c.dc, GM_ADVANCED);
    XFORM turn = quarterTurn(20, 0);
    SetWorldTransform(c.dc, &turn);
    MoveToEx(c.dc, 0, 0, nullptr);
    LineTo(c.dc, 10, 0);
    // The ten pixels x = 0 to 9 become y = 0 to 9 in column 20; the end point is left out after
    // turning too.
    EXPECT_EQ(c.InkBox(), (RECT{20, 0, 21, 10})) << "a horizontal line runs down";

    // A turned rectangle is drawn as a figure: 45 degrees gives a diamond.
    Canvas d(60, 60);
    SetGraphicsMode(d.dc, GM_ADVANCED);
    // Sine and cosine of 45 degrees. The corner (28, 0) lands near (50, 30) and (28, 28) near (30,
    // 50), which gives the box checked below.
    const float k = static_cast<float>(std::sqrt(0.5));
    XFORM diamond{k, k, -k, k, 30, 10};
    SetWorldTransform(d.dc, &diamond);
    SelectObject(d.dc, GetStockObject(BLACK_BRUSH));
    Rectangle(d.dc, 0, 0, 28, 28);
    RECT box = d.InkBox();
    EXPECT_NEAR(box.left, 10, 1);
    EXPECT_NEAR(box.right, 50, 1);
    EXPECT_NEAR(box.top, 10, 1);
    EXPECT_NEAR(box.bottom, 50, 1);
    EXPECT_EQ(d.At(30, 30), RGB(0, 0, 0));
    EXPECT_EQ(d.At(12, 12), RGB(255, 255, 255)) << "the square's corners stand on its sides";

    // Text turned a quarter is taller than wide; scaled by 2 its ink doubles.
    auto inkOf = [](const XFORM* x) {
        Canvas t(120, 120);
        SetGraphicsMode(t.dc, GM_ADVANCED);
        if (x) SetWorldTransform(t.dc, x);
        HFONT f = CreateFontW(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, 0, L"宋体");
        Selected font(t.dc, f);
        SetBkMode(t.dc, TRANSPARENT);
        TextOutW(t.dc, 0, 0, L"梁柱板", 3);
        return t.InkBox();
    };
    RECT plain = inkOf(nullptr);
    // The turn maps y to 60 - y, so without the shift by 60 the text would fall left of the
    // surface.
    XFORM up = quarterTurn(60, 10), big = scale(2, 2, 10, 10);
    RECT turned = inkOf(&up), doubled = inkOf(&big);
    EXPECT_GT(plain.right - plain.left, plain.bottom - plain.top);
    // Width and height trade places. The tolerance leaves room for edges that fall differently on
    // the pixel grid once the glyphs are turned.
    EXPECT_NEAR(turned.bottom - turned.top, plain.right - plain.left, 2);
    EXPECT_NEAR(turned.right - turned.left, plain.bottom - plain.top, 2);
    EXPECT_NEAR(doubled.right - doubled.left, 2 * (plain.right - plain.left), 3);
}

TEST(WorldTransform, GeometricPensAndBlitsScale) {
    Canvas c(40, 40);
    SetGraphicsMode(c.dc, GM_ADVANCED);
    XFORM thrice = scale(3, 3);
    SetWorldTransform(c.dc, &thrice);
    Selected pen(c.dc, CreatePen(PS_SOLID, 2, RGB(0, 0, 0)));
    MoveToEx(c.dc, 2, 5, nullptr);
    LineTo(c.dc, 10, 5);
    int thickness = 0;
    for (int y = 0; y < 40; ++y)
        thickness += c.At(15, y) == RGB(0, 0, 0);
    // Column 15 crosses the scaled line, which runs from x = 6 to 30 at y = 15. A pen 2 wide
    // scaled by 3 covers 6 rows.
    EXPECT_EQ(thickness, 6);

    Canvas src(2, 2, RGB(255, 0, 0)), dst(16, 16);
    SetGraphicsMode(dst.dc, GM_ADVANCED);
    XFORM twice = scale(2, 2);
    SetWorldTransform(dst.dc, &twice);
    EXPECT_TRUE(BitBlt(dst.dc, 1, 1, 2, 2, src.dc, 0, 0, SRCCOPY));
    // The position scales along with the size: a 2 by 2 block at (1, 1) covers 2 to 5 in both
    // directions.
    EXPECT_EQ(dst.InkBox(), (RECT{2, 2, 6, 6}));
}

// Points of a path in logical coordinates and their types.
std::vector<std::pair<POINT, BYTE>> pathOf(HDC dc) {
    // A size of 0 asks only for the number of points. Failure gives -1, which is clamped to 0
    // below so that it cannot turn into a huge vector size.
    int n = GetPath(dc, nullptr, nullptr, 0);
    std::vector<POINT> pts(static_cast<std::size_t>(std::max(n, 0)));
    std::vector<BYTE> types(pts.size());
    EXPECT_EQ(GetPath(dc, pts.data(), types.data(), n), n);
    std::vector<std::pair<POINT, BYTE>> out;
    for (std::size_t i = 0; i < pts.size(); ++i)
        out.emplace_back(pts[i], types[i]);
    return out;
}

TEST(Path, RecordsFiguresInsteadOfDrawing) {
    Canvas c(40, 40);
    EXPECT_FALSE(StrokePath(c.dc)) << "no path";
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CAN_NOT_COMPLETE));
    // Closing a figure needs a path being recorded, so it fails before BeginPath.
    EXPECT_FALSE(CloseFigure(c.dc));
    EXPECT_TRUE(BeginPath(c.dc));
    MoveToEx(c.dc, 1, 2, nullptr);
    LineTo(c.dc, 11, 2);
    LineTo(c.dc, 11, 12);
    EXPECT_TRUE(CloseFigure(c.dc));
    Rectangle(c.dc, 20, 20, 30, 25);
    EXPECT_EQ(c.CountNot(RGB(255, 255, 255)), 0) << "nothing is drawn while recording";
    EXPECT_FALSE(FillPath(c.dc)) << "not before EndPath";
    EXPECT_TRUE(EndPath(c.dc));
    auto path = pathOf(c.dc);
    ASSERT_EQ(path.size(), 7u);
    // Three points come from the lines and four from the rectangle. In compatible mode the
    // rectangle leaves out its right and bottom edges, so 30 and 25 are recorded as 29 and 24.
    const POINT want[7] = {{1, 2}, {11, 2}, {11, 12}, {20, 20}, {29, 20}, {29, 24}, {20, 24}};
    // Closing adds no point of its own; it sets a flag on the figure's last one.
    const BYTE types[7] = {PT_MOVETO, PT_LINETO, PT_LINETO | PT_CLOSEFIGURE, PT_MOVETO,
                           PT_LINETO, PT_LINETO, PT_LINETO | PT_CLOSEFIGURE};
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(path[i].first.x, want[i].x) << i;
        EXPECT_EQ(path[i].first.y, want[i].y) << i;
        EXPECT_EQ(path[i].second, types[i]) << i;
    }
    std::vector<POINT> small(3);
    std::vector<BYTE> smallTypes(3);
    // Room for 3 of 7 points gives an error, not a partial copy, and the path survives for
    // StrokePath.
    EXPECT_EQ(GetPath(c.dc, small.data(), smallTypes.data(), 3), -1);
    EXPECT_TRUE(StrokePath(c.dc));
    EXPECT_GT(c.CountNot(RGB(255, 255, 255)), 0);
    EXPECT_FALSE(StrokePath(c.dc)) << "a path is used up once";
    EXPECT_TRUE(BeginPath(c.dc));
    LineTo(c.dc, 5, 5);
    EXPECT_TRUE(AbortPath(c.dc));
    // AbortPath has already ended the recording, so there is nothing left for EndPath to finish.
    EXPECT_FALSE(EndPath(c.dc));
}

// A path's fill, outline and region are those of the same polygon drawn directly.
TEST(Path, FillsOutlinesAndRegionsAsPolygonsDo) {
    // The edges cross one another and go round the centre twice, so the two fill modes give
    // different results: ALTERNATE leaves the centre open, WINDING fills it.
    const POINT star[5] = {{20, 0}, {32, 36}, {1, 13}, {39, 13}, {8, 36}};
    for (int mode : {ALTERNATE, WINDING}) {
        Canvas direct(40, 40), path(40, 40);
        for (Canvas* c : {&direct, &path}) {
            SetPolyFillMode(c->dc, mode);
            SelectObject(c->dc, GetStockObject(BLACK_BRUSH));
            // FillPath draws no outline, so Polygon must not either if the surfaces are to match.
            SelectObject(c->dc, GetStockObject(NULL_PEN));
        }
        Polygon(direct.dc, star, 5);
        BeginPath(path.dc);
        Polygon(path.dc, star, 5);
        EndPath(path.dc);
        EXPECT_TRUE(FillPath(path.dc));
        EXPECT_EQ(direct.Snapshot(), path.Snapshot()) << "fill, mode " << mode;

        // FillPath has used up the path, so it is recorded again for the region.
        BeginPath(path.dc);
        Polygon(path.dc, star, 5);
        EndPath(path.dc);
        // PathToRegion takes the fill mode from the DC, while CreatePolygonRgn is given it
        // directly.
        HRGN fromPath = PathToRegion(path.dc), polygon = CreatePolygonRgn(star, 5, mode);
        ASSERT_NE(fromPath, nullptr);
        EXPECT_TRUE(EqualRgn(fromPath, polygon)) << "region, mode " << mode;
        DeleteObject(fromPath);
        DeleteObject(polygon);
    }
    Canvas direct(40, 40), path(40, 40);
    // The opposite setup: without a brush Polygon draws only its outline, as StrokePath does.
    for (Canvas* c : {&direct, &path})
        SelectObject(c->dc, GetStockObject(NULL_BRUSH));
    Polygon(direct.dc, star, 5);
    BeginPath(path.dc);
    Polygon(path.dc, star, 5);
    EndPath(path.dc);
    EXPECT_TRUE(StrokePath(path.dc));
    EXPECT_EQ(direct.Snapshot(), path.Snapshot()) << "outline";
}

// Each case starts from a clip of x 0 to 19 and a path of x 10 to 29, then fills the whole
// surface, so the black pixels show the combined clip. The samples at x = 15, 25 and 5 lie in
// both, in the path only and in the first clip only. RGN_DIFF, for one, keeps x 0 to 9, so only
// the last sample is black.
TEST(Path, SelectClipPathCombinesWithTheClipRegion) {
    struct Case {
        int mode;
        COLORREF inBoth, pathOnly, rectOnly;
    };
    const COLORREF B = RGB(0, 0, 0), W = RGB(255, 255, 255);
    const Case cases[] = {
        {RGN_AND, B, W, W}, {RGN_OR, B, B, B}, {RGN_XOR, W, B, B}, {RGN_DIFF, W, W, B}, {RGN_COPY, B, B, W}};
    for (const Case& k : cases) {
        Canvas c(30, 10);
        IntersectClipRect(c.dc, 0, 0, 20, 10); // the clip: x 0 .. 19
        BeginPath(c.dc);
        // The right and bottom edges are recorded one less, at 30 and 10, so the path reaches
        // exactly to the surface's far edges.
        Rectangle(c.dc, 10, 0, 31, 11); // the path: x 10 .. 29
        EndPath(c.dc);
        EXPECT_TRUE(SelectClipPath(c.dc, k.mode));
        RECT all{0, 0, 30, 10};
        FillRect(c.dc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
        EXPECT_EQ(c.At(15, 5), k.inBoth) << k.mode;
        EXPECT_EQ(c.At(25, 5), k.pathOnly) << k.mode;
        EXPECT_EQ(c.At(5, 5), k.rectOnly) << k.mode;
    }
}

} // namespace
