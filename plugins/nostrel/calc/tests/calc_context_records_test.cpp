// The calculation context's small queries: footprint outlines with arcs, the inside test,
// the junction normal, the per-member lists and the clear height under a point.
#include <gtest/gtest.h>

#include <cmath>

#include "plugins/nostrel/calc/member_footprint.h"
#include "plugins/nostrel/calc/raft_calc_context.h"
#include "plugins/nostrel/calc/tests/calc_fixture.h"
#include "plugins/nostrel/raft/zrd_zd.h"

namespace nostrel {
namespace {

TEST(MemberFootprintOutline, AQuarterArcGivesAPointPerDegreeAtTheTruncatedRadius) {
    // A quarter circle of radius 1000.6 about the origin from (1000.6, 0) to (0, 1000.6),
    // bulge tan(90° / 4), closed by two straight edges through the origin.
    const double r = 1000.6;
    const float bulge = static_cast<float>(std::tan(M_PI / 8));
    MemberFootprint ccw;
    ccw.SetOutline({sys::PolyVertex({0, 0}, 0), sys::PolyVertex({r, 0}, bulge), sys::PolyVertex({0, r}, 0)});
    // 57.295780181884766 × π/2 = 90.000001 truncates to 90 steps: the points k = 1 … 89,
    // one degree (0.017453 rad) apart, on the radius truncated to 1000, between the arc's
    // two ends; so 3 + 89 = 92 points. The walk starts with the closing edge, so the arc's
    // points follow its start vertex, the third point.
    ASSERT_EQ(ccw.outline.size(), 92u);
    const sys::Point2d first = ccw.outline[3];
    EXPECT_NEAR(first.x, 1000 * std::cos(0.017453), 1e-4);
    EXPECT_NEAR(first.y, 1000 * std::sin(0.017453), 1e-4);
    EXPECT_NEAR(ccw.outline[3 + 88].Length(), 1000, 1e-4);

    // The same arc the other way round (negative bulge): the points of the counter-clockwise
    // arc in reverse order.
    MemberFootprint cw;
    cw.SetOutline({sys::PolyVertex({0, 0}, 0), sys::PolyVertex({0, r}, -bulge), sys::PolyVertex({r, 0}, 0)});
    ASSERT_EQ(cw.outline.size(), 92u);
    for (std::size_t k = 0; k < 89; ++k) {
        EXPECT_NEAR(cw.outline[3 + k].x, ccw.outline[3 + 88 - k].x, 1e-6) << k;
        EXPECT_NEAR(cw.outline[3 + k].y, ccw.outline[3 + 88 - k].y, 1e-6) << k;
    }
}

TEST(MemberFootprintOutline, APointOnTheOutlineIsNotInside) {
    MemberFootprint f;
    f.SetOutline(testing::Rectangle(0, 0, 1000, 1000));
    EXPECT_TRUE(f.Contains({500, 500}));
    EXPECT_FALSE(f.Contains({1000, 500}));
    EXPECT_FALSE(f.Contains({0, 0}));
    MemberFootprint one;
    one.SetOutline(std::vector<sys::Point2d>{{5, 5}});
    EXPECT_TRUE(one.outline.empty());
}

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
