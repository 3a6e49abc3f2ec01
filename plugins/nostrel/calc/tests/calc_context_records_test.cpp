// The calculation context's small queries: the junction normal, the per-member lists and the
// clear height under a point.
#include <gtest/gtest.h>

#include <memory>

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

TEST_F(ContextQueries, UnderAPierTheClearHeightRunsDownToThePiersBottom) {
    // A pier 1000 x 1000 in plan whose bottom lies at z 1200, 800 deep; no footprints. The
    // layer's top is 3000 and the allowance the bottom cover 40: where the point lies over the
    // pier's bottom face the height is |3000 - 1200| + 40 = 1840.
    const std::vector<sys::Point2d> plan = testing::Rectangle(0, 0, 1000, 1000);
    auto pier = std::make_unique<sys::Solid2>();
    pier->BuildPrism(plan.data(), plan.data(), static_cast<int>(plan.size()), 1200, 800, 0);
    context.SetSolids(nullptr, std::move(pier), {});
    std::vector<MemberFootprint> none;
    context.SetFootprints(&none, &none);
    struct Case {
        sys::Point2d at;
        int answer;
        int height;
    };
    for (const Case c : {Case{{500, 500}, 1, 1840}, Case{{10, 990}, 1, 1840}, Case{{1500, 500}, -1, -7}}) {
        int height = -7;
        EXPECT_EQ(context.ClearHeightAt(c.at, 3000, 2000, &height, 40), c.answer) << c.at.x << "," << c.at.y;
        EXPECT_EQ(height, c.height) << c.at.x << "," << c.at.y;
    }
}

} // namespace
} // namespace nostrel
