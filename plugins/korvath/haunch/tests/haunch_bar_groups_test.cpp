// The haunch's main-bar texts read and shown back, and the counts of its bar layers.
#include "plugins/korvath/haunch/haunch_bar_groups.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

TEST(HaunchBarGroups, TextsReadAndShowBack) {
    const struct {
        const wchar_t* text;
        std::size_t groups;
        int secondRow;
        bool spacing;
        const wchar_t* shown;
    } cases[] = {
        {L"3C22/2C22+1C20", 3, 1, false, L"3C22/2C22+1C20"},
        {L"2C22+1C12+1C20", 3, 0, false, L"2C22+1C12+1C20"},
        {L"C18@100+C20@150", 2, 0, true, L"C18@100+C20@150"},
        {L"2C22/", 1, 0, false, L"2C22"},
        {L"3C18、2C18", 2, 1, false, L"3C18/2C18"},
        {L"3C18+C20@100", 1, 0, false, L"3C18"}, // a count text stops at a spacing spec
        {L"xyz", 0, 0, false, L""},
    };
    for (const auto& c : cases) {
        const HaunchBarGroups g = ParseBarGroups(c.text);
        EXPECT_EQ(g.groups.size(), c.groups) << c.text;
        EXPECT_EQ(g.secondRow, c.secondRow) << c.text;
        EXPECT_EQ(g.spacingForm, c.spacing) << c.text;
        EXPECT_EQ(FormatBarGroups(g), c.shown) << c.text;
    }
    EXPECT_EQ(ParseBarGroups(L"3C22").groups[0].Spacing(), 3) << "the count in the 12-bit field";
}

TEST(HaunchBarGroups, LayerPitchAndCounts) {
    // 4C20 in a haunch 500 deep with cover 25: a span of 450.
    EXPECT_EQ(MainBarPitch(450, 0, 4), 148);
    EXPECT_EQ(MainBarPitch(450, 0, 1), 0);
    const struct {
        int height;
        int spacing;
        int count;
    } cases[] = {{450, 100, 6}, {440, 100, 5}, {445, 100, 5}, {446, 100, 6}, {450, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(SpacingFormBarCount(c.height, c.spacing), c.count) << c.height << " @" << c.spacing;
}

} // namespace
} // namespace korvath
