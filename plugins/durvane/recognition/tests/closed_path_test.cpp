// The closed-region search over drawing segments: which outlines a set of segments gives, in
// which order and from which corner, and that every search ends.
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/recognition/closed_path.h"

namespace sys {
namespace {

// Feeds known segments to the closed-region search and compares the outlines it hands back.
// Collector is the search itself with its callback filled in: AddSegment builds a graph of nodes
// and edges, splitting and joining as segments arrive, then FindClosedPaths walks that graph and
// reports through OnClosedPath. Since the search uses the graph up, the tests of splitting and
// merging read its nodes and edges before any search.
class Collector final : public ClosedPath {
public:
    std::vector<std::vector<Point2d>> outlines;
    // The points are copied because the tests look at them only after the search has returned.
    void OnClosedPath(const Point2d* points, int count) override { outlines.emplace_back(points, points + count); }
};

// The sides run counterclockwise from the lower left corner, so squares of 1000 at x 0 and x 1000
// both add the side at x 1000, once upwards and once downwards.
void Square(ClosedPath& path, double x, double y, double size) {
    path.AddSegment({x, y}, {x + size, y});
    path.AddSegment({x + size, y}, {x + size, y + size});
    path.AddSegment({x + size, y + size}, {x, y + size});
    path.AddSegment({x, y + size}, {x, y});
}

void ExpectPoints(const std::vector<Point2d>& got, const std::vector<Point2d>& expected) {
    // A failure here leaves only this helper, not the calling test; it keeps the loop from
    // indexing past the shorter list.
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, expected[i].x, 1e-9) << i;
        EXPECT_NEAR(got[i].y, expected[i].y, 1e-9) << i;
    }
}

TEST(ClosedPath, ASquareIsTracedCounterClockwiseFromItsLowestCorner) {
    Collector c;
    c.AddSegment({1000, 1000}, {0, 1000}); // in any order and direction
    c.AddSegment({0, 0}, {1000, 0});
    c.AddSegment({1000, 1000}, {1000, 0});
    c.AddSegment({0, 1000}, {0, 0});
    c.FindClosedPaths();
    ASSERT_EQ(c.outlines.size(), 1u);
    ExpectPoints(c.outlines[0], {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    EXPECT_TRUE(c.Nodes().empty()) << "the search empties the graph";
}

TEST(ClosedPath, TwoSquaresSharingASideGiveOneOutlineOfFourPoints) {
    Collector c;
    Square(c, 0, 0, 1000);
    Square(c, 1000, 0, 1000);
    c.FindClosedPaths();
    ASSERT_EQ(c.outlines.size(), 1u);
    // The shared side is gone, and its ends (1000, 0) and (1000, 1000), now midway along straight
    // sides, are not points of the outline.
    ExpectPoints(c.outlines[0], {{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}});
}

TEST(ClosedPath, ASquareInsideAnotherGivesTwoOutlinesTheOuterFirst) {
    Collector c;
    // The inner square goes in first, so the expected order cannot come from the order of adding.
    Square(c, 300, 300, 400);
    Square(c, 0, 0, 1000);
    c.FindClosedPaths();
    ASSERT_EQ(c.outlines.size(), 2u);
    EXPECT_EQ(c.outlines[0][0].x, 0.0);
    EXPECT_EQ(c.outlines[1][0].x, 300.0);
}

TEST(ClosedPath, DuplicatesCrossingsAndJunctionsShapeTheGraph) {
    Collector twice;
    twice.AddSegment({0, 0}, {1000, 0});
    twice.AddSegment({1000, 0}, {0, 0});
    EXPECT_EQ(twice.Edges().size(), 1u) << "a segment added twice";

    Collector cross;
    cross.AddSegment({0, 0}, {1000, 1000});
    cross.AddSegment({0, 1000}, {1000, 0});
    int live = 0;
    // Only live edges count: the diagonals meet at (500, 500), giving four pieces, and four ends
    // plus the crossing make five nodes.
    for (const auto& e : cross.Edges()) live += e->Live() ? 1 : 0;
    EXPECT_EQ(live, 4) << "split at the crossing";
    EXPECT_EQ(cross.Nodes().size(), 5u);
    cross.FindClosedPaths();
    EXPECT_TRUE(cross.outlines.empty()) << "an X alone has no loop";

    Collector tee;
    tee.AddSegment({0, 0}, {1000, 0});
    tee.AddSegment({500, 0}, {500, 800});
    // The nodes are the three free ends and the foot of the stem at (500, 0).
    EXPECT_EQ(tee.Nodes().size(), 4u);
    live = 0;
    for (const auto& e : tee.Edges()) live += e->Live() ? 1 : 0;
    EXPECT_EQ(live, 3) << "the junction splits the first segment";
}

TEST(ClosedPath, EndsWithinTwoJoinAndAGapOfThreeLeavesTheFigureOpen) {
    for (const double gap : {1.5, 3.0}) {
        Collector c;
        c.AddSegment({0, 0}, {1000, 0});
        c.AddSegment({1000, 0}, {1000, 1000});
        c.AddSegment({1000, 1000}, {0, 1000});
        // The last side stops short of (0, 0) by the gap: 1.5 is joined to that corner, 3.0 is
        // not.
        c.AddSegment({0, 1000}, {0, gap});
        c.FindClosedPaths();
        EXPECT_EQ(c.outlines.size(), gap < 2.0 ? 1u : 0u) << gap;
    }
}

TEST(ClosedPath, OverlapsMergeAndDanglingLinesArePruned) {
    Collector c;
    Square(c, 0, 0, 1000);
    c.AddSegment({800, 0}, {200, 0});        // overlaps the bottom side, the other way
    c.AddSegment({1000, 500}, {1600, 500}); // hangs off the right side
    c.FindClosedPaths();
    ASSERT_EQ(c.outlines.size(), 1u);
    ExpectPoints(c.outlines[0], {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
}

// A collinear segment reaching past an edge's end where another edge meets it: that end stays
// joined, as the meeting edge's crossing.
TEST(ClosedPath, AnOverlapPastAnEndKeepsWhatMeetsThere) {
    Collector c;
    c.AddSegment({0, 0}, {1000, 0});
    c.AddSegment({1000, 0}, {1000, 1000});
    c.AddSegment({1000, 1000}, {0, 1000});
    c.AddSegment({0, 1000}, {0, 0});
    // Covers the bottom side from 0 to 500 and runs on past the corner (0, 0), where the left side
    // ends; the tail to -500 must not show in the outline.
    c.AddSegment({-500, 0}, {500, 0});
    c.FindClosedPaths();
    ASSERT_EQ(c.outlines.size(), 1u);
    ExpectPoints(c.outlines[0], {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
}

TEST(ClosedPath, ATraceOfMoreThanFiveHundredStepsIsDropped) {
    for (const int sides : {400, 600}) {
        // A staircase loop of many short steps.
        Collector c;
        std::vector<Point2d> ring;
        const int half = sides / 2;
        // Half of the ring's points lie on one straight line, so 600 sides pass the limit only if
        // these collinear steps are counted too.
        for (int i = 0; i < half; ++i) ring.push_back({i * 10.0, 0});
        // The way back alternates between y 110 and 115, so no three neighbouring points on it are
        // collinear.
        for (int i = 0; i < half; ++i) ring.push_back({half * 10.0 - i * 10.0, 10.0 + (i % 2) * 5.0 + 100});
        for (std::size_t i = 0; i < ring.size(); ++i) c.AddSegment(ring[i], ring[(i + 1) % ring.size()]);
        c.FindClosedPaths();
        EXPECT_EQ(c.outlines.size(), sides <= 500 ? 1u : 0u) << sides;
    }
}

TEST(ClosedPath, NothingForFiguresWithoutALoopAndTheSearchEndsOnTouchingRings) {
    Collector open;
    open.AddSegment({0, 0}, {1000, 0});
    open.AddSegment({1000, 0}, {1000, 1000});
    open.FindClosedPaths();
    EXPECT_TRUE(open.outlines.empty());

    // Squares meeting at corners and stacked in a grid: the merge of rings must end.
    Collector grid;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) Square(grid, i * 1000.0, j * 1000.0, 1000);
    // Touches the grid only at the corner (3000, 3000).
    Square(grid, 3000, 3000, 500);
    grid.FindClosedPaths();
    // The number of outlines is left open; reaching this line at all is the main check.
    EXPECT_FALSE(grid.outlines.empty());
}

} // namespace
} // namespace sys
