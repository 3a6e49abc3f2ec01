// The clean-up of shape outlines: near edges onto one line, near corners onto one point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <random>
#include <utility>

#include "plugins/nostrel/calc/shape_alignment.h"
#include "plugins/nostrel/calc/tests/calc_fixture.h"

namespace nostrel {
namespace {

using testing::Rectangle;

// Checks the two clean-up steps on small outlines with known gaps, then on crowded random ones
// against plain exhaustive searches. Edge alignment puts nearly collinear edges onto a common
// line, and vertex snapping then gives nearby corners one point, chosen by shape kind and signed
// area. Both change the outlines in place. The exhaustive versions try candidates in order of
// creation and take the first that fits, so the order of shapes and points is part of the result
// being compared.
FoundationShape Shape(std::vector<sys::Point2d> outline) {
    FoundationShape s;
    s.outline = std::move(outline);
    s.area = SignedOutlineArea(s.outline);
    return s;
}

TEST(AlignEdges, TouchingEdgesOneAndAHalfApartMeetOnTheLongerOnesLine) {
    std::vector<FoundationShape> shapes{Shape(Rectangle(0, 0, 3000, 4000)),
                                        Shape(Rectangle(3001.5, 0, 6000, 3000))};
    AlignShapeEdges(shapes);
    // The first raft's right edge (4000 long) wins; the second's left edge slides onto x 3000.
    EXPECT_DOUBLE_EQ(shapes[1].outline[0].x, 3000);
    EXPECT_DOUBLE_EQ(shapes[1].outline[3].x, 3000);
    EXPECT_DOUBLE_EQ(shapes[1].outline[0].y, 0);
    EXPECT_DOUBLE_EQ(shapes[1].outline[3].y, 3000);
    EXPECT_DOUBLE_EQ(shapes[0].outline[1].x, 3000);
}

// Counterpart to the gap of 1.5 above: at 3 the edge keeps its own line.
TEST(AlignEdges, EdgesThreeMillimetresApartStay) {
    std::vector<FoundationShape> shapes{Shape(Rectangle(0, 0, 3000, 4000)),
                                        Shape(Rectangle(3003, 0, 6000, 3000))};
    AlignShapeEdges(shapes);
    EXPECT_DOUBLE_EQ(shapes[1].outline[0].x, 3003);
}

// The refused edge is the nearer one at both ends, so distance alone does not decide. Its two ends
// differ by 2.2 - 0.5 = 1.7 across the line, while those of the accepted edge differ by 2.4 - 1 =
// 1.4.
TEST(AlignEdges, AnEdgeThatIsNotParallelEnoughIsRefused) {
    sys::Point2d a0{0, 0}, a1{1000, 0}, b0{0, 0.5}, b1{1000, 2.2}, c0{0, 1}, c1{1000, 2.4};
    // The four pointers are the point before the edge, its start, its end and the point after it;
    // a lone edge has no neighbours.
    EdgeRef first{nullptr, &a0, &a1, nullptr};
    EdgeRef skewed{nullptr, &b0, &b1, nullptr};
    EdgeRef near{nullptr, &c0, &c1, nullptr};
    AlignLine line(&first);
    EXPECT_FALSE(line.TryAdd(&skewed)); // 0.5 and 2.2 from the line
    EXPECT_TRUE(line.TryAdd(&near));    // 1 and 2.4
}

// A lean of 1e-9 over a length of 1000 would leave a tiny x part in the edge's own direction; the
// line takes the axis instead.
TEST(AlignEdges, AnAlmostVerticalEdgeGetsTheExactAxis) {
    sys::Point2d a{0, 0}, b{1e-9, 1000};
    EdgeRef edge{nullptr, &a, &b, nullptr};
    AlignLine line(&edge);
    EXPECT_EQ(line.direction, sys::Point2d(0, 1));
}

TEST(SnapVertices, OfTwoRaftsTheLargerSignedAreaGivesTheCorner) {
    // Both corners are rafts (kind 1 for the clean-up's order): the 6 m x 3 m one wins over
    // the 1 m x 1 m one, listed first.
    std::vector<FoundationShape> shapes{Shape(Rectangle(-1000, -1000, 1, 0)),
                                        Shape(Rectangle(0, 0, 6000, 3000))};
    SnapShapeVertices(shapes);
    EXPECT_EQ(shapes[0].outline[2], sys::Point2d(0, 0));
    // The second round lists the larger raft first, showing that the place in the list does not
    // pick the winner.
    std::swap(shapes[0], shapes[1]);
    // The first round already moved this corner from (1, 0) to (0, 0), so the outline is laid
    // again to give the second round something to snap. The recorded area still fits, as the
    // rectangle is the same.
    shapes[1].outline = Rectangle(-1000, -1000, 1, 0);
    SnapShapeVertices(shapes);
    EXPECT_EQ(shapes[1].outline[2], sys::Point2d(0, 0));
}

// The tolerance applies to each axis by itself: gaps of 1.2 and 1.4 snap although the points are
// about 1.84 apart in a straight line, while 1.6 along x alone is too much.
TEST(SnapVertices, CornersWithinOneAndAHalfTakeTheRaftsPoint) {
    std::vector<FoundationShape> shapes{Shape(Rectangle(0, 0, 3000, 3000)),
                                        Shape(Rectangle(1.2, -1.4, -2000, -2000))};
    SnapShapeVertices(shapes);
    EXPECT_DOUBLE_EQ(shapes[1].outline[0].x, 0);
    EXPECT_DOUBLE_EQ(shapes[1].outline[0].y, 0);
    std::vector<FoundationShape> apart{Shape(Rectangle(0, 0, 3000, 3000)),
                                       Shape(Rectangle(1.6, 0, -2000, -2000))};
    SnapShapeVertices(apart);
    EXPECT_DOUBLE_EQ(apart[1].outline[0].x, 1.6);
}

// The first corners lie at x 0, 1.4 and 2.8. The third is too far from the first but within reach
// of the second, and so joins the same cluster.
TEST(SnapVertices, PointsChainIntoOneCluster) {
    std::vector<FoundationShape> shapes{Shape({{0, 0}, {1000, 0}, {1000, 1000}}),
                                        Shape({{1.4, 0}, {1.4, -900}, {-900, -900}}),
                                        Shape({{2.8, 0}, {900, -500}, {900, 500}})};
    // The largest area wins among shapes of one kind.
    SnapShapeVertices(shapes);
    // Areas are signed and these two triangles wind in opposite directions (about 500000 and
    // 405630 in size), so the expected corner is read from the areas themselves.
    EXPECT_DOUBLE_EQ(shapes[1].outline[0].x, shapes[0].area > shapes[1].area ? 0 : 1.4);
    EXPECT_DOUBLE_EQ(shapes[2].outline[0].x, shapes[1].outline[0].x);
}


// Points beyond the grid's cells (a damaged record's coordinates) still snap to each other.
TEST(SnapVertices, PointsTooFarOutForTheGridStillSnapToEachOther) {
    std::vector<FoundationShape> shapes{Shape({{0, 0}, {1000, 0}, {4.5e15, 7}}),
                                        Shape({{0, 5000}, {1000, 5000}, {4.5e15 + 1, 7.5}})};
    // Areas set by hand make the first shape the winner, independent of what such far coordinates
    // would give.
    shapes[0].area = 10;
    shapes[1].area = 5;
    SnapShapeVertices(shapes);
    EXPECT_EQ(shapes[1].outline[2], shapes[0].outline[2]);
}

// The walks the clean-up is defined by: every line tried for every edge, every cluster for
// every point. The indexed forms must give exactly what these give.
void AlignByTryingEveryLine(std::vector<FoundationShape>& shapes) {
    // These entries point into the outlines, and the lines below point at these entries. The list
    // must therefore be complete before the first line is made, and no outline may change its size
    // until the lines are applied.
    std::vector<EdgeRef> refs;
    for (FoundationShape& s : shapes) {
        std::vector<sys::Point2d>& o = s.outline;
        const std::size_t n = o.size();
        // A shape of kind 4 contributes just the edge between its first two points, without
        // neighbours; it is not treated as a closed outline.
        if (s.Kind() == 4) {
            if (n >= 2) refs.push_back({nullptr, &o[0], &o[1], nullptr});
            continue;
        }
        // Edge j ends at point j, so the closing edge comes first: with four points, j = 0 gives
        // the edge from 3 to 0 with neighbours 2 and 1.
        for (std::size_t j = 0; j < n; ++j) {
            const std::size_t a = j == 0 ? n - 1 : j - 1;
            const std::size_t before = a == 0 ? n - 1 : a - 1;
            const std::size_t after = j + 1 == n ? 0 : j + 1;
            refs.push_back({&o[before], &o[a], &o[j], &o[after]});
        }
    }
    std::vector<std::unique_ptr<AlignLine>> lines;
    for (EdgeRef& r : refs) {
        bool taken = false;
        for (auto& line : lines)
            if (line->TryAdd(&r)) {
                taken = true;
                break;
            }
        if (!taken) lines.push_back(std::make_unique<AlignLine>(&r));
    }
    // Lines are applied after the last edge has found its place, in order of creation. A corner
    // belongs to two edges and can be moved by two lines, so this order can matter.
    for (auto& line : lines)
        line->Apply();
}

// A point joins the first cluster that has any member within 1.5 on both axes. Clusters are never
// merged, even when a later point lies near two of them. A NaN coordinate fails each comparison,
// so such a point stays alone.
void SnapByTryingEveryCluster(std::vector<FoundationShape>& shapes) {
    std::vector<std::vector<std::pair<FoundationShape*, sys::Point2d*>>> clusters;
    for (FoundationShape& s : shapes)
        for (sys::Point2d& v : s.outline) {
            decltype(clusters)::value_type* target = nullptr;
            for (auto& cluster : clusters) {
                for (const auto& e : cluster)
                    if (std::fabs(v.x - e.second->x) <= 1.5 && std::fabs(v.y - e.second->y) <= 1.5) {
                        target = &cluster;
                        break;
                    }
                if (target != nullptr) break;
            }
            if (target != nullptr) {
                target->push_back({&s, &v});
            } else {
                clusters.push_back({{&s, &v}});
            }
        }
    for (auto& cluster : clusters) {
        if (cluster.size() < 2) continue;
        // The lowest kind wins, then the largest signed area; the stable sort leaves ties in the
        // order the points were found.
        std::stable_sort(cluster.begin(), cluster.end(), [](const auto& a, const auto& b) {
            if (a.first->Kind() != b.first->Kind()) return a.first->Kind() < b.first->Kind();
            return a.first->area > b.first->area;
        });
        const sys::Point2d winner = *cluster.front().second;
        for (auto& e : cluster)
            *e.second = winner;
    }
}

// Rectangles and skewed quadrilaterals crowded into a small field, their corners and edges a
// fraction of a millimetre to a few millimetres apart, some far out and some not finite.
std::vector<FoundationShape> CrowdedShapes(unsigned seed) {
    std::mt19937 random(seed);
    // Sixty shapes on 49 cells must share some cells, and neighbouring cells meet at their
    // corners. One draw of the jitter shifts a coordinate by up to 3.2 either way in steps of 0.4,
    // which puts gaps on both sides of the tolerances.
    std::uniform_int_distribution<int> cell(0, 6);
    std::uniform_int_distribution<int> jitter(-8, 8);
    std::vector<FoundationShape> shapes;
    for (int i = 0; i < 60; ++i) {
        const double x = cell(random) * 1000.0 + jitter(random) * 0.4;
        const double y = cell(random) * 1000.0 + jitter(random) * 0.4;
        std::vector<sys::Point2d> o{{x, y},
                                    {x + 1000 + jitter(random) * 0.4, y + jitter(random) * 0.3},
                                    {x + 1000 + jitter(random) * 0.4, y + 1000 + jitter(random) * 0.4},
                                    {x + jitter(random) * 0.3, y + 1000 + jitter(random) * 0.4}};
        // The remainder is -1, 0 or 1, so two of these corners are 0, 1 or 2 apart in x: some
        // within the tolerance of 1.5, some outside it.
        if (i % 17 == 5) o[2] = {4.5e15 + jitter(random) % 2, 7.0}; // beyond the cells, near each other
        if (i % 23 == 7) o[1].y = std::nan("");
        shapes.push_back(Shape(std::move(o)));
    }
    return shapes;
}

// Compares exactly, without a tolerance, and counts two NaN values as equal, which == would not.
// The second list must have at least as many shapes and points as the first.
bool SameOutlines(const std::vector<FoundationShape>& a, const std::vector<FoundationShape>& b) {
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < a[i].outline.size(); ++j) {
            const sys::Point2d& p = a[i].outline[j];
            const sys::Point2d& q = b[i].outline[j];
            const bool same = (p.x == q.x || (std::isnan(p.x) && std::isnan(q.x))) &&
                              (p.y == q.y || (std::isnan(p.y) && std::isnan(q.y)));
            if (!same) return false;
        }
    return true;
}

TEST(ShapeCleanUp, TheIndexedSearchesGiveWhatTryingEveryLineAndClusterGives) {
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        // The same seed yields the same shapes, so both searches start from equal input. Snapping
        // then works on the aligned outlines, which is why a difference in the edges has to stop
        // the test before the points are compared.
        std::vector<FoundationShape> indexed = CrowdedShapes(seed);
        std::vector<FoundationShape> walked = CrowdedShapes(seed);
        AlignShapeEdges(indexed);
        AlignByTryingEveryLine(walked);
        ASSERT_TRUE(SameOutlines(indexed, walked)) << "edges";
        SnapShapeVertices(indexed);
        SnapByTryingEveryCluster(walked);
        ASSERT_TRUE(SameOutlines(indexed, walked)) << "points";
    }
}

} // namespace
} // namespace nostrel
