// The rows of the project column settings page: what each shows and how a text is applied.
#include <climits>
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/settings/column_setting_rows.h"
#include "plugins/pellimor/settings/column_settings.h"

namespace pellimor {
namespace {

// Each test gets its own record with the project defaults. Show and Apply pass it to the two
// functions under test, so a text applied to a row is checked both through what the row then shows
// and through the field it reached.
class ColumnSettingRows : public ::testing::Test {
protected:
    void SetUp() override { InitProjectColumnDefaults(s); }
    std::wstring Show(int group, int row) { return ColumnSettingValue(s, group, row); }
    bool Apply(int group, int row, const wchar_t* text) { return ApplyColumnSettingValue(s, group, row, text); }
    ColumnProjectSettings s;
};

// Rows are addressed by group and index, so a row inserted or moved shifts every later index used
// in these tests.
TEST_F(ColumnSettingRows, TheGroupsHoldTheirRowsInOrder) {
    EXPECT_EQ(ColumnSettingRowCount(kBarGroup), 9);
    EXPECT_EQ(ColumnSettingRowCount(kStirrupGroup), 15);
    EXPECT_EQ(ColumnSettingRowCount(kOtherGroup), 4);
    EXPECT_EQ(ColumnSettingRowCount(kColourGroup), 5);
    EXPECT_EQ(std::wstring(ColumnSettingGroupName(kStirrupGroup)), L"箍筋");
    EXPECT_EQ(std::wstring(ColumnSettingRowOf(kBarGroup, 8).name), L"反丝");
    EXPECT_EQ(ColumnSettingRowOf(kBarGroup, 8).editMode, 3);
    EXPECT_EQ(std::wstring(ColumnSettingRowOf(kStirrupGroup, 14).name), L"拉勾两头135,D>");
    EXPECT_EQ(std::wstring(ColumnSettingRowOf(kOtherGroup, 2).name), L"人防保护层");
    EXPECT_EQ(ColumnSettingRowOf(kColourGroup, 0).editMode, 4);
    const ColumnSettingRow circular = ColumnSettingRowOf(kStirrupGroup, 6);
    ASSERT_EQ(circular.choices.size(), 3u);
    EXPECT_EQ(std::wstring(circular.choices[1]), L"仅非核心区使用螺旋箍");
}

// A stored cover of 0 means "take the project's": the row then shows the number StirrupCover works
// out. The expected texts call StirrupCover too, with false for row 0 and true for row 1, so they
// hold whatever cover the project gives.
TEST_F(ColumnSettingRows, AStirrupCoverOf0ShowsTheProjectsCover) {
    s.frameStirrupCover = 0;
    EXPECT_EQ(Show(kStirrupGroup, 0), L"按工程(" + std::to_wstring(s.StirrupCover(false)) + L")");
    EXPECT_EQ(Show(kStirrupGroup, 1), L"按工程(" + std::to_wstring(s.StirrupCover(true)) + L")");
    EXPECT_TRUE(Apply(kStirrupGroup, 0, L"35"));
    EXPECT_EQ(Show(kStirrupGroup, 0), L"35");
    // The text begins with no number, so its leading integer is 0, which is just the value that
    // means the project's cover.
    EXPECT_TRUE(Apply(kStirrupGroup, 0, L"按工程"));
    EXPECT_EQ(s.frameStirrupCover, 0);
}

TEST_F(ColumnSettingRows, TypedAndChosenTextsReachTheirFields) {
    // All cases run on one record without a reset in between. A row listed several times keeps its
    // last text, and that is what the field checks after the loop see.
    const struct {
        int group, row;
        const wchar_t* text;
        const wchar_t* shown;
    } cases[] = {
        {kBarGroup, 8, L"800", L"弯钩大于800时"},
        {kBarGroup, 8, L"弯钩大于1000时", L"弯钩大于1000时"},
        {kBarGroup, 8, L"12345", L"弯钩大于12345时"},
        {kBarGroup, 8, L"不使用", L"不使用"},
        {kBarGroup, 4, L"板底", L"板底"},
        {kBarGroup, 6, L"向下延伸", L"向下延伸"},
        {kStirrupGroup, 3, L"150", L"150"},
        {kStirrupGroup, 3, L"不加密", L"不加密"},
        {kStirrupGroup, 4, L"30,10,20,10", L"10,10,20,30"},
        {kStirrupGroup, 4, L"20,10", L"10,20"},
        {kStirrupGroup, 6, L"全部使用螺旋箍", L"全部使用螺旋箍"},
        {kStirrupGroup, 8, L"12d", L"12d"},
        {kStirrupGroup, 11, L"不加密", L"不加密"},
        {kStirrupGroup, 11, L"120", L"120"},
        {kOtherGroup, 1, L"350mm", L"350"},
        {kOtherGroup, 3, L"方式三", L"方式三"},
        {kColourGroup, 4, L"40", L"40"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::wstring(c.text).size());
        EXPECT_TRUE(Apply(c.group, c.row, c.text));
        EXPECT_EQ(Show(c.group, c.row), c.shown);
    }
    // The last text of the reverse-thread row was "不使用", stored as the largest int, so that no
    // hook length lies above it.
    EXPECT_EQ(s.reverseThreadHookAbove, INT_MAX);
    EXPECT_EQ(s.dowelHookReach, 0);
    EXPECT_TRUE(s.joinLowerFloorBars);
    // Choice rows do not share one numbering: "全部使用螺旋箍", one of three choices, is stored as 3,
    // while "方式三" is stored as 2.
    EXPECT_EQ(s.circularStirrupMode, 3);
    EXPECT_EQ(s.capHorizontalBars, 2);
    EXPECT_EQ(s.transparency, 40u);
}

// One row drives two fields: a number sets the flag and the spacing, "不加密" clears both.
TEST_F(ColumnSettingRows, LapDensifyFollowsTheSpacing) {
    EXPECT_TRUE(Apply(kStirrupGroup, 3, L"150"));
    EXPECT_TRUE(s.lapDensify);
    EXPECT_EQ(s.densifySpacing, 150);
    EXPECT_TRUE(Apply(kStirrupGroup, 3, L"不加密"));
    EXPECT_FALSE(s.lapDensify);
    EXPECT_EQ(s.densifySpacing, 0);
    // Set directly, since the row itself always changes flag and spacing together; the text shown
    // has to follow the flag and not the 200.
    s.densifySpacing = 200;
    s.lapDensify = false;
    EXPECT_EQ(Show(kStirrupGroup, 3), L"不加密") << "a stored spacing with the flag cleared";
}

TEST_F(ColumnSettingRows, ATextMatchingNoChoiceChangesNothingAndReadOnlyRowsRefuse) {
    s.circularStirrupMode = 2;
    // The result tells whether the row takes edits, not whether the field changed. "螺旋" is only a
    // part of the choices' texts, so the mode stays 2 although true is returned.
    EXPECT_TRUE(Apply(kStirrupGroup, 6, L"螺旋"));
    EXPECT_EQ(s.circularStirrupMode, 2);
    s.innerStirrupModuli = L"10";
    EXPECT_TRUE(Apply(kStirrupGroup, 4, L"5,200"));
    EXPECT_EQ(s.innerStirrupModuli, L"10") << "no value from 10 to 100";
    // Unlike "5,200", which has a leading number but no usable run, a text without a leading
    // number counts as 0 and clears the field.
    EXPECT_TRUE(Apply(kStirrupGroup, 4, L"abc"));
    EXPECT_EQ(s.innerStirrupModuli, L"") << "no leading number";
    EXPECT_FALSE(Apply(kBarGroup, 0, L"x"));
    EXPECT_EQ(Show(kBarGroup, 0), L"右图编辑");
    const std::uint32_t colour = s.defaultColour;
    EXPECT_TRUE(Apply(kColourGroup, 0, L"x")) << "a colour row is edited through its dialog";
    EXPECT_EQ(s.defaultColour, colour);
    EXPECT_EQ(Show(kColourGroup, 0), L"");
    // The bar group has nine rows, 0 to 8, so 9 is the first index past its end.
    EXPECT_FALSE(Apply(kBarGroup, 9, L"x"));
}

// The field is set directly to 40 characters, and the row shows 29 of them. The eleven characters
// of a large negative number fit uncut.
TEST_F(ColumnSettingRows, LongTextsAreShownCutToTheRowsLength) {
    s.weldLength = std::wstring(40, L'1');
    EXPECT_EQ(Show(kStirrupGroup, 8).size(), 29u);
    s.innerStirrupWidthAdjust = -2000000000;
    EXPECT_EQ(Show(kStirrupGroup, 5), L"-2000000000");
    // The function hands out a pointer into the record, so the caller's write changes the field
    // itself. The assertion stops the test before a null pointer would be written through.
    ASSERT_NE(ColumnSettingColour(s, 2), nullptr);
    *ColumnSettingColour(s, 2) = 0x0000FF;
    EXPECT_EQ(s.fullCapColour, 0x0000FFu);
    // Row 4 of the colour group is the transparency, a plain number, so there is no colour to
    // point to.
    EXPECT_EQ(ColumnSettingColour(s, 4), nullptr);
}

// The two numbers after the records pick the drawing, by the kind ColumnSchematicOfRow reports (4
// for "柱顶"), and the value within that drawing: 4 and 1 is the top hook, 4 and 3 the top cover, 5
// and 7 the cover "两端".
TEST_F(ColumnSettingRows, SchematicValuesAreTakenOnlyWhenTheyEvaluateAsALength) {
    RenFangSettings covers;
    InitRenFangDefaults(covers);
    // The two digit runs mark the length limit: 20 characters are refused, 19 are taken.
    const struct {
        const wchar_t* text;
        bool taken;
    } cases[] = {{L"max(6d,150)", true}, {L"1.2Lae", true}, {L"6q", false}, {L"6d+", false},
                 {L"12345678901234567890", false}, {L"1234567890123456789", true},
                 // A remark in brackets is no formula where the bars' lengths are evaluated:
                 // taken, the hook would come out 0.
                 {L"15d[备注]", false}, {L"15d【备注】", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::wstring(c.text).size());
        // Put back before each case, so that a refused text shows as "12d" and cannot pass on the
        // text an earlier case left.
        s.columnTopHook = L"12d";
        EXPECT_EQ(SetColumnSchematicValue(s, covers, 4, 1, c.text), c.taken);
        EXPECT_EQ(s.columnTopHook, c.taken ? std::wstring(c.text) : std::wstring(L"12d"));
    }
    EXPECT_TRUE(SetColumnSchematicValue(s, covers, 4, 3, L"40"));
    EXPECT_EQ(s.columnTopCover, 40);
    EXPECT_EQ(ColumnSchematicValue(s, covers, 4, 3), L"40");
    EXPECT_TRUE(SetColumnSchematicValue(s, covers, 5, 7, L"35"));
    EXPECT_EQ(covers.ends, 35);
    EXPECT_EQ(ColumnSchematicValue(s, covers, 1, 1), s.columnHook);
    EXPECT_EQ(ColumnSchematicValue(s, covers, 7, 1), L"") << "the hook-reach drawings carry no values";
    EXPECT_FALSE(SetColumnSchematicValue(s, covers, 4, 9, L"1"));
}

// A number row takes the leading base-10 integer of its text (0 when it begins with no number),
// without a word; a run of digits beyond the int32 is held at its end. 透明度 is kept unsigned:
// a negative percentage would wrap and is refused, the row keeping its value.
TEST_F(ColumnSettingRows, ANumberRowTakesTheLeadingIntegerOfItsText) {
    // The open project's test double collects the messages, which lets the loop check that no text
    // makes the row speak up.
    testing::OpenProject project(L"/tmp");
    // The expected text is only a beginning: the cover rows go on with the project's number after
    // "按工程(", which the table does not fix.
    const struct {
        int group, row;
        const wchar_t* typed;
        bool taken;
        std::wstring shown;
    } cases[] = {
        {kStirrupGroup, 0, L"3O", true, L"3"},
        {kStirrupGroup, 1, L"", true, L"按工程("},
        {kStirrupGroup, 1, L"按工程(20)", true, L"按工程("},
        {kStirrupGroup, 3, L"15o", true, L"15"},
        {kStirrupGroup, 3, L"不", true, L"不加密"},
        {kStirrupGroup, 5, L"2147483648", true, L"2147483647"},
        {kStirrupGroup, 5, L"-20", true, L"-20"},
        {kStirrupGroup, 9, L"abc", true, L"0"},
        {kStirrupGroup, 9, L"2.5", true, L"2"},
        {kStirrupGroup, 11, L"不", true, L"不加密"},
        {kStirrupGroup, 14, L"25d", true, L"25"},
        {kOtherGroup, 1, L"3.5cm", true, L"3"},
        {kColourGroup, 4, L"150", true, L"150"},
        {kColourGroup, 4, L"30.5", true, L"30"},
        {kColourGroup, 4, L"-1", false, L"10"},
        {kBarGroup, 8, L"弯钩大于abc时", true, L"弯钩大于0时"},
    };
    for (const auto& c : cases) {
        // Every case starts from the defaults, so the refused "-1" has to show the default
        // transparency of 10.
        InitProjectColumnDefaults(s);
        s.frameStirrupCover = 30;
        project.app.messages.clear();
        EXPECT_EQ(Apply(c.group, c.row, c.typed), c.taken) << ::testing::PrintToString(c.typed);
        EXPECT_TRUE(Show(c.group, c.row).starts_with(c.shown))
            << ::testing::PrintToString(c.typed) << " shows "
            << ::testing::PrintToString(Show(c.group, c.row));
        EXPECT_TRUE(project.app.messages.empty()) << ::testing::PrintToString(c.typed);
    }
}

// The schematics' whole numbers take the leading integer of a text that evaluates as a length
// formula ("2*d" is 2, "35+5" 35, "6d" 6); a text that does not evaluate changes nothing. Nothing
// is said.
TEST_F(ColumnSettingRows, SchematicWholeNumbersTakeTheLeadingIntegerOfAFormula) {
    testing::OpenProject project(L"/tmp");
    RenFangSettings covers;
    InitRenFangDefaults(covers);
    // The formula only decides whether the text is accepted; the number stored is read from the
    // text and not from the result. "35+5" evaluates to 40 but is stored as 35, and "6d" as 6.
    EXPECT_TRUE(SetColumnSchematicValue(s, covers, 4, 3, L"2*d"));
    EXPECT_EQ(s.columnTopCover, 2);
    EXPECT_TRUE(SetColumnSchematicValue(s, covers, 5, 7, L"35+5"));
    EXPECT_EQ(covers.ends, 35);
    EXPECT_TRUE(SetColumnSchematicValue(s, covers, 1, 4, L"6d"));
    EXPECT_EQ(s.foundationBottomCover, 6);
    EXPECT_FALSE(SetColumnSchematicValue(s, covers, 4, 3, L"abc"));
    EXPECT_EQ(s.columnTopCover, 2);
    // The leading-integer rule alone would take this as a clamped number; the length limit refuses
    // it first, so the cover stays 2.
    EXPECT_FALSE(SetColumnSchematicValue(s, covers, 4, 3, L"12345678901234567890"));
    EXPECT_EQ(s.columnTopCover, 2) << "more than 19 bytes";
    // A text value of the same drawing keeps the whole formula instead of its leading integer.
    EXPECT_TRUE(SetColumnSchematicValue(s, covers, 4, 1, L"max(6d,150)"));
    EXPECT_TRUE(project.app.messages.empty());
}

TEST_F(ColumnSettingRows, EachRowShowsItsDrawingOrTheStirrupCountGrid) {
    EXPECT_EQ(ColumnSchematicOfRow(s, L"柱顶").resource, 183);
    EXPECT_EQ(ColumnSchematicOfRow(s, L"柱顶").kind, 4);
    EXPECT_EQ(ColumnSchematicOfRow(s, L"人防保护层").resource, 217);
    // For a row with several drawings the current field value picks one: 0 gives 205 and 1 gives
    // 206, so the picture has to be asked for again after an edit.
    s.dowelHookReach = 0;
    EXPECT_EQ(ColumnSchematicOfRow(s, L"插筋弯钩伸至").resource, 205);
    s.dowelHookReach = 1;
    EXPECT_EQ(ColumnSchematicOfRow(s, L"插筋弯钩伸至").resource, 206);
    s.capHorizontalBars = 2;
    EXPECT_EQ(ColumnSchematicOfRow(s, L"柱帽水平筋").resource, 229);
    // -1 asks for the stirrup-count grid in place of a drawing, which is not the same as the 0 of
    // a row that has neither.
    EXPECT_EQ(ColumnSchematicOfRow(s, L"箍筋数量调整").resource, -1);
    EXPECT_EQ(ColumnSchematicOfRow(s, L"反丝").resource, 0);
}

} // namespace
} // namespace pellimor
