// The project column settings page without a window: offered for the project only, its four
// groups and their rows, the texts the rows show and take (the covers that follow the
// project, the lap densifying, the reverse thread, the inner moduli, choices that match
// nothing), the working copies that reach the module only on apply, the grid shown for
// "箍筋数量调整", and the colour rows' chooser.
#include <string>

#include <gtest/gtest.h>

#include "plugins/pellimor/forms/settings_pages.h"
#include "plugins/pellimor/forms/zhu_setting.h"

namespace pellimor {
namespace {

using Property = ui::PropertyGrid::Property;

// Works the project page against the module's live settings, which the fixture saves, resets to
// defaults and puts back. Load copies them into form.working and form.covers, the rows read and
// write those copies as text, and ApplyPage carries both back. Tests find a row by its displayed
// name through Row and compare the text it shows with the field behind it. The colour chooser is a
// replaceable hook, so no dialog opens.
std::wstring Name(Property& row) {
    wchar_t buffer[ui::PropertyGrid::kTextCapacity] = {};
    row.GetName(buffer);
    return buffer;
}

std::wstring Value(Property& row) {
    wchar_t buffer[ui::PropertyGrid::kTextCapacity] = {};
    row.GetValue(buffer);
    return buffer;
}

class ProjectColumnPage : public ::testing::Test {
protected:
    // The defaults go into the live records, not into the form, because LoadPage takes its working
    // copies from there.
    void SetUp() override {
        saved = CurrentColumnSettings();
        savedCovers = CurrentRenFangSettings();
        InitProjectColumnDefaults(CurrentColumnSettings());
        InitRenFangDefaults(CurrentRenFangSettings());
    }
    // TearDown also runs after a failed ASSERT in the test body, so the live records are restored
    // either way.
    void TearDown() override {
        CurrentColumnSettings() = saved;
        CurrentRenFangSettings() = savedCovers;
    }
    ZhuSetting::SettingForm& Load() {
        ui::Form* form = page.GetPage(0, 0);
        EXPECT_EQ(form, &page.form);
        page.LoadPage(form);
        return page.form;
    }
    // The row of the name, searched through the four groups.
    Property& Row(const std::wstring& name) {
        // The first match wins, so a name used in two groups would reach only the earlier group's
        // row. The casts bring the groups to one pointer type, which the braced list needs.
        for (Property* group :
             {static_cast<Property*>(&page.form.ZhuJin), static_cast<Property*>(&page.form.GuJin),
              static_cast<Property*>(&page.form.QiTa), static_cast<Property*>(&page.form.Color)})
            for (int i = 0; i < group->GetChildCount(); ++i)
                if (Name(*group->GetChild(i)) == name) return *group->GetChild(i);
        // A reference has to be returned, so the failure is recorded and the caller goes on with
        // the first 柱筋 row; further mismatches after this message may follow from that.
        ADD_FAILURE() << "no row";
        return page.form.ZhuJin.rows[0];
    }

    ColumnProjectSettings saved;
    RenFangSettings savedCovers;
    ZhuSetting page;
};

TEST_F(ProjectColumnPage, IsOfferedForTheProjectOnlyWithItsFourGroupsInOrder) {
    EXPECT_EQ(page.GetPage(1, 0x5101), nullptr);
    auto& form = Load();
    wchar_t caption[8] = {};
    form.GetText(caption, 8);
    EXPECT_STREQ(caption, L"柱");
    // 4 groups and their 9 + 15 + 4 + 5 rows, groups expanded.
    ASSERT_EQ(form.grid.RowCount(), 37);
    // A heading stands before its rows, so the headings fall at 0, 0 + 9 + 1 = 10, 10 + 15 + 1 =
    // 26 and 26 + 4 + 1 = 31, and the last row at 31 + 5 = 36.
    EXPECT_EQ(Name(*form.grid.RowProperty(0)), L"柱筋");
    EXPECT_EQ(Name(*form.grid.RowProperty(10)), L"箍筋");
    EXPECT_EQ(Name(*form.grid.RowProperty(26)), L"其他");
    EXPECT_EQ(Name(*form.grid.RowProperty(31)), L"颜色");
    EXPECT_EQ(Name(*form.grid.RowProperty(36)), L"透明度");
    EXPECT_EQ(form.grid.RowProperty(0)->GetEditFlags(), 0);
    struct Mode {
        const wchar_t* name;
        int flags;
    };
    for (const Mode& m :
         {Mode{L"柱基础插筋", 0}, Mode{L"插筋弯钩伸至", 2}, Mode{L"反丝", 3}, Mode{L"框柱箍筋保护层", 1},
          Mode{L"搭接加密", 3}, Mode{L"人防保护层", 0}, Mode{L"默认", 4}, Mode{L"透明度", 1}}) {
        // The message gives only the length of the name, and some share one: 柱基础插筋 and 人防保护层 both
        // have 5 characters.
        EXPECT_EQ(Row(m.name).GetEditFlags(), m.flags) << std::wstring(m.name).size();
    }
    EXPECT_EQ(Value(Row(L"柱顶")), L"右图编辑");
    EXPECT_FALSE(Row(L"柱顶").SetValue(L"x")) << "read-only";
    EXPECT_EQ(&ZhuSettingPage(), &ZhuSettingPage());
}

TEST_F(ProjectColumnPage, TheRowsShowAndTakeTheirTexts) {
    Load();
    ColumnProjectSettings& w = page.form.working;
    struct Case {
        const wchar_t* row;
        const wchar_t* typed;
        const wchar_t* shown;
    };
    // The cases run in order on one working copy, so a text that is not taken shows what the case
    // before left. The moduli are sorted with repeats kept (30,10,20,10 becomes 10,10,20,30),
    // 5,200 leaves that list standing, and a text without numbers empties it.
    const Case cases[] = {
        {L"插筋弯钩伸至", L"板底", L"板底"},
        {L"插筋弯钩伸至", L"别处", L"板底"}, // no choice: unchanged
        {L"接下层柱筋", L"向下延伸", L"向下延伸"},
        {L"反丝", L"800", L"弯钩大于800时"},
        {L"反丝", L"弯钩大于1000时", L"弯钩大于1000时"},
        {L"反丝", L"12345", L"弯钩大于5时"},
        {L"反丝", L"不使用", L"不使用"},
        {L"框柱箍筋保护层", L"35", L"35"},
        {L"搭接加密", L"150", L"150"},
        {L"搭接加密", L"不加密", L"不加密"},
        {L"内箍取整模数", L"30,10,20,10", L"10,10,20,30"},
        {L"内箍取整模数", L"5,200", L"10,10,20,30"},
        {L"内箍取整模数", L"-10,20", L"10,20"},
        {L"内箍取整模数", L"abc", L""},
        {L"圆形箍筋", L"仅非核心区使用螺旋箍", L"仅非核心区使用螺旋箍"},
        {L"圆形箍筋电焊长度", L"5d+10", L"5d+10"},
        {L"构造柱搭接加密", L"100", L"100"},
        {L"构造柱搭接加密", L"不加密", L"不加密"},
        {L"拉勾两头135,D>", L"12mm", L"12"},
        {L"柱帽水平筋", L"方式三", L"方式三"},
        {L"透明度", L"40", L"40"},
    };
    for (const Case& c : cases) {
        Property& row = Row(c.row);
        // SetValue answers true even for a text that changes nothing, so only the value read back
        // tells whether it was taken.
        EXPECT_TRUE(row.SetValue(c.typed)) << std::wstring(c.row).size();
        EXPECT_EQ(Value(row), c.shown) << std::wstring(c.typed).size();
    }
    EXPECT_EQ(w.dowelHookReach, 0);
    // 不使用 is stored as the largest int, a threshold that no hook length held in an int can exceed.
    EXPECT_EQ(w.reverseThreadHookAbove, 2147483647);
    EXPECT_EQ(w.densifySpacing, 0);
    EXPECT_FALSE(w.lapDensify);
    EXPECT_EQ(w.circularStirrupMode, 2);
    // 方式三 is the third choice, stored as 2 because the choices count from 0.
    EXPECT_EQ(w.capHorizontalBars, 2);
    EXPECT_EQ(w.transparency, 40u);
    // A stored spacing with its flag cleared shows "不加密"; typing it sets both.
    w.densifySpacing = 120;
    EXPECT_EQ(Value(Row(L"搭接加密")), L"不加密");
    Row(L"搭接加密").SetValue(L"150");
    EXPECT_TRUE(w.lapDensify);
    EXPECT_EQ(w.densifySpacing, 150);
}

TEST_F(ProjectColumnPage, ACoverOf0FollowsTheProjectAndTypingTheWordStores0) {
    Load();
    Property& frame = Row(L"框柱箍筋保护层");
    // Built from StirrupCover of the working copy, false for the frame column and true for 暗柱, so
    // the test does not depend on the project's actual cover.
    const std::wstring project = L"按工程(" + std::to_wstring(page.form.working.StirrupCover(false)) + L")";
    EXPECT_EQ(Value(frame), project);
    frame.SetValue(L"35");
    EXPECT_EQ(page.form.working.frameStirrupCover, 35);
    // The word alone is enough; the number in brackets need not be typed.
    frame.SetValue(L"按工程");
    EXPECT_EQ(page.form.working.frameStirrupCover, 0);
    EXPECT_EQ(Value(frame), project);
    EXPECT_EQ(Value(Row(L"暗柱箍筋保护层")),
              L"按工程(" + std::to_wstring(page.form.working.StirrupCover(true)) + L")");
}

TEST_F(ProjectColumnPage, EditsReachTheModuleOnlyOnApplyAndALoadDiscardsThem) {
    Load();
    Row(L"定位箍数量").SetValue(L"7");
    // Amount, sign and spacing follow the first field, with sign 0 for "-", 1 for "=" and 2 for
    // "+": these are @200 +0, @100 =2 and @100 -1.
    page.form.working.stirrupCounts = {{0, 0, 2, 200}, {0, 2, 1, 100}, {0, 1, 0, 100}};
    page.form.covers.ends = 77;
    EXPECT_EQ(CurrentColumnSettings().positioningStirrupCount, 2);
    Load();
    EXPECT_EQ(page.form.working.positioningStirrupCount, 2) << "a new load discards unapplied edits";
    // The edits are made again because the second load replaced both working copies.
    Row(L"定位箍数量").SetValue(L"7");
    page.form.working.stirrupCounts = {{0, 0, 2, 200}, {0, 2, 1, 100}, {0, 1, 0, 100}};
    page.form.covers.ends = 77;
    page.ApplyPage(&page.form);
    EXPECT_EQ(CurrentColumnSettings().positioningStirrupCount, 7);
    EXPECT_EQ(CurrentRenFangSettings().ends, 77);
    EXPECT_EQ(CurrentColumnSettings().stirrupCounts, (StirrupCountList{{0, 2, 1, 100}}))
        << "@200 +0 and @100 -1 after @100 =2 are dropped";
}

TEST_F(ProjectColumnPage, TheStirrupCountRowShowsTheGridAloneAndOthersTheCanvas) {
    Load();
    page.form.OnPropertySelected(nullptr, &Row(L"箍筋数量调整"));
    EXPECT_EQ(page.form.inner.SplitPercent(), 0);
    page.form.OnPropertySelected(nullptr, &Row(L"柱顶"));
    EXPECT_EQ(page.form.inner.SplitPercent(), 100);
    // The split is already at 100, so this shows that a group heading does not switch to the
    // table.
    page.form.OnPropertySelected(nullptr, &page.form.GuJin);
    EXPECT_EQ(page.form.inner.SplitPercent(), 100);
}

TEST_F(ProjectColumnPage, AColourRowTakesTheChosenColourAndACancelKeepsIt) {
    Load();
    // The chooser below captures nothing, so what it reports and what it answers have to be
    // static.
    static std::uint32_t offered = 0;
    static bool confirm = true;
    // This local hides the fixture's member of the same name, which TearDown still uses for the
    // settings.
    const auto saved = ZhuSetting::SettingForm::ChooseColor();
    ZhuSetting::SettingForm::ChooseColor() = [](HWND, std::uint32_t current, std::uint32_t* chosen) {
        offered = current;
        *chosen = 0x123456;
        // The colour has been written even when the answer is false, so the page must go by the
        // answer and not by a changed value.
        return confirm;
    };
    page.form.working.computedColour = 0x00FF00;
    page.form.OnColorButton(nullptr, &Row(L"计算完成"));
    EXPECT_EQ(offered, 0x00FF00u);
    EXPECT_EQ(page.form.working.computedColour, 0x123456u);
    confirm = false;
    page.form.OnColorButton(nullptr, &Row(L"默认"));
    EXPECT_EQ(page.form.working.defaultColour, CurrentColumnSettings().defaultColour);
    page.form.OnColorButton(nullptr, &Row(L"透明度")); // not a colour: nothing
    ZhuSetting::SettingForm::ChooseColor() = saved;
    // A colour row has no text of its own, even with a colour stored.
    EXPECT_EQ(Value(Row(L"默认")), L"");
}

TEST_F(ProjectColumnPage, ASchematicValueIsTakenOnlyAsALengthFormulaOfAtMost19Bytes) {
    Load();
    ZhuSetting::SettingForm& form = page.form;
    wchar_t buffer[ui::PropertyGrid::kTextCapacity] = {};
    struct Case {
        int kind, id;
        const wchar_t* typed;
        bool taken;
        const wchar_t* shown;
    };
    // A refused text leaves the default standing, as 1/2 and 1/3 show.
    const Case cases[] = {
        {1, 1, L"max(6d,150)", true, L"max(6d,150)"},
        {3, 3, L"1.2Lae", true, L"1.2Lae"},
        {3, 5, L"h/6", true, L"h/6"},
        {1, 2, L"6x", false, L"max(6d,150)"},           // an unknown variable
        {1, 2, L"6d+", false, L"max(6d,150)"},          // ends in an operator
        {1, 3, L"12345678901234567890", false, L"Lae"}, // 20 bytes
        {1, 4, L"120", true, L"120"},
        {4, 3, L"60.7", true, L"60"}, // a number field keeps the leading integer
        {5, 7, L"45", true, L"45"},
        {6, 1, L"15d", false, L""}, // no such kind
        {2, 3, L"15d", false, L""}, // no such id
    };
    for (const Case& c : cases) {
        // Here the id comes first and the kind last, with the text between them.
        EXPECT_EQ(form.SetSchematicValue(c.id, c.typed, c.kind), c.taken) << c.kind << "/" << c.id;
        // The buffer still holds "45" when kind 6 is asked for, so the empty text expected there
        // means the call itself cleared it.
        form.GetSchematicValue(c.id, c.kind, buffer);
        EXPECT_EQ(std::wstring(buffer), c.shown) << c.kind << "/" << c.id;
    }
    // Kind 5, id 7 is this field: the covers have their own working copy beside the column
    // settings.
    EXPECT_EQ(form.covers.ends, 45);
    EXPECT_EQ(CurrentRenFangSettings().ends, 50) << "the working copy only";
}

} // namespace
} // namespace pellimor
