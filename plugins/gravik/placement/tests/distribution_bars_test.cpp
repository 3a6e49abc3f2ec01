// Distribution and temperature bars from the support top bars on a slab's edges.
#include <vector>

#include <gtest/gtest.h>

#include "plugins/gravik/placement/distribution_bars.h"

namespace gravik {
namespace {

struct Slab {
    double w, h;
    std::vector<sys::Point2d> Outline() const { return {{0, 0}, {w, 0}, {w, h}, {0, h}}; }
    SlabHolds Holds() const {
        return [w = w, h = h](const sys::Point2d& p) { return p.x >= 0 && p.x <= w && p.y >= 0 && p.y <= h; };
    }
    // One top-bar group across the middle of each edge, 300 outside and `in` into the slab.
    std::vector<sys::Segment2d> TopBars(double in) const {
        return {{{w / 2, -300}, {w / 2, in}},
                {{w + 300, h / 2}, {w - in, h / 2}},
                {{w / 2, h + 300}, {w / 2, h - in}},
                {{-300, h / 2}, {in, h / 2}}};
    }
};

DistributionInputs Inputs() {
    DistributionInputs in;
    in.distributionNotation = L"C6@250";
    in.temperatureNotation = L"C8@200";
    in.distributionLap = 150;
    in.temperatureLap = 240;
    in.temperatureStartLength = 3600;
    return in;
}

TEST(DistributionBars, TopBarsOnEveryEdgeGiveFourDistributionAndTwoTemperatureGroups) {
    const Slab slab{6000, 6000};
    const auto groups = PlanDistributionBars(slab.Outline(), slab.TopBars(1200), slab.Holds(), Inputs());
    ASSERT_EQ(groups.size(), 6u);
    const sys::Point2d starts[4] = {{0, 0}, {6000, 0}, {6000, 6000}, {0, 6000}};
    const sys::Point2d dirs[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
    for (int i = 0; i < 4; ++i) {
        const auto& g = groups[static_cast<std::size_t>(i)];
        EXPECT_EQ(g.kind, 4);
        EXPECT_EQ(g.notation, L"C6@250");
        // From 1050 after the edge's start to 1050 before its end.
        EXPECT_NEAR(g.p1.x, starts[i].x + dirs[i].x * 1050, 1e-6) << i;
        EXPECT_NEAR(g.p1.y, starts[i].y + dirs[i].y * 1050, 1e-6) << i;
        EXPECT_NEAR(g.p2.x, starts[i].x + dirs[i].x * 4950, 1e-6) << i;
        EXPECT_NEAR(g.p2.y, starts[i].y + dirs[i].y * 4950, 1e-6) << i;
        // Laid across the 1200 of the edge's own top bars.
        EXPECT_NEAR(g.p4.Subtract(g.p3).Length(), 1200.0, 1e-6) << i;
    }
    for (int n = 0; n < 2; ++n) {
        const auto& t = groups[static_cast<std::size_t>(4 + n)];
        EXPECT_EQ(t.kind, 5);
        EXPECT_EQ(t.notation, L"C8@200");
        // Over the free 3600 middle, lapping 240 into the top-bar zones at both ends.
        EXPECT_NEAR(t.p2.Subtract(t.p1).Length(), 3600.0 + 2 * 240, 1e-6) << n;
        EXPECT_NEAR(t.p4.Subtract(t.p3).Length(), 3600.0, 1e-6) << n;
    }
}

TEST(DistributionBars, NoTemperatureBarsOnANarrowSlabOrWithoutTheirNotation) {
    const Slab narrow{3500, 6000};
    const auto groups = PlanDistributionBars(narrow.Outline(), narrow.TopBars(1200), narrow.Holds(), Inputs());
    EXPECT_EQ(groups.size(), 4u);
    for (const auto& g : groups) EXPECT_EQ(g.kind, 4);

    const Slab square{6000, 6000};
    auto inputs = Inputs();
    inputs.temperatureNotation = L"C8@2";
    EXPECT_EQ(PlanDistributionBars(square.Outline(), square.TopBars(1200), square.Holds(), inputs).size(), 4u);
}

TEST(DistributionBars, ShortTopBarsAndUncrossedSlabsGiveNothing) {
    const Slab slab{6000, 6000};
    EXPECT_TRUE(PlanDistributionBars(slab.Outline(), slab.TopBars(200), slab.Holds(), Inputs()).empty());
    EXPECT_TRUE(PlanDistributionBars(slab.Outline(), {}, slab.Holds(), Inputs()).empty());
}

TEST(DistributionBars, AThroughPairGivesOneGroupAcrossTheSlab) {
    const Slab slab{6000, 6000};
    auto bars = slab.TopBars(1200);
    // Edges 1 and 3 crossed by one bar from outside to outside.
    bars[1] = {{6300, 3000}, {-300, 3000}};
    bars.erase(bars.begin() + 3);
    const auto groups = PlanDistributionBars(slab.Outline(), bars, slab.Holds(), Inputs());
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_NEAR(groups[0].p4.Subtract(groups[0].p3).Length(), 6000.0, 1e-6) << "across to the opposite edge";
}

} // namespace
} // namespace gravik
