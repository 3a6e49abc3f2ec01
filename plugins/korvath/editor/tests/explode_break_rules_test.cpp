// Exploding and breaking bar rows: which bars move, where cuts land, what each part keeps.
#include "plugins/korvath/editor/break_rules.h"
#include "plugins/korvath/editor/explode_rules.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "plugins/korvath/common/tests/host_doubles.h"

namespace korvath {
namespace {

TEST(ExplodeRules, BarsThatMove) {
    struct Case {
        int n, count;
        std::vector<int> moved;
    } cases[] = {
        {6, 3, {0, 2, 4}}, {5, 0, {0, 2}}, {5, 1, {0}}, {2, 0, {0}},
        {1, 0, {}},        {4, 4, {0, 1, 2}}, {4, 9, {0, 1, 2}}, {4, -1, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ExplodeBarIndexes(c.n, c.count), c.moved) << c.n << " " << c.count;
}

TEST(ExplodeRules, Prompts) {
    EXPECT_EQ(ExplodePickPrompt(false), L"选择要炸开的钢筋");
    EXPECT_EQ(ExplodePickPrompt(true), L"选择要炸开的钢筋[反向接头]");
    EXPECT_EQ(ExplodePlacePrompt(false, 0), L"指定位置[平分]");
    EXPECT_EQ(ExplodePlacePrompt(true, 3), L"指定位置[反向接头] [3]");
}

// A count typed at the place prompt is the whole part of the number at its start, without a
// word: a text that does not start with one is 0 (平分); a negative count ends the command.
TEST(ExplodeRules, ATypedCount) {
    testing::HostFixture host;
    const struct {
        const wchar_t* text;
        int count;
    } cases[] = {
        {L"3", 3}, {L"0", 0}, {L"-2", -2}, {L"2.5", 2}, {L"2.9", 2}, {L"-0.5", 0}, {L"x3", 0},
        {L"3根", 3}, {L"", 0}, {L"1000001", 1000001}, {L"4,100", 4}, {L" 5", 5},
    };
    for (const auto& c : cases) EXPECT_EQ(ExplodeCountFromText(c.text), c.count) << c.text;
    EXPECT_TRUE(host.app.prompts.empty());
}

TEST(BreakRules, PartsWithAndWithoutTheMiddle) {
    BreakParts p = BreakPartsAt(BreakLocation::MiddleThird, 2000, 2000, {}, false);
    EXPECT_DOUBLE_EQ(p.rowEnd, 2000);
    EXPECT_DOUBLE_EQ(p.nextStart, 4000);
    EXPECT_FALSE(p.middle);
    const BreakExtension half = SplitExtension(L"+la", 700);
    EXPECT_EQ(half.ext, 350);
    EXPECT_EQ(half.back, 350);
    p = BreakPartsAt(BreakLocation::MiddleThird, 2000, 2000, half, false);
    EXPECT_DOUBLE_EQ(p.rowEnd, 2350);
    EXPECT_DOUBLE_EQ(p.nextStart, 3650);
    p = BreakPartsAt(BreakLocation::MiddleThird, 2000, 2000, half, true);
    EXPECT_DOUBLE_EQ(p.rowEnd, 2000);
    EXPECT_DOUBLE_EQ(p.nextStart, 4000);
    EXPECT_DOUBLE_EQ(p.middleStart, 1650);
    EXPECT_DOUBLE_EQ(p.middleEnd, 4350);
    const BreakExtension gap = SplitExtension(L"-la", 700);
    EXPECT_EQ(gap.ext, 0);
    EXPECT_EQ(gap.back, -700);
    p = BreakPartsAt(BreakLocation::InSpan, 3000, 0, gap, false);
    EXPECT_DOUBLE_EQ(p.nextStart, 3700);
    p = BreakPartsAt(BreakLocation::FirstSupport, 0, 400, {}, false);
    EXPECT_DOUBLE_EQ(p.nextStart, 0);
}

TEST(BreakRules, Prompt) {
    EXPECT_EQ(BreakPrompt(true, L""), L"选择要打断的钢筋[保留]");
    EXPECT_EQ(BreakPrompt(false, L"la"), L"选择要打断的钢筋[不保留];延伸:la");
}

} // namespace
} // namespace korvath
