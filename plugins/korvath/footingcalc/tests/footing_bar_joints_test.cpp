#include "plugins/korvath/footing/footing_bar_joints.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

TEST(FootingBarJoints, PiecesOfTheStockLength) {
    const RebarJoint lap(0, RebarJoint::kLap, 500);
    const std::vector<RebarJoint> one = FootingBarJoints(12000, false, 9000, lap);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0].gap, 8500);
    EXPECT_EQ(12000 - one[0].gap + lap.EffectiveLength(), 4000)
        << "the rest after the joint, as the sketch shows it";

    const RebarJoint sleeve(0, RebarJoint::kSleeve, 0);
    const std::vector<RebarJoint> two = FootingBarJoints(20000, false, 9000, sleeve);
    ASSERT_EQ(two.size(), 2u);
    EXPECT_EQ(two[0].gap, 9000);
    EXPECT_EQ(two[1].gap, 9000);

    EXPECT_TRUE(FootingBarJoints(8000, false, 9000, lap).empty());
    EXPECT_TRUE(FootingBarJoints(9500, true, 9000, lap).empty())
        << "a staggered bar counts 0.9 of its length";
    EXPECT_TRUE(FootingBarJoints(20000, false, 0, lap).empty());
    EXPECT_TRUE(FootingBarJoints(20000, false, 400, lap).empty()) << "a joint as long as the stock";
}

} // namespace
} // namespace korvath
