// Settling a new column: the overlap threshold, the first section edge and the plan index.
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/library/column_settling.h"

namespace pellimor {
namespace {

// Checks the geometry helpers used when a column is placed: the area shared with another column
// against a limit, the choice of the first section edge, and an index that finds boxes near a
// given one. The area and edge cases are small tables of input and expected result. The index is
// tried on hand-picked boxes and then against a plain scan of random ones, with the candidates
// compared as ordered lists.
std::vector<sys::Point2d> Rect(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// The limit itself is no overlap: 2 by 5 gives exactly 10 and fails, 2 by 5.01 gives 10.02 and
// passes. An empty intersection counts as area zero.
TEST(ColumnSettlingTest, OverlapAboveTenSquareMillimetres) {
    const struct {
        std::vector<std::vector<sys::Point2d>> intersection;
        bool overlap;
    } cases[] = {
        {{}, false},
        {{Rect(0, 0, 2, 5)}, false},     // 10 mm²
        {{Rect(0, 0, 2, 5.01)}, true},   // just over
        {{Rect(0, 0, 1, 6), Rect(10, 10, 11, 16)}, true},  // two parts of 6 mm² add up
        {{Rect(0, 0, 500, 500)}, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsColumnOverlap(IntersectionArea(c.intersection)), c.overlap);
    }
    EXPECT_DOUBLE_EQ(IntersectionArea({Rect(0, 0, 2, 5)}), 10.0);
    EXPECT_DOUBLE_EQ(IntersectionArea({{{0, 0}, {0, 5}, {2, 5}, {2, 0}}}), 10.0);  // clockwise too
}

// The lowest start wins, and starts level within 1 mm are told apart by x. An empty list gives -1,
// which is not a valid index for the rotation.
TEST(ColumnSettlingTest, LowestLeftEdgeComesFirst) {
    const struct {
        std::vector<sys::Point2d> starts;
        int first;
    } cases[] = {
        {{{0, 0}, {500, 0}, {500, 500}, {0, 500}}, 0},
        {{{500, 0}, {500, 500}, {0, 500}, {0, 0}}, 3},
        {{{0, 0.5}, {500, 0}, {500, 500}, {0, 500}}, 0},
        {{{500, 0}, {500, 500}, {0, 500}, {0, 0.5}}, 3},  // level within 1 mm: the smaller x
        {{{500, 0}, {0, 1.5}}, 0},                        // 1.5 mm higher is higher
        {{}, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(LowestLeftEdgeIndex(c.starts), c.first);
    }
    std::vector<int> edges{10, 11, 12, 13};
    // A rotation and not a swap: the edges keep their cyclic order, so neighbours stay neighbours
    // round the section.
    RotateToFront(edges, 3);
    EXPECT_EQ(edges, (std::vector<int>{13, 10, 11, 12}));
}

TEST(ColumnPlanIndexTest, CandidatesAreTheBoxesThatMeet) {
    // With cells of 1000, the fourth box would cover about 20000 cells along each axis. It must
    // still be found wherever it meets a query.
    ColumnPlanIndex index(1000.0);
    index.Add(1, sys::Bound2d({0, 0}, {500, 500}));
    index.Add(2, sys::Bound2d({500, 0}, {1000, 500}));      // touches 1
    index.Add(3, sys::Bound2d({5000, 5000}, {5600, 5600}));
    index.Add(4, sys::Bound2d({-1e7, -1e7}, {1e7, 1e7}));   // over too many cells
    index.Add(5, sys::Bound2d());                             // empty
    EXPECT_EQ(index.Candidates(sys::Bound2d({100, 100}, {400, 400})), (std::vector<std::size_t>{1, 4}));
    EXPECT_EQ(index.Candidates(sys::Bound2d({450, 100}, {550, 400})), (std::vector<std::size_t>{1, 2, 4}));
    EXPECT_EQ(index.Candidates(sys::Bound2d({5500, 5500}, {7000, 7000})), (std::vector<std::size_t>{3, 4}));
    // Outside even the huge box, which is therefore compared with the query and not simply
    // returned each time.
    EXPECT_EQ(index.Candidates(sys::Bound2d({-3e7, -3e7}, {-2e7, -2e7})), (std::vector<std::size_t>{}));
    EXPECT_TRUE(index.Candidates(sys::Bound2d()).empty());
}

TEST(ColumnPlanIndexTest, AgreesWithAFullScan) {
    // A fixed seed, so a failure can be repeated.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> at(-20000.0, 20000.0);
    std::uniform_real_distribution<double> size(100.0, 3000.0);
    std::vector<sys::Bound2d> boxes;
    // Boxes up to 3000 wide on cells of 1500 reach into several cells, yet each may be reported
    // just once, as in the scan.
    ColumnPlanIndex index(1500.0);
    for (std::size_t i = 0; i < 400; ++i) {
        const double x = at(random);
        const double y = at(random);
        boxes.emplace_back(sys::Point2d(x, y), sys::Point2d(x + size(random), y + size(random)));
        index.Add(i, boxes.back());
    }
    for (int q = 0; q < 200; ++q) {
        const double x = at(random);
        const double y = at(random);
        const sys::Bound2d box({x, y}, {x + size(random), y + size(random)});
        std::vector<std::size_t> expected;
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const sys::Bound2d& b = boxes[i];
            // Inclusive comparisons: boxes that only touch count as meeting, the same rule as in
            // the hand-made cases.
            if (b.min.x <= box.max.x && box.min.x <= b.max.x && b.min.y <= box.max.y && box.min.y <= b.max.y) {
                expected.push_back(i);
            }
        }
        EXPECT_EQ(index.Candidates(box), expected);
    }
}

} // namespace
} // namespace pellimor
