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

// The cover and start-distance boxes keep 0 to 500 mm, as their hints say: a number outside,
// or a text that is no number, is refused naming the box, the text and the range, and the box
// keeps its number, where the older reading held 700 at 500 and took "abc", "-5" and "12ab"
// by their leading digits (0, 0 and 12).
TEST(AloneFormValues, TheDistanceBoxesRefuseWhatIsNoNumberOrOutsideTheirRange)
{
    const struct {
        const ui::NumberField& field;
        const wchar_t* typed;
        bool taken;
        const wchar_t* shown;
        const wchar_t* message;
    } cases[] = {
        {kCoverBoxField, L"35mm", true, L"35", L""},
        {kCoverBoxField, L"0", true, L"0", L""},
        {kStartBoxField, L"500", true, L"500", L""},
        {kStartBoxField, L"24.5", true, L"25", L"起步距 24.5 已取整为 25"},
        {kCoverBoxField, L"700", false, L"40", L"保护层 700 不在 0～500 之间，请重新输入"},
        {kCoverBoxField, L"-5", false, L"40", L"保护层 -5 不在 0～500 之间，请重新输入"},
        {kStartBoxField, L"abc", false, L"40", L"起步距 “abc” 不是数，请输入 0～500 之间的数"},
        {kStartBoxField, L"12ab", false, L"40", L"起步距 “12ab” 不是数，请输入 0～500 之间的数"},
        {kCoverBoxField, L"", false, L"40", L"保护层 未填写，请输入 0～500 之间的数"},
    };
    for (const auto& c : cases) {
        std::wstring shown = L"40";
        const ui::TypedNumber read = EditedDistance(c.field, c.typed, &shown);
        EXPECT_EQ(read.taken, c.taken) << c.typed;
        EXPECT_EQ(shown, c.shown) << c.typed;
        EXPECT_EQ(read.message, c.message) << c.typed;
    }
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
    // A cover of 700 (a settings file can hold any text) is no cover: the bar keeps its own.
    EXPECT_EQ(first.cover, 0);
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
