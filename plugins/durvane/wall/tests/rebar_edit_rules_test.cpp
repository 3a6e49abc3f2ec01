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

// A typed count is read as a decimal number and cut, nothing said; one that would leave no level
// on either side (0, no number, the whole count or more) splits nothing off.
TEST(RebarEditRules, AnExplodeCountIsItsLeadingNumberCut) {
    EXPECT_EQ(ExplodeKeptCount(1, nullptr), 0) << "one level: kept 1, none left";
    EXPECT_EQ(ExplodeKeptCount(2, nullptr), 1);
    const struct {
        std::size_t levels;
        const wchar_t* typed;
        int kept;
    } cases[] = {
        {4, L"4", 0},   {4, L"0", 0},     {4, L"abc", 0},  {4, L"2.9", 2}, {4, L"3", 3},
        {4, L"1", 1},   {1, L"1", 0},     {4, L"2根", 2},   {4, L"-1", 0}, {4, L"1e9", 0},
        {4, L"0.9", 0}, {5, L"4.99", 4},
    };
    for (const auto& c : cases) EXPECT_EQ(ExplodeKeptCount(c.levels, c.typed), c.kept) << c.typed;
}

} // namespace
} // namespace durvane
