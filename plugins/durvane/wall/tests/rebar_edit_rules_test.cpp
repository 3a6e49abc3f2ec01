// The joint a break with a text adds and the levels an explode splits.
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/wall/rebar_edit_rules.h"

namespace durvane {
namespace {

TEST(RebarEditRules, TheBreakTextPlacesTheLapAroundOrFromThePoint) {
    struct Case {
        wchar_t first;
        bool backwards;
        std::int32_t position;
    };
    const Case cases[] = {{L'+', false, 1750}, {L'+', true, 1750}, {L'5', false, 2000}, {L'5', true, 1500},
                          {L'-', false, 1500}, {L'-', true, 2000}};
    for (const Case& c : cases) {
        EXPECT_EQ(BreakJointPosition(c.first, 2000, 500, c.backwards), c.position) << char(c.first) << c.backwards;
    }
    EXPECT_EQ(BreakJointPosition(L'5', 100, 500, true), 0) << "never before the run's start";
}

TEST(RebarEditRules, ExplodeKeepsEveryOtherLevelFromTheLowest) {
    std::vector<std::int32_t> left;
    const int kept = ExplodeKeptCount(5, nullptr);
    EXPECT_EQ(kept, 3);
    EXPECT_EQ(ExplodeLevels({800, 0, 400, 200, 600}, kept, left), (std::vector<std::int32_t>{0, 400, 800}));
    EXPECT_EQ(left, (std::vector<std::int32_t>{200, 600}));
    EXPECT_EQ(ExplodeLevels({0, 200, 400, 600, 800}, 1, left), (std::vector<std::int32_t>{0}));
    EXPECT_EQ(left, (std::vector<std::int32_t>{200, 400, 600, 800}));
}

// A typed count that would split nothing off, or no number, is refused naming 数量, the text
// and the levels it can keep, instead of the explode stopping without a word; a fraction is
// rounded and said.
TEST(RebarEditRules, AnExplodeThatSplitsNothingOffStops) {
    EXPECT_EQ(ExplodeKeptCount(1, nullptr), 0) << "one level: kept 1, none left";
    EXPECT_EQ(ExplodeKeptCount(2, nullptr), 1);
    const struct {
        std::size_t levels;
        const wchar_t* typed;
        int kept;
        const wchar_t* said;
    } cases[] = {
        {4, L"4", 0, L"数量 4 不在 1～3 之间，请重新输入"},
        {4, L"0", 0, L"数量 0 不在 1～3 之间，请重新输入"},
        {4, L"abc", 0, L"数量 “abc” 不是数，请输入 1～3 之间的数"},
        {4, L"2.9", 3, L"数量 2.9 已取整为 3"},
        {4, L"3", 3, L""},
        {4, L"1", 1, L""},
        {1, L"1", 0, L""},
    };
    for (const auto& c : cases) {
        std::wstring said = L"old";
        EXPECT_EQ(ExplodeKeptCount(c.levels, c.typed, &said), c.kept) << c.typed;
        EXPECT_EQ(said, c.said) << c.typed;
    }
}

} // namespace
} // namespace durvane
