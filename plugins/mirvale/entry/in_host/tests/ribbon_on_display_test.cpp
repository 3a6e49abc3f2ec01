// The real host on the display (the X11 driver on $DISPLAY) loads Mirvale.kvx from its plug-in
// folder and, in its formwork edition, offers the module's category 楼梯 as a button of the
// floor pane; a click on it through the X server, as a user's, brings the panel 楼梯 with its
// four buttons 双跑楼梯, 剪刀楼梯, 跑道反向 and 平台交换 into the ribbon. With QUARNEL_MIRVALE_SHOT naming a path prefix, the screen
// is saved as <prefix>ribbon.png. Without a display the test is skipped.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/frame/main_frame.h"
#include "host/project/floor_pane.h"
#include "host/shell/app_f.h"
#include "host/shell/application.h"
#include "platform/afx/ribbon_bar.h"
#include "platform/afx/ribbon_category.h"
#include "platform/windows.h"
#include "plugins/testing/host_on_display.h"
#include "plugins/testing/message_pump.h"
#include "plugins/testing/ribbon_lookup.h"
#include "plugins/testing/screen_shot.h"
#include "plugins/testing/user_input.h"

namespace {

using plugintest::Click;
using plugintest::PumpFor;
using plugintest::SaveScreen;
using plugintest::ScreenCentre;

class MirvaleOnDisplay : public plugintest::HostOnDisplayTest {
protected:
    MirvaleOnDisplay() : HostOnDisplayTest({"mirvale", MIRVALE_MODULE_PATH, L"Mirvale.kvx", 1600, 950}) {}

    // The ribbon button with that caption and its category, or null.
    CMFCRibbonBaseElement* FindRibbonButton(const wchar_t* caption, CMFCRibbonCategory** where = nullptr) {
        return plugintest::FindRibbonButton(*app_->Frame(), caption, where);
    }
};

TEST_F(MirvaleOnDisplay, TheStairCategoryShowsTheFourStairButtons) {
    ASSERT_EQ(theAppF.modules.count("MIRVALE"), 1u);
    EXPECT_EQ(FindRibbonButton(L"双跑楼梯"), nullptr) << "not before its category is chosen";
    FloorPane* floors = app_->Frame()->GetFloorPane();
    ASSERT_NE(floors, nullptr);
    CMFCToolBar& bar = floors->ToolBar();
    int index = -1;
    for (int i = 0; i < bar.GetCount(); ++i)
        if (bar.GetButtonText(i) == L"楼梯") index = i;
    ASSERT_GE(index, 0) << "the floor pane offers the category 楼梯";
    RECT r{};
    bar.GetItemRect(index, &r);
    ASSERT_GT(r.right, r.left) << "laid out";
    // A click lost on a busy display is given again.
    for (int attempt = 0; attempt < 3 && FindRibbonButton(L"双跑楼梯") == nullptr; ++attempt) {
        Click(ScreenCentre(bar.GetSafeHwnd(), r));
        const ULONGLONG end = GetTickCount64() + 3000;
        while (FindRibbonButton(L"双跑楼梯") == nullptr && GetTickCount64() < end) PumpFor(50);
    }
    CMFCRibbonBar& ribbon = app_->Frame()->Ribbon();
    ::RedrawWindow(ribbon.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    PumpFor(500);
    for (const wchar_t* caption : {L"双跑楼梯", L"剪刀楼梯", L"跑道反向", L"平台交换"}) {
        CMFCRibbonCategory* category = nullptr;
        CMFCRibbonBaseElement* button = FindRibbonButton(caption, &category);
        ASSERT_NE(button, nullptr) << "the click brings the button";
        EXPECT_EQ(ribbon.GetActiveCategory(), category);
        const RECT& rect = button->GetRect();
        EXPECT_GT(rect.right, rect.left) << "laid out";
        EXPECT_GT(rect.bottom, rect.top);
    }
    EXPECT_TRUE(IsWindowVisible(ribbon.GetSafeHwnd()));
    if (const char* prefix = std::getenv("QUARNEL_MIRVALE_SHOT")) {
        EXPECT_TRUE(SaveScreen(std::string(prefix) + "ribbon.png"));
    }
}

} // namespace
