// The scan line of the tie-bar layout: segments of a line of bars inside the bar area.
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/raft/raft_scan_line.h"

namespace nostrel {
namespace {

// The direction along the scan line and the one across it. With these a line through (0, 200) runs
// level at y = 200, and its segments are measured in x.
const sys::Point2d kA(1, 0), kC(0, 1);

std::vector<RaftEdge> Edges(std::vector<sys::Point2d> polygon) { return PolygonEdges({std::move(polygon)}); }

TEST(RaftScanLine, ALineAcrossARectangleIsOneSegment) {
    const auto edges = Edges({{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}});
    ASSERT_EQ(edges.size(), 4u);
    EXPECT_EQ(edges[0].start.y, 1000) << "the first edge closes the polygon";
    const auto segments = ScanLineSegments(edges, {0, 200}, kA, kC);
    ASSERT_EQ(segments.size(), 1u);
    EXPECT_DOUBLE_EQ(segments[0].start.x, 0);
    EXPECT_DOUBLE_EQ(segments[0].end.x, 2000);
    EXPECT_DOUBLE_EQ(segments[0].length, 2000);
    EXPECT_TRUE(ScanLineSegments(edges, {0, 1200}, kA, kC).empty());
}

TEST(RaftScanLine, ANotchSplitsTheLine) {
    // A U shape: the line at 800 crosses both arms.
    const auto edges = Edges({{0, 0}, {3000, 0}, {3000, 1000}, {2000, 1000}, {2000, 500}, {1000, 500}, {1000, 1000},
                              {0, 1000}});
    // The line meets the sides at x = 0, 1000, 2000 and 3000; taken in pairs they give one segment
    // in each arm. At 300 it passes below the notch's floor at 500 and stays whole.
    const auto segments = ScanLineSegments(edges, {0, 800}, kA, kC);
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_DOUBLE_EQ(segments[0].end.x, 1000);
    EXPECT_DOUBLE_EQ(segments[1].start.x, 2000);
    EXPECT_EQ(ScanLineSegments(edges, {0, 300}, kA, kC).size(), 1u);
}

TEST(RaftScanLine, ALineTouchingATipGivesNoSegment) {
    const auto edges = Edges({{0, 500}, {1000, 0}, {2000, 500}, {1000, 1000}});
    // At a tip two edges meet the line in the same point, x = 1000, so the piece between them has
    // no length and must not be returned.
    EXPECT_TRUE(ScanLineSegments(edges, {0, 1000}, kA, kC).empty());
    EXPECT_TRUE(ScanLineSegments(edges, {0, 0}, kA, kC).empty());
    const auto lower = ScanLineSegments(edges, {0, 250}, kA, kC);
    ASSERT_EQ(lower.size(), 1u);
    // Halfway up the lower slopes, the crossings are at x = 500 and 1500.
    EXPECT_NEAR(lower[0].start.x, 500, 1e-9);
    EXPECT_NEAR(lower[0].length, 1000, 1e-9);
}

} // namespace
} // namespace nostrel
