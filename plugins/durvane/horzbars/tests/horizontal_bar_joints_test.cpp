// Where a horizontal bar is joined: none on a bar within the stock length, cuts kept out of
// the stretches where no joint may lie, plans from the other end, and joints on a hook that
// stay on the bar's path.
#include <gtest/gtest.h>

#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "plugins/durvane/horzbars/horizontal_bar_joints.h"

namespace durvane {
namespace {

JointRules Lap(std::int32_t g, std::int32_t stock = 9000) {
    JointRules rules;
    rules.lapFormula = g;
    rules.kind = 3;
    rules.stockLength = stock;
    rules.jointSpacing = 500;
    return rules;
}

CQiang_SPGangJin Bar(std::initializer_list<sys::Point2d> points) {
    CQiang_SPGangJin bar(1, 200);
    bar.spec.Set(sys::GradeDiameter(3, 10), 200);
    QiangBarPath path;
    for (const sys::Point2d& p : points)
        path.emplace_back(p.x, p.y, 0);
    bar.runs.emplace_back(path, std::vector<std::int32_t>{100}, kRunSame);
    return bar;
}

// No joint's cut, nor the start of the bar after it, lies in a stretch of its leg where no
// joint may lie.
void ExpectOutsideZones(const std::vector<QiangBarJoint>& joints, std::int32_t length, std::int32_t zone) {
    for (const QiangBarJoint& j : joints) {
        const std::int32_t next = j.position;
        const std::int32_t cut = j.position + j.lapLength;
        EXPECT_TRUE(next >= zone && cut <= length - zone) << next << " " << cut;
    }
}

TEST(BarJoints, ABarWithinTheStockLengthHasNoJoints) {
    CQiang_SPGangJin bar = Bar({{0, 0}, {8999, 0}});
    bar.joints.push_back({0, 5, 0, 2});
    CutHorizontalBar(Lap(1000), WallEndPair{}, bar, 0, false, false, nullptr);
    EXPECT_TRUE(bar.joints.empty());
    CQiang_SPGangJin piece = Bar({{0, 0}, {8999, 0}});
    CutHorizontalBarArc(Lap(1000), WallEndPair{}, piece, 0, true, false, nullptr);
    EXPECT_TRUE(piece.joints.empty());
}

TEST(BarJoints, ATwentyMetreBarIsCutByStockLessTheLapOutsideTheEndZones) {
    CQiang_SPGangJin bar = Bar({{0, 0}, {20000, 0}});
    CutHorizontalBar(Lap(1000), WallEndPair{}, bar, 0, false, false, nullptr);
    ASSERT_EQ(bar.joints.size(), 2u);
    EXPECT_EQ(bar.joints[0], (QiangBarJoint{0, 8000, 1000, 3}));
    EXPECT_EQ(bar.joints[1], (QiangBarJoint{0, 16000, 1000, 3}));
    ExpectOutsideZones(bar.joints, 20000, 1000);

    // 17.5 m: the second cut would fall in the last lap length, so the plan starts again with
    // a first bar of a third of the stock.
    CQiang_SPGangJin shorter = Bar({{0, 0}, {17500, 0}});
    CutHorizontalBar(Lap(1000), WallEndPair{}, shorter, 0, false, false, nullptr);
    ASSERT_EQ(shorter.joints.size(), 2u);
    EXPECT_EQ(shorter.joints[0].position, 2000);
    EXPECT_EQ(shorter.joints[1].position, 10000);
    ExpectOutsideZones(shorter.joints, 17500, 1000);
}

TEST(BarJoints, AnArcBarIsCutByItsLengthAlongTheArc) {
    // A half circle of radius 5000: 15708 along the arc, 10000 across.
    CQiang_SPGangJin bar = Bar({{5000, 0}, {-5000, 0}});
    bar.runs[0].path[0].bulge = 1.0f;
    CutHorizontalBarArc(Lap(1000), WallEndPair{}, bar, 0, false, false, nullptr);
    ASSERT_EQ(bar.joints.size(), 1u);
    EXPECT_EQ(bar.joints[0], (QiangBarJoint{0, 8000, 1000, 3}));
    ExpectOutsideZones(bar.joints, 15708, 1000);
    // Radius 4000: 8000 across, within the stock, but 12566 along the arc.
    CQiang_SPGangJin smaller = Bar({{4000, 0}, {-4000, 0}});
    smaller.runs[0].path[0].bulge = 1.0f;
    CutHorizontalBarArc(Lap(1000), WallEndPair{}, smaller, 0, false, false, nullptr);
    ASSERT_EQ(smaller.joints.size(), 1u);
    EXPECT_EQ(smaller.joints[0].position, 8000);
}

// A bar of 10000 straight, a half circle on a chord of 600 (radius 300, pi x 300 = 942 along
// the arc) and 10000 straight back: the arc leg keeps no joint within G = 1000 of either of
// its ends, more than its length, so the bar takes no joints at all (a leg whose zones exceed
// it refuses the plan and leaves the joints as they were), though its 20942 exceed the 9000
// stock.
TEST(BarJoints, AnArcLegShorterThanTheLapRefusesJoints) {
    CQiang_SPGangJin bar = Bar({{0, 0}, {10000, 0}, {10000, 600}, {0, 600}});
    bar.runs[0].path[1].bulge = 1.0f;
    const std::vector<BarLeg> legs = PieceBarLegs(WallEndPair{}, bar, 0, 1000);
    ASSERT_EQ(legs.size(), 5u);
    EXPECT_EQ(legs[2].length, 942);
    EXPECT_EQ(legs[2].startZone, 1000);
    EXPECT_EQ(legs[2].endZone, 1000);
    CutHorizontalBarArc(Lap(1000), WallEndPair{}, bar, 0, false, false, nullptr);
    EXPECT_TRUE(bar.joints.empty());
    bar.joints.push_back({0, 4000, 1000, 3});
    CutHorizontalBarArc(Lap(1000), WallEndPair{}, bar, 0, false, false, nullptr);
    EXPECT_EQ(bar.joints, (std::vector<QiangBarJoint>{{0, 4000, 1000, 3}}));
}

TEST(BarJoints, ZoneTestMovesCutsBackBeforeAStretch) {
    // A joint at a corner's 200 stretch: the cut moves back before it.
    std::vector<BarLeg> legs = {
        {0, 0, 0, -1, 0}, {10000, 500, 200, 0, 0}, {10000, 200, 500, 1, 0}, {0, 0, 0, -1, 0}};
    std::vector<QiangBarJoint> joints;
    std::vector<std::int32_t> stock = {9900};
    PlaceBarJoints(Lap(500), joints, legs, false, 0, stock);
    ASSERT_FALSE(joints.empty());
    // The first plan's cut at 9900 falls within 200 of the bend, so the plan starts over with
    // staggered first bars, and no joint lies near the bend.
    for (const QiangBarJoint& j : joints) {
        if (j.segment == 0) {
            EXPECT_LE(j.position + j.lapLength, 9800);
        }
        if (j.segment == 1) {
            EXPECT_GE(j.position, 200);
        }
    }
}

TEST(BarJoints, LegsWhoseStretchesExceedThemLeaveTheJointsAsTheyWere) {
    std::vector<BarLeg> legs = {{0, 0, 0, -1, 0}, {20000, 500, 20001, 0, 0}, {0, 0, 0, -1, 0}};
    std::vector<QiangBarJoint> joints = {{0, 123, 0, 2}};
    std::vector<std::int32_t> stock;
    PlaceBarJoints(Lap(500), joints, legs, false, 0, stock);
    ASSERT_EQ(joints.size(), 1u);
    EXPECT_EQ(joints[0].position, 123);
    PlaceBarJointsSimple(Lap(500), joints, legs, false, stock);
    EXPECT_EQ(joints[0].position, 123);
}

TEST(BarJoints, FromTheEndTheJointsMirrorOntoThePath) {
    CQiang_SPGangJin bar = Bar({{0, 0}, {20000, 0}});
    CutHorizontalBar(Lap(1000), WallEndPair{}, bar, 0, false, true, nullptr);
    ASSERT_EQ(bar.joints.size(), 2u);
    // Measured from the far end, 8000 and 16000 to where the next bar begins become 11000 and
    // 3000 from the start, the first joint first.
    EXPECT_EQ(bar.joints[0].position, 3000);
    EXPECT_EQ(bar.joints[1].position, 11000);
}

TEST(BarJoints, AJointOnAHookStaysOnThePath) {
    CQiang_SPGangJin bar = Bar({{0, 0}, {3000, 0}});
    std::vector<QiangBarJoint> joints = {{-1, 40, 0, 2}, {0, 500, 0, 2}, {7, 10, 0, 2}};
    MapJointsToPath(bar, joints);
    ASSERT_EQ(joints.size(), 3u);
    for (const QiangBarJoint& j : joints) {
        EXPECT_EQ(j.segment, 0);
        EXPECT_GE(j.position, 0);
        EXPECT_LE(j.position, 3000);
    }
    EXPECT_EQ(joints[1].position, 2500);
    CQiang_SPGangJin empty = Bar({{0, 0}});
    std::vector<QiangBarJoint> more = {{0, 5, 0, 2}};
    MapJointsToPath(empty, more);
    EXPECT_TRUE(more.empty());
}

TEST(BarJoints, AJointMapsToItsExactMirrorAlsoPastTheSegmentEnds) {
    // Path (0, 0), (3000, 0), (3000, 2000): m = 3, the reversed list's segment 0 is segment 1
    // (2000 long) and its segment 1 is segment 0 (3000 long). position' = L - lap - position:
    // {0, 1900, 480}: 2000 - 480 - 1900 = -380, the lap beginning 380 before segment 1, in the
    // bend; {1, -600, 480}: 3000 - 480 + 600 = 3120, past the end of segment 0; {1, 1000, 480}:
    // 3000 - 480 - 1000 = 1520. The list comes back from the last joint to the first.
    CQiang_SPGangJin bar = Bar({{0, 0}, {3000, 0}, {3000, 2000}});
    std::vector<QiangBarJoint> joints = {{0, 1900, 480, 3}, {1, -600, 480, 3}, {1, 1000, 480, 3}};
    MapJointsToPath(bar, joints);
    ASSERT_EQ(joints.size(), 3u);
    EXPECT_EQ(joints[0].segment, 0);
    EXPECT_EQ(joints[0].position, 1520);
    EXPECT_EQ(joints[1].segment, 0);
    EXPECT_EQ(joints[1].position, 3120);
    EXPECT_EQ(joints[2].segment, 1);
    EXPECT_EQ(joints[2].position, -380);
    EXPECT_EQ(joints[2].lapLength, 480);
    EXPECT_EQ(joints[2].kind, 3);
}

TEST(BarJoints, PlansAreStaggeredWhenNoTwoJointsLieWithinTheLapAndSpacing) {
    EXPECT_TRUE(CompareJointPlans(1000, {{0, 1000, 0, 3}}, {{0, 2500, 0, 3}}, 500));
    EXPECT_FALSE(CompareJointPlans(1000, {{0, 1000, 0, 3}}, {{0, 2499, 0, 3}}, 500));
    EXPECT_TRUE(CompareJointPlans(1000, {{0, 1000, 0, 3}}, {{1, 1000, 0, 3}}, 500));
}

TEST(BarJoints, SplittingARangeGivesEachLegsPart) {
    std::vector<BarLeg> legs = {{100, 100, 0, -1, 0}, {5000, 0, 0, 0, 0}, {100, 0, 100, -1, 0}};
    std::vector<std::int32_t> parts;
    EXPECT_EQ(SplitRangeByLegs(50, 5150, legs, parts), 0);
    EXPECT_EQ(parts, (std::vector<std::int32_t>{50, 5000, 50}));
    parts.clear();
    EXPECT_EQ(SplitRangeByLegs(100, 200, legs, parts), 0); // the hook ends exactly at 100
    EXPECT_EQ(parts, (std::vector<std::int32_t>{0, 100}));
}

TEST(BarJoints, ReversingKeepsEachAdjustmentAtItsBend) {
    std::vector<BarLeg> legs = {
        {100, 100, 0, -1, 7}, {1000, 10, 20, 0, 3}, {2000, 30, 40, 1, 5}, {50, 0, 50, -1, 0}};
    ReverseLegList(legs, 3);
    ASSERT_EQ(legs.size(), 4u);
    EXPECT_EQ(legs[0], (BarLeg{50, 50, 0, -1, 5}));
    EXPECT_EQ(legs[1], (BarLeg{2000, 40, 30, 0, 3}));
    EXPECT_EQ(legs[2], (BarLeg{1000, 20, 10, 1, 7}));
    EXPECT_EQ(legs[3], (BarLeg{100, 0, 100, -1, 0}));
}

} // namespace
} // namespace durvane
