// The bar sets of an isolated footing's two bottom meshes, the reduce rule and the second
// tier placed around columns.
#include <gtest/gtest.h>

#include "plugins/korvath/footingcalc/footing_bar_layout.h"
#include "plugins/korvath/foundation/footing_params.h"

namespace korvath {
namespace {

// The X bars of a square footing of `size`, cover 40, start distance 25.
FootingBarDirection XBars(double size, int spacing, bool reduceStart, bool reduceEnd) {
    FootingBarDirection d;
    d.alongLength = true;
    d.sizeAlong = size;
    d.sizeAcross = size;
    d.spacing = spacing;
    d.startDistance = 25;
    d.startCover = 40;
    d.endCover = 40;
    d.reduceStart = reduceStart;
    d.reduceEnd = reduceEnd;
    // The first bar starts one cover in along the bar and one start distance in across it, so
    // start must agree with startCover and startDistance above.
    d.start = sys::Point2d(40, 25);
    return d;
}

TEST(FootingBarLayout, BothEndsReducedGiveAnEdgePairAndStaggeredBars) {
    // The bars spread over 3000 - 2 x 25 = 2950, which is the extent of the edge pair, and a full
    // bar is 3000 - 2 x 40 = 2920 long. The staggered bars are 0.9 x 3000 = 2700 long, and (2850 -
    // 150) / 150 + 1 = 19 of them fit between the edge bars.
    const std::vector<FootingBarSet> sets = LayOutFootingBars(XBars(3000, 150, true, true));
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0].count, 2);
    EXPECT_EQ(sets[0].barLength, 2920);
    EXPECT_EQ(sets[0].extent, 2950);
    EXPECT_EQ(sets[0].explicitSpacing, 150);
    EXPECT_EQ(sets[1].count, 19);
    EXPECT_EQ(sets[1].barLength, 2700);
    EXPECT_EQ(sets[1].kindFlags & kFootingBarsStaggered, kFootingBarsStaggered);
    // From 150 to 2850 past the first bar.
    EXPECT_DOUBLE_EQ(sets[1].start.y - 25, 150);
    EXPECT_EQ(sets[1].extent, 2700);
}

TEST(FootingBarLayout, SmallFootingsAreNotReduced) {
    // Reduction is switched off by the two false flags. The spread is 2000 - 2 x 25 = 1950, so
    // 1950 / 150 + 1 = 14 bars, each 2000 - 80 = 1920 long.
    const std::vector<FootingBarSet> sets = LayOutFootingBars(XBars(2000, 150, false, false));
    ASSERT_EQ(sets.size(), 1u);
    EXPECT_EQ(sets[0].count, 14);
    EXPECT_EQ(sets[0].barLength, 1920);
    EXPECT_DOUBLE_EQ(sets[0].step.x, 150);
}

TEST(FootingBarLayout, OneEndReduced) {
    // Twelve full bars and nine short ones share the width. The cut is 300, a tenth of 3000, so a
    // short bar is 2920 - 300 = 2620; from 300 to 2700 at twice the spacing gives 2400 / 300 + 1 =
    // 9.
    const std::vector<FootingBarSet> sets = LayOutFootingBars(XBars(3000, 150, false, true));
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_EQ(sets[0].count, 12);
    EXPECT_EQ(sets[0].barLength, 2920);
    EXPECT_EQ(sets[0].tail, 0);
    EXPECT_EQ(sets[1].count, 9);
    EXPECT_EQ(sets[1].barLength, 2620);
    EXPECT_DOUBLE_EQ(sets[1].start.x, 40) << "the end is cut back, the start stays";
    EXPECT_DOUBLE_EQ(sets[1].start.y - 25, 300);
    EXPECT_EQ(sets[1].extent, 2400) << "300 to 2700";

    const std::vector<FootingBarSet> fromStart = LayOutFootingBars(XBars(3000, 150, true, false));
    EXPECT_DOUBLE_EQ(fromStart[1].start.x, 40 + 300) << "a reduced start moves the short bars by t";
}

TEST(FootingBarLayout, NoSetWithACountBelowZero) {
    EXPECT_TRUE(LayOutFootingBars(XBars(3000, 4, true, true)).empty()) << "spacing 4";
    // Narrow footings: n of 1 to 3 bars with reduction asked for.
    for (double size : {60.0, 200.0, 300.0, 400.0}) {
        for (const auto& [fs, fe] : {std::pair{true, true}, {true, false}, {false, true}}) {
            // The upper bound matters as much as the lower one: a negative count that wrapped
            // round would come out positive but huge.
            for (const FootingBarSet& set : LayOutFootingBars(XBars(size, 150, fs, fe))) {
                EXPECT_GT(set.count, 0) << size;
                EXPECT_LT(set.count, 100) << size;
                EXPECT_GE(set.extent, 0) << size;
            }
        }
    }
    // 40 - 2 x 25 = -10 leaves no width to spread bars over.
    EXPECT_TRUE(LayOutFootingBars(XBars(40, 150, false, false)).empty())
        << "narrower than two start distances";
}

TEST(FootingBarLayout, SecondTierAroundAColumnAndTheReduceRule) {
    FootingParams p = FootingParams::ForKind(FootingBlock::kStepped);
    p.tiers[0].length = 4000;
    p.tiers[0].width = 3000;
    p.tiers[0].x = 1000;
    p.tiers[0].y = 2000;
    const std::vector<std::vector<sys::Point2d>> columns = {
        {{1500, 3000}, {1900, 3000}, {1900, 3400}, {1500, 3400}}};
    // Seen from the base corner (1000, 2000) the column covers x 500 to 900 and y 1000 to 1400.
    // Grown by 50 on each side, that is 450 to 950 and 950 to 1450, hence offsets 450 and 950 and
    // sizes of 500.
    ASSERT_TRUE(PlaceSecondTierAroundColumns(&p, columns));
    EXPECT_EQ(p.tiers[1].x, 450);
    EXPECT_EQ(p.tiers[1].y, 950);
    EXPECT_EQ(p.tiers[1].length, 500);
    EXPECT_EQ(p.tiers[1].width, 500);
    EXPECT_EQ(p.tiers[1].height, 300);

    const int automatic[4] = {0, 0, 0, 0};
    // The column's centre is at (700, 1200) in the base. Both start sides are nearer than 1250 and
    // stay unreduced, while the end sides are 4000 - 700 = 3300 and 3000 - 1200 = 1800 away.
    const FootingReduceFlags flags = FootingReductions(p, automatic, true);
    EXPECT_FALSE(flags.xStart);
    EXPECT_TRUE(flags.xEnd);
    EXPECT_FALSE(flags.yStart);
    EXPECT_TRUE(flags.yEnd);
    // Explicit modes on sides 0 and 1 override the size rule, which still decides sides 2 and 3.
    const int modes[4] = {2, 1, 0, 0};
    const FootingReduceFlags bySize = FootingReductions(p, modes, false);
    EXPECT_FALSE(bySize.xStart) << "不缩减";
    EXPECT_TRUE(bySize.yStart) << "缩减";
    EXPECT_TRUE(bySize.xEnd);

    // A column at the corner: the grown box is held inside the base.
    FootingParams corner = FootingParams::ForKind(FootingBlock::kSloped);
    // The grown box runs from -50 to 450; holding it inside the base moves its start to 0 and
    // leaves a length of 450.
    ASSERT_TRUE(PlaceSecondTierAroundColumns(&corner, {{{0, 0}, {400, 0}, {400, 400}, {0, 400}}}));
    EXPECT_EQ(corner.tiers[1].x, 0);
    EXPECT_EQ(corner.tiers[1].length, 450);
    // The tier placed just above must be wiped, not kept, when no columns are given.
    EXPECT_FALSE(PlaceSecondTierAroundColumns(&corner, {}));
    EXPECT_EQ(corner.tiers[1].length, 0);
}

} // namespace
} // namespace korvath
