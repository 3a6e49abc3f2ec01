#include "plugins/korvath/footing/footing_bar_joints.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

TEST(FootingBarJoints, PiecesOfTheStockLength) {
    const RebarJoint lap(0, RebarJoint::kLap, 500);
    const std::vector<RebarJoint> one = FootingBarJoints(12000, 9000, lap);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].gap, 8500);
    EXPECT_EQ(12000 - one[0].gap + lap.EffectiveLength(), 4000)
        << "the rest after the joint, as the sketch shows it";

    const RebarJoint sleeve(0, RebarJoint::kSleeve, 0);
    const std::vector<RebarJoint> two = FootingBarJoints(20000, 9000, sleeve);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].gap, 9000);
    EXPECT_EQ(two[1].gap, 9000);

    EXPECT_TRUE(FootingBarJoints(8000, 9000, lap).empty());
    EXPECT_TRUE(FootingBarJoints(20000, 0, lap).empty());
    EXPECT_TRUE(FootingBarJoints(20000, 400, lap).empty()) << "a joint as long as the stock";
}

TEST(FootingBarJoints, AStaggeredBarIsCutFromItsOwnLength) {
    // A footing 10500 long, both ends reduced: its staggered inner bars are
    // int(0.9 x 10500) = 9450 long, longer than a 9000 stock bar, so each needs one lap:
    // a first piece of 9000 - 500 = 8500 and the rest 9450 - 8500 + 500 = 1450.
    // A footing 20000 long: inner bars 18000; pieces 8500, then 9000 - 2 x 500 = 8000,
    // 18000 - 8500 - 500 = 9000 is still longer than 8000 + 500, so a second lap; the rest
    // 9000 - 8000 - 500 = 500.
    const RebarJoint lap(0, RebarJoint::kLap, 500);
    const struct {
        int barLength;
        std::vector<int> pieces;
    } cases[] = {{9450, {8500}}, {18000, {8500, 8000}}};
    for (const auto& c : cases) {
        std::vector<int> pieces;
        for (const RebarJoint& j : FootingBarJoints(c.barLength, 9000, lap))
            pieces.push_back(j.gap);
        EXPECT_EQ(pieces, c.pieces) << c.barLength;
    }
}

} // namespace
} // namespace korvath
