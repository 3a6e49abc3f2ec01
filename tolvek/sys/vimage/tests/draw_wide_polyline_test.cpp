// A stirrup band on the quick sketch canvas: how far beside the path it runs, the width its
// pieces are drawn with, the hooks at its ends, and what draws nothing.
#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "tolvek/sys/quick/quick_render.h"
#include "tolvek/sys/vimage/draw_bar_path.h"
#include "tolvek/sys/vimage/draw_wide_polyline.h"

namespace {

using sys::Point2d;
using sys::PolyVertex;
constexpr double kPi = std::numbers::pi;

// A line is {0, x1, y1, x2, y2, width}, an arc {1, cx, cy, r, start, sweep, width}.
using Prim = std::vector<double>;

// Stands in for a canvas and records what it is asked to draw. Calls that the code under test is
// not expected to make leave a lone {2}, so they show up as a wrong primitive instead of passing
// unseen.
class Render final : public sys::QuickDraw::IRender {
public:
    std::vector<Prim> prims;
    int kind = 1;                    // what command 100 answers: 1 a window, 2 a pick renderer
    std::vector<std::intptr_t> items; // SetItem, with the number of primitives drawn before it
    std::intptr_t Command(int code, void*) override { return code == 100 ? kind : 0; }
    void PushMatrix() override {}
    void PopMatrix() override {}
    void Translate(double, double) override {}
    void Rotate(double) override {}
    void Scale(double, double) override {}
    void SetColor(int) override {}
    // Turns the pointer back into the number it was made from; the values stay in call order.
    void SetItem(const void* item) override { items.push_back(reinterpret_cast<std::intptr_t>(item)); }
    void DrawLine(const Point2d& a, const Point2d& b) override { prims.push_back({0, a.x, a.y, b.x, b.y, 0}); }
    void DrawBulgePolyline(const sys::PolyVertex*, int, double, bool) override { prims.push_back({2}); }
    void DrawPolyline(const Point2d* p, int n, double width, bool) override {
        // Recorded in the form of a line, but with its width, so that the tests can check the
        // band's width as well.
        if (n == 2) prims.push_back({0, p[0].x, p[0].y, p[1].x, p[1].y, width});
        else prims.push_back({2});
    }
    void DrawBulgeSegment(const Point2d&, const Point2d&, double, double) override { prims.push_back({2}); }
    void DrawArc(const Point2d& c, double r, double start, double sweep, double width) override {
        prims.push_back({1, c.x, c.y, r, start, sweep, width});
    }
    void DrawCircle(const Point2d&, double) override { prims.push_back({2}); }
    void FillCircle(const Point2d&, double) override { prims.push_back({2}); }
    void SetTextKey(std::uint64_t) override {}
    IRender* DrawText(const wchar_t*, int, const Point2d&, double, double, int, double) override { return this; }
    IRender* DrawMText(const wchar_t*, unsigned, const Point2d*, double, double, int, double, double) override {
        return this;
    }
    double MeasureText(const wchar_t*, double, double) override { return 0; }
};

// Wrap radius and band width are both 4 here, so the band's centre runs 4 + 4 / 2 = 6 beside the
// path.
std::vector<Prim> Band(const std::vector<PolyVertex>& path, int startHook, int endHook) {
    Render r;
    sys::DrawWidePolyline(&r, path.data(), static_cast<int>(path.size()), startHook, endHook, 4, 4);
    return r.prims;
}

// Up 100 and then right 100: a right turn, so the outside of the corner is on the left.
const std::vector<PolyVertex> kEll = {{0, 0}, {0, 100}, {100, 100}};

TEST(DrawWidePolyline, TheBandRunsTheWrapRadiusAndHalfItsWidthBesideThePathInPiecesOfItsWidth) {
    const std::vector<Prim> got = Band(kEll, 0, 0);
    // The first leg lies at x = -6 and the second at y = 106. A clockwise quarter circle of radius
    // 6 about the vertex (0, 100) joins them, starting at angle π.
    const std::vector<Prim> want = {
        {0, -6, 0, -6, 100, 4},
        {1, 0, 100, 6, kPi, -kPi / 2, 4},
        {0, 0, 106, 100, 106, 4},
    };
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(got[i].size(), want[i].size());
        for (std::size_t j = 0; j < got[i].size(); ++j) {
            // A start angle of -π is the same direction as π, so angles are compared modulo a full
            // turn.
            if (got[i][0] == 1 && j == 4)
                EXPECT_NEAR(std::remainder(got[i][j] - want[i][j], 2 * kPi), 0, 1e-4);
            else
                EXPECT_NEAR(got[i][j], want[i][j], 1e-3) << "value " << j;
        }
    }
}

TEST(DrawWidePolyline, HooksAreDrawnByTheMagnitudeOfTheirCodes) {
    const std::size_t plain = Band(kEll, 0, 0).size();
    const std::vector<Prim> hooked = Band(kEll, 3, 3);
    // The plain band has three primitives. Each hook adds one leg and one arc, which makes seven.
    EXPECT_GT(hooked.size(), plain + 1) << "a bend and a leg at each end";
    EXPECT_EQ(Band(kEll, -3, -3), hooked) << "the sign only says the side of a stored hook";
    EXPECT_EQ(Band(kEll, INT_MIN, INT_MIN).size(), plain) << "a code without a magnitude is no hook";
    for (const Prim& p : hooked) EXPECT_NE(p[0], 2) << "only two-point paths and arcs";
}

TEST(DrawWidePolyline, NothingWithoutARendererOrAPath) {
    // The counts 1 and -5 must be refused before the array is read. The call without a renderer
    // has nothing to record into and passes by returning.
    Render r;
    sys::DrawWidePolyline(nullptr, kEll.data(), 3, 3, 3, 4, 4);
    sys::DrawWidePolyline(&r, nullptr, 3, 3, 3, 4, 4);
    sys::DrawWidePolyline(&r, kEll.data(), 1, 3, 3, 4, 4);
    sys::DrawWidePolyline(&r, kEll.data(), -5, 3, 3, 4, 4);
    EXPECT_TRUE(r.prims.empty());
}

TEST(DrawWidePolyline, APickRendererIsToldThePartOfEachStrokeAndAWindowRendererNothing) {
    Render window;
    // The default kind 1 is not a picking renderer, so no part is announced even though both hooks
    // are drawn.
    sys::DrawWidePolyline(&window, kEll.data(), 3, 2, 2, 4, 4);
    EXPECT_TRUE(window.items.empty());
    Render pick;
    pick.kind = 2;
    sys::DrawWidePolyline(&pick, kEll.data(), 3, 2, 2, 4, 4);
    ASSERT_FALSE(pick.items.empty());
    EXPECT_EQ(pick.items.front(), 0x10000) << "the start hook first";
    // The stroker finishes with part 0, so whatever is drawn afterwards is not taken for the end
    // hook.
    EXPECT_EQ(pick.items.back(), 0) << "and nothing after the end";
    EXPECT_NE(std::find(pick.items.begin(), pick.items.end(), 1), pick.items.end()) << "segment 1";
    EXPECT_NE(std::find(pick.items.begin(), pick.items.end(), 2), pick.items.end()) << "segment 2";
    EXPECT_NE(std::find(pick.items.begin(), pick.items.end(), 0x20000), pick.items.end()) << "the end hook";
    // Tagging must not change the drawing, or a pick would test other strokes than those on
    // screen.
    EXPECT_EQ(pick.prims.size(), window.prims.size()) << "the same strokes";
}

TEST(DrawBarPath, TheCentreLineWithItsFilletGoesToTheRendererAndItsPartsOnlyWhenAsked) {
    // An L of two 1000 legs, a 20 bar bent round 40: two straight pieces and the fillet.
    const std::vector<PolyVertex> ell = {{0, 0}, {1000, 0}, {1000, 1000}};
    Render plain;
    sys::DrawBarPath(&plain, ell.data(), 3, 0, 0, 20, 40, false);
    int lines = 0, arcs = 0;
    for (const Prim& p : plain.prims) {
        // A comparison counts as 0 or 1, so each primitive raises the counter of its own kind.
        lines += p[0] == 0;
        arcs += p[0] == 1;
    }
    EXPECT_EQ(lines, 2);
    EXPECT_EQ(arcs, 1);
    EXPECT_TRUE(plain.items.empty());
    // The first leg ends where the fillet of radius 40 + 10 (to the centre line) begins.
    EXPECT_NEAR(plain.prims[0][1], 0, 1e-6);
    // At a right angle the fillet begins one radius before the corner, as the tangent of 45° is 1:
    // 1000 - 50 = 950. This relies on the first leg being the first primitive drawn.
    EXPECT_NEAR(plain.prims[0][3], 1000 - 50, 1e-6);
    Render tagged;
    sys::DrawBarPath(&tagged, ell.data(), 3, 0, 0, 20, 40, true);
    // The two legs are edges 1 and 2. Only the presence of their tags is checked, not the order.
    EXPECT_NE(std::find(tagged.items.begin(), tagged.items.end(), 1), tagged.items.end());
    EXPECT_NE(std::find(tagged.items.begin(), tagged.items.end(), 2), tagged.items.end());
    // Nothing to compare here: the call passes by returning without touching the null renderer.
    sys::DrawBarPath(nullptr, ell.data(), 3, 0, 0, 20, 40, true);
}

} // namespace
