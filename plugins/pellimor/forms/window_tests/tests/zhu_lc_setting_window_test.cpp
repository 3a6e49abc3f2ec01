// The per-floor column settings page ("柱") on a display: its rows for the floor, and the
// stirrup-count grid taking the place of the empty canvas on "箍筋数量调整".
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/windows.h"
#include "plugins/korvath/editor/gui_tests/editor_screen.h"
#include "plugins/pellimor/forms/document_gu_jin_biao.h"
#include "plugins/pellimor/forms/settings_pages.h"
#include "plugins/pellimor/settings/column_settings.h"

namespace pellimor {
namespace {

using korvath::Settle;

TEST(FloorColumnPageOnScreen, TheStirrupCountGridTakesThePlaceOfTheCanvas) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no display";
    CurrentFloorSettingsTable().clear();
    ZhuLCSetting& page = ZhuLCSettingPage();
    ui::Form* form = page.GetPage(1, 0x5101);
    ASSERT_EQ(form, &page.form);
    page.LoadPage(form);
    page.form.working.stirrupCounts = {{0, 3, 1, 150}, {200, 1, 0, 100}};
    page.form.SetBounds(0, 0, 800, 500);
    page.form.ShowModeless(nullptr);
    Settle();
    ASSERT_NE(page.form.Hwnd(), nullptr);
    page.form.OnPropertySelected(nullptr, &page.form.LouCengBg_Pty);
    Settle();
    EXPECT_EQ(page.form.inner.SplitPercent(), 0);
    ASSERT_NE(page.form.counts.Hwnd(), nullptr);
    EXPECT_EQ(page.form.countTable.GetRowCount(), 3) << "two entries and the empty row";
    if (const char* path = std::getenv("ZHU_LC_SETTING_SCREENSHOT")) {
        InvalidateRect(page.form.Hwnd(), nullptr, TRUE);
        Settle();
        EXPECT_TRUE(korvath::SaveScreen(path));
    }
    // The grid's menu commands come back to the page and change its list: 添加 appends the
    // default entry (@200, adjustment 2), 全部删除 empties it; another id changes nothing.
    struct Case {
        int command;
        StirrupCountList after;
    } const cases[] = {
        {Document_GuJinBiao::kAddCommand, {{0, 3, 1, 150}, {200, 1, 0, 100}, {0, 0, 2, 200}}},
        {77, {{0, 3, 1, 150}, {200, 1, 0, 100}, {0, 0, 2, 200}}},
        {Document_GuJinBiao::kClearCommand, {}},
    };
    for (const Case& c : cases) {
        page.form.OnMenuCommand(static_cast<WPARAM>(c.command));
        EXPECT_EQ(page.form.working.stirrupCounts, c.after) << c.command;
        EXPECT_EQ(page.form.countTable.GetRowCount(), static_cast<int>(c.after.size()) + 1) << "and the empty row";
    }
    page.form.OnPropertySelected(nullptr, &page.form.JiaMiQu_Pty.rows[0]);
    EXPECT_EQ(page.form.inner.SplitPercent(), 100);
    DestroyWindow(page.form.Hwnd());
    Settle();
    CurrentFloorSettingsTable().clear();
}

} // namespace
} // namespace pellimor
