// The real host on the display (the X11 driver on $DISPLAY) loads Durvane.kvx from its plug-in
// folder and, in its formwork edition, offers the module's category 柱墙 as a button of the
// floor pane; a click on it through the X server, as a user's, brings the panel 柱墙 with the
// button 放置柱墙 into the ribbon; with a project open, a click on that button shows the
// placement form 柱墙放置 in the side pane. With QUARNEL_DURVANE_SHOT naming a path prefix,
// the screens are saved as <prefix>ribbon.png and <prefix>placement_form.png. Without a
// display the test is skipped.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/frame/main_frame.h"
#include "host/project/floor_pane.h"
#include "host/shell/app_f.h"
#include "host/shell/application.h"
#include "host/view/cad_view.h"
#include "platform/afx/ribbon_bar.h"
#include "platform/afx/ribbon_category.h"
#include "platform/windows.h"
#include "plugins/testing/host_on_display.h"
#include "plugins/testing/message_pump.h"
#include "plugins/testing/ribbon_lookup.h"
#include "plugins/testing/screen_shot.h"
#include "plugins/testing/user_input.h"
#include "plugins/testing/window_texts.h"

namespace {

using plugintest::Click;
using plugintest::PumpFor;
using plugintest::SaveScreen;
using plugintest::ScreenCentre;
using plugintest::FindVisibleText;

class DurvaneOnDisplay : public plugintest::HostOnDisplayTest {
protected:
    DurvaneOnDisplay() : HostOnDisplayTest({"durvane", DURVANE_MODULE_PATH, L"Durvane.kvx", 1600, 950}) {}

    // The ribbon button with that caption and its category, or null.
    CMFCRibbonBaseElement* FindRibbonButton(const wchar_t* caption, CMFCRibbonCategory** where = nullptr) {
        return plugintest::FindRibbonButton(*app_->Frame(), caption, where);
    }

    // Clicks the floor pane's category button 柱墙 until the ribbon shows 放置柱墙.
    CMFCRibbonBaseElement* ChooseColumnWallCategory(CMFCRibbonCategory** where) {
        FloorPane* floors = app_->Frame()->GetFloorPane();
        if (floors == nullptr) return nullptr;
        CMFCToolBar& bar = floors->ToolBar();
        int index = -1;
        for (int i = 0; i < bar.GetCount(); ++i)
            if (bar.GetButtonText(i) == L"柱墙") index = i;
        if (index < 0) return nullptr;
        RECT r{};
        bar.GetItemRect(index, &r);
        // A click lost on a busy display is given again.
        for (int attempt = 0; attempt < 3 && FindRibbonButton(L"放置柱墙") == nullptr; ++attempt) {
            Click(ScreenCentre(bar.GetSafeHwnd(), r));
            const ULONGLONG end = GetTickCount64() + 3000;
            while (FindRibbonButton(L"放置柱墙") == nullptr && GetTickCount64() < end) PumpFor(50);
        }
        return FindRibbonButton(L"放置柱墙", where);
    }
};

// The number of tabs of each tab strip under the window.
std::vector<int> TabCounts(HWND top) {
    std::vector<int> counts;
    EnumChildWindows(
        top,
        [](HWND window, LPARAM argument) -> BOOL {
            wchar_t name[64] = {};
            GetClassNameW(window, name, 64);
            if (std::wstring(name) == L"SysTabControl32")
                reinterpret_cast<std::vector<int>*>(argument)->push_back(
                    static_cast<int>(SendMessageW(window, TCM_GETITEMCOUNT, 0, 0)));
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&counts));
    return counts;
}

TEST_F(DurvaneOnDisplay, TheColumnWallCategoryShowsThePlacementButton) {
    ASSERT_EQ(theAppF.modules.count("DURVANE"), 1u);
    EXPECT_EQ(FindRibbonButton(L"放置柱墙"), nullptr) << "not before its category is chosen";
    FloorPane* floors = app_->Frame()->GetFloorPane();
    ASSERT_NE(floors, nullptr);
    CMFCToolBar& bar = floors->ToolBar();
    int index = -1;
    for (int i = 0; i < bar.GetCount(); ++i)
        if (bar.GetButtonText(i) == L"柱墙") index = i;
    ASSERT_GE(index, 0) << "the floor pane offers the category 柱墙";
    RECT r{};
    bar.GetItemRect(index, &r);
    ASSERT_GT(r.right, r.left) << "laid out";
    // A click lost on a busy display is given again.
    for (int attempt = 0; attempt < 3 && FindRibbonButton(L"放置柱墙") == nullptr; ++attempt) {
        Click(ScreenCentre(bar.GetSafeHwnd(), r));
        const ULONGLONG end = GetTickCount64() + 3000;
        while (FindRibbonButton(L"放置柱墙") == nullptr && GetTickCount64() < end) PumpFor(50);
    }
    CMFCRibbonCategory* category = nullptr;
    CMFCRibbonBaseElement* button = FindRibbonButton(L"放置柱墙", &category);
    ASSERT_NE(button, nullptr) << "the click brings the button";
    CMFCRibbonBar& ribbon = app_->Frame()->Ribbon();
    EXPECT_EQ(ribbon.GetActiveCategory(), category);
    ::RedrawWindow(ribbon.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    PumpFor(500);
    const RECT& rect = button->GetRect();
    EXPECT_GT(rect.right, rect.left) << "laid out";
    EXPECT_GT(rect.bottom, rect.top);
    EXPECT_TRUE(IsWindowVisible(ribbon.GetSafeHwnd()));
    if (const char* prefix = std::getenv("QUARNEL_DURVANE_SHOT")) {
        EXPECT_TRUE(SaveScreen(std::string(prefix) + "ribbon.png"));
    }
}

// A suite of its own, which CTest runs on a display of its own.
class DurvanePlacementOnDisplay : public DurvaneOnDisplay {};

TEST_F(DurvanePlacementOnDisplay, ThePlacementButtonShowsTheColumnWallFormInTheSidePane) {
    auto* view = dynamic_cast<CADView*>(app_->Frame()->GetActiveView());
    ASSERT_NE(view, nullptr);
    std::filesystem::create_directories(root_ / "projects");
    ASSERT_TRUE(view->CreateProject((root_ / "projects").wstring(), L"墙工程"));
    PumpFor(300);
    CMFCRibbonCategory* category = nullptr;
    CMFCRibbonBaseElement* button = ChooseColumnWallCategory(&category);
    ASSERT_NE(button, nullptr);
    CMFCRibbonBar& ribbon = app_->Frame()->Ribbon();
    ::RedrawWindow(ribbon.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    PumpFor(300);
    HWND main = app_->Frame()->GetSafeHwnd();
    for (int attempt = 0; attempt < 3 && FindVisibleText(main, L"结构柱墙") == nullptr; ++attempt) {
        Click(ScreenCentre(ribbon.GetSafeHwnd(), button->GetRect()));
        const ULONGLONG end = GetTickCount64() + 3000;
        while (FindVisibleText(main, L"结构柱墙") == nullptr && GetTickCount64() < end) PumpFor(50);
    }
    PumpFor(500);
    EXPECT_NE(FindVisibleText(main, L"结构柱墙"), nullptr) << "the column-wall group";
    EXPECT_NE(FindVisibleText(main, L"二次结构墙"), nullptr) << "the secondary-wall group below it";
    EXPECT_NE(FindVisibleText(main, L"构件名"), nullptr);
    EXPECT_EQ(FindVisibleText(main, L"墙表"), nullptr) << "no wall-table page in this edition";
    EXPECT_NE(FindVisibleText(main, L"柱墙放置", true), nullptr) << "the form's caption";
    const std::vector<int> tabs = TabCounts(main);
    EXPECT_NE(std::find(tabs.begin(), tabs.end(), 1), tabs.end()) << "one tab, 结构柱墙";
    if (const char* prefix = std::getenv("QUARNEL_DURVANE_SHOT")) {
        EXPECT_TRUE(SaveScreen(std::string(prefix) + "placement_form.png"));
    }
}

} // namespace
