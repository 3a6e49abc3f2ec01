// A bar's centre line as a band on the quick canvas: straight pieces of the bar's width, a
// fillet at a corner, hooks by code at the ends, the band's edges with the outline flag, and
// nothing for what cannot be drawn.
#include "tolvek/sys/quick/fill_polygon.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "tolvek/sys/quick/quick_render.h"

namespace {

using sys::Point2d;
using sys::PolyVertex;

// Records the pieces of the band with their geometry.
class BandRecorder final : public sys::QuickDraw::IRender {
public:
    // Holds band pieces and outline edges alike; an edge comes from DrawLine, which has no width,
    // and is stored with 0.
    struct Piece {
        Point2d a, b;
        double width = 0;
    };
    struct ArcPiece {
        Point2d centre;
        double radius = 0, start = 0, sweep = 0, width = 0;
    };
    std::intptr_t Command(int, void*) override { return 0; }
    void PushMatrix() override {}
    void PopMatrix() override {}
    void Translate(double, double) override {}
    void Rotate(double) override {}
    void Scale(double, double) override {}
    void SetColor(int) override {}
    void SetItem(const void*) override {}
    // Kept apart from the pieces, so that a test can tell the band's edges from the band itself.
    void DrawLine(const Point2d& a, const Point2d& b) override { lines.push_back({a, b, 0}); }
    void DrawBulgePolyline(const sys::PolyVertex*, int, double, bool) override { ++others; }
    // Only an open polyline of two points counts as a straight piece. Anything else goes to the
    // counter, so a band drawn as one long polyline would leave the pieces empty rather than pass
    // as one.
    void DrawPolyline(const Point2d* p, int count, double width, bool closed) override {
        if (count != 2 || closed) {
            ++others;
            return;
        }
        pieces.push_back({p[0], p[1], width});
    }
    void DrawBulgeSegment(const Point2d&, const Point2d&, double, double) override { ++others; }
    void DrawArc(const Point2d& c, double r, double start, double sweep, double width) override {
        arcs.push_back({c, r, start, sweep, width});
    }
    void DrawCircle(const Point2d&, double) override { ++others; }
    void FillCircle(const Point2d&, double) override { ++others; }
    void SetTextKey(std::uint64_t) override {}
    IRender* DrawText(const wchar_t*, int, const Point2d&, double, double, int, double) override {
        return this;
    }
    IRender* DrawMText(const wchar_t*, unsigned, const Point2d*, double, double, int, double, double) override {
        return this;
    }
    double MeasureText(const wchar_t*, double, double) override { return 0; }

    std::vector<Piece> pieces;
    std::vector<Piece> lines;
    std::vector<ArcPiece> arcs;
    int others = 0;
};

// With these values a bend's centre line has the radius 5 + 12 / 2 = 11, which the hook and corner
// tests expect.
constexpr double kDiameter = 12;
constexpr double kBend = 5;

TEST(FillPolygon, AStraightBarWithoutHooksIsOnePieceOfTheBarsWidth) {
    BandRecorder r;
    const PolyVertex line[] = {{0, 0}, {1000, 0}};
    // After the point count come the hook codes of the two ends, then bend, diameter and the
    // outline flag; code 0 means no hook.
    sys::FillPolygon(&r, line, 2, 0, 0, kBend, kDiameter, false);
    ASSERT_EQ(r.pieces.size(), 1u);
    EXPECT_EQ(r.pieces[0].a, Point2d(0, 0));
    EXPECT_EQ(r.pieces[0].b, Point2d(1000, 0));
    EXPECT_EQ(r.pieces[0].width, kDiameter);
    EXPECT_TRUE(r.arcs.empty());
    EXPECT_TRUE(r.lines.empty());
    EXPECT_EQ(r.others, 0);
}

TEST(FillPolygon, HookCodesBendBothEndsByTheirAngle) {
    struct Case {
        int code;
        double sweep; // of each end's bend
    };
    // Code -1 expects the same quarter turn as 1, since the sweeps are compared by size only; the
    // side it turns to has its own test.
    const Case cases[] = {{1, std::numbers::pi / 2}, {2, 3 * std::numbers::pi / 4}, {3, std::numbers::pi},
                          {-1, std::numbers::pi / 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        BandRecorder r;
        const PolyVertex line[] = {{0, 0}, {1000, 0}};
        sys::FillPolygon(&r, line, 2, c.code, c.code, kBend, kDiameter, false);
        ASSERT_EQ(r.arcs.size(), 2u) << "one bend at each end";
        for (const auto& a : r.arcs) {
            EXPECT_NEAR(std::fabs(a.sweep), c.sweep, 1e-9);
            // The arc runs along the bar's centre line, so half the diameter is added to the inner
            // bend radius.
            EXPECT_NEAR(a.radius, kBend + kDiameter / 2, 1e-9);
            EXPECT_EQ(a.width, kDiameter);
        }
        // The bar and the two hooks' tails.
        EXPECT_EQ(r.pieces.size(), 3u);
        for (const auto& p : r.pieces) EXPECT_EQ(p.width, kDiameter);
    }
}

TEST(FillPolygon, ANegativeCodeTurnsTheHookToTheOtherSide) {
    // Sums the y of all piece ends. The bar lies on y = 0 and adds nothing, so the sign of the sum
    // tells on which side the hook's tail stands. One code is 0, which leaves a single bend.
    auto tailSide = [](int code) {
        BandRecorder r;
        const PolyVertex line[] = {{0, 0}, {1000, 0}};
        sys::FillPolygon(&r, line, 2, 0, code, kBend, kDiameter, false);
        EXPECT_EQ(r.arcs.size(), 1u);
        double y = 0;
        for (const auto& p : r.pieces) y += p.a.y + p.b.y;
        return y;
    };
    const double plus = tailSide(1), minus = tailSide(-1);
    EXPECT_NE(plus, 0);
    // The product is negative only when the signs differ; the two sums need not be equal in size.
    EXPECT_LT(plus * minus, 0) << "mirrored about the bar";
}

TEST(FillPolygon, ACornerGetsAFilletOfHalfTheDiameterAndTheBend) {
    BandRecorder r;
    // The path turns by a right angle at (1000, 0), so the fillet sweeps a quarter circle between
    // two straight legs. The size of the sweep is checked, not its direction.
    const PolyVertex path[] = {{0, 0}, {1000, 0}, {1000, 1000}};
    sys::FillPolygon(&r, path, 3, 0, 0, kBend, kDiameter, false);
    ASSERT_EQ(r.arcs.size(), 1u);
    EXPECT_NEAR(r.arcs[0].radius, kBend + kDiameter / 2, 1e-9);
    EXPECT_NEAR(std::fabs(r.arcs[0].sweep), std::numbers::pi / 2, 1e-9);
    EXPECT_EQ(r.pieces.size(), 2u);
}

TEST(FillPolygon, TheOutlineFlagAddsTheBandsEdges) {
    BandRecorder r;
    const PolyVertex line[] = {{0, 0}, {1000, 0}};
    sys::FillPolygon(&r, line, 2, 0, 0, kBend, kDiameter, true);
    ASSERT_EQ(r.lines.size(), 2u);
    // The edges lie at y = 6 and y = -6 in either order, so the first is compared by size and the
    // pair must sum to zero.
    EXPECT_NEAR(std::fabs(r.lines[0].a.y), kDiameter / 2, 1e-9);
    EXPECT_NEAR(r.lines[0].a.y + r.lines[1].a.y, 0, 1e-9) << "one edge on each side";
}

TEST(FillPolygon, NothingForWhatCannotBeDrawn) {
    const PolyVertex line[] = {{0, 0}, {1000, 0}};
    // Without a renderer there is nothing to record, so this call only has to return.
    sys::FillPolygon(nullptr, line, 2, 1, 1, kBend, kDiameter, true);
    BandRecorder r;
    // Each call spoils one argument: no points, a single point, a negative diameter, a negative
    // bend. Hooks and outline are switched on throughout, so that a piece, arc or edge drawn in
    // spite of it would show in the lists.
    sys::FillPolygon(&r, nullptr, 2, 1, 1, kBend, kDiameter, true);
    sys::FillPolygon(&r, line, 1, 1, 1, kBend, kDiameter, true);
    sys::FillPolygon(&r, line, 2, 1, 1, kBend, -1, true);
    sys::FillPolygon(&r, line, 2, 1, 1, -1, kDiameter, true);
    EXPECT_TRUE(r.pieces.empty());
    EXPECT_TRUE(r.arcs.empty());
    EXPECT_TRUE(r.lines.empty());
}

} // namespace
