// The pick box: segment and triangle classification, point in polygon, the empty box, and
// pixels and boxes at the far ends of the integer range.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "tolvek/sys/pick/pick_box.h"

namespace {

using sys::PickBox;
using sys::PickPixel;

TEST(PickBox, ClassifySegment) {
    const PickBox box(0, 0, 20, 20);
    const struct {
        PickPixel a, b;
        int expected;
    } cases[] = {
        {{5, 5}, {10, 10}, 2},    // wholly inside
        {{5, 5}, {30, 30}, 1},    // leaves the box
        {{-10, 10}, {30, 10}, 1}, // horizontal through the box
        {{10, -10}, {10, 30}, 1}, // vertical through the box
        {{25, 0}, {25, 40}, 0},   // its box does not overlap
        {{-5, 30}, {30, -5}, 1},  // through the corner region
        {{30, -5}, {-5, 30}, 1},  // the same, the other way round
        {{-5, 50}, {50, -5}, 0},  // past the corner: both far corners on one side
        {{20, -5}, {20, 25}, 0},  // along the edge x = 20: zero width, no strict overlap
        {{0, 0}, {20, 20}, 2},    // corner to corner, ends on the edges
        {{-1, 21}, {21, -1}, 1},  // the diagonal through both other corners
        {{-10, 0}, {1, 22}, 1},   // through the corner (0, 20) exactly
        {{-20, -1}, {1, 40}, 0},  // its box overlaps, but it passes above the corner (0, 20)
        {{5, 5}, {5, 5}, 2},      // a point inside
        {{20, 5}, {20, 5}, 0},    // a point on the edge: no strict overlap
        {{25, 5}, {25, 5}, 0},    // a point outside
    };
    for (const auto& c : cases) {
        EXPECT_EQ(box.ClassifySegment(c.a, c.b), c.expected)
            << "(" << c.a.x << "," << c.a.y << ")-(" << c.b.x << "," << c.b.y << ")";
        EXPECT_EQ(box.ClassifySegment(c.b, c.a), c.expected) << "reversed";
    }
}

TEST(PickBox, ClassifyTriangle) {
    const PickBox box(0, 0, 20, 20);
    const struct {
        PickPixel t[3];
        int expected;
    } cases[] = {
        {{{5, 5}, {15, 5}, {10, 15}}, 2},         // inside
        {{{5, 5}, {40, 5}, {10, 40}}, 1},         // one vertex inside
        {{{-50, -50}, {100, -50}, {10, 100}}, 1}, // encloses the box: its corners are inside
        {{{-10, 10}, {30, 8}, {30, 12}}, 1},      // a sliver through the box
        {{{30, 30}, {60, 30}, {30, 60}}, 0},      // apart
        {{{19, -40}, {60, 10}, {30, 60}}, 0},     // right of the box, its box overlapping
        {{{35, -30}, {-30, 35}, {-30, -30}}, 1},  // cuts off the corner (0, 0)
        {{{30, -30}, {-30, 30}, {-30, -30}}, 1},  // its edge runs through the corner (0, 0)
        {{{42, -1}, {-1, 42}, {60, 60}}, 0},      // beyond the far corner (20, 20)
        {{{20, 0}, {30, 0}, {20, 20}}, 0},        // shares only the edge x = 20
    };
    for (const auto& c : cases)
        EXPECT_EQ(box.ClassifyTriangle(c.t), c.expected)
            << "(" << c.t[0].x << "," << c.t[0].y << ") (" << c.t[1].x << "," << c.t[1].y << ") (" << c.t[2].x
            << "," << c.t[2].y << ")";
}

TEST(PickPixel, InPolygon) {
    const PickPixel square[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const PickPixel concave[6] = {{0, 0}, {30, 0}, {30, 30}, {20, 30}, {20, 10}, {0, 10}};
    const struct {
        const PickPixel* polygon;
        int n;
        PickPixel p;
        int expected;
    } cases[] = {
        {square, 4, {5, 5}, 1},    {square, 4, {15, 5}, 0},    {square, 4, {-1, 5}, 0},
        {square, 4, {0, 0}, -1},                              // a vertex
        {square, 4, {10, 10}, -1},                            // the last vertex
        {square, 4, {5, 0}, -1},                              // on the bottom edge
        {square, 4, {10, 5}, -1},                             // on the right edge
        {square, 4, {5, 10}, -1},                             // on the top edge
        {square, 4, {11, 10}, 0},                             // on the line of the top edge, beyond it
        {square, 2, {5, 0}, 0},                               // two vertices are no polygon
        {concave, 6, {25, 20}, 1}, {concave, 6, {10, 20}, 0}, // the notch
        {concave, 6, {10, 5}, 1},  {concave, 6, {20, 20}, -1}, {concave, 6, {25, 10}, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.p.InPolygon(c.polygon, c.n), c.expected) << "(" << c.p.x << "," << c.p.y << ") n " << c.n;
    // The diagonal edge of a triangle, exactly.
    const PickPixel tri[3] = {{0, 0}, {20, 0}, {0, 20}};
    EXPECT_EQ(PickPixel(10, 10).InPolygon(tri, 3), -1);
    EXPECT_EQ(PickPixel(9, 10).InPolygon(tri, 3), 1);
    EXPECT_EQ(PickPixel(11, 10).InPolygon(tri, 3), 0);
}

TEST(PickBox, EmptyBoxAndExtend) {
    PickBox empty;
    EXPECT_EQ(empty.minX, 2147483647);
    EXPECT_EQ(empty.maxY, -2147483647);
    EXPECT_FALSE(empty.Contains(PickPixel(0, 0)));
    EXPECT_FALSE(empty.Overlaps(PickBox(-100, -100, 100, 100)));
    EXPECT_FALSE(PickBox(-100, -100, 100, 100).Overlaps(empty));
    EXPECT_EQ(empty.ClassifySegment(PickPixel(-100, -100), PickPixel(100, 100)), 0);
    PickBox once;
    once.Extend(3, 4);
    EXPECT_EQ(once.minX, 3);
    EXPECT_EQ(once.minY, 4);
    EXPECT_EQ(once.maxX, 3);
    EXPECT_EQ(once.maxY, 4);
    once.Extend(-1, 9);
    EXPECT_EQ(once.minX, -1);
    EXPECT_EQ(once.maxY, 9);
    PickBox point;
    point.AtPoint(7, 8);
    EXPECT_TRUE(point.Contains(PickPixel(7, 8)));
    EXPECT_FALSE(point.Overlaps(point)); // no area
}

TEST(PickBox, OverlapIsStrictAndIntersection) {
    const PickBox a(0, 0, 10, 10);
    EXPECT_TRUE(a.Overlaps(PickBox(9, 9, 20, 20)));
    EXPECT_FALSE(a.Overlaps(PickBox(10, 0, 20, 10))); // shares an edge
    EXPECT_TRUE(a.Contains(PickPixel(10, 10)));       // edges are inside
    const PickBox i = a.Intersection(PickBox(5, -5, 30, 7));
    EXPECT_EQ(i.minX, 5);
    EXPECT_EQ(i.minY, 0);
    EXPECT_EQ(i.maxX, 10);
    EXPECT_EQ(i.maxY, 7);
    const PickBox none = a.Intersection(PickBox(20, 20, 30, 30));
    EXPECT_FALSE(none.Contains(PickPixel(10, 10)));
    EXPECT_FALSE(none.Contains(PickPixel(20, 20)));
    const PickBox s = PickBox::FromSegment(PickPixel(5, -2), PickPixel(-3, 8));
    EXPECT_EQ(s.minX, -3);
    EXPECT_EQ(s.minY, -2);
    EXPECT_EQ(s.maxX, 5);
    EXPECT_EQ(s.maxY, 8);
}

TEST(PickPixel, FromPointTruncatesAndSaturates) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double x, y;
        std::int64_t px, py;
    } cases[] = {
        {3.9, -3.9, 3, -3},
        {-0.5, 0.5, 0, 0},
        {1e300, -1e300, sys::kPixelLimit, -sys::kPixelLimit},
        {inf, -inf, sys::kPixelLimit, -sys::kPixelLimit},
        {nan, 7.0, sys::kPixelLimit, 7},
    };
    for (const auto& c : cases) {
        const PickPixel p = PickPixel::FromPoint(sys::Point2d(c.x, c.y));
        EXPECT_EQ(p.x, c.px);
        EXPECT_EQ(p.y, c.py);
    }
}

// Boxes and pixels anywhere in the 64-bit range: no overflow (the sanitizer would stop the
// test), and far-away pieces still classify sensibly.
TEST(PickBox, ExtremeCoordinates) {
    const std::int64_t lo = std::numeric_limits<std::int64_t>::min();
    const std::int64_t hi = std::numeric_limits<std::int64_t>::max();
    const PickBox huge(lo, lo, hi, hi);
    const PickBox box(0, 0, 20, 20);
    const PickPixel far[] = {{lo, lo}, {hi, hi}, {lo, hi}, {hi, lo}, {0, hi}, {lo, 0}};
    for (const PickPixel& a : far)
        for (const PickPixel& b : far) {
            (void)huge.ClassifySegment(a, b);
            (void)box.ClassifySegment(a, b);
            const PickPixel t[3] = {a, b, PickPixel(10, 10)};
            (void)huge.ClassifyTriangle(t);
            (void)box.ClassifyTriangle(t);
            (void)a.InPolygon(far, 6);
        }
    // A segment from far left to far right through the middle of the box crosses it.
    EXPECT_EQ(box.ClassifySegment(PickPixel(lo, 10), PickPixel(hi, 10)), 1);
    EXPECT_EQ(box.ClassifySegment(PickPixel(lo, lo), PickPixel(hi, hi)), 1);
    EXPECT_EQ(huge.ClassifySegment(PickPixel(0, 0), PickPixel(5, 5)), 2);
}

} // namespace
