// Rows and segments of a wall by plan point, the row line of a segment's row, and the path
// utilities: reversing a path with arcs, the orientation of three points.
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/vertbars/path_utilities.h"
#include "plugins/durvane/vertbars/segment_row_geometry.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"

namespace durvane {
namespace {

using testing::WallHost;

CQiangGouJian Wall(int rows, float bulge = 0.0f) {
    CQiangGouJian wall;
    wall.thickness = 200;
    wall.path.emplace_back(sys::PolyVertex(sys::Point2d(0, 0), bulge), 0, 0);
    wall.path.emplace_back(sys::PolyVertex(3000, 0), 0, 0);
    wall.RebuildSegments(false, false);
    wall.SetRowCount(rows);
    return wall;
}

TEST(SegmentRows, BandsFromTheRightHandFace) {
    WallHost host;
    const CQiangGouJian two = Wall(2);
    EXPECT_EQ(QiangSideOrRowAtPoint(sys::Point2d(1000, -50), two, 0), 0);
    EXPECT_EQ(QiangSideOrRowAtPoint(sys::Point2d(1000, 0), two, 0), 1) << "on the centre line";
    EXPECT_EQ(QiangRowAtPoint(sys::Point2d(1000, 0), two, 0), 1);
    EXPECT_EQ(QiangRowAtPoint(sys::Point2d(1000, -103), two, 0), 0) << "3 mm outside truncates to 0";
    EXPECT_EQ(QiangRowAtPoint(sys::Point2d(1000, -250), two, 0), -1);
}

TEST(SegmentRows, TheSegmentOfAPoint) {
    WallHost host;
    const CQiangGouJian wall = Wall(2);
    EXPECT_EQ(QiangSegmentAtPoint(sys::Point2d(1000, 0), wall), 0);
    EXPECT_EQ(QiangSegmentAtPoint(sys::Point2d(1000, 500), wall), -1);
}

TEST(SegmentRows, RowLinesOfAThreeRowWallShiftTowardTheMiddle) {
    WallHost host;
    CQiangGouJian wall = Wall(3);
    wall.innerCover = 25;
    wall.outerCover = 25;
    sys::Point2d start(7, 7), end(7, 7), startOnRow, endOnRow;
    RowLinePoints(wall, 0, 0, start, end, startOnRow, endOnRow);
    EXPECT_NEAR(start.y, -75 + 10, 1e-3) << "row 0 moves 10 toward the left";
    EXPECT_NEAR(startOnRow.y, -75, 1e-3);
    RowLinePoints(wall, 0, 1, start, end, startOnRow, endOnRow);
    EXPECT_NEAR(start.y, 0 - 10, 1e-3) << "the middle row moves toward the right";
    wall.SetRowCount(1);
    sys::Point2d kept(7, 7), keptEnd(7, 7);
    RowLinePoints(wall, 0, 0, kept, keptEnd, startOnRow, endOnRow);
    EXPECT_EQ(kept.x, 7) << "one row has no spacing: nothing is written";
}

TEST(PathUtilities, ReversingKeepsEachArcOnItsEdge) {
    struct V {
        char name;
        float bulge;
    };
    std::vector<V> path{{'A', 0.5f}, {'B', 0.0f}, {'C', 0.0f}};
    ReversePathVertices(path);
    EXPECT_EQ(path[0].name, 'C');
    EXPECT_EQ(path[0].bulge, 0.0f);
    EXPECT_EQ(path[1].bulge, -0.5f) << "the arc from A to B is now held by B";
    EXPECT_EQ(path[2].bulge, 0.0f);
    std::vector<V> one{{'A', 0.3f}};
    ReversePathVertices(one);
    EXPECT_EQ(one[0].bulge, -0.3f);
    EXPECT_TRUE(IsTriangleCounterClockwise({0, 0}, {1, 0}, {0, 1}));
    EXPECT_FALSE(IsTriangleCounterClockwise({0, 0}, {0, 1}, {1, 0}));
    EXPECT_FALSE(IsTriangleCounterClockwise({0, 0}, {1, 1}, {2, 2}));
}

} // namespace
} // namespace durvane
