// Slab outlines for the bar placement: a column notch at a corner of up to 忽略柱角 that
// faces the picked point is squared off, a vertex on a straight edge is dropped, and
// anything else leaves the outline as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "plugins/gravik/bars/outline_simplification.h"

namespace gravik {
namespace {

std::vector<sys::PolyVertex> Poly(const std::vector<sys::Point2d>& points, float bulge = 0.0f) {
    std::vector<sys::PolyVertex> out;
    for (const sys::Point2d& p : points) out.emplace_back(p, bulge);
    return out;
}

bool Holds(const std::vector<sys::PolyVertex>& poly, double x, double y) {
    return std::any_of(poly.begin(), poly.end(), [&](const sys::PolyVertex& v) {
        return std::fabs(v.point.x - x) < 1e-6 && std::fabs(v.point.y - y) < 1e-6;
    });
}

// A 6000 × 4000 slab with a square column of `side` cut out of its corner at the origin.
std::vector<sys::Point2d> Notched(double side) {
    return {{side, 0}, {6000, 0}, {6000, 4000}, {0, 4000}, {0, side}, {side, side}};
}

TEST(OutlineSimplification, AColumnNotchAtTheCornerIsSquaredOffUpToTheSetting) {
    const struct {
        double side;
        sys::Point2d near;
        bool squared;
    } cases[] = {
        {500, {3000, 2000}, true},
        {300, {3000, 2000}, true},
        {501, {3000, 2000}, false},       // both edges must be shorter than 500 + 1
        {500, {-1000, -1000}, false},     // the notch points away from the picked point
    };
    for (const auto& c : cases) {
        std::vector<sys::PolyVertex> poly = Poly(Notched(c.side), 0.25f);
        SimplifyOutline(poly, 500, c.near);
        if (c.squared) {
            ASSERT_EQ(poly.size(), 4u) << c.side;
            EXPECT_TRUE(Holds(poly, 0, 0)) << c.side;
            EXPECT_TRUE(Holds(poly, 6000, 0) && Holds(poly, 6000, 4000) && Holds(poly, 0, 4000)) << c.side;
            for (const sys::PolyVertex& v : poly) EXPECT_EQ(v.bulge, 0.0f);
        } else {
            EXPECT_EQ(poly.size(), 6u) << c.side << " left as it was";
            EXPECT_TRUE(Holds(poly, c.side, c.side)) << c.side;
            EXPECT_EQ(poly[0].bulge, 0.25f);
        }
    }
}

TEST(OutlineSimplification, VerticesOnAStraightEdgeGoWithin2Mm) {
    const struct {
        double offset;
        std::size_t left;
    } cases[] = {{0, 4}, {1.9, 4}, {2.1, 5}};
    for (const auto& c : cases) {
        std::vector<sys::PolyVertex> poly = Poly({{0, 0}, {3000, c.offset}, {6000, 0}, {6000, 4000}, {0, 4000}});
        SimplifyOutline(poly, 500, {3000, 2000});
        EXPECT_EQ(poly.size(), c.left) << c.offset;
    }
    // Fewer than five vertices: never touched, even with a vertex on an edge.
    std::vector<sys::PolyVertex> four = Poly({{0, 0}, {3000, 0}, {6000, 0}, {0, 4000}});
    SimplifyOutline(four, 500, {3000, 1000});
    EXPECT_EQ(four.size(), 4u);
}

TEST(OutlineSimplification, ARunOfSlightBendsIsNotFlattenedAway) {
    // An arc of radius 3000 in 16 chords (sagitta ≈ 1.2 mm each), closed by its chord: each
    // vertex is within 2 mm of its own neighbours' line, but not of the last one kept.
    std::vector<sys::Point2d> arc;
    for (int i = 0; i <= 16; ++i) {
        const double t = 3.14159265358979 * i / 16;
        arc.push_back({3000 * std::cos(t), 3000 * std::sin(t)});
    }
    std::vector<sys::Point2d> out;
    ASSERT_TRUE(RemoveCollinearVertices(arc, out));
    EXPECT_GE(out.size(), 8u);
}

TEST(OutlineSimplification, ParallelEdgesAroundTheNotchLeaveIt) {
    // A step rather than a notch: the edges before and after the short pair run the same way within 0.01.
    std::vector<sys::Point2d> step = {{0, 0}, {6000, 0}, {6000, 4000}, {3400, 4000}, {3400, 3600}, {3000, 3800},
                                      {0, 3810}};
    std::vector<sys::Point2d> outline = step;
    CutSmallCorners(outline, 500, {3300, 2000});
    EXPECT_EQ(outline, step);
}

} // namespace
} // namespace gravik
