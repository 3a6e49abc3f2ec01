// The floor wall-settings page: its two categories and their rows, the project's stub lengths
// shown while the floor has none, the tie hook's choices, and the working copy stored only
// when the page is applied.
#include <string>

#include <gtest/gtest.h>

#include "plugins/durvane/forms/settings_pages.h"

namespace durvane {
namespace {

// The buffer starts zeroed, so a row that writes nothing reads as an empty text.
std::wstring Value(ui::PropertyGrid::Property* row) {
    wchar_t buffer[256] = {};
    row->GetValue(buffer);
    return buffer;
}

std::wstring Name(ui::PropertyGrid::Property* row) {
    wchar_t buffer[256] = {};
    row->GetName(buffer);
    return buffer;
}

TEST(FloorSettingPage, RowsShowTheProjectsStubsUntilTheFloorHasItsOwn) {
    QiangLCSettingPage page;
    page.BuildForm(false);
    // Has to precede LoadPage, which looks up the record by the floor remembered here.
    ui::Form* form = page.GetPage(1, 777);
    ASSERT_EQ(form, &page.form);
    page.LoadPage(form);
    auto& stubs = page.form.GDZhuang;
    ASSERT_EQ(stubs.GetChildCount(), 2);
    EXPECT_TRUE(stubs.IsCollapsed());
    EXPECT_EQ(Name(stubs.GetChild(0)), L"高桩长");
    // The expected text is built from the current project settings, so the test holds whatever the
    // stub lengths are. A high stub of 900 would read 按工程(900).
    EXPECT_EQ(Value(stubs.GetChild(0)), L"按工程(" + ModuleWallSettings().HighStubLength + L")");
    EXPECT_EQ(Value(stubs.GetChild(1)), L"按工程(" + ModuleWallSettings().LowStubLength + L")");
    EXPECT_TRUE(stubs.GetChild(1)->SetValue(L"1000"));
    // Once the floor has its own length, the bare text replaces the project's.
    EXPECT_EQ(Value(stubs.GetChild(1)), L"1000");

    ui::PropertyGrid::Property* hook = page.form.QiTa_Pty.GetChild(0);
    EXPECT_EQ(Name(hook), L"拉钩弯钩");
    EXPECT_EQ(hook->GetEditFlags(), 2);
    // A floor without a record shows the default choice; 5D below then moves TieHook to 1.
    EXPECT_EQ(Value(hook), L"10d");
    EXPECT_TRUE(hook->SetValue(L"5D"));
    EXPECT_EQ(page.form.working.TieHook, 1);
    EXPECT_FALSE(hook->SetValue(L"7d"));
    EXPECT_EQ(page.form.working.TieHook, 1) << "another text changes nothing";

    // The 1000 typed above is so far only in the page's working copy.
    EXPECT_EQ(FindWallFloorRecord(777).LowStubText, L"") << "nothing stored before apply";
    page.ApplyPage(form);
    EXPECT_EQ(FindWallFloorRecord(777).LowStubText, L"1000");
    EXPECT_EQ(FindWallFloorRecord(777).TieHook, 1);
    // Floor records outlive the page, so floor 777 gets the default one back and a repeated run
    // again starts from empty texts.
    SetWallFloorRecord(777, WallFloorRecord());
}

TEST(FloorSettingPage, TheFormworkEditionLeavesThePageEmpty) {
    QiangLCSettingPage page;
    page.BuildForm(true);
    wchar_t caption[16] = {};
    page.form.GetText(caption, 16);
    EXPECT_STREQ(caption, L"");
    // The grid is a member of the form but was never added as a child.
    EXPECT_TRUE(page.form.Children().empty());
}

} // namespace
} // namespace durvane
