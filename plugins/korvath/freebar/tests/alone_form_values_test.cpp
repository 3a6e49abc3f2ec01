// The free-bar panel's value rules: edited boxes, end shapes on presets, filling a member.
#include "plugins/korvath/freebar/alone_form_values.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

TEST(AloneFormValues, EditedBoxesShowWhatTheMemberWillTake)
{
    EXPECT_EQ(EditedSpecText(L"c8@200"), L"C8@200");
    EXPECT_EQ(EditedSpecText(L"6c25"), L"6C25");
}

// The cover and start-distance boxes show the integer at the front of their text held to
// 0..500, written as the program writes integers (0 as an empty text), without a word.
TEST(AloneFormValues, TheDistanceBoxesShowTheirLeadingIntegerHeldTo500)
{
    const struct {
        const wchar_t* typed;
        const wchar_t* shown;
    } cases[] = {
        {L"35mm", L"35"}, {L"0", L""},    {L"500", L"500"}, {L"24.5", L"24"}, {L"700", L"500"},
        {L"-5", L""},     {L"abc", L""},  {L"12ab", L"12"}, {L"", L""},       {L"99999999999", L"500"},
    };
    for (const auto& c : cases) EXPECT_EQ(EditedDistance(c.typed), c.shown) << c.typed;
}

TEST(AloneFormValues, APresetFixesTheNumberOfSegments)
{
    std::wstring shown;
    EXPECT_EQ(EditedEndShape(1, L"90 250,90 150", &shown), EndShapeEdit::kRefused);
    EXPECT_EQ(EditedEndShape(1, L"250", &shown), EndShapeEdit::kTaken);
    EXPECT_EQ(shown, L"90 250");
    EXPECT_EQ(EditedEndShape(3, L"90 250,90 150", &shown), EndShapeEdit::kTaken);
    EXPECT_EQ(shown, L"90 250,90 150");
    EXPECT_EQ(EditedEndShape(4, L"45 300", &shown), EndShapeEdit::kRefused);
    EXPECT_EQ(EditedEndShape(0, L"90 300", &shown), EndShapeEdit::kNone);
    EXPECT_EQ(shown, L"无");
}

TEST(AloneFormValues, EachFilledBarTakesTheNextNumber)
{
    AloneFormValues values;
    values.spec = L"6C25";
    values.cover = L"700";
    values.leftHook = L"90 300";
    ZrdAlone first;
    FillFreeBar(first, values);
    EXPECT_EQ(first.name, L"JIN1");
    EXPECT_EQ(values.name, L"JIN2+");
    EXPECT_EQ(first.FormatSpec(false), L"6C25");
    // A cover of 700 (a settings file can hold any text) is taken as 500.
    EXPECT_EQ(first.cover, 500);
    EXPECT_EQ(first.startDistance, 50);
    EXPECT_EQ(first.startShape.Format(), L"90 300");
    EXPECT_EQ(first.endShape.Format(), L"无");
    ZrdAlone second;
    FillFreeBar(second, values);
    EXPECT_EQ(second.name, L"JIN2");
    values.name = L"ZJ";
    ZrdAlone third;
    FillFreeBar(third, values);
    EXPECT_EQ(third.name, L"ZJ");
    EXPECT_EQ(values.name, L"ZJ");
}

} // namespace
} // namespace korvath
