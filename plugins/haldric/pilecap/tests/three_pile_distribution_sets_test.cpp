// The three-pile cap's distribution bars: the axial layout across each strip from 10 mm
// outside one outer bottom bar to 10 mm outside the other, the full layouts clipped by the
// inset outline (分布筋满布 also without strip bars), none without a spacing.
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

int BarsAlong(const BarSets& sets, bool alongX) {
    int n = 0;
    for (const auto& set : sets)
        for (int k = 0; k < set->BarCount(); ++k) {
            const sys::Point2d d = set->points[2 * k + 1] - set->points[2 * k];
            if ((std::fabs(d.y) < 1e-6) == alongX) ++n;
        }
    return n;
}

TEST(ThreePileDistributionSets, TheFullLayoutOverTheInsetOutlineNeedsNoStrip) {
    // Default record inset by the cover 40 (edge distances 460): P0 (0, 0), P1 (1942.2, 0),
    // P2 (2250.5, 385.4), P3 (1277.8, 2720), P4 (664.4, 2720), P5 (-308.3, 385.4).
    // 分布筋满布 at spacing 200: along x at y = i * 200 while below P3.y - P1.y = 2720, i = 1..13:
    // 13 bars; along y, w = P2.x - P5.x = 2558.8, n = (int)(2558.8 / 200 + 2) = 14, g0 =
    // (int)(-0.5 * 200 * 14) = -1400, offsets -1400 + 200 i (i = 0..13) strictly inside
    // +-1279.4: -1200 .. 1200, 13 bars. Every bar is clipped by the inset outline alone.
    korvath::testing::HostFixture host;
    CCTSZ_GouJian withStrips{CT_SZ_Data()};
    withStrips.params->distributionLayout = 3;
    CCTSZ_GouJian noStrips{CT_SZ_Data()};
    noStrips.params->distributionLayout = 3;
    noStrips.params->bottomBarCount = 0; // "0C18@150": no strip takes a bar
    const BarSets full = ThreePileDistributionSets(withStrips, 40, 540);
    const BarSets bare = ThreePileDistributionSets(noStrips, 40, 540);
    EXPECT_EQ(BarsAlong(full, true), 13);
    EXPECT_EQ(BarsAlong(full, false), 13);
    ASSERT_EQ(bare.size(), full.size());
    for (std::size_t i = 0; i < full.size(); ++i) EXPECT_EQ(bare[i]->points, full[i]->points) << i;
}

TEST(ThreePileDistributionSets, NoneWithoutASpacing) {
    korvath::testing::HostFixture host;
    CCTSZ_GouJian cap{CT_SZ_Data()};
    cap.params->distributionBars.word &= 0xF000;
    EXPECT_TRUE(ThreePileDistributionSets(cap, 40, 540).empty());
    CCTSZ_GouJian noStrips{CT_SZ_Data()};
    noStrips.params->bottomBarCount = 0; // no strip bars: no region between them
    EXPECT_TRUE(ThreePileDistributionSets(noStrips, 40, 540).empty());
    noStrips.params->distributionLayout = 2;
    EXPECT_TRUE(ThreePileDistributionSets(noStrips, 40, 540).empty()) << "双向满布 lies between the strips";
}

} // namespace
} // namespace haldric
