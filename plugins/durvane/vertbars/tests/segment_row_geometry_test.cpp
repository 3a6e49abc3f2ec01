// Rows and segments of a wall by plan point, the row line of a segment's row, and the path
// utilities: reversing a path with arcs, the orientation of three points.
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/vertbars/path_utilities.h"
#include "plugins/durvane/vertbars/segment_row_geometry.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"

namespace durvane {
namespace {

using testing::WallHost;

// Checks the plan geometry of 200 thick walls: the row and segment a point lies in, the line of a
// row, the segment a horizontal bar belongs to, and two path helpers. The wall builders fill the
// path, rebuild the segments and then set the row count. The straight wall runs along x from 0 to
// 3000, so its faces lie at y = -100 on the right and y = 100 on the left.
CQiangGouJian SegmentRowGeometryWall(int rows, float bulge = 0.0f) {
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
    // Two rows split the 200 into bands of 100 counted from y = -100. A point at y = -50 is 50 in
    // and falls in row 0; y = 0 is 100 in and already in row 1. At y = -250 the quotient is -1.5,
    // which truncates to -1.
    const CQiangGouJian two = SegmentRowGeometryWall(2);
    EXPECT_EQ(QiangSideOrRowAtPoint(sys::Point2d(1000, -50), two, 0), 0);
    EXPECT_EQ(QiangSideOrRowAtPoint(sys::Point2d(1000, 0), two, 0), 1) << "on the centre line";
    EXPECT_EQ(QiangRowAtPoint(sys::Point2d(1000, 0), two, 0), 1);
    EXPECT_EQ(QiangRowAtPoint(sys::Point2d(1000, -103), two, 0), 0) << "3 mm outside truncates to 0";
    EXPECT_EQ(QiangRowAtPoint(sys::Point2d(1000, -250), two, 0), -1);
}

TEST(SegmentRows, TheSegmentOfAPoint) {
    WallHost host;
    const CQiangGouJian wall = SegmentRowGeometryWall(2);
    EXPECT_EQ(QiangSegmentAtPoint(sys::Point2d(1000, 0), wall), 0);
    EXPECT_EQ(QiangSegmentAtPoint(sys::Point2d(1000, 500), wall), -1);
}

TEST(SegmentRows, RowLinesOfAThreeRowWallShiftTowardTheMiddle) {
    WallHost host;
    CQiangGouJian wall = SegmentRowGeometryWall(3);
    // With 25 of cover on both faces the outer rows lie at y = -75 and 75 and the middle row at 0.
    wall.innerCover = 25;
    wall.outerCover = 25;
    // The first pair receives the shifted line, the second pair the line on the row itself.
    sys::Point2d start(7, 7), end(7, 7), startOnRow, endOnRow;
    RowLinePoints(wall, 0, 0, start, end, startOnRow, endOnRow);
    EXPECT_NEAR(start.y, -75 + 10, 1e-3) << "row 0 moves 10 toward the left";
    EXPECT_NEAR(startOnRow.y, -75, 1e-3);
    RowLinePoints(wall, 0, 1, start, end, startOnRow, endOnRow);
    EXPECT_NEAR(start.y, 0 - 10, 1e-3) << "the middle row moves toward the right";
    wall.SetRowCount(1);
    // The value 7 shows whether the output was written. A caller has to set the first pair
    // beforehand, because a wall of one row leaves it as it was.
    sys::Point2d kept(7, 7), keptEnd(7, 7);
    RowLinePoints(wall, 0, 0, kept, keptEnd, startOnRow, endOnRow);
    EXPECT_EQ(kept.x, 7) << "one row has no spacing: nothing is written";
}

// A closed square wall 0..3000 of four segments, the last one closing back to the start.
CQiangGouJian ClosedWall() {
    CQiangGouJian wall;
    wall.thickness = 200;
    // The first point is repeated at the end, so that the path has a fourth segment, running down
    // x = 0 from (0, 3000) to (0, 0).
    for (const sys::Point2d& p : {sys::Point2d(0, 0), sys::Point2d(3000, 0), sys::Point2d(3000, 3000),
                                  sys::Point2d(0, 3000), sys::Point2d(0, 0)})
        wall.path.emplace_back(sys::PolyVertex(p, 0.0f), 0, 0);
    wall.RebuildSegments(false, false);
    wall.SetRowCount(2);
    return wall;
}

QiangBarPath RunPath(sys::Point2d a, sys::Point2d b) {
    QiangBarPath run(2);
    run[0].point = a;
    run[1].point = b;
    return run;
}

TEST(HorizontalBarSegment, TheSegmentHoldingTheRunsMiddleOrTouchedAlongIt) {
    WallHost host;
    const CQiangGouJian open = SegmentRowGeometryWall(2);
    CQiang_SPGangJin bar;
    EXPECT_EQ(bar.SegmentIndex(RunPath({500, -75}, {2500, -75}), open), 0);
    EXPECT_EQ(bar.SegmentIndex(RunPath({500, 900}, {2500, 900}), open), -1) << "far from the wall";
    EXPECT_EQ(bar.SegmentIndex(RunPath({500, 900}, {500, 1900}), open), -1);
    EXPECT_EQ(bar.SegmentIndex(QiangBarPath(1), open), -1) << "a run of one vertex names no segment";

    const CQiangGouJian square = ClosedWall();
    // The run's middle (3075, 1500) lies in the band x 2900..3100 of segment 1, which runs up x =
    // 3000.
    EXPECT_EQ(bar.SegmentIndex(RunPath({3075, 500}, {3075, 2500}), square), 1);
    // Beyond the band's end but along it: the run's edge reaches into segment 0's outline.
    EXPECT_EQ(bar.SegmentIndex(RunPath({-400, -75}, {60, -75}), open), 0);
    // A half circle from (500, 500) to (2500, 500) about (1500, 500), radius 1000: its middle
    // (1500, -500) lies beyond the band and its chord 400 above it, but the arc crosses it.
    QiangBarPath arc = RunPath({500, 500}, {2500, 500});
    // A bulge is the tangent of a quarter of the arc's angle, so 1 is a half circle. It is held by
    // the vertex its edge starts from, and a positive one turns counterclockwise, which here sends
    // the arc down through the wall.
    arc[0].bulge = 1.0f;
    EXPECT_EQ(bar.SegmentIndex(arc, open), 0) << "touched along the arc";
    arc[0].bulge = -1.0f;
    EXPECT_EQ(bar.SegmentIndex(arc, open), -1) << "the half circle above stays clear";
}

TEST(HorizontalBarSegment, AtTheClosingCornerTheBentEndChoosesTheSegment) {
    WallHost host;
    const CQiangGouJian square = ClosedWall();
    const QiangBarPath alongFirst = RunPath({500, -75}, {2500, -75});
    CQiang_SPGangJin bar;
    // The run lies in segment 0, which meets segment 3 at (0, 0). The bend angle overrides the
    // place there, so the bends must be set before SegmentIndex is called.
    bar.endBends.push_back({45, 300});
    EXPECT_EQ(bar.SegmentIndex(alongFirst, square), 3) << "an end bent at 45 belongs to the last segment";
    bar.endBends.front().angle = 90;
    EXPECT_EQ(bar.SegmentIndex(alongFirst, square), 0) << "a square end stays with the segment it lies in";
    // With the end square, a slanted bend at the start does not move the bar to another segment.
    bar.startBends.push_back({-30, 300});
    EXPECT_EQ(bar.SegmentIndex(alongFirst, square), 0);
    const QiangBarPath alongLast = RunPath({-75, 2500}, {-75, 500});
    // Without bends the place alone decides: the middle (-75, 1500) lies in the band of segment 3.
    bar.endBends.clear();
    bar.startBends.clear();
    EXPECT_EQ(bar.SegmentIndex(alongLast, square), 3);
}

TEST(PathUtilities, ReversingKeepsEachArcOnItsEdge) {
    // A vertex type with little more than a bulge is enough for ReversePathVertices; the name
    // shows where each vertex went.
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
    // A single vertex has no edge, yet its bulge still changes sign.
    ReversePathVertices(one);
    EXPECT_EQ(one[0].bulge, -0.3f);
    EXPECT_TRUE(IsTriangleCounterClockwise({0, 0}, {1, 0}, {0, 1}));
    EXPECT_FALSE(IsTriangleCounterClockwise({0, 0}, {0, 1}, {1, 0}));
    // Three points on one line have no orientation and count as not counterclockwise.
    EXPECT_FALSE(IsTriangleCounterClockwise({0, 0}, {1, 1}, {2, 2}));
}

} // namespace
} // namespace durvane
