// The boundaries shared by two partitions: pairing over the overlap, splitting, the 1 mm
// point merge and the 5 mm line tolerance, and the floor's PartitionEdges.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/partition/partition_edges.h"
#include "tolvek/sys/partition/partition_task.h"

namespace {

using sys::PartitionEdge;
using sys::PartitionTask;
using sys::Point2d;

std::vector<Point2d> Rect(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

std::vector<PartitionEdge> EdgesOf(const std::vector<std::vector<Point2d>>& paths) {
    PartitionTask task;
    for (const auto& p : paths)
        task.AddPath(p, nullptr);
    std::vector<PartitionEdge> out;
    sys::CollectPartitionEdges(task, out);
    return out;
}

void ExpectEdge(const PartitionEdge& e, Point2d start, Point2d end) {
    EXPECT_NEAR(e.start.x, start.x, 1e-9);
    EXPECT_NEAR(e.start.y, start.y, 1e-9);
    EXPECT_NEAR(e.end.x, end.x, 1e-9);
    EXPECT_NEAR(e.end.y, end.y, 1e-9);
    const Point2d d = end.Subtract(start).Normalized();
    EXPECT_NEAR(e.direction.x, d.x, 1e-12);
    EXPECT_NEAR(e.direction.y, d.y, 1e-12);
}

TEST(PartitionEdgesTest, TwoRectanglesSharingASideGiveOneEdgeFromTheFirst) {
    const auto edges = EdgesOf({Rect(0, 0, 6000, 6000), Rect(6000, 0, 12000, 6000)});
    ASSERT_EQ(edges.size(), 1u);
    ExpectEdge(edges[0], {6000, 0}, {6000, 6000});
}

TEST(PartitionEdgesTest, PartitionsDrawnClockwisePairAsWell) {
    const auto edges = EdgesOf(
        {{{0, 0}, {0, 6000}, {6000, 6000}, {6000, 0}}, {{6000, 0}, {6000, 6000}, {12000, 6000}, {12000, 0}}});
    ASSERT_EQ(edges.size(), 1u);
    ExpectEdge(edges[0], {6000, 6000}, {6000, 0});
}

TEST(PartitionEdgesTest, RectanglesTouchingInACornerShareNothing) {
    EXPECT_TRUE(EdgesOf({Rect(0, 0, 6000, 6000), Rect(6000, 6000, 12000, 12000)}).empty());
    EXPECT_TRUE(EdgesOf({Rect(0, 0, 6000, 6000)}).empty());
    EXPECT_TRUE(EdgesOf({}).empty());
}

TEST(PartitionEdgesTest, OnlyTheOverlapOfTwoSidesIsShared) {
    const auto edges = EdgesOf({Rect(0, 0, 6000, 6000), Rect(6000, 2000, 12000, 8000)});
    ASSERT_EQ(edges.size(), 1u);
    ExpectEdge(edges[0], {6000, 2000}, {6000, 6000});
}

TEST(PartitionEdgesTest, ALongSideMeetingTwoNeighboursIsSplitBetweenThem) {
    const auto edges =
        EdgesOf({Rect(0, 0, 6000, 12000), Rect(6000, 0, 12000, 6000), Rect(6000, 6000, 12000, 12000)});
    ASSERT_EQ(edges.size(), 3u);
    // Partition 1's side against 2 and against 3, then the side between 2 and 3.
    ExpectEdge(edges[0], {6000, 0}, {6000, 6000});
    ExpectEdge(edges[1], {6000, 6000}, {6000, 12000});
    ExpectEdge(edges[2], {12000, 6000}, {6000, 6000});
}

TEST(PartitionEdgesTest, NearlyMeetingBoundariesStillPair) {
    struct Case {
        double dx;
        double dy;
        std::size_t expected;
    };
    // Corners less than 1 mm apart are merged; a neighbour shifted along the side still
    // shares the overlap; a side off by more than the 1 mm that the boxes are grown by
    // does not pair when the sides are parallel to an axis.
    const Case cases[] = {{0.5, 0.5, 1},  {0.9, 0.0, 1}, {0.0, 5.0, 1},
                          {0.0, -5.0, 1}, {3.0, 0.0, 0}, {-6.0, 0, 0}};
    for (const Case& c : cases) {
        const auto edges = EdgesOf({Rect(0, 0, 6000, 6000), Rect(6000 + c.dx, c.dy, 12000, 6000 + c.dy)});
        ASSERT_EQ(edges.size(), c.expected) << c.dx << "," << c.dy;
        if (!edges.empty()) {
            EXPECT_NEAR(std::fabs(edges[0].end.y - edges[0].start.y), 6000.0, 10.0);
        }
    }
}

TEST(PartitionEdgesTest, SlantedSidesUpTo5mmOffTheirLinePair) {
    // Two triangles sharing the diagonal of a 6000 square, the second moved off it.
    for (const double offset : {0.0, 4.0, 6.0}) {
        const double s = offset / std::sqrt(2.0);
        const auto edges =
            EdgesOf({{{0, 0}, {6000, 0}, {6000, 6000}}, {{-s, s}, {6000 - s, 6000 + s}, {-s, 6000 + s}}});
        EXPECT_EQ(edges.size(), offset < 5.0 ? 1u : 0u) << offset;
    }
}

TEST(PartitionEdgesTest, DegeneratePathsAreSkipped) {
    EXPECT_TRUE(EdgesOf({{}, {{0, 0}, {6000, 0}}, {{1, 1}}, {{0, 0}, {0, 0}, {0, 0}}}).empty());
    const auto edges = EdgesOf({{}, Rect(0, 0, 6000, 6000), {{6000, 0}}, Rect(6000, 0, 12000, 6000)});
    ASSERT_EQ(edges.size(), 1u);
    ExpectEdge(edges[0], {6000, 0}, {6000, 6000});
}

TEST(PartitionEdgesTest, ALongSideAgainstManyNeighboursIsSplitPieceByPiece) {
    // 1000 small partitions along a line, then one long partition under all of them: its
    // top side is cut into a piece per neighbour, one within the other.
    PartitionTask task;
    for (int i = 0; i < 1000; ++i)
        task.AddPath(Rect(i * 100.0, 0, i * 100.0 + 100, 100), nullptr);
    task.AddPath(Rect(0, -1000, 100000, 0), nullptr);
    std::vector<PartitionEdge> out;
    sys::CollectPartitionEdges(task, out);
    // Each small one shares its bottom with the long one and a side with its neighbour.
    ASSERT_EQ(out.size(), 1000u + 999u);
    double bottoms = 0;
    for (const PartitionEdge& e : out) {
        if (e.start.y == 0 && e.end.y == 0) bottoms += e.end.x - e.start.x;
    }
    EXPECT_DOUBLE_EQ(bottoms, 100000.0);
}

TEST(PartitionEdgesTest, TheFloorAppendsItsPartitionsSharedEdges) {
    sys::InBlockTable floor(L"1层", 3000);
    floor.Partitions().AddPath(Rect(0, 0, 6000, 6000), nullptr);
    floor.Partitions().AddPath(Rect(6000, 0, 12000, 6000), nullptr);
    std::vector<PartitionEdge> out(1);
    floor.PartitionEdges(out);
    ASSERT_EQ(out.size(), 2u); // appended after what was there
    ExpectEdge(out[1], {6000, 0}, {6000, 6000});
}

} // namespace
