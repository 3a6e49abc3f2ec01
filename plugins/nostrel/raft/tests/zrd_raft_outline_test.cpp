// The raft outline: cleaning and orientation as it is set, the label point, the bar angle from
// two points and the vertical relation of two rafts.
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/raft/orient_outline.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "tolvek/sys/geometry/polygon.h"

namespace nostrel {
namespace {

// Sets only the points; bulge and the other members of a vertex keep their initial values.
std::vector<RaftOutlineVertex> Outline(std::initializer_list<sys::Point2d> points) {
    std::vector<RaftOutlineVertex> out;
    for (const sys::Point2d& p : points) out.push_back(RaftOutlineVertex{p});
    return out;
}

std::vector<sys::Point2d> ZrdRaftOutlinePoints(const std::vector<RaftOutlineVertex>& outline) {
    std::vector<sys::Point2d> out;
    for (const auto& v : outline) out.push_back(v.point);
    return out;
}

// The points are copied out first because PolygonArea wants a plain array of them. The sign
// carries the orientation: positive is counter-clockwise.
double Area(const std::vector<RaftOutlineVertex>& outline) {
    const std::vector<sys::Point2d> p = ZrdRaftOutlinePoints(outline);
    return sys::PolygonArea(p.data(), static_cast<int>(p.size()));
}

TEST(RaftOutline, ShortEdgesAreDroppedAndClockwiseOutlinesTurned) {
    // Clockwise, with (40, 1000) only 40 after (0, 1000), so one call has to do both jobs: drop
    // that vertex and reverse the rest.
    auto rect = Outline({{0, 0}, {0, 1000}, {40, 1000}, {2000, 1000}, {2000, 0}});
    OrientOutline(rect);
    ASSERT_EQ(rect.size(), 4u) << "the vertex 40 mm after its predecessor goes";
    EXPECT_GT(Area(rect), 0);

    auto ccw = Outline({{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}});
    const auto before = ZrdRaftOutlinePoints(ccw);
    OrientOutline(ccw);
    EXPECT_EQ(ZrdRaftOutlinePoints(ccw).size(), before.size());
    // Vertex 1 is (2000, 0) going in. A reversal that held vertex 0 in place would bring (0, 1000)
    // here and fail.
    EXPECT_EQ(ccw[1].point.x, 2000) << "a counter-clockwise outline keeps its order";
}

TEST(RaftOutline, AClockwiseOutlineWithANotchIsTurnedToo) {
    // Clockwise, with a reflex vertex last: the orientation is read at the leftmost vertex.
    auto notched = Outline({{500, -100}, {0, 500}, {0, 1000}, {1000, 1000}, {1000, 500}, {700, 300}});
    // Guards the premise of the test: the shoelace sum is -1520000, so the area is -760000. The
    // last vertex (700, 300) lies inside the line from (1000, 500) to (500, -100), so the turn
    // there has the opposite sign to the outline as a whole.
    ASSERT_LT(Area(notched), 0);
    OrientOutline(notched);
    EXPECT_GT(Area(notched), 0);
}

TEST(RaftOutline, NearPointsAndStraightRunVerticesAreRemoved) {
    ZrdRaft raft;
    // The count of 5 also tells which of the close pair went. (1009, 1009) stands clear of the
    // straight top edge and stays; had (1000, 1000) been kept instead, it would lie on the line
    // from (2000, 1000) to (0, 1000) and go as well, leaving 4.
    raft.outline = Outline({{0, 0}, {2000, 0}, {2000, 1000}, {1009, 1009}, {1000, 1000}, {0, 1000}});
    raft.NormalizeOutline();
    EXPECT_EQ(raft.outline.size(), 5u) << "the later of two vertices 9 mm apart goes";
    // (1000, 1000) goes when its successor lies within 5 mm of the line from its predecessor.
    raft.outline = Outline({{0, 0}, {2000, 0}, {2000, 1000}, {1000, 1000}, {0, 1004}});
    raft.NormalizeOutline();
    EXPECT_EQ(raft.outline.size(), 4u);
    // The line from (2000, 1000) through (1000, 1000) is y = 1000. The successor is now 6 off it,
    // over the limit of 5, so the middle vertex stays; in the case before it was 4 off and the
    // vertex went.
    raft.outline = Outline({{0, 0}, {2000, 0}, {2000, 1000}, {1000, 1000}, {0, 1006}});
    raft.NormalizeOutline();
    EXPECT_EQ(raft.outline.size(), 5u);
}

TEST(RaftOutline, TheLabelSitsAtItsPercentOfTheBox) {
    ZrdRaft raft;
    raft.outline = Outline({{100, 200}, {2100, 200}, {2100, 1200}, {100, 1200}});
    sys::Point2d p = raft.LabelPoint();
    // A new raft has its label at 50 % both ways: 100 + 0.5 * 2000 = 1100 and 200 + 0.5 * 1000 =
    // 700.
    EXPECT_DOUBLE_EQ(p.x, 1100);
    EXPECT_DOUBLE_EQ(p.y, 700);
    raft.planOutline.clear();
    // The low byte is the share across and the high byte the share up: 0x14 is 20, giving 100 +
    // 0.2 * 2000 = 500, and 0x0A is 10, giving 200 + 0.1 * 1000 = 300.
    raft.labelPosition = 0x0A14; // 20 % across, 10 % up
    p = raft.LabelPoint();
    EXPECT_DOUBLE_EQ(p.x, 500);
    EXPECT_DOUBLE_EQ(p.y, 300);
    EXPECT_DOUBLE_EQ(raft.OutlineBounds().max.x, 2100);
}

TEST(RaftOutline, TheBarAngleComesFromTwoPoints) {
    ZrdRaft raft;
    raft.barAngle = 7;
    // The distance between the points is returned even when it is too short to set the angle.
    EXPECT_DOUBLE_EQ(raft.SetAngleFromPoints({0, 0}, {0.5, 0}), 0.5);
    EXPECT_EQ(raft.barAngle, 7) << "points under 1 mm apart leave the angle";
    raft.SetAngleFromPoints({0, 0}, {1000, 1000});
    EXPECT_EQ(raft.barAngle, 45);
    raft.SetAngleFromPoints({0, 0}, {-1000, -1});
    // The direction is about -179.94 degrees. Cutting towards zero would store -179, and the
    // result stays negative instead of being turned into 180.
    EXPECT_EQ(raft.barAngle, -180);
}

TEST(RaftOutline, VerticalRelationOfTwoRafts) {
    ZrdRaft thick, thin, same, apart;
    // As heights, thick spans 0 to -500, thin -400 to -500 and apart -600 to -700. Thin and thick
    // share their bottom at -500 and thin still counts as lying inside.
    thick.topOffset = 0;
    thick.thickness = 500;
    thin.topOffset = -400;
    thin.thickness = 100;
    same = thick;
    apart.topOffset = -600;
    apart.thickness = 100;
    // The answer is seen from the raft it is called on: 2 when it lies within the other, 3 when it
    // encloses the other, 1 when the two spans are equal and 0 when they do not meet.
    EXPECT_EQ(thin.VerticalRelation(thick), 2);
    EXPECT_EQ(thick.VerticalRelation(thin), 3);
    EXPECT_EQ(thick.VerticalRelation(same), 1);
    EXPECT_EQ(thick.VerticalRelation(apart), 0);
}

} // namespace
} // namespace nostrel

namespace nostrel {
namespace {

// A box 1000 wide and 800 high with its lower left corner at (x, y), counter-clockwise.
std::vector<RaftOutlineVertex> Box(double x, double y) {
    return {RaftOutlineVertex{{x, y}}, RaftOutlineVertex{{x + 1000, y}}, RaftOutlineVertex{{x + 1000, y + 800}},
            RaftOutlineVertex{{x, y + 800}}};
}

TEST(RaftNumbering, RaftsAreNumberedInRowsOrColumns) {
    ZrdRaft left, middle, right;
    left.outline = Box(0, 0);
    middle.outline = Box(3000, 100);
    right.outline = Box(6000, -50);
    // The pick order differs from the order on the plan, so the numbers can only come from the
    // positions. The offsets of 100 and -50 in y are small against the box height and still make
    // one row.
    std::vector<sys::ZrRebarOwner*> picked = {&middle, &right, &left};
    middle.SetNumber(picked, L"FB1+");
    EXPECT_EQ(left.number, L"FB1");
    EXPECT_EQ(middle.number, L"FB2");
    EXPECT_EQ(right.number, L"FB3");

    ZrdRaft top, bottom;
    top.outline = Box(0, 5000);
    bottom.outline = Box(50, 0);
    std::vector<sys::ZrRebarOwner*> column = {&top, &bottom};
    // These two are 50 apart in x but 5000 in y, so they form a column, and a column is counted
    // from the bottom up.
    top.SetNumber(column, L"1+");
    EXPECT_EQ(bottom.number, L"1");
    EXPECT_EQ(top.number, L"2");

    ZrdRaft alone;
    // With nothing picked the raft numbers itself: it takes the starting number and the plus sign
    // is dropped.
    alone.SetNumber({}, L"7+");
    EXPECT_EQ(alone.number, L"7");
}

} // namespace
} // namespace nostrel
