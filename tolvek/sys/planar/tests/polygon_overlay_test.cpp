// sys::PolygonOverlay: areas of intersections, differences and unions of offset, touching,
// nested and holed loops; rounding-size gaps and overlaps; hostile loops.
#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <string>
#include <vector>

#include "tolvek/sys/geometry/polygon.h"
#include "tolvek/sys/planar/polygon_overlay.h"

namespace {

using sys::Point2d;
using Loop = sys::PolygonOverlay::Loop;
using Loops = std::vector<Loop>;

constexpr int kIntersection = 1;
constexpr int kDifference = 2;
constexpr int kUnion = 0;

Loop Square(double x0, double y0, double x1, double y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

Loop Reversed(Loop loop) { return Loop(loop.rbegin(), loop.rend()); }

double SignedArea(const Loops& loops) {
    double sum = 0.0;
    for (const Loop& l : loops)
        sum += sys::PolygonArea(l.data(), static_cast<int>(l.size()));
    return sum;
}

std::size_t Corners(const Loops& loops) {
    std::size_t n = 0;
    for (const Loop& l : loops)
        n += l.size();
    return n;
}

Loops Overlay(const Loops& a, const Loops& b, int operation) {
    sys::PolygonOverlay overlay;
    overlay.AddLoops(a, true);
    overlay.AddLoops(b, false);
    Loops out;
    overlay.Compute(operation, out);
    return out;
}

const Loop kA = Square(0, 0, 1000, 1000);
// The square with a hole; the hole runs the other way round.
const Loops kHoled = {kA, Reversed(Square(300, 300, 700, 700))};

struct OverlayCase {
    const char* name;
    Loops a;
    Loops b;
    int operation;
    std::size_t loops;
    std::size_t corners;
    double area; // signed: holes count negative
};

class OverlayAreas : public testing::TestWithParam<OverlayCase> {};

TEST_P(OverlayAreas, Cases) {
    const OverlayCase& c = GetParam();
    const Loops out = Overlay(c.a, c.b, c.operation);
    EXPECT_EQ(out.size(), c.loops);
    EXPECT_EQ(Corners(out), c.corners);
    EXPECT_NEAR(SignedArea(out), c.area, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(
    Squares, OverlayAreas,
    testing::Values(
        // Offset by half a side in x and y.
        OverlayCase{"OffsetIntersection", {kA}, {Square(500, 500, 1500, 1500)}, kIntersection, 1, 4, 250000},
        OverlayCase{"OffsetDifference", {kA}, {Square(500, 500, 1500, 1500)}, kDifference, 1, 6, 750000},
        OverlayCase{"OffsetUnion", {kA}, {Square(500, 500, 1500, 1500)}, kUnion, 1, 8, 1750000},
        OverlayCase{"OffsetClockwiseIntersection",
                    {Reversed(kA)},
                    {Reversed(Square(500, 500, 1500, 1500))},
                    kIntersection,
                    1,
                    4,
                    -250000},
        // Offset in x only: the crossing sides overlap along part of their length.
        OverlayCase{"SlidIntersection", {kA}, {Square(400, 0, 1400, 1000)}, kIntersection, 1, 4, 600000},
        OverlayCase{"SlidUnion", {kA}, {Square(400, 0, 1400, 1000)}, kUnion, 1, 4, 1400000},
        OverlayCase{"SlidDifference", {kA}, {Square(400, 0, 1400, 1000)}, kDifference, 1, 4, 400000},
        // Sharing one side.
        OverlayCase{"TouchingIntersection", {kA}, {Square(1000, 0, 2000, 1000)}, kIntersection, 0, 0, 0},
        OverlayCase{"TouchingDifference", {kA}, {Square(1000, 0, 2000, 1000)}, kDifference, 1, 4, 1000000},
        OverlayCase{"TouchingUnion", {kA}, {Square(1000, 0, 2000, 1000)}, kUnion, 1, 4, 2000000},
        // Sharing part of one side.
        OverlayCase{"PartlyTouchingUnion", {kA}, {Square(1000, 200, 1500, 600)}, kUnion, 1, 8, 1200000},
        // One inside the other.
        OverlayCase{"InsideIntersection", {kA}, {Square(200, 200, 800, 800)}, kIntersection, 1, 4, 360000},
        OverlayCase{"InsideDifference", {kA}, {Square(200, 200, 800, 800)}, kDifference, 2, 8, 640000},
        OverlayCase{"InsideUnion", {kA}, {Square(200, 200, 800, 800)}, kUnion, 1, 4, 1000000},
        OverlayCase{"OutsideMinusInside", {Square(200, 200, 800, 800)}, {kA}, kDifference, 0, 0, 0},
        // The holed square against a square that covers part of the hole and sticks out.
        OverlayCase{"HoledIntersection", kHoled, {Square(500, 200, 1200, 800)}, kIntersection, 1, 8, 220000},
        OverlayCase{"HoledDifference", kHoled, {Square(500, 200, 1200, 800)}, kDifference, 1, 12, 620000},
        OverlayCase{"HoledUnion", kHoled, {Square(500, 200, 1200, 800)}, kUnion, 2, 12, 1040000},
        OverlayCase{"SquareInHole", kHoled, {Square(400, 400, 600, 600)}, kIntersection, 0, 0, 0},
        // Equal squares.
        OverlayCase{"EqualIntersection", {kA}, {kA}, kIntersection, 1, 4, 1000000},
        OverlayCase{"EqualDifference", {kA}, {kA}, kDifference, 0, 0, 0},
        OverlayCase{"EqualUnion", {kA}, {kA}, kUnion, 1, 4, 1000000},
        OverlayCase{"EqualOtherCode", {kA}, {kA}, -7, 1, 4, 1000000},
        // Apart.
        OverlayCase{"ApartIntersection", {kA}, {Square(2000, 0, 3000, 1000)}, kIntersection, 0, 0, 0},
        OverlayCase{"ApartUnion", {kA}, {Square(2000, 0, 3000, 1000)}, kUnion, 2, 8, 2000000},
        OverlayCase{"ApartDifference", {kA}, {Square(2000, 0, 3000, 1000)}, kDifference, 1, 4, 1000000},
        OverlayCase{"EmptyB", {kA}, {}, kIntersection, 0, 0, 0},
        OverlayCase{"EmptyBUnion", {kA}, {}, kUnion, 1, 4, 1000000}),
    [](const testing::TestParamInfo<OverlayCase>& info) { return std::string(info.param.name); });

// Rounding in model units: B lies a little off where it should meet A.
INSTANTIATE_TEST_SUITE_P(
    Rounding, OverlayAreas,
    testing::Values(
        // Moved by 0.05: every vertex takes A's.
        OverlayCase{"NudgedSquareIntersection", {kA}, {Square(0.05, 0.05, 1000.05, 1000.05)}, kIntersection, 1, 4,
                    1000000},
        OverlayCase{"NudgedSquareDifference", {kA}, {Square(0.05, 0.05, 1000.05, 1000.05)}, kDifference, 0, 0, 0},
        // Moved by 1.2 in x: still within sqrt 2 of A's corners.
        OverlayCase{"ShiftedSquareUnion", {kA}, {Square(1.2, 0, 1001.2, 1000)}, kUnion, 1, 4, 1000000},
        // A neighbour that overlaps or misses A's bottom side by 0.5 is moved onto it.
        OverlayCase{"OverlapOfHalfIntersection", {kA}, {Square(200, -1000, 800, 0.5)}, kIntersection, 0, 0, 0},
        OverlayCase{"OverlapOfHalfUnion", {kA}, {Square(200, -1000, 800, 0.5)}, kUnion, 1, 8, 1600000},
        OverlayCase{"GapOfHalfUnion", {kA}, {Square(200, -1000, 800, -0.5)}, kUnion, 1, 8, 1600000},
        OverlayCase{"GapOfHalfDifference", {kA}, {Square(200, -1000, 800, -0.5)}, kDifference, 1, 4, 1000000},
        // B's left side 0.05 clear of A's right side.
        OverlayCase{"TouchingWithinToleranceUnion", {kA}, {Square(1000.05, 0, 2000, 1000)}, kUnion, 1, 4,
                    2000000}),
    [](const testing::TestParamInfo<OverlayCase>& info) { return std::string(info.param.name); });

TEST(PolygonOverlay, EqualSquaresGiveTheSquareItself) {
    const Loops out = Overlay({kA}, {kA}, kIntersection);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0], kA);
}

TEST(PolygonOverlay, VertexBesideASideIsMovedOntoIt) {
    // B's top-left corner lies 0.5 below the middle of A's bottom side, within B's own
    // span; after snapping B's top side runs along A's and the union is one outline.
    const Loop b = {{400, -1000}, {600, -1000}, {600, 0}, {500, -0.5}};
    const Loops out = Overlay({kA}, {b}, kUnion);
    ASSERT_EQ(out.size(), 1u);
    bool onSide = false;
    for (const Point2d& p : out[0])
        onSide = onSide || p == Point2d(500, 0);
    EXPECT_TRUE(onSide);
    EXPECT_NEAR(SignedArea(out), 1000000 + 200 * 1000 - 100 * 1000 / 2.0 + 0.0, 1e-6);
}

TEST(PolygonOverlay, RepeatedClosingPointClosesOnce) {
    Loop closed = kA;
    closed.push_back({0.05, 0.0});
    Loop repeats = {{0, 0}, {0, 0}, {1000, 0}, {1000, 0}, {1000, 1000}, {0, 1000}, {0, 0}};
    for (const Loop& loop : {closed, repeats}) {
        const Loops out = Overlay({loop}, {kA}, kIntersection);
        ASSERT_EQ(out.size(), 1u);
        EXPECT_EQ(out[0].size(), 4u);
        EXPECT_DOUBLE_EQ(SignedArea(out), 1000000);
    }
}

TEST(PolygonOverlay, CollinearInputVerticesAreMerged) {
    const Loop halves = {{0, 0}, {500, 0}, {1000, 0}, {1000, 500}, {1000, 1000}, {500, 1000.05}, {0, 1000}};
    const Loops out = Overlay({halves}, {Square(500, 500, 1500, 1500)}, kIntersection);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].size(), 4u);
    EXPECT_NEAR(SignedArea(out), 250000, 1e-6);
}

// A corner of A pokes c past B's long side, in a triangle of legs c.
Loop CornerCutter(double c) { return {{500 - c, -500}, {1500, -500}, {1500, 500 + c}}; }

TEST(PolygonOverlay, CornerPokingIntoASide) {
    EXPECT_NEAR(SignedArea(Overlay({kA}, {CornerCutter(0.25)}, kIntersection)), 0.25 * 0.25 / 2, 1e-9);
    // Within the tolerance of B's side the corner only touches it.
    EXPECT_TRUE(Overlay({kA}, {CornerCutter(0.05)}, kIntersection).empty());
    EXPECT_EQ(Overlay({kA}, {CornerCutter(0.05)}, kUnion).size(), 2u);
}

TEST(PolygonOverlay, BoundaryThatCannotCloseFails) {
    // With legs of 0.17 one crossing lies too near the corner to cut A's side there, so the
    // sliver's boundary cannot be closed; the workspace is empty afterwards all the same.
    for (int operation : {kIntersection, kDifference, kUnion}) {
        sys::PolygonOverlay overlay;
        overlay.AddLoop(kA, true);
        overlay.AddLoop(CornerCutter(0.17), false);
        Loops out;
        try {
            overlay.Compute(operation, out);
            ADD_FAILURE() << "operation " << operation << " must fail";
        } catch (const char* text) {
            EXPECT_STREQ(text, "err");
        }
        EXPECT_TRUE(out.empty());
        overlay.AddLoop(kA, true);
        overlay.Compute(kUnion, out);
        EXPECT_EQ(out.size(), 1u);
    }
}

TEST(PolygonOverlay, ComputeEmptiesTheWorkspace) {
    sys::PolygonOverlay overlay;
    overlay.AddLoop(kA, true);
    overlay.AddLoop(Square(500, 500, 1500, 1500), false);
    Loops out = {{{1, 2}}};
    overlay.Compute(kIntersection, out);
    ASSERT_EQ(out.size(), 2u); // appended after what was there
    overlay.Compute(kUnion, out);
    EXPECT_EQ(out.size(), 2u);
    // Clear drops loaded loops too.
    overlay.AddLoop(kA, true);
    overlay.Clear();
    overlay.Compute(kUnion, out);
    EXPECT_EQ(out.size(), 2u);
}

TEST(PolygonOverlay, DegenerateAndHostileLoopsAreDropped) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const Loops hostile = {
        {},
        {{5, 5}},
        {{5, 5}, {600, 5}},
        {{5, 5}, {5, 5}, {5, 5}, {5.05, 5}},
        {{0, 0}, {500, 0}, {1000, 0}},             // straight: collapses to two edges
        {{0, 0}, {1000, 0}, {1000, 0.05}},          // flat within the tolerance
        {{0, 0}, {nan, 0}, {1000, 1000}},
        {{0, 0}, {inf, 0}, {1000, 1000}},
        {{-inf, 0}, {inf, 0}, {0, inf}},
    };
    for (int operation : {kIntersection, kDifference, kUnion}) {
        // Against nothing, and against a square on either side.
        EXPECT_TRUE(Overlay(hostile, {}, operation).empty());
        const Loops asB = Overlay({kA}, hostile, operation);
        const Loops asA = Overlay(hostile, {kA}, operation);
        for (const Loops* out : {&asB, &asA}) {
            for (const Loop& loop : *out)
                for (const Point2d& p : loop)
                    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
        }
    }
    // The thin loop 0.5 high survives on its own and counts in the union.
    EXPECT_EQ(Overlay({{{0, 0}, {1000, 0}, {1000, 0.5}, {0, 0.5}}}, {}, kUnion).size(), 1u);
}

TEST(PolygonOverlay, RandomRectanglesAddUp) {
    // Rectangles on a 50 grid meet, overlap and share sides all the time. Each set is one
    // rectangle, or two with the second far off; the areas must add up.
    std::mt19937 random(77);
    std::uniform_int_distribution<int> cell(0, 12);
    auto rectangle = [&](double dx) {
        const double x = cell(random) * 50.0 + dx, y = cell(random) * 50.0;
        return Square(x, y, x + 50.0 * (1 + cell(random) % 8), y + 50.0 * (1 + cell(random) % 8));
    };
    int overlapping = 0;
    for (int round = 0; round < 400; ++round) {
        Loops a = {rectangle(0)}, b = {rectangle(0)};
        if (round % 2 == 1) {
            a.push_back(rectangle(5000));
            b.push_back(rectangle(5000));
        }
        const double inter = SignedArea(Overlay(a, b, kIntersection));
        const double diff = SignedArea(Overlay(a, b, kDifference));
        const double uni = SignedArea(Overlay(a, b, kUnion));
        const double areaA = SignedArea(a), areaB = SignedArea(b);
        EXPECT_NEAR(inter + diff, areaA, 1e-6) << round;
        EXPECT_NEAR(uni, areaA + areaB - inter, 1e-6) << round;
        EXPECT_LE(inter, std::min(areaA, areaB) + 1e-6) << round;
        if (inter > 0) ++overlapping;
    }
    EXPECT_GT(overlapping, 100);
}

TEST(PolygonOverlay, OverlappingLoopsInOneSetNeverCrash) {
    // Loops of one set are meant not to overlap; when they do, the answer is some loops or
    // the text "err".
    std::mt19937 random(78);
    std::uniform_int_distribution<int> cell(0, 12);
    auto rectangle = [&] {
        const double x = cell(random) * 50.0, y = cell(random) * 50.0;
        return Square(x, y, x + 50.0 * (1 + cell(random) % 8), y + 50.0 * (1 + cell(random) % 8));
    };
    int failed = 0;
    for (int round = 0; round < 200; ++round) {
        const Loops a = {rectangle(), rectangle()}, b = {rectangle(), rectangle()};
        for (int operation : {kIntersection, kDifference, kUnion}) {
            try {
                Overlay(a, b, operation);
            } catch (const char* text) {
                EXPECT_STREQ(text, "err");
                ++failed;
            }
        }
    }
    EXPECT_GT(failed, 0); // the failure path is taken
}

} // namespace
