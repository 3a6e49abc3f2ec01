// The project slab settings page: its 24 rows in grid order with their editors, the ranges
// of the typed numbers, the switches, the sketch edits that must evaluate, and a working copy
// that reaches the module's record only when the page is applied.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugins/gravik/forms/settings_pages.h"
#include "plugins/gravik/settings/slab_project_settings.h"
#include "platform/dialogs/message_box.h"

namespace gravik {
namespace {

using Property = ui::PropertyGrid::Property;

// The buffer starts zeroed, so a row that writes nothing reads as an empty string and not as stray
// memory.
std::wstring Name(Property& p) {
    wchar_t buffer[ui::PropertyGrid::kTextCapacity] = {};
    p.GetName(buffer);
    return buffer;
}
std::wstring Value(Property& p) {
    wchar_t buffer[ui::PropertyGrid::kTextCapacity] = {};
    p.GetValue(buffer);
    return buffer;
}

// The module's record is put back to its defaults around each test, and the page is built anew.
// form refers into page, so page has to stay declared before it.
class ProjectPage : public ::testing::Test {
protected:
    void SetUp() override { ModuleSlabProjectSettings() = SlabProjectSettings{}; }
    void TearDown() override { ModuleSlabProjectSettings() = SlabProjectSettings{}; }
    BanSetting page;
    BanSetting::SettingForm& form = page.form;
};

TEST_F(ProjectPage, RowsInGridOrderWithTheirEditors) {
    // The numbers are the edit flags: 0 for the four category headings, 1 for a typed value, 2 for
    // a list of choices. The 24 values and 4 headings make 28 rows, each heading directly followed
    // by its children.
    const std::vector<std::pair<std::wstring, int>> expected = {
        {L"字高", 1}, {L"起步距", 1}, {L"面筋接头分区", 2}, {L"搭接长度", 1}, {L"分区甩筋长度1", 1},
        {L"分区甩筋长度2", 1}, {L"编号按板块显示", 2}, {L"底筋", 0}, {L"锚固", 2}, {L"保护层", 1},
        {L"忽略角长度", 1}, {L"底筋长度取整", 1}, {L"加强筋锚固", 1}, {L"盖筋", 0}, {L"边部标注", 2},
        {L"中部标注", 2}, {L"支座弯钩", 2}, {L"板中弯钩", 2}, {L"端支座扣减", 1}, {L"未标注长度", 1},
        {L"盖筋长度取整", 1}, {L"分布筋", 0}, {L"搭接长度", 1}, {L"分布筋长度取整", 1}, {L"温度筋", 0},
        {L"搭接长度", 1}, {L"起布长度", 1}, {L"温度筋长度取整", 1}};
    // An ASSERT, because the loop takes its bound from the grid and would read past the end of
    // expected if the grid had more rows.
    ASSERT_EQ(form.grid.RowCount(), static_cast<int>(expected.size()));
    for (int i = 0; i < form.grid.RowCount(); ++i) {
        Property* row = form.grid.RowProperty(i);
        EXPECT_EQ(Name(*row), expected[static_cast<std::size_t>(i)].first) << i;
        EXPECT_EQ(row->GetEditFlags(), expected[static_cast<std::size_t>(i)].second) << i;
    }
    // 盖筋 has seven children, numbered 0 to 6, so 7 and -1 are the nearest indexes outside on
    // either side.
    EXPECT_EQ(form.gaiJin.GetChild(7), nullptr);
    EXPECT_EQ(form.gaiJin.GetChild(-1), nullptr);
    EXPECT_EQ(form.diJin.GetChildCount(), 5);
}

TEST_F(ProjectPage, ValuesShowAsStoredAndListsOfferTheirChoices) {
    // SetUp has just reset the record, so the values below are the defaults of
    // SlabProjectSettings, carried into the working copy by this call.
    page.LoadPage(&form);
    EXPECT_EQ(Value(form.top[0]), L"200");
    EXPECT_EQ(Value(form.top[2]), L"是");
    EXPECT_EQ(Value(form.top[6]), L"否");
    EXPECT_EQ(Value(*form.diJin.GetChild(0)), L"Max(w/2,5*d)");
    EXPECT_EQ(Value(*form.gaiJin.GetChild(3)), L"H-30");
    ui::ListBox list;
    form.gaiJin.GetChild(2)->FillList(&list);
    ASSERT_EQ(list.GetCount(), 3);
    wchar_t first[64] = {};
    list.GetItemText(0, first);
    EXPECT_STREQ(first, L"Max(0.6*labe,15*d)");
}

// The message boxes the page shows, answered at once with OK: "caption|text".
std::vector<std::wstring> g_pageBoxes;
// Answering at once keeps an unexpected box from waiting for a user and halting the run; it shows
// up as an entry in the list.
int CALLBACK RecordPageBox(void*, HWND, LPCWSTR text, LPCWSTR caption, UINT) {
    g_pageBoxes.push_back(std::wstring(caption) + L"|" + text);
    return IDOK;
}

// A number typed into an integer row is its leading whole number (a text without digits 0);
// outside the row's range it stores the row's fallback (忽略角长度 500, 底筋长度取整 50,
// 盖筋长度取整 100); the edit always succeeds, and no message box is shown.
TEST_F(ProjectPage, TypedNumbersAreTheirLeadingWholeNumberAndOutsideTheRangeTheFallback) {
    struct Case {
        Property* row;
        const wchar_t* typed;
        // A member pointer lets one table cover fields of several rows: the loop reads the field
        // that this case names from the working copy.
        std::int32_t SlabProjectSettings::*value;
        std::int32_t stored;
    };
    using S = SlabProjectSettings;
    // The text abc reads as 0, which 忽略角长度 accepts and stores, while 底筋长度取整 begins at 5 and so
    // stores 50. 99.5 stops at the point and gives 99, 260 lies just above the limit of 250 and
    // gives 100, and 2147483648 is held at the largest 32-bit value.
    const Case cases[] = {
        {form.diJin.GetChild(2), L"2000", &S::IgnoreColumnCorner, 500},
        {form.diJin.GetChild(2), L"1400", &S::IgnoreColumnCorner, 1400},
        {form.diJin.GetChild(2), L"-3", &S::IgnoreColumnCorner, 500},
        {form.diJin.GetChild(2), L"0", &S::IgnoreColumnCorner, 0},
        {form.diJin.GetChild(2), L"abc", &S::IgnoreColumnCorner, 0},
        {form.diJin.GetChild(3), L"4", &S::BottomBarRounding, 50},
        {form.diJin.GetChild(3), L"5", &S::BottomBarRounding, 5},
        {form.diJin.GetChild(3), L"100", &S::BottomBarRounding, 100},
        {form.diJin.GetChild(3), L"abc", &S::BottomBarRounding, 50},
        {form.diJin.GetChild(3), L"99.5", &S::BottomBarRounding, 99},
        {form.gaiJin.GetChild(6), L"260", &S::SupportTopBarRounding, 100},
        {form.gaiJin.GetChild(6), L"250", &S::SupportTopBarRounding, 250},
        {&form.top[0], L" 350mm", &S::TextHeight, 350},
        {&form.top[0], L"mm", &S::TextHeight, 0},
        {&form.top[0], L"12x", &S::TextHeight, 12},
        {form.wenDuJin.GetChild(1), L"-12", &S::TemperatureBarFrom, -12},
        {form.wenDuJin.GetChild(1), L"2147483648", &S::TemperatureBarFrom, 2147483647},
    };
    PlatformSetMessageBoxHook(&RecordPageBox, nullptr);
    g_pageBoxes.clear();
    for (const Case& c : cases) {
        // Each case starts from the defaults, so a value left by the case before cannot pass for
        // this one. The assignment is made in place, and the rows go on pointing at the same
        // object.
        form.working = SlabProjectSettings{};
        EXPECT_TRUE(c.row->SetValue(c.typed)) << c.typed;
        EXPECT_EQ(form.working.*(c.value), c.stored) << c.typed;
    }
    EXPECT_TRUE(g_pageBoxes.empty());
    PlatformSetMessageBoxHook(nullptr, nullptr);
}

TEST_F(ProjectPage, SwitchesAreOnOnlyForATextBeginningWith是) {
    // The row's stored value begins as 是, so the first edit to 否 is a real change; after that the
    // expected value flips with every text.
    Property& zoning = form.top[2];
    zoning.SetValue(L"否");
    EXPECT_FALSE(form.working.TopBarJointZoning);
    zoning.SetValue(L"是的");
    EXPECT_TRUE(form.working.TopBarJointZoning);
    zoning.SetValue(L"yes");
    EXPECT_FALSE(form.working.TopBarJointZoning);
    form.top[6].SetValue(L"是");
    EXPECT_TRUE(form.working.NumberBySlab);
    EXPECT_EQ(Value(form.top[6]), L"是");
}

TEST_F(ProjectPage, SketchEditsThatDoNotEvaluateAreRefused) {
    // The capital D resolves to the variable d, and the text is stored as typed, without changing
    // its case.
    EXPECT_TRUE(form.StoreSketchValue(1, L"max(w/2,5*D)", 1)) << "names in any case";
    EXPECT_EQ(form.working.Anchorage, L"max(w/2,5*D)");
    EXPECT_FALSE(form.StoreSketchValue(2, L"0.6*la", 1)) << "la is no variable of the sketch";
    // 15*d is the default, so the refused text has left the slot as it was.
    EXPECT_EQ(form.working.SupportHook, L"15*d");
    EXPECT_FALSE(form.StoreSketchValue(3, L"70", 2)) << "only mode 1 edits";
    EXPECT_FALSE(form.StoreSketchValue(4, L"70", 1));
    // Nine ones, nine plus signs and the final 10 make 20 bytes; with a final 1 the next text has
    // 19. Both would evaluate, so the length alone decides.
    EXPECT_FALSE(form.StoreSketchValue(3, L"1+1+1+1+1+1+1+1+1+10", 1)) << "longer than 19 bytes";
    EXPECT_TRUE(form.StoreSketchValue(3, L"1+1+1+1+1+1+1+1+1+1", 1)) << "19 bytes fit";
    EXPECT_TRUE(form.StoreSketchValue(3, L"h-20", 1));
    EXPECT_EQ(form.working.MidSlabHook, L"h-20");
    wchar_t shown[ui::PropertyGrid::kTextCapacity] = {};
    // The answer is the number of characters written, 4 for h-20; an unknown slot answers 0.
    EXPECT_EQ(BanSetting::SettingForm::GetSketchValue(3, &form, shown), 4);
    EXPECT_STREQ(shown, L"h-20");
    EXPECT_EQ(BanSetting::SettingForm::GetSketchValue(5, &form, shown), 0);
}

TEST_F(ProjectPage, EditsReachTheModuleOnlyWhenApplied) {
    page.LoadPage(&form);
    form.diJin.GetChild(1)->SetValue(L"25");
    form.top[1].SetValue(L"S");
    // The row already holds 25 in the working copy while the record still has the default 15.
    // Leaving the dialog without ApplyPage means no more than never copying the 25 over.
    EXPECT_EQ(ModuleSlabProjectSettings().BottomCover, 15) << "a cancelled dialog changes nothing";
    page.ApplyPage(&form);
    EXPECT_EQ(ModuleSlabProjectSettings().BottomCover, 25);
    // The starting distance is kept as text, so the letter S is stored as it stands and not read
    // as a number.
    EXPECT_EQ(ModuleSlabProjectSettings().StartDistance, L"S");
    EXPECT_EQ(page.GetPage(1, 100), nullptr) << "not on a floor's settings";
    EXPECT_EQ(page.GetPage(0, 0), &form);
}

} // namespace
} // namespace gravik

namespace gravik {
namespace {

// The message boxes the page shows, answered at once with OK: "caption|text".
struct Boxes {
    // The hook is given this object's address, so the object must stay in place while it is set;
    // the destructor removes the hook before the list goes away.
    std::vector<std::wstring> texts;
    static int CALLBACK Answer(void* context, HWND, LPCWSTR text, LPCWSTR caption, UINT) {
        static_cast<Boxes*>(context)->texts.push_back(std::wstring(caption) + L"|" + text);
        return IDOK;
    }
    Boxes() { PlatformSetMessageBoxHook(&Boxes::Answer, this); }
    ~Boxes() { PlatformSetMessageBoxHook(nullptr, nullptr); }
};

// 板厚 typed into the floor's row: its leading whole number; outside 50 to 999, or no number,
// stores 100, without a word. The edit always succeeds.
TEST(FloorPage, ThicknessRowKeeps50To999AndAppliesToItsFloorOnly) {
    ModuleSlabFloorSettings().clear();
    BanLCSetting page;
    // Floor 7 gets its own thickness as a witness: it must still be 120 after the page for floor 5
    // is applied.
    ModuleSlabFloorSettings()[7].Thickness = 120;
    // This call also ties the form to floor 5, so it has to come before LoadPage.
    ASSERT_EQ(page.GetPage(1, 5), &page.form);
    page.LoadPage(&page.form);
    auto& row = page.form.thickness;
    EXPECT_EQ(Name(row), L"板厚");
    EXPECT_EQ(Value(row), L"100") << "a floor never seen";
    EXPECT_EQ(row.GetEditFlags(), 1);
    EXPECT_EQ(page.form.grid.RowCount(), 1);
    struct Case {
        const wchar_t* typed;
        std::int32_t stored;
    };
    // 厚 has no digits and reads as 0, which is under 50 and so stores 100; 50 and 999 are the
    // outermost values that are kept.
    for (const Case& c : {Case{L"30", 100}, Case{L"1000", 100}, Case{L"厚", 100}, Case{L"50", 50}, Case{L"999", 999},
                          Case{L"150.5", 150}, Case{L"150mm", 150}}) {
        // Starting from 150 makes the cases that end at 100 show that the fallback was really
        // written.
        row.working.Thickness = 150;
        Boxes boxes;
        EXPECT_TRUE(row.SetValue(c.typed)) << c.typed;
        EXPECT_EQ(row.working.Thickness, c.stored) << c.typed;
        EXPECT_TRUE(boxes.texts.empty()) << c.typed;
    }
    row.SetValue(L" 180");
    // Floor 5 still reads the default 100 here, although the row already holds 180, the number
    // after the leading blank.
    EXPECT_EQ(ModuleSlabFloorSettings()[5].Thickness, 100) << "not before the page is applied";
    page.ApplyPage(&page.form);
    EXPECT_EQ(ModuleSlabFloorSettings()[5].Thickness, 180);
    EXPECT_EQ(ModuleSlabFloorSettings()[7].Thickness, 120);
    ModuleSlabFloorSettings().clear();
}

} // namespace
} // namespace gravik
