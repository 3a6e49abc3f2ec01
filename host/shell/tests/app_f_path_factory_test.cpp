// The host's polygon booleans, reached as modules reach them: through the path factory of
// the host-services object.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "host/shell/app_f.h"

namespace {

using sys::PolygonPath;
using sys::PolygonPaths;

// Sends simple squares through the twelve boolean entry points of the factory that AppF hands out
// and judges most results by area, so it does not matter at which corner a ring starts or how a
// result is split. Square makes the operands, Area measures one ring and TotalArea turns a whole
// result into one number. The later tests cover the fill rule, output that already holds polygons,
// and coordinates that are refused.
PolygonPath Square(double x, double y, double side) {
    return {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
}

// Shoelace sum. The modulo joins the last corner to the first, so a path must not repeat its first
// point to be closed. Square(0, 0, 10) adds 0 + 100 + 100 + 0 = 200, hence 100; the opposite turn
// gives -100. An empty path gives 0.
double Area(const PolygonPath& p) {
    double twice = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const sys::Point2d& a = p[i];
        const sys::Point2d& b = p[(i + 1) % p.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return twice / 2;
}

// Outer rings count positive, holes negative, whatever the orientation Clipper answers in:
// the sum of signed areas, taken with the sign of the largest ring.
double TotalArea(const PolygonPaths& paths) {
    double sum = 0;
    double largest = 0;
    for (const PolygonPath& p : paths) {
        const double a = Area(p);
        sum += a;
        if (std::fabs(a) > std::fabs(largest)) largest = a;
    }
    // A hole is smaller than the ring around it, so the largest ring is an outer one and its sign
    // is the one to count as positive. Rings of -100 and +16 add up to -84 and answer 84.
    return largest < 0 ? -sum : sum;
}

// Expected areas: union 100 + 100 - 50 = 150, difference 100 - 50 = 50, intersection 5 x 10 = 50.
TEST(AppFPathFactoryTest, EachSlotRunsItsBoolean) {
    AppF app;
    sys::PathFactory* f = app.GetPathFactory();
    // Two 10 x 10 squares overlapping in a 5 x 10 strip.
    const PolygonPath a = Square(0, 0, 10);
    const PolygonPath b = Square(5, 0, 10);
    const PolygonPaths as{a};
    const PolygonPaths bs{b};
    struct Case {
        const char* slot;
        // Each case is handed both operands in both forms and leaves unnamed the ones its slot
        // does not take. The lambdas capture nothing, so they convert to this plain function
        // pointer, which also fixes their auto types.
        bool (*run)(sys::PathFactory*, const PolygonPath&, const PolygonPaths&, const PolygonPath&,
                    const PolygonPaths&, PolygonPaths&);
        double area;
    } cases[] = {
        {"UnionPathsPaths",
         [](auto f, auto&, auto& as, auto&, auto& bs, auto& o) { return f->UnionPathsPaths(as, bs, o); },
         150},
        {"UnionPathsPath",
         [](auto f, auto&, auto& as, auto& b, auto&, auto& o) { return f->UnionPathsPath(as, b, o); }, 150},
        {"UnionPathPaths",
         [](auto f, auto& a, auto&, auto&, auto& bs, auto& o) { return f->UnionPathPaths(a, bs, o); }, 150},
        {"UnionPathPath",
         [](auto f, auto& a, auto&, auto& b, auto&, auto& o) { return f->UnionPathPath(a, b, o); }, 150},
        {"DifferencePathsPaths",
         [](auto f, auto&, auto& as, auto&, auto& bs, auto& o) { return f->DifferencePathsPaths(as, bs, o); },
         50},
        {"DifferencePathsPath",
         [](auto f, auto&, auto& as, auto& b, auto&, auto& o) { return f->DifferencePathsPath(as, b, o); },
         50},
        {"DifferencePathPaths",
         [](auto f, auto& a, auto&, auto&, auto& bs, auto& o) { return f->DifferencePathPaths(a, bs, o); },
         50},
        {"DifferencePathPath",
         [](auto f, auto& a, auto&, auto& b, auto&, auto& o) { return f->DifferencePathPath(a, b, o); }, 50},
        {"IntersectionPathsPaths",
         [](auto f, auto&, auto& as, auto&, auto& bs, auto& o) {
             return f->IntersectionPathsPaths(as, bs, o);
         },
         50},
        {"IntersectionPathsPath",
         [](auto f, auto&, auto& as, auto& b, auto&, auto& o) { return f->IntersectionPathsPath(as, b, o); },
         50},
        {"IntersectionPathPaths",
         [](auto f, auto& a, auto&, auto&, auto& bs, auto& o) { return f->IntersectionPathPaths(a, bs, o); },
         50},
        {"IntersectionPathPath",
         [](auto f, auto& a, auto&, auto& b, auto&, auto& o) { return f->IntersectionPathPath(a, b, o); },
         50},
    };
    for (const Case& c : cases) {
        // Fresh for each case, because the slots append and an earlier result would add to the
        // area.
        PolygonPaths out;
        ASSERT_TRUE(c.run(f, a, as, b, bs, out)) << c.slot;
        EXPECT_NEAR(TotalArea(out), c.area, 1e-6) << c.slot;
    }
    // The difference is the left strip of a.
    PolygonPaths left;
    // Difference and intersection have the same area here, so the position tells them apart: the
    // intersection would reach x = 10.
    ASSERT_TRUE(f->DifferencePathPath(a, b, left));
    ASSERT_EQ(left.size(), 1u);
    for (const sys::Point2d& p : left[0])
        EXPECT_LE(p.x, 5.0);
}

TEST(AppFPathFactoryTest, EvenOddFillAndAppendedResults) {
    AppF app;
    // A 10 x 10 square with a 4 x 4 hole given as a second polygon: even-odd makes a ring.
    const PolygonPaths ring{Square(0, 0, 10), Square(3, 3, 4)};
    PolygonPaths out{Square(100, 100, 1)}; // results are appended
    ASSERT_TRUE(app.GetPathFactory()->UnionPathsPaths(ring, PolygonPaths{}, out));
    // The square already there, then at least an outer ring and a hole.
    ASSERT_GE(out.size(), 3u);
    EXPECT_EQ(out[0].size(), 4u);
    // Leaves out the earlier square. 100 - 16 = 84; a non-zero fill would give 100, as both
    // squares turn the same way.
    const PolygonPaths added(out.begin() + 1, out.end());
    EXPECT_NEAR(TotalArea(added), 84.0, 1e-6);
}

// One bad corner is enough to refuse the whole call, whether it is in the first or the second
// operand, and a refused call adds nothing to the output. 1e300 is finite, so a check for NaN and
// infinity alone would let it through.
TEST(AppFPathFactoryTest, UnusableCoordinatesFail) {
    AppF app;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    PolygonPath bad = Square(0, 0, 10);
    bad[2].x = nan;
    PolygonPath huge = Square(0, 0, 10);
    huge[1].x = 1e300;
    PolygonPaths out;
    EXPECT_FALSE(app.GetPathFactory()->UnionPathPath(bad, Square(1, 1, 2), out));
    EXPECT_FALSE(app.GetPathFactory()->IntersectionPathPath(Square(1, 1, 2), huge, out));
    EXPECT_TRUE(out.empty());
}

} // namespace
