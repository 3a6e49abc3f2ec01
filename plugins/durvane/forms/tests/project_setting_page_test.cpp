// The project wall-settings page: its categories by edition, the rows' texts and commits, the
// schematic values with their checks, the colour rows and the display-options table.
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/forms/settings_pages.h"
#include "tolvek/ui/widgets/list_box.h"

namespace durvane {
namespace {

using testing::WallHost;

// The text a row shows in the grid. The buffer starts zeroed, so a row that writes nothing reads
// as an empty text.
std::wstring ProjectSettingPageValue(ui::PropertyGrid::Property& row) {
    wchar_t buffer[256] = {};
    row.GetValue(buffer);
    return buffer;
}

// The text of one schematic value, picked by the pair of kind and id; the same id under another
// kind is another value.
std::wstring Schematic(const QiangSetting& r, int kind, std::uint16_t id) {
    wchar_t buffer[256] = {};
    ProjectSchematicValue(r, kind, id, buffer);
    return buffer;
}

// The message boxes the page shows, answered at once with OK: "caption|text".
std::vector<std::wstring> g_pageBoxes;
int CALLBACK RecordPageBox(void*, HWND, LPCWSTR text, LPCWSTR caption, UINT) {
    g_pageBoxes.push_back(std::wstring(caption) + L"|" + text);
    return IDOK;
}

TEST(ProjectSettingPage, TheFormworkEditionShowsOnlyTheColours) {
    for (bool formwork : {false, true}) {
        QiangSettingPage page;
        page.BuildForm(formwork);
        std::vector<std::wstring> tops;
        for (int i = 0; i < page.form.grid.RowCount(); ++i) {
            wchar_t name[256] = {};
            page.form.grid.RowProperty(i)->GetName(name);
            tops.emplace_back(name);
        }
        wchar_t caption[32] = {};
        page.form.GetText(caption, 32);
        EXPECT_EQ(std::wstring(caption), formwork ? L"柱墙" : L"墙");
        // Five rows against 4 + 9 + 5 + 3 + 4 = 25 in the full edition.
        if (formwork)
            EXPECT_EQ(page.form.grid.RowCount(), 5) << "颜色 and its four rows";
        else
            EXPECT_EQ(page.form.grid.RowCount(), 4 + 9 + 5 + 3 + 4);
    }
}

// The rows write to form.working, and ApplyPage carries that record to ModuleWallSettings(). The
// test checks the module's record right before and right after the apply.
TEST(ProjectSettingPage, RowsShowAndCommitTheWorkingRecordOnlyUntilApplied) {
    WallHost host;
    QiangSettingPage page;
    page.BuildForm(false);
    // A position without a page gives null, while (0, 0) is the page loaded next.
    ASSERT_EQ(page.GetPage(1, 5), nullptr);
    page.LoadPage(page.GetPage(0, 0));
    g_pageBoxes.clear();
    PlatformSetMessageBoxHook(&RecordPageBox, nullptr);
    auto& reverse = page.form.LiJin_Pty.Row(7);
    EXPECT_EQ(ProjectSettingPageValue(reverse), L"不使用");
    EXPECT_EQ(reverse.GetEditFlags(), 3);
    struct Case {
        const wchar_t* typed;
        std::int32_t value;
    };
    // "800" is short enough to be read whole. "12345" loses its first four characters and leaves
    // 5. "弯钩大于1000时" loses "弯钩大于", and reading stops at "时", which leaves 1000. "不使用" is stored as
    // INT_MAX, a limit that no hook length exceeds.
    for (const Case& c :
         {Case{L"800", 800}, Case{L"12345", 5}, Case{L"弯钩大于1000时", 1000}, Case{L"不使用", INT_MAX}}) {
        EXPECT_TRUE(reverse.SetValue(c.typed));
        EXPECT_EQ(page.form.working.ReverseThreadHookAbove, c.value) << c.typed;
    }
    auto& outer = page.form.LiJin_Pty.Row(1);
    // rfind with start 0 is a prefix test. The number in the brackets is the project's cover, so
    // it is left out of the comparison.
    EXPECT_EQ(ProjectSettingPageValue(outer).rfind(L"按工程(", 0), 0u);
    // A stored 0 means "use the project's cover". The shown text begins with no digit, so
    // committing it unchanged gives 0 again and does not freeze the 25 as a value of its own.
    EXPECT_TRUE(outer.SetValue(L"按工程(25)"));
    EXPECT_EQ(page.form.working.OuterCoverSetting, 0) << "the shown text keeps the project's cover";
    EXPECT_TRUE(outer.SetValue(L"30"));
    EXPECT_EQ(ProjectSettingPageValue(outer), L"30");
    auto& corner = page.form.SpJin_Pty.Row(0);
    // The row takes a fixed set of texts: "方式2" clears CornerMode, and "方式3" is refused.
    EXPECT_TRUE(corner.SetValue(L"方式2"));
    EXPECT_FALSE(page.form.working.CornerMode);
    EXPECT_FALSE(corner.SetValue(L"方式3"));
    PlatformSetMessageBoxHook(nullptr, nullptr);
    EXPECT_TRUE(g_pageBoxes.empty()) << "every text above is taken";
    EXPECT_EQ(ModuleWallSettings().OuterCoverSetting, 0) << "nothing reaches the module before apply";
    page.ApplyPage(&page.form);
    EXPECT_EQ(ModuleWallSettings().OuterCoverSetting, 30);
    // The module's record outlives this test, so the defaults are put back for the tests that run
    // after it.
    ModuleWallSettings() = MakeDefaultWallSettings();
}

// A text typed into an integer row gives its leading whole number, 0 when it has none, held at
// the ends of the 32-bit range, and no message box (the defaults: 墙端部保护层 50, 重连距离 30,
// 定位水平筋数量 2, 甩头长度1 1000, 透明度 10, 反丝 never). 反丝 of five characters or more is
// read from its fifth on. 透明度 is a percentage, alpha = 1 - value/100: one past 0..100 is
// refused, silently, the row keeping its value.
TEST(ProjectSettingPage, TypedNumbersAreTheirLeadingWholeNumberWithoutAMessage) {
    WallHost host;
    QiangSettingPage page;
    page.BuildForm(false);
    page.LoadPage(page.GetPage(0, 0));
    auto& f = page.form;
    using S = QiangSetting;
    struct Case {
        // Points into page.form, so the page has to outlive the table of cases.
        ProjectSettingValue* row;
        const wchar_t* typed;
        // Names the field the row writes, so one loop can check different fields.
        std::int32_t S::*number; // null: 透明度
        bool taken;
        // 64 bits wide, so that the 32-bit fields and Transparency can be compared through one
        // type.
        std::int64_t stored;
    };
    // In "3O" the second character is a letter, so 3 is read. "1200" has four characters and is
    // read whole, "12345" has five and gives 5. The two overlong numbers stop at the ends of the
    // range; the lower end is written -2147483647 - 1 because 2147483648 does not fit an int. For
    // 透明度, "abc" counts as 0 and is taken, while 101 and -1 leave the default 10.
    const Case cases[] = {
        {&f.LiJin_Pty.Row(3), L"abc", &S::EndCover, true, 0},
        {&f.LiJin_Pty.Row(3), L"40mm", &S::EndCover, true, 40},
        {&f.LiJin_Pty.Row(1), L"按工程(25)", &S::OuterCoverSetting, true, 0},
        {&f.LiJin_Pty.Row(1), L"35", &S::OuterCoverSetting, true, 35},
        {&f.LiJin_Pty.Row(2), L"3O", &S::InnerCoverSetting, true, 3},
        {&f.LiJin_Pty.Row(8), L"", &S::ReconnectDistance, true, 0},
        {&f.LiJin_Pty.Row(8), L"x1", &S::ReconnectDistance, true, 0},
        {&f.LiJin_Pty.Row(7), L"弯钩大于abc时", &S::ReverseThreadHookAbove, true, 0},
        {&f.LiJin_Pty.Row(7), L"弯钩大于800时", &S::ReverseThreadHookAbove, true, 800},
        {&f.LiJin_Pty.Row(7), L"1200", &S::ReverseThreadHookAbove, true, 1200},
        {&f.LiJin_Pty.Row(7), L"12345", &S::ReverseThreadHookAbove, true, 5},
        {&f.SpJin_Pty.Row(2), L"2.5", &S::PositioningBarCount, true, 2},
        {&f.SpJin_Pty.Row(3), L"2147483648", &S::ProjectingLength1, true, 2147483647},
        {&f.SpJin_Pty.Row(3), L"-99999999999", &S::ProjectingLength1, true, -2147483647 - 1},
        {&f.SpJin_Pty.Row(3), L"1500", &S::ProjectingLength1, true, 1500},
        {&f.QiTa_Pty.Row(0), L" 350", &S::NameTextHeight, true, 350},
        {&f.Color_Pty.Row(3), L"101", nullptr, false, 10},
        {&f.Color_Pty.Row(3), L"-1", nullptr, false, 10},
        {&f.Color_Pty.Row(3), L"abc", nullptr, true, 0},
        {&f.Color_Pty.Row(3), L"100", nullptr, true, 100},
        {&f.Color_Pty.Row(3), L"30.5", nullptr, true, 30},
    };
    g_pageBoxes.clear();
    PlatformSetMessageBoxHook(&RecordPageBox, nullptr);
    for (const Case& c : cases) {
        // Reset for each case, so a refused text is checked against the default and not against
        // what the case before it stored.
        f.working = MakeDefaultWallSettings();
        EXPECT_EQ(c.row->SetValue(c.typed), c.taken) << c.typed;
        const std::int64_t stored = c.number != nullptr ? static_cast<std::int64_t>(f.working.*(c.number))
                                                        : static_cast<std::int64_t>(f.working.Transparency);
        EXPECT_EQ(stored, c.stored) << c.typed;
    }
    PlatformSetMessageBoxHook(nullptr, nullptr);
    EXPECT_TRUE(g_pageBoxes.empty()) << "no row shows a message box";
}

// The schematic's whole numbers take a text that evaluates, by its leading whole number
// (接头间距 500 by default); one that does not evaluate changes nothing, without a word.
TEST(ProjectSettingPage, SchematicWholeNumbersTakeTheLeadingNumberOfATextThatEvaluates) {
    QiangSetting r = MakeDefaultWallSettings();
    g_pageBoxes.clear();
    PlatformSetMessageBoxHook(&RecordPageBox, nullptr);
    // The check and the stored value are separate steps: "d*2" evaluates to 2 and is accepted, but
    // it starts with no digit, so 0 is stored.
    EXPECT_TRUE(SetProjectSchematicValue(r, 1, 3, L"d*2")) << "d is 1 in the check";
    EXPECT_EQ(r.JointSpacing, 0);
    EXPECT_FALSE(SetProjectSchematicValue(r, 1, 3, L"abc"));
    EXPECT_EQ(r.JointSpacing, 0);
    // The fraction is cut off, not rounded: 45.8 gives 45.
    EXPECT_TRUE(SetProjectSchematicValue(r, 3, 7, L"45.8"));
    EXPECT_EQ(r.TopCover, 45);
    // The product 100 is not what gets stored; reading stops at the asterisk and leaves 2.
    EXPECT_TRUE(SetProjectSchematicValue(r, 3, 2, L"2*50"));
    EXPECT_EQ(r.FoundationBottomCover, 2);
    PlatformSetMessageBoxHook(nullptr, nullptr);
    EXPECT_TRUE(g_pageBoxes.empty());
}

TEST(ProjectSettingPage, SchematicValuesAreCheckedAndTheDowelModeFollowsThePlusAndTheBox) {
    QiangSetting r = MakeDefaultWallSettings();
    // The leading plus is a switch and not part of the formula: it sets DowelMode to 2, and
    // VerticalStartHook keeps the text without it.
    EXPECT_TRUE(SetProjectSchematicValue(r, 3, 1, L"+max(6d,150)"));
    EXPECT_EQ(r.DowelMode, 2);
    // The box (kind 3, id 3) overrides the mode that the plus set and leaves the formula as it is.
    // Ticked gives 1, cleared gives 0.
    EXPECT_TRUE(SetProjectSchematicValue(r, 3, 3, L"true"));
    EXPECT_EQ(r.DowelMode, 1);
    EXPECT_EQ(r.VerticalStartHook, L"max(6d,150)");
    EXPECT_EQ(Schematic(r, 3, 3), L"true");
    EXPECT_TRUE(SetProjectSchematicValue(r, 3, 3, nullptr)) << "a cleared box skips the check";
    EXPECT_EQ(r.DowelMode, 0);
    EXPECT_FALSE(SetProjectSchematicValue(r, 3, 1, L"")) << "an emptied formula does not evaluate";
    EXPECT_EQ(r.VerticalStartHook, L"max(6d,150)");
    // An unknown function does not evaluate, so the hook keeps its 12d.
    EXPECT_FALSE(SetProjectSchematicValue(r, 3, 6, L"nosuch(3)"));
    EXPECT_EQ(r.VerticalEndHook, L"12d");
    // Twenty digits, one more than the limit; the text would evaluate, so it is the length that
    // refuses it.
    EXPECT_FALSE(SetProjectSchematicValue(r, 3, 6, L"12345678901234567890")) << "longer than 19 bytes";
    EXPECT_TRUE(SetProjectSchematicValue(r, 1, 3, L"750"));
    EXPECT_EQ(Schematic(r, 1, 3), L"750");
    EXPECT_TRUE(SetProjectSchematicValue(r, 4, 3, L"20d"));
    EXPECT_EQ(r.WingWallHook, L"20d");
    EXPECT_EQ(Schematic(r, 2, 2), r.HorizontalOuterHook);
    // Kind 3 has no value with id 9, so the call reports false although "1" is a valid text.
    EXPECT_FALSE(SetProjectSchematicValue(r, 3, 9, L"1"));
}

TEST(ProjectSettingPage, ThePanelFollowsTheChosenRow) {
    QiangSettingPage page;
    page.BuildForm(false);
    page.form.ShowPanelFor(L"排布图显示");
    EXPECT_EQ(page.form.shownKind, -1) << "the table";
    page.form.ShowPanelFor(L"起步距");
    EXPECT_EQ(page.form.shownKind, 3) << "cleared, with the kind of the rows without a picture of their own";
    // Set before the call because the panel for 转角方式 is chosen from the working record: with
    // CornerMode false it is kind 2.
    page.form.working.CornerMode = false;
    page.form.ShowPanelFor(L"转角方式");
    EXPECT_EQ(page.form.shownKind, 2);
    page.form.ShowPanelFor(L"水平筋弯钩");
    EXPECT_EQ(page.form.shownKind, 4);
}

bool g_offered = false;
// Stands in for the colour dialog. colour comes in as the row's present colour and goes out as the
// chosen one; 0x0000FF is red because a Windows colour value has red in its lowest byte.
bool PickRed(HWND, std::uint32_t& colour) {
    g_offered = colour == 0xFFFFFF;
    colour = 0x0000FF;
    return true;
}

TEST(ProjectSettingPage, AColourRowTakesTheChosenColourAndTheTableItsChoices) {
    QiangSettingPage page;
    page.BuildForm(false);
    page.LoadPage(&page.form);
    // The chooser is shared by all forms, so the old one is kept and put back right after the
    // click.
    auto previous = QiangSettingPage::SettingForm::ChooseColour();
    QiangSettingPage::SettingForm::ChooseColour() = PickRed;
    page.form.OnColourClick(nullptr, &page.form.Color_Pty.Row(0));
    QiangSettingPage::SettingForm::ChooseColour() = previous;
    EXPECT_TRUE(g_offered) << "the row's colour preselected";
    EXPECT_EQ(page.form.working.DefaultColour, 0x0000FFu);
    EXPECT_EQ(page.form.Color_Pty.Row(0).GetEditFlags(), 4);

    Document_XSBiao& table = page.form.options;
    wchar_t text[5536] = {};
    // The arguments are column, then row: column 0 has the option's name, column 1 its state. Row
    // n belongs to DisplayOptions[n].
    table.GetCellText(0, 5, text);
    EXPECT_EQ(std::wstring(text), L"立筋弯钩");
    table.GetCellText(1, 5, text);
    EXPECT_EQ(std::wstring(text), L"不显示");
    page.form.working.DisplayOptions[0] = 2;
    table.GetCellText(1, 0, text);
    EXPECT_EQ(std::wstring(text), L"不显示") << "a stored 2 still shows";
    EXPECT_TRUE(table.SetCellText(1, 1, L"仅选中时显示", -1));
    EXPECT_EQ(page.form.working.DisplayOptions[1], 1);
    // Only a text the table knows is accepted, and "隐藏" is none of them.
    EXPECT_FALSE(table.SetCellText(1, 1, L"隐藏", -1));
    // The choices depend on the row: both lists have two lines, but the second is "不显示" in row 5
    // and "仅选中时显示" in row 0.
    ui::ListBox five, first;
    table.FillDropDown(1, 5, &five);
    table.FillDropDown(1, 0, &first);
    ASSERT_EQ(five.GetCount(), 2);
    ASSERT_EQ(first.GetCount(), 2);
    wchar_t item[64] = {};
    five.GetItemText(1, item);
    EXPECT_EQ(std::wstring(item), L"不显示");
    first.GetItemText(1, item);
    EXPECT_EQ(std::wstring(item), L"仅选中时显示");
}

} // namespace
} // namespace durvane
