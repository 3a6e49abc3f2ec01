// Grips of slab rebar groups: bar, layout, text and joint grips, the corner mode of
// "缩尺转换", joint shifts that merge pieces, and a mirror that turns the group round.
#include <gtest/gtest.h>

#include "plugins/gravik/bars/tests/bar_test_support.h"
#include "plugins/gravik/bars/zsteel_grips.h"
#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace gravik {
namespace {

using testing::BarsAlongX;

// Test double that notes each plain grip in call order, so at[i] and ids[i] describe the same
// grip.
class Grips final : public sys::GripArray {
public:
    std::vector<sys::Point3d> at;
    std::vector<int> ids;
    sys::GripRecord* AddGrip(const sys::Point3d& p, int id) override {
        at.push_back(p);
        ids.push_back(id);
        // No record goes back to the caller, so GetGrips has to cope with null here.
        return nullptr;
    }
    sys::GripRecord* AddReadyGrip(sys::Grip* grip, int, int) override {
        // The array takes ownership of a ready-made grip: it is deleted and left out of ids, so
        // the id lists hold plain grips only.
        delete grip;
        return nullptr;
    }
};

// The grip keeps a default position, so a test steers MoveGrip by id and offset alone.
void Drag(ZSteel& group, int id, double dx, double dy) {
    sys::Grip grip(sys::Point3d(), id);
    sys::GripDragData drag;
    drag.offset = sys::Point3d(dx, dy, 0);
    group.MoveGrip(&grip, drag, false, true);
}

TEST(BarGroupGrips, CornerModeMovesACornerAlongTheBarsOnly) {
    testing::SlabHost host;
    ZDJSteel group = BarsAlongX(11, L"C10@200", 0, 3000, 2000);
    ToggleCornerGrips();
    ASSERT_TRUE(CornerGripMode());
    Drag(group, 2, 100, 50);
    // The mode lives outside the group, so it is switched back before the expectations and does
    // not leak into other tests.
    ToggleCornerGrips();
    // Of the offset (100, 50) only the part along the bars counts: x goes from 3000 to 3100 and y
    // stays 0. The last bar keeps its 3000, and the 100 between them makes the group skewed.
    EXPECT_EQ(group.firstEnd, sys::Point2d(3100, 0));
    EXPECT_EQ(group.lastEnd, sys::Point2d(3000, 2000));
    EXPECT_TRUE(group.skewed) << "laid out again";
}

TEST(BarGroupGrips, JointGripsStandAtTheJoints) {
    ZDJSteel group = BarsAlongX(11, L"C10@200", 0, 20000, 2000);
    group.segments1 = {{0, 500, 9000, 0, false}, {0, 500, 9000, 0, false}, {0, 500, 3500, 0, false}};
    Grips grips;
    group.GetGrips(&grips);
    EXPECT_EQ(grips.ids, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    ASSERT_EQ(grips.at.size(), 7u);
    // A joint grip stands in the middle of the 500 overlap: 9000 - 250 = 8750, then 9000 - 500 +
    // 9000 - 250 = 17250.
    EXPECT_DOUBLE_EQ(grips.at[5].x, 8750);
    EXPECT_DOUBLE_EQ(grips.at[6].x, 17250);
}

TEST(BarGroupGrips, AJointShiftsInStepsOf10OrMergesItsPieces) {
    ZDJSteel group = BarsAlongX(11, L"C10@200", 0, 12000, 2000);
    group.segments1 = {{0, 500, 9000, 0, false}, {0, 500, 3500, 0, false}};
    // An empty run is enough to show that shifting a joint drops the runs laid out before.
    group.runs.emplace_back();
    Drag(group, 6, 7, 0);
    EXPECT_EQ(group.segments1[0].length, 9010);
    EXPECT_EQ(group.segments1[1].length, 3490);
    EXPECT_TRUE(group.runs.empty());
    // The second piece would keep 3490 - 3100 = 390, so the two become one: 9010 + 3490 - 500 =
    // 12000.
    Drag(group, 6, 3100, 0);
    ASSERT_EQ(group.segments1.size(), 1u);
    EXPECT_EQ(group.segments1[0].length, 12000);
}

TEST(BarGroupGrips, TheTextGripMovesTheBarAcrossWithinLimits) {
    ZDJSteel group = BarsAlongX(11, L"C10@200", 0, 3000, 2000, 0.3f);
    Drag(group, 5, 0, 5000);
    // 0.3 of 2000 is 600, and 5000 more would leave the region; the ratio stops at 0.9, which is
    // 1800.
    EXPECT_FLOAT_EQ(group.barRatio, 0.9f);
    EXPECT_NEAR(group.barStart.y, 1800, 1e-3);
    // Along the bars the same grip moves the text instead: 300 of 3000 adds 0.1 to the ratio.
    Drag(group, 5, 300, 0);
    EXPECT_FLOAT_EQ(group.textRatio, 0.6f);
}

TEST(BarGroupGrips, AMirrorTurnsTheGroupRound) {
    ZDJSteel group = BarsAlongX(11, L"C10@200", 0, 3000, 2000);
    group.leftEnd = L"15d";
    group.rightEnd = L"0";
    sys::Matrix44 mirror;
    mirror.SetIdentity();
    mirror.m[0][0] = -1; // x → −x
    group.TransformBy(mirror);
    // The direction stays +x because starts and ends change places. The end texts must swap with
    // them, and the corner from x = 3000 becomes the first start at -3000.
    EXPECT_EQ(group.direction, sys::Point2d(1, 0));
    EXPECT_EQ(group.leftEnd, L"0");
    EXPECT_EQ(group.rightEnd, L"15d");
    EXPECT_EQ(group.firstStart, sys::Point2d(-3000, 0));
    EXPECT_LT(group.barStart.x, group.barEnd.x);
}

} // namespace
} // namespace gravik
