// The per-bar rule of column-top capping.
#include <gtest/gtest.h>

#include "plugins/pellimor/commands/bar_cap_rule.h"

namespace {

using namespace pellimor;

// Builds the starting facts that the tests below adjust field by field: column top at 100, a 600
// deep beam, a bar belonging to the upper column and a 240 hook. No cover is set here, so the
// expected tops rest on the default cover of CapOptions, which is 50 (100 - 50 = 50 in several
// checks).
CapBarFacts InnerBarUnderBeam(int capLength) {
    CapBarFacts bar;
    bar.columnTopOffset = 100;
    bar.inUpperColumn = true;
    bar.beamDepth = 600;
    bar.capLength = capLength;
    bar.hook = 240;
    return bar;
}

TEST(BarCapRule, AnInnerBarReachesTheLongerOfBeamAndCapLength) {
    CapOptions options;
    options.innerStraight = true;
    const CapBarResult longCap = CapBar(options, InnerBarUnderBeam(700));
    EXPECT_EQ(longCap.endMark, kEndStraight);
    // The cap length 700 is longer than the beam depth less the cover, 600 - 50 = 550, so the bar
    // rises 700 from the beam's underside at 100 - 600 = -500 and ends at 200.
    EXPECT_EQ(longCap.top, 100 - 600 + 700);
    const CapBarResult shortCap = CapBar(options, InnerBarUnderBeam(500));
    EXPECT_EQ(shortCap.endMark, kEndStraight);
    // Here 550 beats the cap length 500: -500 + 550 = 50, which is the same as one cover below the
    // column top.
    EXPECT_EQ(shortCap.top, 100 - 50);

    // Without a member at the top the floor above's cap length counts.
    CapBarFacts open = InnerBarUnderBeam(700);
    // capLength stays at 700 while capLengthAbove is 900, so a rule that read the wrong one would
    // give 800 instead of 1000.
    open.beamDepth = 0;
    open.capLengthAbove = 900;
    EXPECT_EQ(CapBar(options, open).top, 100 + 900);
}

TEST(BarCapRule, ANonCornerBarTakesTheHookOnlyBelowTheStraightLimit) {
    CapOptions options;
    options.nonCornerStraight = true;
    struct Case {
        int capLength;
        bool corner;
        int endMark;
    };
    // The straight limit is the cap length divided by 1.2. 720 gives 600, more than the 500
    // available, so the hook stays; 540 gives 450, which fits, so the bar ends straight. The third
    // case repeats the fitting length with a corner bar, which keeps its hook.
    const Case cases[] = {{720, false, 240}, {540, false, kEndStraight}, {540, true, 240}};
    for (const Case& c : cases) {
        CapBarFacts bar = InnerBarUnderBeam(c.capLength);
        bar.inUpperColumn = false;
        bar.beamDepth = 550; // D - cover = 500
        bar.cornerBar = c.corner;
        const CapBarResult r = CapBar(options, bar);
        EXPECT_EQ(r.endMark, c.endMark) << c.capLength << " " << c.corner;
        // Only the end mark depends on the case; the top stays one cover under the column top, 100
        // - 50.
        EXPECT_EQ(r.top, 50);
    }
}

TEST(BarCapRule, AnchorPlatesHooksAndTheirSides) {
    CapOptions plate;
    plate.useAnchorPlate = true;
    // innerStraight alone would carry this bar up to 200, so the top of 50 checked below shows
    // that the anchor plate takes precedence.
    plate.innerStraight = true;
    CapBarFacts bar = InnerBarUnderBeam(700);
    // Starts on side 0 so that the 1 in the result can only come from the plate branch.
    bar.hookSide = 0;
    const CapBarResult r = CapBar(plate, bar);
    EXPECT_EQ(r.endMark, kEndAnchorPlate);
    EXPECT_EQ(r.hookSide, 1);
    EXPECT_EQ(r.top, 50);

    CapOptions plain;
    CapBarFacts negative = InnerBarUnderBeam(700);
    // The sign carries the side and the magnitude the length: -240 comes back as a 240 mark with
    // the side turned to 0.
    negative.hook = -240;
    const CapBarResult flipped = CapBar(plain, negative);
    EXPECT_EQ(flipped.endMark, 240);
    EXPECT_EQ(flipped.hookSide, 0);
    // An unset hook and a hook of zero are different inputs that both have to end straight.
    negative.hook.reset();
    EXPECT_EQ(CapBar(plain, negative).endMark, kEndStraight);
    negative.hook = 0;
    EXPECT_EQ(CapBar(plain, negative).endMark, kEndStraight);
}

TEST(BarCapRule, CouplersTurnWithTheHookLength) {
    CapOptions options;
    options.reverseThreadHookAbove = 200;
    CapBarFacts bar = InnerBarUnderBeam(700);
    bar.inUpperColumn = false;
    bar.jointType = 2;
    bar.effectiveJointType = 2;
    EXPECT_EQ(CapBar(options, bar).jointType, 6);
    bar.hook = 200; // the limit itself turns it
    EXPECT_EQ(CapBar(options, bar).jointType, 6);
    bar.hook = 199;
    EXPECT_EQ(CapBar(options, bar).jointType, 2);
    // A straight end is no hook length, so a reverse-thread coupler returns to a plain one.
    bar.jointType = 6;
    bar.effectiveJointType = 6;
    bar.hook = 0;
    EXPECT_EQ(CapBar(options, bar).jointType, 2);
    // Under the default limit nothing turns.
    CapOptions defaults;
    bar.jointType = bar.effectiveJointType = 2;
    bar.hook = 240;
    EXPECT_EQ(CapBar(defaults, bar).jointType, 2);
}

TEST(BarCapRule, CappingUnderARoofTwiceGivesTheSameTop) {
    CapOptions options;
    CapBarFacts bar;
    bar.underRoof = true;
    // 320.7 - 50 = 270.7, and the top is cut to the whole number 270.
    bar.positionTop = 320.7;
    bar.hook = 240;
    const CapBarResult first = CapBar(options, bar);
    EXPECT_EQ(first.top, 270);
    bar.positionTop = first.top;
    bar.endMark = first.endMark;
    // The second call needs the first call's cover: 270 + 50 - 50 = 270. Without adding it back,
    // the bar would sink by one cover on each run.
    bar.lastCover = options.cover;
    EXPECT_EQ(CapBar(options, bar).top, first.top);
}

} // namespace
