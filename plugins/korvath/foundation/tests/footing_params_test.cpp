// The isolated footing's record: second-tier edits, scaling, size texts, bar texts.
#include <gtest/gtest.h>

#include "plugins/korvath/foundation/bar_pair_text.h"
#include "plugins/korvath/foundation/footing_params.h"

namespace korvath {
namespace {

// The flag is derived from the tiers, so it is refreshed here before a test asks whether the
// second tier is placed.
FootingParams Stepped() {
    FootingParams p = FootingParams::ForKind(FootingBlock::kStepped);
    p.UpdateUnplacedFlag();
    return p;
}

// Follows the length direction of a 1400 base through placing, refusal and removal; the width
// direction stays unplaced throughout.
TEST(FootingParamsEdits, SecondTierValues) {
    FootingParams p = Stepped();
    EXPECT_TRUE(p.IsSecondTierUnplaced());
    EXPECT_EQ(p.SecondTierText(FootingBlock::kNearOffset, true), L"?");

    // Unplaced: an offset centres the tier even without `symmetric`.
    p.SetSecondTier(500, FootingBlock::kNearOffset, true, false);
    // 500 on both sides of 1400 leaves a tier of 1400 - 2 * 500 = 400.
    EXPECT_EQ(p.SecondTierText(FootingBlock::kNearOffset, true), L"500");
    EXPECT_EQ(p.SecondTierText(FootingBlock::kTierSize, true), L"400");
    EXPECT_EQ(p.SecondTierText(FootingBlock::kFarOffset, true), L"500");
    EXPECT_TRUE(p.IsSecondTierUnplaced()) << "the width direction is still unplaced";

    FootingParams q = Stepped();
    // Centring with 800 would need 1400 - 2 * 800 = -200, so the direction returns to unplaced.
    q.SetSecondTier(800, FootingBlock::kNearOffset, true, false);
    EXPECT_FALSE(q.IsDirectionPlaced(true)) << "a size of -200 is taken back";

    const FootingTier before = p.tiers[1];
    p.SetSecondTier(1500, FootingBlock::kTierSize, true, false);
    EXPECT_EQ(p.tiers[1], before) << "a value beyond the base changes nothing";

    // An offset of 0 with `symmetric` set removes the placement made above.
    p.SetSecondTier(0, FootingBlock::kNearOffset, true, true);
    EXPECT_FALSE(p.IsDirectionPlaced(true));
    EXPECT_TRUE(p.IsSecondTierUnplaced());
}

// The new base length is passed in while tiers[0] still holds the old one, which the proportion
// needs.
TEST(FootingParamsEdits, ScalingKeepsACentredTierInProportion) {
    FootingParams p = Stepped();
    p.tiers[1].x = 467;
    p.tiers[1].length = 466;
    p.ScaleSecondTier(2000, true);
    // 467 + 466 + 467 fills 1400, so the tier is centred and grows by 2000 / 1400: 467 becomes
    // 667.14.
    EXPECT_NEAR(p.tiers[1].x, 667.14, 0.01);
    EXPECT_NEAR(p.tiers[1].length, 665.71, 0.01);

    FootingParams off = Stepped();
    off.tiers[1].x = 400;
    off.tiers[1].length = 500;
    off.ScaleSecondTier(2000, true);
    // 400 + 500 leaves 500 on the far side, so the tier is off centre; it still fits in 2000 and
    // is left alone.
    EXPECT_EQ(off.tiers[1].x, 400);
    EXPECT_EQ(off.tiers[1].length, 500);

    FootingParams wide = Stepped();
    wide.tiers[0].length = 2000;
    wide.tiers[1].x = 1000;
    wide.tiers[1].length = 600;
    wide.ScaleSecondTier(1500, true);
    // The tier ends at 1000 + 600 = 1600, beyond the new 1500, so it is cleared to unplaced.
    EXPECT_EQ(wide.tiers[1].x, 0);
    EXPECT_EQ(wide.tiers[1].length, 0);
}

TEST(FootingParamsEdits, SizeTexts) {
    FootingParams p = Stepped();
    EXPECT_EQ(p.SizeText(), L"1400x1400x300+300");
    // Two numbers lack a height, and the refusal leaves the record as it was.
    EXPECT_FALSE(p.SetSizeText(L"2000x1600"));
    EXPECT_EQ(p.SizeText(), L"1400x1400x300+300");
    EXPECT_TRUE(p.SetSizeText(L"2000*150*400+250+9"));
    // The width of 150 is raised to 200 and the fifth number is ignored.
    EXPECT_EQ(p.SizeText(), L"2000x200x400+250");
    FootingParams r;
    EXPECT_TRUE(r.SetSizeText(L"2000 1600 500 900"));
    // A default record shows one height, so the 900 does not appear.
    EXPECT_EQ(r.SizeText(), L"2000x1600x500");
}

// The last case bounds the tolerance: 0.001 short of 1500 already counts as a real fraction.
TEST(FootingParamsEdits, SizeTextsCutWholeMillimetresNotFloatNoise) {
    // Corners snapped at two axis crossings 3000 apart lie 2999.9999999999995 apart: the
    // footing is 3000 long. A real fraction is still cut toward zero.
    struct Case {
        double length, width;
        const wchar_t* text;
    } const cases[] = {
        {2999.9999999999995, 3000.0000000000005, L"3000x3000x300"},
        {2999.5, 3000.9, L"2999x3000x300"},
        {1499.999, 1400.0, L"1499x1400x300"},
    };
    for (const Case& c : cases) {
        FootingParams r;
        r.tiers[0].length = c.length;
        r.tiers[0].width = c.width;
        r.tiers[0].height = 300;
        EXPECT_EQ(r.SizeText(), c.text) << c.length;
    }
}

TEST(FootingParamsEdits, BarTexts) {
    RebarSpecN a;
    RebarSpecN b;
    EXPECT_EQ(FormatBarPair(a, b, kBarPairBoth), L"无");
    a.Set(3, 8, 150);
    b = a;
    // Equal bars in both directions are written once.
    EXPECT_EQ(FormatBarPair(a, b, kBarPairBoth), L"C8@150");
    b.Clear();
    EXPECT_EQ(FormatBarPair(a, b, kBarPairSecond), L"无");

    FootingParams p;
    p.SetBarsText(L"X向 C10@200，Y向 C12@150", kBarPairBoth);
    // The direction labels and the comma are skipped; the first bars found go to the first
    // direction, the next to the second.
    EXPECT_EQ(p.BarsText(kBarPairBoth), L"C10@200 C12@150");
    p.SetBarsText(L"无", kBarPairBoth);
    EXPECT_EQ(p.BarsText(kBarPairBoth), L"C10@200 C12@150") << "no bars in the text: nothing changes";
    p.SetBarsText(L"C14@100", kBarPairBoth);
    // A single specification is taken for both directions.
    EXPECT_EQ(p.BarsText(kBarPairBoth), L"C14@100");
}

} // namespace
} // namespace korvath
