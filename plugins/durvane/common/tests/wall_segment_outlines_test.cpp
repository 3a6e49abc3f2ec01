// A wall's segment outlines from its centre path: square ends, mitred and square-cut corners,
// the half width, and the ends fitted to the columns and walls the wall meets.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/member_doubles.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/common/wall_segment_outlines.h"

namespace durvane {
namespace {

using testing::Column;
using testing::NamedMember;
using testing::Rectangle;
using testing::WallHost;

// Segment outlines are built from a centre path and compared corner by corner. The corners come in
// the order start left, start right, end right, end left, seen along the segment, so indices 2 and
// 3 are a segment's end, and 0 and 1 its start. Tests of the path alone go through Build without a
// host; those with columns or walls first store doubles in a WallHost and keep the path or member
// list to see what the call did to them.
std::vector<sys::Point2d> Points(const Outline& outline) {
    std::vector<sys::Point2d> points;
    for (const sys::PolyVertex& v : outline) points.push_back(v.point);
    return points;
}

std::vector<sys::PolyVertex> Path(std::initializer_list<sys::Point2d> points) {
    std::vector<sys::PolyVertex> path;
    for (const sys::Point2d& p : points) path.emplace_back(p, 0.0f);
    return path;
}

// The path is taken by value because the call may insert vertices; a test that checks the split
// calls the function itself. Handle 1 matches no stored object, since the test database numbers
// its objects from 5000.
OutlineList Build(std::vector<sys::PolyVertex> path, int thickness, bool columns = false, bool walls = false) {
    OutlineList out;
    BuildWallSegmentOutlines(path, 1, thickness, out, columns, walls, nullptr);
    return out;
}

// A size mismatch ends this helper before the loop can index past the shorter list, but the
// calling test goes on.
void ExpectNear(const std::vector<sys::Point2d>& actual, const std::vector<sys::Point2d>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-6) << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-6) << i;
    }
}

TEST(WallSegmentOutlines, AStraightWallIsABandWithSquareEnds) {
    const OutlineList out = Build(Path({{0, 0}, {1000, 0}}), 200);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(Points(out[0]), (std::vector<sys::Point2d>{{0, 100}, {0, -100}, {1000, -100}, {1000, 100}}));
    for (const sys::PolyVertex& v : out[0]) EXPECT_EQ(v.bulge, 0.0f);
}

TEST(WallSegmentOutlines, HalfWidthIsTheIntegerPartOfHalfTheThickness) {
    // 255 / 2 is 127.5, cut to 127 on each side, so the band is 254 wide.
    const OutlineList out = Build(Path({{0, 0}, {1000, 0}}), 255);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(Points(out[0]), (std::vector<sys::Point2d>{{0, 127}, {0, -127}, {1000, -127}, {1000, 127}}));
}

TEST(WallSegmentOutlines, ARightAngleIsMitred) {
    const OutlineList out = Build(Path({{0, 0}, {1000, 0}, {1000, 1000}}), 200);
    ASSERT_EQ(out.size(), 2u);
    // The left sides y = 100 and x = 900 meet at (900, 100), the right sides y = -100 and x = 1100
    // at (1100, -100). Both outlines use these two points and so join without a gap.
    ExpectNear(Points(out[0]), {{0, 100}, {0, -100}, {1100, -100}, {900, 100}});
    ExpectNear(Points(out[1]), {{900, 100}, {1100, -100}, {1100, 1000}, {900, 1000}});
}

TEST(WallSegmentOutlines, SharpAndFoldedCornersAreCutOnTheirOwnSegments) {
    // Turning back at 30 degrees: each outline ends square to its own segment.
    const double c = std::cos(30.0 * M_PI / 180.0), s = std::sin(30.0 * M_PI / 180.0);
    // The path turns by 150 degrees. A mitre would put the outer corner 100 / tan(15°), about 373,
    // past the vertex; the square cut keeps the end at x 1000.
    OutlineList out = Build(Path({{0, 0}, {1000, 0}, {1000 - 1000 * c, 1000 * s}}), 200);
    ASSERT_EQ(out.size(), 2u);
    ExpectNear({out[0][2].point, out[0][3].point}, {{1000, -100}, {1000, 100}});
    const sys::Point2d v(-c, s);
    const sys::Point2d left = v.Perpendicular().Multiply(100);
    // The left offset is about (-50, -86.6), so the second outline starts at (950, -86.6) and
    // (1050, 86.6), points the first one does not have.
    ExpectNear({out[1][0].point, out[1][1].point}, {sys::Point2d(1000, 0).Add(left), sys::Point2d(1000, 0).Subtract(left)});

    // Folding back by more than about 172 degrees: the right normal of the outgoing direction.
    const double a = 175.0 * M_PI / 180.0;
    out = Build(Path({{0, 0}, {1000, 0}, {1000 + 1000 * std::cos(a), 1000 * std::sin(a)}}), 200);
    ASSERT_EQ(out.size(), 2u);
    const sys::Point2d w(std::cos(a), std::sin(a));
    // m is about (8.7, 99.6). Unlike at 30 degrees, the outlines share both points, (1008.7, 99.6)
    // and (991.3, -99.6), each listing them in the opposite order.
    const sys::Point2d m = sys::Point2d(w.y, -w.x).Multiply(100);
    ExpectNear({out[0][2].point, out[0][3].point}, {sys::Point2d(1000, 0).Add(m), sys::Point2d(1000, 0).Subtract(m)});
    ExpectNear({out[1][0].point, out[1][1].point}, {sys::Point2d(1000, 0).Subtract(m), sys::Point2d(1000, 0).Add(m)});
}

TEST(WallSegmentOutlines, AWallThroughAColumnIsSplitAndEndsOnItsBoundary) {
    WallHost host;
    host.database.Put(Column(1800, -300, 2200, 300), WallHost::kFloor);
    std::vector<sys::PolyVertex> path = Path({{0, 0}, {4000, 0}});
    OutlineList out;
    // The path is changed in place: the centre line crosses the column at x 1800 and 2200, and
    // their mean, 2000, becomes a vertex. Each of the two segments then stops at the column side
    // it meets.
    BuildWallSegmentOutlines(path, 1, 200, out, true, false, nullptr);
    ASSERT_EQ(path.size(), 3u) << "the centre of the crossing points";
    EXPECT_NEAR(path[1].point.x, 2000, 1e-9);
    EXPECT_NEAR(path[1].point.y, 0, 1e-9);
    ASSERT_EQ(out.size(), 2u);
    ExpectNear(Points(out[0]), {{0, 100}, {0, -100}, {1800, -100}, {1800, 100}});
    ExpectNear(Points(out[1]), {{2200, 100}, {2200, -100}, {4000, -100}, {4000, 100}});
}

TEST(WallSegmentOutlines, AWallEndingInAColumnGainsNoVertex) {
    WallHost host;
    // The wall's end at x 4000 lies inside the column, so the centre line crosses the boundary
    // once, at 3800: the end is drawn back and nothing is split.
    host.database.Put(Column(3800, -300, 4200, 300), WallHost::kFloor);
    std::vector<sys::PolyVertex> path = Path({{0, 0}, {4000, 0}});
    OutlineList out;
    BuildWallSegmentOutlines(path, 1, 200, out, true, false, nullptr);
    EXPECT_EQ(path.size(), 2u);
    ASSERT_EQ(out.size(), 1u);
    ExpectNear(Points(out[0]), {{0, 100}, {0, -100}, {3800, -100}, {3800, 100}});
}

// A column is met by its last outline alone: the wall runs into the last one, at x 3800, and not
// into the first, which it crosses at x 1800 to 2200.
TEST(WallSegmentOutlines, AColumnIsMetByItsLastOutline) {
    WallHost host;
    const testing::TestOutlineList outlines{Rectangle(1800, -300, 2200, 300), Rectangle(3800, -300, 4200, 300)};
    host.database.Put(std::make_unique<NamedMember>("CZhuGouJian", outlines), WallHost::kFloor);
    std::vector<sys::PolyVertex> path = Path({{0, 0}, {4000, 0}});
    OutlineList members, out;
    BuildWallSegmentOutlines(path, 1, 200, out, true, false, &members);
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0][0].point, sys::Point2d(3800, -300));
    EXPECT_EQ(path.size(), 2u) << "not split at the first outline";
    ASSERT_EQ(out.size(), 1u);
    ExpectNear(Points(out[0]), {{0, 100}, {0, -100}, {3800, -100}, {3800, 100}});
}

TEST(WallSegmentOutlines, AWallLoopHostsAVertexBeforeAColumn) {
    WallHost host;
    // Another wall whose loop holds the end of this one, and a column that holds it too.
    host.database.Put(std::make_unique<NamedMember>("CQiangGouJian", testing::TestOutlineList{Rectangle(3900, -1000, 4100, 1000)}),
                      WallHost::kFloor);
    host.database.Put(Column(3700, -300, 4300, 300), WallHost::kFloor);
    std::vector<sys::PolyVertex> path = Path({{0, 0}, {4000, 0}});
    OutlineList members;
    OutlineList out;
    BuildWallSegmentOutlines(path, 1, 200, out, true, true, &members);
    ASSERT_EQ(members.size(), 2u);
    EXPECT_EQ(members[0][0].point, sys::Point2d(3900, -1000)) << "wall loops before column outlines";
    ASSERT_EQ(out.size(), 1u);
    // The wall loop's side sets the cut at x 3900; the column's would have given 3700.
    ExpectNear({out[0][2].point, out[0][3].point}, {{3900, -100}, {3900, 100}});
}

TEST(WallSegmentOutlines, TheLastWallsLoopsComeFirstEachInItsOwnOrder) {
    WallHost host;
    // Walls listed on the floor in the order 1, 2, 3; wall 2 answers two loops. Each loop is
    // told apart by its first corner's x. The wall runs past all of them; a wall and a column
    // far from it are not gathered.
    host.database.Put(Column(9000, 0, 9100, 100), WallHost::kFloor);
    host.database.Put(std::make_unique<NamedMember>("CQiangGouJian", testing::TestOutlineList{Rectangle(1000, 0, 1100, 100)}),
                      WallHost::kFloor);
    host.database.Put(std::make_unique<NamedMember>(
                          "CQiangGouJian",
                          testing::TestOutlineList{Rectangle(2000, 0, 2100, 100), Rectangle(2500, 0, 2600, 100)}),
                      WallHost::kFloor);
    host.database.Put(std::make_unique<NamedMember>("CQiangGouJian", testing::TestOutlineList{Rectangle(3000, 0, 3100, 100)}),
                      WallHost::kFloor);
    // The far wall and the far column repeat the first x of near ones, 3000 and 9000, so gathering
    // either would show as an extra entry.
    host.database.Put(std::make_unique<NamedMember>("CQiangGouJian", testing::TestOutlineList{Rectangle(3000, 9000, 3100, 9100)}),
                      WallHost::kFloor);
    host.database.Put(Column(9000, -9100, 9100, -9000), WallHost::kFloor);
    // With half width 100 the band covers y 50 to 250. It overlaps the near loops, which reach y
    // 100, while the centre line passes above them.
    std::vector<sys::PolyVertex> path = Path({{0, 150}, {10000, 150}});
    OutlineList members;
    members.push_back(Rectangle(7000, 0, 7100, 100)); // handed in by the caller
    OutlineList out;
    BuildWallSegmentOutlines(path, 1, 200, out, true, true, &members);
    std::vector<double> firstX;
    for (const Outline& outline : members) firstX.push_back(outline.front().point.x);
    // Wall 3 leads, then wall 2 with its loops in their own order, then wall 1. The caller's 7000
    // stays behind the walls, and the column comes last though it was stored first.
    EXPECT_EQ(firstX, (std::vector<double>{3000, 2000, 2500, 1000, 7000, 9000}));
}

TEST(WallSegmentOutlines, TheWallItselfIsNotItsOwnMember) {
    WallHost host;
    const std::uint64_t self = host.database.Put(
        std::make_unique<NamedMember>("CQiangGouJian", testing::TestOutlineList{Rectangle(-100, -100, 4100, 100)}),
        WallHost::kFloor);
    std::vector<sys::PolyVertex> path = Path({{0, 0}, {4000, 0}});
    OutlineList members, out;
    // The stored loop covers the whole band, so it is the handle passed as self that keeps it out
    // of the list.
    BuildWallSegmentOutlines(path, self, 200, out, false, true, &members);
    EXPECT_TRUE(members.empty());
}

TEST(WallSegmentOutlines, APathOfOneVertexGivesNothing) {
    EXPECT_TRUE(Build(Path({{0, 0}}), 200).empty());
}

TEST(CutBandThroughOutline, FallsBackToTheSquareEndWhenASideMissesTheOutline) {
    // A square of side 50, given as four triples of x, y and 0. The band's sides run at y 100 and
    // -100 and the square covers y 0 to 50, so both miss it and the end stays square at (0, 0).
    const double outline[] = {0, 0, 0, 50, 0, 0, 50, 50, 0, 0, 50, 0};
    Outline out;
    CutBandThroughOutline(outline, 12, {0, 0}, {1000, 0}, 100, out);
    EXPECT_EQ(Points(out), (std::vector<sys::Point2d>{{0, 100}, {0, -100}}));
}

} // namespace
} // namespace durvane
