// The slab layout panel's boxes: what a left box shows from a typed text, what a command takes
// from the boxes, and the opening size of 长宽. Nothing here says anything.
#include <gtest/gtest.h>

#include <cwchar>
#include <optional>

#include "plugins/gravik/forms/layout_values.h"

namespace gravik {
namespace {

// What the user sees after typing into 板厚 and leaving the box: the decimal number at the front,
// outside 50..1000 (a text without one too) 100, then rounded by 0.501 away from zero: 100.499
// shows 101, 100.498 100. Only a number past an int (once rounded) keeps what the box showed.
TEST(LayoutBoxes, ALeftThicknessBoxShowsThePanelsCorrection) {
    const struct {
        const wchar_t* typed;
        std::optional<std::int32_t> shown;
    } cases[] = {
        {L"abc", 100},   {L"", 100},         {L"1e9", 100},       {L"-100", 100},       {L"0", 100},
        {L"30", 100},    {L"1200", 100},     {L"49", 100},        {L"1001", 100},       {L"50", 50},
        {L"1000", 1000}, {L" 130mm", 130},   {L"１５０", 100},    {L"150.5", 151},      {L"100.499", 101},
        {L"100.498", 100},
    };
    for (const auto& c : cases) EXPECT_EQ(CorrectedThickness(c.typed), c.shown) << c.typed;
}

// 高差 under 9 is metres; then the same rounding: 0.45 shows 450, -0.05 -50, 9 stays 9, 12.5 shows 13.
TEST(LayoutBoxes, TheElevationBoxReadsSmallValuesAsMetres) {
    const struct {
        const wchar_t* typed;
        std::optional<std::int32_t> shown;
    } cases[] = {
        {L"0.45", 450}, {L"-0.05", -50}, {L"9", 9},   {L"12.5", 13},           {L"-300", -300},
        {L"abc", 0},    {L"", 0},       {L"8.999", 8999}, {L"100000", 100000}, {L"1e10", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(CorrectedElevation(c.typed), c.shown) << c.typed;
}

// A box's value when a command starts: its leading decimal number, cut; nothing past an int.
TEST(LayoutBoxes, ACommandTakesEachBoxsLeadingNumberCut) {
    EXPECT_EQ(BoxNumber(L"130.9"), 130);
    EXPECT_EQ(BoxNumber(L"40mm"), 40);
    EXPECT_EQ(BoxNumber(L"abc"), 0);
    EXPECT_EQ(BoxNumber(L"-0.45"), 0) << "a box not yet left is not read as metres";
    EXPECT_EQ(BoxNumber(L"1e10"), std::nullopt);
}

// 长宽 as 绘制板洞 reads it: a match of "(\d+)([*xX])?(\d+)?" longer than 4 characters in a text of 3
// or more gives both numbers; otherwise the leading decimal number, cut, is the width alone. A
// width of 0 or less draws a polygon, a width alone a circle, both a rectangle.
TEST(LayoutBoxes, OpeningSizesAsTheOpeningCommandReadsThem) {
    const struct {
        const wchar_t* typed;
        std::int32_t width, height;
    } cases[] = {
        {L"600*800", 600, 800}, {L" 600x800 ", 600, 800}, {L"600X800", 600, 800}, {L"600", 600, 0},
        {L"0", 0, 0},           {L"12", 12, 0},           {L"50", 50, 0},          {L"60*8", 60, 0},
        {L"600mm", 600, 0},     {L"600.5*800", 600, 0},   {L"D600", 0, 0},         {L"-600", -600, 0},
        {L"600*0", 600, 0},     {L"600*", 600, 0},        {L"600*800*900", 600, 800}, {L"", 0, 0},
        {L"a60*80", 60, 80},    {L"99999999999", 2147483647, 0},
    };
    for (const auto& c : cases) {
        const OpeningSize size = ParseOpeningSize(c.typed);
        EXPECT_EQ(size.width, c.width) << c.typed;
        EXPECT_EQ(size.height, c.height) << c.typed;
    }
}

} // namespace
} // namespace gravik
