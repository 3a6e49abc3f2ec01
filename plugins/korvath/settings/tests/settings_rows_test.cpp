/*
 * Puts entries into the settings rows through SetValue and checks what each row then stores, shows
 * and offers as choices. A number row is built from a start value and a row id, and the id selects
 * the limits, words and choices that apply, so the same entry can end differently in two rows. The
 * displayed text is read through GetValue, apart from the stored value, because many rows show a
 * word for a code. Tests that expect a refusal to raise a box create a SettingsBoxes first and can
 * count the collected boxes with Take.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "plugins/korvath/settings/common_node.h"
#include "plugins/korvath/settings/common_text_node.h"
#include "plugins/korvath/settings/common_uint16_node.h"
#include "plugins/korvath/settings/common_uint32_node.h"
#include "plugins/korvath/settings/common_uint8_node.h"
#include "plugins/korvath/settings/node_array.h"
#include "plugins/korvath/settings/tests/settings_boxes.h"

namespace korvath {
namespace {

std::wstring Shown(CommonNode& row)
{
    // GetValue is given no length, so the buffer needs the grid's full text capacity; zero-filling
    // it makes the result an empty string when nothing is written.
    wchar_t buffer[ui::PropertyGrid::kTextCapacity] = {};
    row.GetValue(buffer);
    return buffer;
}

// One entry and the row's state after it. The row starts at 42, so a stored 42 means that the
// entry changed nothing, whether it was refused or, as with the unknown word in row 66001,
// accepted without effect.
struct ByteCase {
    int id;
    const wchar_t* entry;
    bool accepted;
    int stored;
    const wchar_t* shown;
};

class ByteRowTest : public ::testing::TestWithParam<ByteCase> {};

TEST_P(ByteRowTest, EntryIsParsedOrRefused)
{
    const ByteCase& c = GetParam();
    SettingsBoxes boxes; // a refusal is said in a box
    CommonUINT8Node row(42, c.id);
    EXPECT_EQ(row.SetValue(c.entry), c.accepted);
    EXPECT_EQ(row.value(), c.stored);
    EXPECT_EQ(Shown(row), c.shown);
}

// Row 12 turns 5 into 0, shown as a word, and 300 into 250; the twenty-digit entry also ends at
// 250, so a number too long for an int must not wrap. Row 14 refuses 60 instead of lowering it to
// its limit. Codes need not equal the number in the word: 造型3 is stored as 2, but 类型4 as 4.
INSTANTIATE_TEST_SUITE_P(Rows, ByteRowTest,
                         ::testing::Values(ByteCase{12, L"5", true, 0, L"不加箍"}, ByteCase{12, L"300", true, 250, L"250"},
                                           ByteCase{12, L"不加箍", true, 0, L"不加箍"},
                                           ByteCase{12, L"120", true, 120, L"120"},
                                           ByteCase{740002, L"100", true, 120, L"120"},
                                           ByteCase{740002, L"400", true, 165, L"165"},
                                           ByteCase{740002, L"130", true, 130, L"130"},
                                           ByteCase{60, L"2", true, 5, L"5"}, ByteCase{60, L"-3", false, 42, L"42"},
                                           ByteCase{14, L"60", false, 42, L"42"}, ByteCase{14, L"-1", false, 42, L"42"},
                                           ByteCase{14, L"50", true, 50, L"50"},
                                           ByteCase{13, L"按通长筋均分", true, 3, L"按通长筋均分"},
                                           ByteCase{13, L"别的", false, 42, L"42"},
                                           ByteCase{17, L"按工程", true, 8, L"按工程"},
                                           ByteCase{17, L"均设吊箍", true, 2, L"均设吊箍"},
                                           ByteCase{17000, L"按工程", true, 8, L"按工程"},
                                           ByteCase{90, L"5", true, 0, L"0"}, ByteCase{90, L"99", true, 30, L"30"},
                                           ByteCase{66001, L"别的", true, 42, L"42"},
                                           ByteCase{68002, L"类型4", true, 4, L"类型4"},
                                           ByteCase{30, L"造型3", true, 2, L"造型3"},
                                           ByteCase{81, L"-7", false, 42, L"42"},
                                           ByteCase{12, L"99999999999999999999", true, 250, L"250"}));

TEST(SettingsRows, CustomValueOfRow12IsOfferedFirst)
{
    CommonUINT8Node row(100, 12);
    ASSERT_TRUE(row.SetValue(L"240"));
    EXPECT_EQ(row.choices().front(), L"240");
    ASSERT_TRUE(row.SetValue(L"150"));
    EXPECT_EQ(row.choices().front(), L"240") << "150 is offered already";
    // The five choices include the custom 240, which stays offered after the value has moved on to
    // 150.
    EXPECT_EQ(row.choices().size(), 5u);
}

TEST(SettingsRows, NoValueShowsEmptyForByteAnd16BitRows)
{
    // 255 means no value in byte row 12 and also in 16-bit row 45, though a 16-bit field could
    // hold it as a number. Row 50000001 has no such mark: even 65535 is a plain length there.
    CommonUINT8Node byteRow(255, 12);
    CommonUINT16Node wordRow(255, 45);
    CommonUINT16Node setRow(65535, 50000001);
    EXPECT_EQ(Shown(byteRow), L"");
    EXPECT_EQ(Shown(wordRow), L"");
    EXPECT_EQ(Shown(setRow), L"65535");
}

// Every entry of a 16-bit row is taken, held to its limits, a negative one as 0; only a length past
// the 16 bits is refused (in a box), never wrapped.
TEST(SettingsRows, SixteenBitRowsHoldTheirLimitsAndRefuseOnlyPastSixteenBits)
{
    SettingsBoxes boxes;
    CommonUINT16Node lap(100, 730001);
    EXPECT_TRUE(lap.SetValue(L"20"));
    EXPECT_EQ(lap.value(), 50);
    CommonUINT16Node length(0, 50000001);
    EXPECT_FALSE(length.SetValue(L"70000"));
    EXPECT_EQ(length.value(), 0) << "never wrapped into 4464";
    EXPECT_TRUE(length.SetValue(L"65535"));
    EXPECT_EQ(length.value(), 65535);
    EXPECT_TRUE(length.SetValue(L"-5"));
    EXPECT_EQ(length.value(), 0);
    // The single box belongs to 70000; raising 20 to 50 and turning -5 into 0 passed without one.
    EXPECT_EQ(boxes.Take().size(), 1u);
}

TEST(SettingsRows, WidthConditionIsUpperCasedWithSingleSigns)
{
    CommonTextNode row(L"", 10);
    EXPECT_EQ(Shown(row), L"同箍筋");
    // Blanks around the sign and the comma go, letters become capitals and the two characters <=
    // become the single sign U+2264, while the blank before the bar spec stays.
    ASSERT_TRUE(row.SetValue(L" w <= 350 c6 , w>350 c8"));
    EXPECT_STREQ(row.text(), L"W\u2264350 C6,W>350 C8");
    // A clause of width 0 alone keeps the text before.
    EXPECT_TRUE(row.SetValue(L"W<=0 C6"));
    EXPECT_STREQ(row.text(), L"W\u2264350 C6,W>350 C8");
    // The same entry is refused here because this row has no earlier text to fall back on, whereas
    // the row above returned true and kept its own.
    CommonTextNode empty(L"", 10);
    EXPECT_FALSE(empty.SetValue(L"W<=0 C6"));
    EXPECT_TRUE(row.SetValue(L"同箍筋"));
    EXPECT_EQ(Shown(row), L"同箍筋");
}

TEST(SettingsRows, AnchorWordsJoinedBySingleBlanks)
{
    CommonTextNode row(L"", 87);
    row.SetValue(L"   一  二   三");
    EXPECT_STREQ(row.text(), L"一 二 三");
    // Two words are not joined: only the first is kept, unlike the three above.
    row.SetValue(L"甲  乙");
    EXPECT_STREQ(row.text(), L"甲");
    // Words longer than 19 characters are cut, so three of them still fit the buffer.
    const std::wstring longWord(40, L'x');
    row.SetValue((longWord + L" " + longWord + L" " + longWord).c_str());
    // Three words of 19 characters and two blanks: 3 x 19 + 2 = 59.
    EXPECT_EQ(std::wstring(row.text()).size(), 59u);
}

TEST(SettingsRows, TextEntriesLongerThanTheirFieldAreCut)
{
    // The constructor, SetValue and SetText are separate ways into the same field, so each has to
    // cut 200 characters to 39 by itself.
    const std::wstring longText(200, L'a');
    CommonTextNode row(longText.c_str(), 29);
    EXPECT_EQ(std::wstring(row.text()).size(), 39u);
    row.SetValue(longText.c_str());
    EXPECT_EQ(std::wstring(row.text()).size(), 39u);
    row.SetText(longText.c_str());
    EXPECT_EQ(std::wstring(row.text()).size(), 39u);
}

TEST(SettingsRows, HangerSpecAndSettingTextRules)
{
    CommonTextNode hanger(L"0A0", 18);
    EXPECT_EQ(Shown(hanger), L"无");
    hanger.SetValue(L"2C10");
    hanger.SetValue(L"2C12");
    EXPECT_EQ(hanger.choices().size(), 2u) << "2C10 is offered already";
    hanger.SetValue(L"2C14");
    ASSERT_EQ(hanger.choices().size(), 3u);
    // Index 1 is the middle of three, so 2C12 is expected there whichever end 2C14 joins.
    EXPECT_EQ(hanger.choices()[1], L"2C12");

    // This row stores a code as text, "1" for 按工程, and turns it back into the word only for
    // display.
    CommonTextNode extra(L"", 19000);
    extra.SetValue(L"按工程");
    EXPECT_STREQ(extra.text(), L"1");
    EXPECT_EQ(Shown(extra), L"按工程");
    extra.SetValue(L"不设置");
    EXPECT_EQ(Shown(extra), L"不设置");

    // The grade is picked out of the surrounding words and capitalised; an entry without one falls
    // back to 按规范 instead of keeping the old C30.
    CommonTextNode grade(L"", 200001);
    grade.SetValue(L"用 c30 钢筋");
    EXPECT_STREQ(grade.text(), L"C30");
    grade.SetValue(L"随便");
    EXPECT_STREQ(grade.text(), L"按规范");
}

TEST(SettingsRows, ClickEditRowsShowPointAndTakeAnyEntry)
{
    CommonNode row(33);
    EXPECT_TRUE(IsClickEditRow(row));
    EXPECT_EQ(Shown(row), L"点击编辑");
    EXPECT_TRUE(row.SetValue(L"whatever"));
    EXPECT_TRUE(row.ListTexts().empty());
    CommonNode plain;
    EXPECT_FALSE(IsClickEditRow(plain));
    EXPECT_FALSE(plain.SetValue(L"1"));
    // A text row can be a click-edit row too, so the answer does not depend on the row being a
    // plain CommonNode.
    CommonTextNode hook(L"", 52);
    EXPECT_TRUE(IsClickEditRow(hook));
}

TEST(SettingsRows, AGridEventHandsOnItsRowAndItsEditorRowOnlyWhenThePageEditsIt)
{
    // Row 6 is one of the rows that the page edits with an editor of its own, row 12 is not.
    CommonNode editorRow(6);
    CommonNode plainRow(12);
    // The rows are handed over as the grid's base type, so both functions have to find the
    // settings row behind that pointer.
    ui::PropertyGrid::Property* asGridRow = &editorRow;
    EXPECT_EQ(GridEventRow(asGridRow), &editorRow);
    EXPECT_EQ(GridEventEditorRow(asGridRow), &editorRow);
    asGridRow = &plainRow;
    EXPECT_EQ(GridEventRow(asGridRow), &plainRow);
    EXPECT_EQ(GridEventEditorRow(asGridRow), nullptr);
    EXPECT_EQ(GridEventRow(nullptr), nullptr);
    EXPECT_EQ(GridEventEditorRow(nullptr), nullptr);
}

TEST(SettingsRows, DarkColourChoiceIsDiscarded)
{
    CommonUINT32Node row(0x00FFFFFF, 59001);
    EXPECT_EQ(row.GetEditFlags(), 4);
    // Typed text is refused even when it is a number; the colour changes through TakeChosenColor.
    EXPECT_FALSE(row.SetValue(L"255"));
    EXPECT_FALSE(row.TakeChosenColor(0));
    EXPECT_FALSE(row.TakeChosenColor(0x00101010)); // brightness about 0.11
    EXPECT_EQ(row.color(), 0x00FFFFFFu);
    // One full channel is enough to be accepted, although the other two are 0.
    EXPECT_TRUE(row.TakeChosenColor(0x000000FF));
    EXPECT_EQ(row.color(), 0x000000FFu);
}

TEST(SettingsRows, GroupSummaries)
{
    NodeArray bars(66, true);
    bars.Add(std::make_unique<CommonUINT8Node>(0, 66003));
    bars.Add(std::make_unique<CommonUINT8Node>(1, 66001));
    // Each child adds its own phrase, chosen by its id and value, in the order of adding: 66003
    // with 0 gives the first, 66001 with 1 the second.
    EXPECT_EQ(Shown(bars), L"腰(自动)|底(连通)");
    EXPECT_FALSE(bars.SetValue(L"x"));
    EXPECT_EQ(bars.GetChild(2), nullptr);
    EXPECT_EQ(bars.GetChild(-1), nullptr);

    NodeArray zones(70, false);
    zones.Add(std::make_unique<CommonUINT8Node>(1, 70001));
    zones.Add(std::make_unique<CommonUINT8Node>(0, 70002));
    EXPECT_EQ(Shown(zones), L"面筋分区|底筋不分区");

    // The children equal those of group 70 above, so the shorter summary comes from the group's id
    // 48.
    NodeArray cover(48, false);
    cover.Add(std::make_unique<CommonUINT8Node>(1, 70001));
    cover.Add(std::make_unique<CommonUINT8Node>(0, 70002));
    EXPECT_EQ(Shown(cover), L"面筋分区") << "the last child is left out";

    NodeArray lengths(5, false);
    lengths.Add(std::make_unique<CommonUINT16Node>(500, 50000001));
    lengths.Add(std::make_unique<CommonUINT16Node>(1000, 50000002));
    // Lengths are joined by a comma, not by the bar used between phrases.
    EXPECT_EQ(Shown(lengths), L"500,1000");
}

} // namespace
} // namespace korvath
