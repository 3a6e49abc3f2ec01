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

class ColumnSettingRows : public ::testing::Test {
protected:
    void SetUp() override { InitProjectColumnDefaults(s); }
    std::wstring Show(int group, int row) { return ColumnSettingValue(s, group, row); }
    bool Apply(int group, int row, const wchar_t* text) { return ApplyColumnSettingValue(s, group, row, text); }
    ColumnProjectSettings s;
};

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

TEST_F(ColumnSettingRows, AStirrupCoverOf0ShowsTheProjectsCover) {
    s.frameStirrupCover = 0;
    EXPECT_EQ(Show(kStirrupGroup, 0), L"按工程(" + std::to_wstring(s.StirrupCover(false)) + L")");
    EXPECT_EQ(Show(kStirrupGroup, 1), L"按工程(" + std::to_wstring(s.StirrupCover(true)) + L")");
    EXPECT_TRUE(Apply(kStirrupGroup, 0, L"35"));
    EXPECT_EQ(Show(kStirrupGroup, 0), L"35");
    EXPECT_TRUE(Apply(kStirrupGroup, 0, L"按工程"));
    EXPECT_EQ(s.frameStirrupCover, 0);
}

TEST_F(ColumnSettingRows, TypedAndChosenTextsReachTheirFields) {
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
    EXPECT_EQ(s.reverseThreadHookAbove, INT_MAX);
    EXPECT_EQ(s.dowelHookReach, 0);
    EXPECT_TRUE(s.joinLowerFloorBars);
    EXPECT_EQ(s.circularStirrupMode, 3);
    EXPECT_EQ(s.capHorizontalBars, 2);
    EXPECT_EQ(s.transparency, 40u);
}

TEST_F(ColumnSettingRows, LapDensifyFollowsTheSpacing) {
    EXPECT_TRUE(Apply(kStirrupGroup, 3, L"150"));
    EXPECT_TRUE(s.lapDensify);
    EXPECT_EQ(s.densifySpacing, 150);
    EXPECT_TRUE(Apply(kStirrupGroup, 3, L"不加密"));
    EXPECT_FALSE(s.lapDensify);
    EXPECT_EQ(s.densifySpacing, 0);
    s.densifySpacing = 200;
    s.lapDensify = false;
    EXPECT_EQ(Show(kStirrupGroup, 3), L"不加密") << "a stored spacing with the flag cleared";
}

TEST_F(ColumnSettingRows, ATextMatchingNoChoiceChangesNothingAndReadOnlyRowsRefuse) {
    s.circularStirrupMode = 2;
    EXPECT_TRUE(Apply(kStirrupGroup, 6, L"螺旋"));
    EXPECT_EQ(s.circularStirrupMode, 2);
    s.innerStirrupModuli = L"10";
    EXPECT_FALSE(Apply(kStirrupGroup, 4, L"5,200"));
    EXPECT_EQ(s.innerStirrupModuli, L"10") << "no value from 10 to 100";
    EXPECT_FALSE(Apply(kStirrupGroup, 4, L"abc"));
    EXPECT_EQ(s.innerStirrupModuli, L"10");
    EXPECT_FALSE(Apply(kBarGroup, 0, L"x"));
    EXPECT_EQ(Show(kBarGroup, 0), L"右图编辑");
    const std::uint32_t colour = s.defaultColour;
    EXPECT_TRUE(Apply(kColourGroup, 0, L"x")) << "a colour row is edited through its dialog";
    EXPECT_EQ(s.defaultColour, colour);
    EXPECT_EQ(Show(kColourGroup, 0), L"");
    EXPECT_FALSE(Apply(kBarGroup, 9, L"x"));
}

TEST_F(ColumnSettingRows, LongTextsAreShownCutToTheRowsLength) {
    s.weldLength = std::wstring(40, L'1');
    EXPECT_EQ(Show(kStirrupGroup, 8).size(), 29u);
    s.innerStirrupWidthAdjust = -2000000000;
    EXPECT_EQ(Show(kStirrupGroup, 5), L"-2000000000");
    ASSERT_NE(ColumnSettingColour(s, 2), nullptr);
    *ColumnSettingColour(s, 2) = 0x0000FF;
    EXPECT_EQ(s.fullCapColour, 0x0000FFu);
    EXPECT_EQ(ColumnSettingColour(s, 4), nullptr);
}

TEST_F(ColumnSettingRows, SchematicValuesAreTakenOnlyWhenTheyEvaluateAsALength) {
    RenFangSettings covers;
    InitRenFangDefaults(covers);
    const struct {
        const wchar_t* text;
        bool taken;
    } cases[] = {{L"max(6d,150)", true}, {L"1.2Lae", true}, {L"6q", false}, {L"6d+", false},
                 {L"12345678901234567890", false}, {L"1234567890123456789", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::wstring(c.text).size());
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

// A number row refuses a text that is no number, has letters after its number or lies outside
// the row's range in a message box titled with the row, naming the text and the range, and the
// row keeps its value, where the text's leading digits, or 0 for none, once became the value (a
// cover of "3O" 3, 透明度 -1 the unsigned 4294967295 and 150 an opacity below nothing); a
// rounding is said. 透明度 is a percentage, 0 to 100; the others take what their int32 holds.
TEST_F(ColumnSettingRows, ANumberRowRefusesATextThatIsNoNumberOrOutOfRange) {
    testing::OpenProject project(L"/tmp");
    const std::wstring whole = L"-2147483648～2147483647";
    const struct {
        int group, row;
        const wchar_t* typed;
        const wchar_t* caption;
        std::wstring said;
    } refused[] = {
        {kStirrupGroup, 0, L"3O", L"框柱箍筋保护层", L"框柱箍筋保护层 “3O” 不是数，请输入 " + whole + L" 之间的数"},
        {kStirrupGroup, 1, L"", L"暗柱箍筋保护层", L"暗柱箍筋保护层 未填写，请输入 " + whole + L" 之间的数"},
        {kStirrupGroup, 3, L"15o", L"搭接加密", L"搭接加密 “15o” 不是数，请输入 " + whole + L" 之间的数"},
        {kStirrupGroup, 5, L"2147483648", L"内箍宽度调整", L"内箍宽度调整 2147483648 不在 " + whole + L" 之间，请重新输入"},
        {kStirrupGroup, 9, L"abc", L"定位箍数量", L"定位箍数量 “abc” 不是数，请输入 " + whole + L" 之间的数"},
        {kStirrupGroup, 11, L"不", L"构造柱搭接加密", L"构造柱搭接加密 “不” 不是数，请输入 " + whole + L" 之间的数"},
        {kStirrupGroup, 14, L"25d", L"拉勾两头135,D>", L"拉勾两头135,D> “25d” 不是数，请输入 " + whole + L" 之间的数"},
        {kOtherGroup, 1, L"3.5cm", L"柱字高（编号）", L"柱字高（编号） “3.5cm” 不是数，请输入 " + whole + L" 之间的数"},
        {kColourGroup, 4, L"-1", L"透明度", L"透明度 -1 不在 0～100 之间，请重新输入"},
        {kColourGroup, 4, L"150", L"透明度", L"透明度 150 不在 0～100 之间，请重新输入"},
        {kBarGroup, 8, L"弯钩大于abc时", L"反丝", L"反丝 “abc” 不是数，请输入 " + whole + L" 之间的数"},
    };
    for (const auto& r : refused) {
        InitProjectColumnDefaults(s);
        s.frameStirrupCover = 30;
        const std::wstring before = Show(r.group, r.row);
        project.app.messages.clear();
        EXPECT_FALSE(Apply(r.group, r.row, r.typed)) << r.said;
        EXPECT_EQ(Show(r.group, r.row), before) << r.said;
        ASSERT_EQ(project.app.messages.size(), 1u) << r.said;
        EXPECT_EQ(project.app.messages[0].text, r.said);
        EXPECT_EQ(project.app.messages[0].caption, r.caption);
    }
    // A stirrup cover's own text keeps the project's cover; a rounding is said.
    InitProjectColumnDefaults(s);
    s.hiddenStirrupCover = 30;
    project.app.messages.clear();
    EXPECT_TRUE(Apply(kStirrupGroup, 1, L"按工程(20)"));
    EXPECT_EQ(s.hiddenStirrupCover, 0);
    EXPECT_TRUE(Apply(kColourGroup, 4, L"30.5"));
    EXPECT_EQ(s.transparency, 31u);
    EXPECT_TRUE(Apply(kStirrupGroup, 9, L"2.5"));
    EXPECT_EQ(s.positioningStirrupCount, 3);
    ASSERT_EQ(project.app.messages.size(), 2u);
    EXPECT_EQ(project.app.messages[0].text, L"透明度 30.5 已取整为 31");
    EXPECT_EQ(project.app.messages[1].text, L"定位箍数量 2.5 已取整为 3");
}

// The schematics' whole numbers refuse a formula or a word aloud, keeping their value (柱顶保护层
// 50 and the door covers' 两端 50 by default), where a formula that evaluated once gave its
// leading digits or 0; the formulas beside them still take any text that evaluates.
TEST_F(ColumnSettingRows, SchematicWholeNumbersAreRefusedAloud) {
    testing::OpenProject project(L"/tmp");
    RenFangSettings covers;
    InitRenFangDefaults(covers);
    EXPECT_FALSE(SetColumnSchematicValue(s, covers, 4, 3, L"2*d"));
    EXPECT_EQ(s.columnTopCover, 50);
    EXPECT_FALSE(SetColumnSchematicValue(s, covers, 5, 7, L"35+5"));
    EXPECT_EQ(covers.ends, 50);
    ASSERT_EQ(project.app.messages.size(), 2u);
    const std::wstring whole = L"-2147483648～2147483647";
    EXPECT_EQ(project.app.messages[0].text, L"柱顶保护层 “2*d” 不是数，请输入 " + whole + L" 之间的数");
    EXPECT_EQ(project.app.messages[0].caption, L"柱顶保护层");
    EXPECT_EQ(project.app.messages[1].text, L"两端 “35+5” 不是数，请输入 " + whole + L" 之间的数");
    EXPECT_TRUE(SetColumnSchematicValue(s, covers, 4, 1, L"max(6d,150)"));
    EXPECT_EQ(project.app.messages.size(), 2u);
}

TEST_F(ColumnSettingRows, EachRowShowsItsDrawingOrTheStirrupCountGrid) {
    EXPECT_EQ(ColumnSchematicOfRow(s, L"柱顶").resource, 183);
    EXPECT_EQ(ColumnSchematicOfRow(s, L"柱顶").kind, 4);
    EXPECT_EQ(ColumnSchematicOfRow(s, L"人防保护层").resource, 217);
    s.dowelHookReach = 0;
    EXPECT_EQ(ColumnSchematicOfRow(s, L"插筋弯钩伸至").resource, 205);
    s.dowelHookReach = 1;
    EXPECT_EQ(ColumnSchematicOfRow(s, L"插筋弯钩伸至").resource, 206);
    s.capHorizontalBars = 2;
    EXPECT_EQ(ColumnSchematicOfRow(s, L"柱帽水平筋").resource, 229);
    EXPECT_EQ(ColumnSchematicOfRow(s, L"箍筋数量调整").resource, -1);
    EXPECT_EQ(ColumnSchematicOfRow(s, L"反丝").resource, 0);
}

} // namespace
} // namespace pellimor
