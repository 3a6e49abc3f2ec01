// The non-corner dowels' straight anchorage.
#include <gtest/gtest.h>

#include "plugins/pellimor/commands/bar_cap_rule.h"
#include "plugins/pellimor/commands/dowel_straight_anchorage.h"

namespace {

using pellimor::AnchorDowelStraight;
using pellimor::DowelBottom;

// A dowel standing on the column bottom (level 0) with a hooked anchorage of 400.
DowelBottom HookedDowel() {
    // In order the end mark, the anchorage and the bottom level; the level is 0 - 400, and the
    // tests check that the two lengths stay in step.
    return {0, 400, -400};
}

// The room is the depth less the cover, 1200 - 150 = 1050, and 700 fits.
TEST(DowelStraightAnchorage, ADeepPileCapTakesTheDowelStraight) {
    DowelBottom dowel = HookedDowel();
    EXPECT_TRUE(AnchorDowelStraight(dowel, 700, 1200, 150, 2));
    EXPECT_EQ(dowel.bottomMark, pellimor::kEndStraight);
    EXPECT_EQ(dowel.anchorage, 700);
    EXPECT_EQ(dowel.bottom, -700);
}

TEST(DowelStraightAnchorage, AShallowFootingOrNoSupportLeavesTheDowel) {
    struct Case {
        double depth;
    };
    // The room is 450 for 600, none without a support, and exactly 700 for 850. An equal length
    // does not fit: 851 is the first whole depth that does.
    for (const Case c : {Case{600}, Case{0}, Case{850}}) {
        DowelBottom dowel = HookedDowel();
        EXPECT_FALSE(AnchorDowelStraight(dowel, 700, c.depth, 150, 2)) << c.depth;
        EXPECT_EQ(dowel.bottomMark, 0);
        EXPECT_EQ(dowel.anchorage, 400);
        EXPECT_EQ(dowel.bottom, -400);
    }
    DowelBottom justDeepEnough = HookedDowel();
    EXPECT_TRUE(AnchorDowelStraight(justDeepEnough, 700, 851, 150, 2));
}

// True reports the straight end, not a new length: with a grade of 0 the 400 stays.
TEST(DowelStraightAnchorage, ASupportWithoutSeismicGradeKeepsTheAnchorage) {
    DowelBottom dowel = HookedDowel();
    EXPECT_TRUE(AnchorDowelStraight(dowel, 700, 1200, 150, 0));
    EXPECT_EQ(dowel.bottomMark, pellimor::kEndStraight);
    EXPECT_EQ(dowel.anchorage, 400);
    EXPECT_EQ(dowel.bottom, -400);
}

} // namespace
