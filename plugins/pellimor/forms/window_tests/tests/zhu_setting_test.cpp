// The project column settings page ("柱") on a display: it shows the module's records through
// its rows, swaps the drawing for the stirrup-count grid on "箍筋数量调整", edits a drawing's
// values into the working copy, and stores the copies (the count list cleaned up) only when
// the dialog is confirmed.
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/windows.h"
#include "plugins/korvath/editor/gui_tests/editor_screen.h"
#include "plugins/pellimor/forms/settings_pages.h"
#include "plugins/pellimor/forms/zhu_setting.h"
#include "plugins/pellimor/settings/column_settings.h"

namespace pellimor {
namespace {

using korvath::Settle;

// The row writes into the buffer without being told its length, hence kTextCapacity; the zeroed
// start gives an empty string for a row that writes nothing.
std::wstring ValueOf(ui::PropertyGrid::Property& row) {
    wchar_t text[ui::PropertyGrid::kTextCapacity] = {};
    row.GetValue(text);
    return text;
}

// A small drawing of the column top with its three values, as the module ships it.
constexpr const wchar_t* kTopDrawing =
    L"<Document AllShow=\"True\">"
    L"<LWPOLYLINE Closed=\"True\" Color=\"C0C0C0\"><Point X=\"0\" Y=\"0\"/><Point X=\"600\" Y=\"0\"/>"
    L"<Point X=\"600\" Y=\"-600\"/><Point X=\"0\" Y=\"-600\"/></LWPOLYLINE>"
    L"<TEXT X=\"100\" Y=\"-80\" Height=\"28\" ID=\"1\" Text=\"12d\" Color=\"FF00FF\"/>"
    L"<TEXT X=\"300\" Y=\"-80\" Height=\"28\" ID=\"3\" Text=\"50\" Color=\"FF00FF\"/>"
    L"</Document>";

// Both settings records are shared by the whole process, so they are put back to their defaults
// before and after each test. GoogleTest calls TearDown even when SetUp skips, so it must not rely
// on anything SetUp made.
class ColumnSettingsPageOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
        InitProjectColumnDefaults(CurrentColumnSettings());
        InitRenFangDefaults(CurrentRenFangSettings());
    }
    void TearDown() override {
        InitProjectColumnDefaults(CurrentColumnSettings());
        InitRenFangDefaults(CurrentRenFangSettings());
    }
};

TEST_F(ColumnSettingsPageOnScreen, ThePageIsOfferedForTheProjectAndShowsItsRecords) {
    ZhuSetting& page = ZhuSettingPage();
    EXPECT_EQ(page.GetPage(0, 0x202), nullptr) << "not in a floor's dialog";
    ui::Form* form = page.GetPage(0, 0);
    ASSERT_EQ(form, &page.form);
    // Both values must be set before LoadPage, which fills the rows from the stored records. A
    // cover of 0 means the column has none of its own, so the row shows the fallback in brackets;
    // the 800 appears inside the text of row 8.
    CurrentColumnSettings().frameStirrupCover = 0;
    CurrentColumnSettings().reverseThreadHookAbove = 800;
    page.LoadPage(form);
    EXPECT_EQ(ValueOf(page.form.GuJin_Pty.rows[0]),
              L"按工程(" + std::to_wstring(CurrentColumnSettings().StirrupCover(false)) + L")");
    EXPECT_EQ(ValueOf(page.form.ZhuJin_Pty.rows[8]), L"弯钩大于800时");

    page.form.SetBounds(0, 0, 900, 600);
    page.form.ShowModeless(nullptr);
    Settle();
    ASSERT_NE(page.form.Hwnd(), nullptr);

    // Selection goes by the row's address, so these indices follow the order of the rows in the
    // page; inserting a row before them shifts both. A split of 0 leaves the grid alone, 100 the
    // canvas alone.
    page.form.OnPropertySelected(nullptr, &page.form.GuJin_Pty.rows[10]); // 箍筋数量调整
    EXPECT_EQ(page.form.inner.SplitPercent(), 0) << "the stirrup-count grid alone";
    page.form.OnPropertySelected(nullptr, &page.form.ZhuJin_Pty.rows[8]); // 反丝
    EXPECT_EQ(page.form.inner.SplitPercent(), 100);
    EXPECT_EQ(page.form.canvas.GetDocument(), nullptr) << "a row without a drawing empties the canvas";

    // The column top's drawing: its values are the working copy's and an edit goes into it.
    page.form.shownKind = 4;
    page.form.canvas.LoadDocument(nullptr, 0, kTopDrawing, &ZhuSetting::SettingForm::GetSchematicValue,
                                  &ZhuSetting::SettingForm::SetSchematicValue, &page.form, 0xFFFFFF);
    Settle();
    wchar_t value[ui::PropertyGrid::kTextCapacity] = {};
    ZhuSetting::SettingForm::GetSchematicValue(3, &page.form, value);
    EXPECT_EQ(std::wstring(value), L"50");
    // Id 3 is the text "50" in kTopDrawing and maps to columnTopCover; id 1 is "12d" and maps to
    // columnTopHook. The edit lands in `working` as the number 40 while the stored record keeps 50
    // until ApplyPage.
    ZhuSetting::SettingForm::SetSchematicValue(3, L"40", &page.form, nullptr);
    EXPECT_EQ(page.form.working.columnTopCover, 40);
    ZhuSetting::SettingForm::SetSchematicValue(1, L"6d+", &page.form, nullptr);
    EXPECT_EQ(page.form.working.columnTopHook, L"12d") << "a text that does not evaluate is ignored";
    if (const char* path = std::getenv("ZHU_SETTING_SCREENSHOT")) {
        InvalidateRect(page.form.Hwnd(), nullptr, TRUE);
        Settle();
        EXPECT_TRUE(korvath::SaveScreen(path));
    }
    EXPECT_EQ(CurrentColumnSettings().columnTopCover, 50) << "nothing is stored before the dialog is confirmed";

    // Of the three entries only the middle one, {0, 2, 1, 100}, survives the clean-up; the other
    // two are dropped when the list is stored.
    page.form.working.stirrupCounts = {{0, 0, 2, 200}, {0, 2, 1, 100}, {0, 1, 0, 100}};
    page.ApplyPage(form);
    EXPECT_EQ(CurrentColumnSettings().columnTopCover, 40);
    EXPECT_EQ(CurrentColumnSettings().stirrupCounts, (StirrupCountList{{0, 2, 1, 100}})) << "[@100 =2]";
    // Only the window goes away: the page is reached through a function that returns a reference,
    // and the next test uses the same object.
    DestroyWindow(page.form.Hwnd());
    Settle();
}

TEST_F(ColumnSettingsPageOnScreen, TheColourRowsTakeTheChosenColour) {
    ZhuSetting& page = ZhuSettingPage();
    // Loads the working copy anew from the defaults, so that it equals the stored record; the
    // check after the cancelled choice compares the two.
    page.LoadPage(&page.form);
    auto previous = ZhuSetting::SettingForm::ChooseColour();
    ZhuSetting::SettingForm::ChooseColour() = [](HWND, std::uint32_t& colour) {
        colour = 0x0000FF;
        return true;
    };
    page.form.OnColorButton(nullptr, &page.form.Color_Pty.rows[2]);
    EXPECT_EQ(page.form.working.fullCapColour, 0x0000FFu);
    // Returning false stands for a cancelled dialog, on which the row's colour must stay as
    // loaded.
    ZhuSetting::SettingForm::ChooseColour() = [](HWND, std::uint32_t&) { return false; };
    page.form.OnColorButton(nullptr, &page.form.Color_Pty.rows[0]);
    EXPECT_EQ(page.form.working.defaultColour, CurrentColumnSettings().defaultColour) << "cancelled";
    ZhuSetting::SettingForm::ChooseColour() = previous;
}

} // namespace
} // namespace pellimor
