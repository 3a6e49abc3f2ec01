// Regions as rectangle lists, and DC clipping with them.
#include <gtest/gtest.h>

#include "platform/gdi/tests/canvas.h"

namespace {

// Checks region algebra against known answers, then checks how a DC clips with regions. A table of
// rectangle pairs runs through one parameterised test that compares complexity, bounding box and
// sample points, while a random walk replays four of the combine modes beside a plain grid of
// flags. Single tests cover offsets, stale handles, clip regions, saved DC states and shifted
// origins. Rectangles are half-open throughout: the right and bottom edges lie outside. Each test
// makes its own regions and canvas, so the cases may run in any order.
struct CombineCase {
    const char* name;
    RECT a, b;
    int mode;
    // One value serves two checks, because CombineRgn and GetRgnBox both report the complexity of
    // the region they deal with.
    int complexity;
    RECT box;
    // Points that must lie inside and outside the result; they catch a wrong shape that happens to
    // have the right box.
    std::vector<POINT> in, out;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case name instead of
// the raw bytes of the struct.
void PrintTo(const CombineCase& k, std::ostream* os) {
    *os << k.name;
}

class Combine : public ::testing::TestWithParam<CombineCase> {};

TEST_P(Combine, GivesComplexityBoxAndPoints) {
    const CombineCase& k = GetParam();
    // CombineRgn writes into an existing region, so dst has to be created first, here as an empty
    // one.
    HRGN a = CreateRectRgnIndirect(&k.a), b = CreateRectRgnIndirect(&k.b), dst = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(CombineRgn(dst, a, b, k.mode), k.complexity);
    RECT box;
    EXPECT_EQ(GetRgnBox(dst, &box), k.complexity);
    EXPECT_EQ(box, k.box);
    for (POINT p : k.in)
        EXPECT_TRUE(PtInRegion(dst, p.x, p.y)) << p.x << "," << p.y;
    for (POINT p : k.out)
        EXPECT_FALSE(PtInRegion(dst, p.x, p.y)) << p.x << "," << p.y;
    // The destination may also be a source.
    EXPECT_EQ(CombineRgn(a, a, b, k.mode), k.complexity);
    // By now a holds the result of the in-place combination, which must equal the one built in the
    // separate dst. Deleting either region earlier would leave nothing to compare.
    EXPECT_TRUE(EqualRgn(a, dst));
    DeleteObject(a);
    DeleteObject(b);
    DeleteObject(dst);
}

// The squares overlap in [5, 10) x [5, 10), so pixel (9, 9) belongs to both and (10, 10) to kB
// alone.
const RECT kA{0, 0, 10, 10}, kB{5, 5, 15, 15};

// In "or", (12, 2) lies inside the box {0, 0, 15, 15} but in neither square, so a result that
// merely filled its box would fail. In "side_by_side" and "stacked" the rectangles share an edge
// without overlapping, and their union must come out as one rectangle, hence SIMPLEREGION.
INSTANTIATE_TEST_SUITE_P(
    Modes, Combine,
    ::testing::Values(
        CombineCase{
            "and", kA, kB, RGN_AND, SIMPLEREGION, {5, 5, 10, 10}, {{5, 5}, {9, 9}}, {{4, 4}, {10, 10}}},
        CombineCase{"or",
                    kA,
                    kB,
                    RGN_OR,
                    COMPLEXREGION,
                    {0, 0, 15, 15},
                    {{0, 0}, {14, 14}, {9, 12}},
                    {{12, 2}, {2, 12}, {15, 15}}},
        CombineCase{"diff",
                    kA,
                    kB,
                    RGN_DIFF,
                    COMPLEXREGION,
                    {0, 0, 10, 10},
                    {{0, 0}, {9, 4}, {4, 9}},
                    {{5, 5}, {9, 9}, {12, 12}}},
        CombineCase{"xor",
                    kA,
                    kB,
                    RGN_XOR,
                    COMPLEXREGION,
                    {0, 0, 15, 15},
                    {{0, 0}, {14, 14}, {9, 4}},
                    {{5, 5}, {9, 9}, {12, 2}}},
        CombineCase{"copy", kA, kB, RGN_COPY, SIMPLEREGION, {0, 0, 10, 10}, {{9, 9}}, {{10, 10}}},
        CombineCase{"disjoint_and", kA, {20, 20, 30, 30}, RGN_AND, NULLREGION, {0, 0, 0, 0}, {}, {{0, 0}}},
        CombineCase{"side_by_side", kA, {10, 0, 20, 10}, RGN_OR, SIMPLEREGION, {0, 0, 20, 10}, {{10, 5}}, {}},
        CombineCase{"stacked", kA, {0, 10, 10, 20}, RGN_OR, SIMPLEREGION, {0, 0, 10, 20}, {{5, 10}}, {}},
        CombineCase{"self_diff", kA, kA, RGN_DIFF, NULLREGION, {0, 0, 0, 0}, {}, {{5, 5}}}),
    [](const ::testing::TestParamInfo<CombineCase>& info) { return std::string(info.param.name); });

// Random rectangles combined many times over, checked pixel by pixel against plain sets.
TEST(Region, AlgebraAgreesWithPixelSets) {
    // A fixed seed repeats the same sequence on every run, so a reported round can be replayed.
    unsigned seed = 12345;
    auto next = [&seed](int n) {
        // Unsigned arithmetic wraps by definition. The result is taken from the upper half of the
        // seed because the low bits of such a generator repeat after short periods.
        seed = seed * 1103515245u + 12345u;
        return static_cast<int>((seed >> 16) % static_cast<unsigned>(n));
    };
    const int N = 24;
    for (int round = 0; round < 60; ++round) {
        // The region and the flag grid both start empty and must go through the same steps from
        // there.
        HRGN acc = CreateRectRgn(0, 0, 0, 0);
        std::vector<char> set(N * N, 0);
        for (int step = 0; step < 6; ++step) {
            // The second corner is drawn from 0 to 24, one more than the first, so that a
            // rectangle can reach the exclusive edge of the grid. Corners may come out swapped or
            // equal; equal ones give an empty rectangle.
            int x1 = next(N), y1 = next(N), x2 = next(N + 1), y2 = next(N + 1);
            HRGN r = CreateRectRgn(x1, y1, x2, y2);
            // The four modes from RGN_AND upward are AND, OR, XOR and DIFF, so RGN_COPY is not
            // drawn and the default branch below stands for DIFF.
            int mode = RGN_AND + next(4);
            CombineRgn(acc, acc, r, mode);
            for (int y = 0; y < N; ++y)
                for (int x = 0; x < N; ++x) {
                    bool inR = x >= std::min(x1, x2) && x < std::max(x1, x2) && y >= std::min(y1, y2) &&
                               y < std::max(y1, y2);
                    bool v = set[static_cast<std::size_t>(y * N + x)] != 0;
                    switch (mode) {
                    case RGN_AND:
                        v = v && inR;
                        break;
                    case RGN_OR:
                        v = v || inR;
                        break;
                    case RGN_XOR:
                        v = v != inR;
                        break;
                    default:
                        v = v && !inR;
                        break;
                    }
                    set[static_cast<std::size_t>(y * N + x)] = v ? 1 : 0;
                }
            DeleteObject(r);
        }
        for (int y = 0; y < N; ++y)
            for (int x = 0; x < N; ++x)
                ASSERT_EQ(PtInRegion(acc, x, y) != 0, set[static_cast<std::size_t>(y * N + x)] != 0)
                    << "round " << round << " at " << x << "," << y;
        DeleteObject(acc);
    }
}

TEST(Region, OffsetQueriesAndBadHandles) {
    HRGN r = CreateRectRgn(10, 10, 0, 0); // corners in any order
    RECT box;
    GetRgnBox(r, &box);
    EXPECT_EQ(box, (RECT{0, 0, 10, 10}));
    EXPECT_EQ(OffsetRgn(r, 5, -2), SIMPLEREGION);
    GetRgnBox(r, &box);
    EXPECT_EQ(box, (RECT{5, -2, 15, 8}));
    // The region now ends at x = 15 and y = 8, both exclusive. The first rectangle shares just the
    // pixel (14, 7) with it, and the second begins at x = 15 and shares none.
    RECT touch{14, 7, 20, 20}, miss{15, 0, 20, 20};
    EXPECT_TRUE(RectInRegion(r, &touch));
    EXPECT_FALSE(RectInRegion(r, &miss));
    // Offsets beyond the coordinate range are kept in range instead of overflowing.
    EXPECT_NE(OffsetRgn(r, 2147483647, 2147483647), RGN_ERROR);
    DeleteObject(r);
    // The handle is stale from here on, and the calls must report failure through their return
    // values.
    EXPECT_EQ(CombineRgn(r, r, r, RGN_OR), RGN_ERROR);
    EXPECT_FALSE(PtInRegion(r, 0, 0));
    HRGN a = CreateRectRgn(0, 0, 1, 1);
    EXPECT_EQ(CombineRgn(a, a, a, 99), RGN_ERROR);
    DeleteObject(a);
}

TEST(Clip, FillStaysInsideASelectedComplexRegion) {
    Canvas c(20, 20);
    HRGN a = CreateRectRgn(0, 0, 10, 10), b = CreateRectRgn(5, 5, 15, 15);
    CombineRgn(a, a, b, RGN_XOR);
    EXPECT_EQ(SelectClipRgn(c.dc, a), COMPLEXREGION);
    DeleteObject(a); // the DC keeps a copy
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    RECT all{0, 0, 20, 20};
    FillRect(c.dc, &all, red);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) {
            // XOR keeps the pixels that lie in exactly one square, which is what inA != inB says.
            bool inA = x < 10 && y < 10, inB = x >= 5 && x < 15 && y >= 5 && y < 15;
            EXPECT_EQ(c.At(x, y) == RGB(255, 0, 0), inA != inB) << x << "," << y;
        }
    RECT box;
    EXPECT_EQ(GetClipBox(c.dc, &box), COMPLEXREGION);
    EXPECT_EQ(box, (RECT{0, 0, 15, 15}));
    // A null region removes the clipping, so the clip box grows back to the whole canvas.
    SelectClipRgn(c.dc, nullptr);
    EXPECT_EQ(GetClipBox(c.dc, &box), SIMPLEREGION);
    EXPECT_EQ(box, (RECT{0, 0, 20, 20}));
    DeleteObject(red);
    DeleteObject(b);
}

TEST(Clip, IntersectAndExcludeTakeLogicalCoordinates) {
    Canvas c(20, 20);
    SetViewportOrgEx(c.dc, 5, 5, nullptr);
    EXPECT_EQ(IntersectClipRect(c.dc, 0, 0, 10, 10), SIMPLEREGION); // device 5..15
    EXPECT_EQ(ExcludeClipRect(c.dc, 2, 2, 4, 4), COMPLEXREGION);    // device 7..9
    RECT box;
    GetClipBox(c.dc, &box);
    EXPECT_EQ(box, (RECT{0, 0, 10, 10})); // logical
    // With the origin back at zero, the fill below and the device coordinates of the checks agree.
    SetViewportOrgEx(c.dc, 0, 0, nullptr);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    RECT all{0, 0, 20, 20};
    FillRect(c.dc, &all, red);
    EXPECT_EQ(c.InkBox(), (RECT{5, 5, 15, 15}));
    EXPECT_EQ(c.At(7, 7), RGB(255, 255, 255));
    EXPECT_EQ(c.At(9, 9), RGB(255, 0, 0));
    // The clip holds 10 x 10 pixels less the 2 x 2 hole, so 96 are painted.
    EXPECT_EQ(c.CountNot(RGB(255, 255, 255)), 100 - 4);
    DeleteObject(red);
}

TEST(Clip, SaveAndRestoreBringBackClipObjectsAndAttributes) {
    Canvas c(10, 10);
    HPEN red = CreatePen(PS_SOLID, 1, RGB(255, 0, 0));
    int level = SaveDC(c.dc);
    EXPECT_EQ(level, 1);
    SelectObject(c.dc, red);
    IntersectClipRect(c.dc, 0, 0, 2, 2);
    SetBkColor(c.dc, RGB(1, 2, 3));
    SetViewportOrgEx(c.dc, 3, 3, nullptr);
    EXPECT_EQ(SaveDC(c.dc), 2);
    // Just two levels are saved, so level 3 must be refused, and the refusal must leave both
    // levels for the next call.
    EXPECT_FALSE(RestoreDC(c.dc, 3));
    EXPECT_TRUE(RestoreDC(c.dc, -2)); // two levels up: the first state
    EXPECT_EQ(GetCurrentObject(c.dc, OBJ_PEN), GetStockObject(BLACK_PEN));
    EXPECT_EQ(GetBkColor(c.dc), RGB(255, 255, 255));
    POINT org;
    GetViewportOrgEx(c.dc, &org);
    EXPECT_EQ(org.x, 0);
    RECT box;
    EXPECT_EQ(GetClipBox(c.dc, &box), SIMPLEREGION);
    EXPECT_EQ(box, (RECT{0, 0, 10, 10}));
    // Restoring the first state also removes its level from the stack.
    EXPECT_FALSE(RestoreDC(c.dc, 1)); // gone with it
    EXPECT_TRUE(DeleteObject(red));   // no longer selected
}

TEST(Clip, DrawingMapsThroughWindowAndViewportOrigins) {
    Canvas c(20, 20);
    SetWindowOrgEx(c.dc, 10, 0, nullptr);
    SetViewportOrgEx(c.dc, 2, 3, nullptr);
    HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
    RECT r{10, 0, 12, 2};
    FillRect(c.dc, &r, red);
    // A device coordinate is the logical one minus the window origin plus the viewport origin: x =
    // 10 - 10 + 2 = 2 and y = 0 - 0 + 3 = 3.
    EXPECT_EQ(c.InkBox(), (RECT{2, 3, 4, 5}));
    POINT p{10, 0};
    LPtoDP(c.dc, &p, 1);
    EXPECT_EQ(p.x, 2);
    EXPECT_EQ(p.y, 3);
    DPtoLP(c.dc, &p, 1);
    EXPECT_EQ(p.x, 10);
    // A refused mode returns 0 and leaves the current one in force.
    EXPECT_EQ(SetMapMode(c.dc, 8), 0); // only MM_TEXT is offered
    EXPECT_EQ(GetMapMode(c.dc), MM_TEXT);
    DeleteObject(red);
}

} // namespace
