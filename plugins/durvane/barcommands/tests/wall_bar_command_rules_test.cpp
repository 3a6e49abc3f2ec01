// The rules of the wall bar commands on single bars: the closed top, running through, the
// joint length of a kind, the stub prompt and the prompts with a long typed value.
#include <gtest/gtest.h>

#include "plugins/durvane/barcommands/wall_bar_command_rules.h"

namespace durvane {
namespace {

// The joint length and the hook side start at values other than zero and false, so a test can see
// when a rule clears them.
CQiang_LiJin Bar(int diameter, std::uint8_t jointKind) {
    CQiang_LiJin bar;
    bar.spec = sys::GradeDiameter(3, diameter);
    bar.jointKind = jointKind;
    bar.jointLength = 560;
    bar.points.resize(1);
    bar.points[0].topLegSide = true;
    return bar;
}

TEST(TopClosing, Cover50And12dGiveAC16BarTopMinus50AndAHookOf192) {
    CQiang_LiJin bar = Bar(16, 1);
    const std::int32_t h = EvalHookLength(bar.spec.Diameter(), L"12d");
    EXPECT_EQ(h, 192);
    // The top is the first value less the second, 0 - 50 = -50, and the hook is 12 x 16 = 192.
    CloseBarTop(bar, {0, 50, h});
    EXPECT_EQ(bar.points[0].top.z, -50);
    EXPECT_EQ(bar.topLeg, 192);
    EXPECT_FALSE(bar.points[0].topLegSide) << "hook side 0";

    // The sign of the hook gives only its side: -400 is stored as a leg of 400 with the side set.
    // The top is 300 - 30 = 270.
    CloseBarTop(bar, {300, 30, -400});
    EXPECT_EQ(bar.topLeg, 400);
    EXPECT_TRUE(bar.points[0].topLegSide) << "a section formula's hook turns inwards";
    EXPECT_EQ(bar.points[0].top.z, 270);
    CloseBarTop(bar, {0, 50, 0});
    EXPECT_EQ(bar.topLeg, CQiang_LiJin::kStraightEnd) << "no hook is stored as 65535";
}

// The minimum applies to the size and keeps the sign, so -30 becomes -50. A result of 0, typed or
// from a failed formula, stays 0 and is not raised to 50.
TEST(TopClosing, ShortHooksAreMade50AndAFormulaThatFailsGivesNone) {
    const struct {
        const wchar_t* formula;
        double d;
        int hook;
    } cases[] = {{L"30", 16, 50}, {L"-30", 16, -50}, {L"12d", 16, 192}, {L"nosuch(", 16, 0}, {L"0", 16, 0}};
    for (const auto& c : cases) EXPECT_EQ(EvalHookLength(c.d, c.formula), c.hook) << c.formula;
}

// The fourth value is the threshold the hook is compared with: 192 is above 150, so kind 2 becomes
// 6, and below 200, so kind 6 goes back to 2.
TEST(TopClosing, ACouplerTurnsReverseThreadAboveTheThresholdAndBackBelowIt) {
    CQiang_LiJin coupler = Bar(16, 2);
    CloseBarTop(coupler, {0, 50, 192, 150});
    EXPECT_EQ(coupler.jointKind, 6);
    CQiang_LiJin reverse = Bar(16, 6);
    CloseBarTop(reverse, {0, 50, 192, 200});
    EXPECT_EQ(reverse.jointKind, 2);
    CQiang_LiJin plain = Bar(16, 2);
    CloseBarTop(plain, {0, 50, 192});
    EXPECT_EQ(plain.jointKind, 2) << "by default no kind changes";
}

TEST(RunThroughJoints, LapJointsBecomeKind0Length0AndKind7AndDowelsKeepTheirs) {
    CQiang_LiJin lap = Bar(16, 3);
    RunThrough(lap);
    EXPECT_EQ(lap.jointKind, 0);
    EXPECT_EQ(lap.jointLength, 0);
    CQiang_LiJin kept = Bar(16, 7);
    RunThrough(kept);
    EXPECT_EQ(kept.jointKind, 7);
    EXPECT_EQ(kept.jointLength, 560);
    // Same kind as the first bar, whose joint was cleared; the dowel depth alone makes the
    // difference.
    CQiang_LiJin dowel = Bar(16, 3);
    dowel.dowelDepth = 600;
    RunThrough(dowel);
    EXPECT_EQ(dowel.jointKind, 3);
}

// The bar with two points yields two copies of one point each, the null entry is skipped and the
// last bar yields one, which makes three.
TEST(RunThroughJoints, AWallsBarsComeBackAsOneRecordCopiesRunThrough) {
    CQiang_LiJin lapped = Bar(16, 3);
    lapped.points.resize(2);
    lapped.points[1].bottom = sys::Point3d(200, 0, 0);
    CQiang_LiJin kept = Bar(16, 7);
    const auto copies = RunThroughWallBars({&lapped, nullptr, &kept});
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_EQ(copies[0]->points.size(), 1u);
    EXPECT_EQ(copies[1]->points[0].bottom.x, 200);
    EXPECT_EQ(copies[1]->jointKind, 0);
    EXPECT_EQ(copies[1]->jointLength, 0);
    EXPECT_EQ(copies[2]->jointKind, 7);
    EXPECT_EQ(lapped.jointKind, 3) << "the stored bar is not touched";
}

// Rounding goes to the nearest multiple of five, not always up: 672 becomes 670 and 673.2 becomes
// 675. The minimum of 300 also stands in for 1.2 x 100 = 120 and for a formula that fails.
TEST(JointLengths, TheLapFormulaRoundsToFiveAndIsAtLeast300) {
    EXPECT_EQ(WallJointLength(3, 16, 560, L"1.2*Lae"), 670) << "1.2 x 560 = 672";
    EXPECT_EQ(WallJointLength(3, 16, 561, L"1.2*Lae"), 675) << "673.2 rounds up";
    EXPECT_EQ(WallJointLength(3, 16, 100, L"1.2*Lae"), 300);
    EXPECT_EQ(WallJointLength(3, 16, 560, L"nosuch("), 300);
    // Kinds 4 and 5 take a multiple of the diameter, 10 x 16 = 160 and 5 x 16 = 80, and the
    // minimum of 300 does not apply to them.
    EXPECT_EQ(WallJointLength(4, 16, 560, L"1.2*Lae", 10, 5), 160);
    EXPECT_EQ(WallJointLength(5, 16, 560, L"1.2*Lae", 10, 5), 80);
    for (int kind : {0, 1, 2, 6}) EXPECT_EQ(WallJointLength(kind, 16, 560, L"1.2*Lae"), 0);
}

// Two numbers joined by a comma count as a pair wherever they stand, even inside max(). A text
// without a pair is refused by Take() and leaves the stored heights as they were.
TEST(StubHeights, APairAnywhereIsNumberModeAndTheDividingLevelTakesTheFullerOfTheTopTwo) {
    EXPECT_EQ(StubPair(L"800,1600"), std::make_pair(800, 1600));
    EXPECT_EQ(StubPair(L"选择钢筋750,1500"), std::make_pair(750, 1500));
    EXPECT_EQ(StubPair(L"max(100,200)"), std::make_pair(100, 200));
    EXPECT_FALSE(StubPair(L"100"));
    StubHeights stubs;
    EXPECT_EQ(stubs.Prompt(), L"选择钢筋750,1500");
    EXPECT_TRUE(stubs.Take(L"800,1600"));
    EXPECT_EQ(stubs.Prompt(), L"选择钢筋800,1600") << "kept for the next run";
    EXPECT_FALSE(stubs.Take(L"100"));
    EXPECT_EQ(stubs.low, 800) << "a formula leaves them";
    // Only the two highest levels compete: 1000 wins with 12 against 1. In the next case 500 holds
    // 10 bars but is not considered, and the tie between 1000 and 1200 goes to 1200.
    EXPECT_EQ(DividingStubLevel({{500, 10}, {1000, 12}, {1200, 1}}), 1000);
    EXPECT_EQ(DividingStubLevel({{500, 10}, {1000, 1}, {1200, 1}}), 1200) << "a tie takes the higher";
    EXPECT_EQ(DividingStubLevel({{500, 10}, {1000, 1}}), 1000);
}

std::unique_ptr<CQiang_LiJin> AtStub(double bottom, std::uint8_t kind = 1) {
    auto bar = std::make_unique<CQiang_LiJin>(Bar(16, kind));
    bar->points[0].bottom.z = bottom;
    return bar;
}

// The wall bottom is at 100 and the default heights are 750 and 1500. Bars at 500 above it move to
// 750, and the ordinary bar at 1000 moves to 1500. The result is reordered: the high bar, given
// second, comes first, then the two low ones, then the kind 7 bar and the dowel with their levels
// unchanged.
TEST(StubHeights, ThePromptsNumbersGoToTheHighAndLowRecordsAndDowelsStay) {
    std::vector<std::unique_ptr<CQiang_LiJin>> copies;
    copies.push_back(AtStub(100 + 500));
    copies.push_back(AtStub(100 + 1000));
    copies.push_back(AtStub(100 + 500));
    copies.push_back(AtStub(100 + 1000, 7));
    auto dowel = AtStub(-500);
    dowel->dowelDepth = 600;
    copies.push_back(std::move(dowel));
    const auto out = ApplyStubHeights(std::move(copies), 100, StubHeights{});
    ASSERT_EQ(out.size(), 5u);
    EXPECT_EQ(out[0]->points[0].bottom.z, 100 + 1500) << "the high list first";
    EXPECT_EQ(out[1]->points[0].bottom.z, 100 + 750);
    EXPECT_EQ(out[2]->points[0].bottom.z, 100 + 750);
    EXPECT_EQ(out[3]->points[0].bottom.z, 100 + 1000) << "kind 7 kept";
    EXPECT_EQ(out[4]->points[0].bottom.z, -500) << "the dowel kept";
}

TEST(EditorPrompts, TextsLongerThan20CharactersShowWhole) {
    // This text has 21 characters, one more than the length the test is about.
    const std::wstring hook = L"max(12d,150)+anything";
    EXPECT_EQ(PromptWithValue(L"选择钢筋,弯钩<%s>", hook), L"选择钢筋,弯钩<" + hook + L">");
    EXPECT_EQ(PromptWithValue(L"选择钢筋,插筋长度<%s>", L"1.2*lae+100+200"), L"选择钢筋,插筋长度<1.2*lae+100+200>");
    // The value goes in as text for %d too: 123456789012 does not fit a 32-bit integer and still
    // appears digit for digit.
    EXPECT_EQ(PromptWithValue(L"选择要延伸的钢筋,长度<%d>", L"123456789012"), L"选择要延伸的钢筋,长度<123456789012>");
}

} // namespace
} // namespace durvane
