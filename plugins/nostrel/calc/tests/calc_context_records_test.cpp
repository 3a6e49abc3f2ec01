// The calculation context's small queries: the junction normal, the per-member lists and the
// clear height under a point.
#include <gtest/gtest.h>

#include "plugins/nostrel/calc/member_footprint.h"
#include "plugins/nostrel/calc/raft_calc_context.h"
#include "plugins/nostrel/calc/tests/calc_fixture.h"
#include "plugins/nostrel/raft/zrd_zd.h"

namespace nostrel {
namespace {

class ContextQueries : public ::testing::Test {
protected:
    testing::CalcHost host;
    RaftCalcContext context;
};

TEST_F(ContextQueries, TheJunctionNormalStartsOneMillimetreAlongTheJunction) {
    context.SetSolids(nullptr, nullptr, {{{0, 0}, {1000, 0}}});
    sys::Point3d normal;
    EXPECT_FALSE(context.JunctionNormalAt({0.5, 0}, &normal));
    ASSERT_TRUE(context.JunctionNormalAt({1, 3}, &normal));
    EXPECT_EQ(normal, sys::Point3d(0, 1, 0)); // the left of +x
    EXPECT_FALSE(context.JunctionNormalAt({500, 6}, &normal));
}

TEST_F(ContextQueries, AskingForNoListMakesNoEntry) {
    ZrdZD pier;
    context.MemberLists(&pier, nullptr, nullptr);
    EXPECT_TRUE(context.memberLists.empty());
    RaftRebarList* first = nullptr;
    context.MemberLists(&pier, &first, nullptr);
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(context.memberLists.size(), 1u);
}

TEST_F(ContextQueries, AMemberOfTheFloorAboveStartingInTheLayerComesFirst) {
    // The layer spans z 2000 to 3000. A column above starts at 2500 inside it; a cap of the
    // floor under the same point reaches from 1500 to 2200.
    std::vector<MemberFootprint> current(1), above(1);
    current[0].SetOutline(testing::Rectangle(0, 0, 1000, 1000));
    current[0].bottom = 1500;
    current[0].height = 700;
    above[0].SetOutline(testing::Rectangle(0, 0, 1000, 1000));
    above[0].bottom = 2500;
    above[0].height = 3000;
    context.SetFootprints(&current, &above);
    int height = -7;
    EXPECT_EQ(context.ClearHeightAt({500, 500}, 3000, 2000, &height, 40), 0);
    EXPECT_EQ(height, -7);
    // Without the column: the cap, |3000 − 1500| = 1500.
    above.clear();
    EXPECT_EQ(context.ClearHeightAt({500, 500}, 3000, 2000, &height, 40), 1);
    EXPECT_EQ(height, 1500);
    // Off both and without a pier solid: nothing.
    EXPECT_EQ(context.ClearHeightAt({5000, 500}, 3000, 2000, &height, 40), -1);
}

} // namespace
} // namespace nostrel
