// The three-pile cap's distribution bars: the axial layout across each strip from 10 mm
// outside one outer bottom bar to 10 mm outside the other, the full layouts clipped by the
// inset outline, none without a spacing.
#include <cmath>
#include <cstdio>

#include <gtest/gtest.h>

#include "plugins/haldric/pilecap/three_pile_distribution_sets.h"
#include "plugins/korvath/common/tests/host_doubles.h"

namespace haldric {
namespace {

double Length(const CCT_GangJin& set, int k) {
    return (set.points[2 * k + 1] - set.points[2 * k]).Length();
}

TEST(ThreePileDistributionSets, AxialBarsCrossEachStripFromOutsideItsOuterBars) {
    korvath::testing::HostFixture host;
    CCTSZ_GouJian cap{CT_SZ_Data()};
    const BarSets sets = ThreePileDistributionSets(cap, 40, 540);
    ASSERT_EQ(sets.size(), 1u) << "eighteen equal bars, six across each strip";
    const CCT_GangJin& set = *sets[0];
    EXPECT_EQ(set.BarCount(), 18);
    EXPECT_EQ(set.name, L"分布筋@200");
    EXPECT_EQ(set.elevation, 540);
    EXPECT_EQ(set.startLeg, 1);
    EXPECT_EQ(set.endLeg, 1);
    for (int k = 0; k < set.BarCount(); ++k) EXPECT_NEAR(Length(set, k), 375 + 375 + 2 * 10, 1e-6) << k;
}

TEST(ThreePileDistributionSets, FullLayoutsAreClippedByTheInsetOutline) {
    korvath::testing::HostFixture host;
    for (int layout = 1; layout < 4; ++layout) {
        CCTSZ_GouJian cap{CT_SZ_Data()};
        cap.params->distributionLayout = layout;
        const BarSets sets = ThreePileDistributionSets(cap, 40, 540);
        ASSERT_FALSE(sets.empty()) << layout;
        for (const auto& set : sets) {
            for (int k = 0; k < set->BarCount(); ++k) {
                EXPECT_GE(Length(*set, k), 200) << layout;
                EXPECT_LE(Length(*set, k), 2800 - 80) << layout; // never longer than the inset cap
            }
            if (std::fabs(Length(*set, 0) - Length(*set, set->BarCount() - 1)) > 10) {
                EXPECT_EQ(set->name.rfind(L"△", 0), 0u) << "a taper is named by its step";
            }
        }
    }
}

TEST(ThreePileDistributionSets, NoneWithoutASpacing) {
    korvath::testing::HostFixture host;
    CCTSZ_GouJian cap{CT_SZ_Data()};
    cap.params->distributionBars.word &= 0xF000;
    EXPECT_TRUE(ThreePileDistributionSets(cap, 40, 540).empty());
    CCTSZ_GouJian noStrips{CT_SZ_Data()};
    noStrips.params->bottomBarCount = 0; // no strip bars: no region between them
    EXPECT_TRUE(ThreePileDistributionSets(noStrips, 40, 540).empty());
}

} // namespace
} // namespace haldric
