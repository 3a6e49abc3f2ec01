// The real host on the display (the X11 driver on $DISPLAY) loads Haldric.kvx from its plug-in
// folder and, in its formwork edition, offers the category 基础 as a button of the floor
// pane; a click on it through the X server, as a user's, brings the buttons 三桩承台 and
// 异形承台 (基础构件) and 坡道板 and 绘制坡度线 (坡道) into the ribbon. With
// QUARNEL_HALDRIC_SHOT naming a path prefix, the screen is saved as <prefix>ribbon.png.
// Without a display the test is skipped.
#include <cstdlib>
#include <string>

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

class HaldricOnDisplay : public plugintest::HostOnDisplayTest {
protected:
    HaldricOnDisplay() : HostOnDisplayTest({"haldric", HALDRIC_MODULE_PATH, L"Haldric.kvx", 1600, 950}) {}

    // The ribbon button with that caption and its category, or null.
    CMFCRibbonBaseElement* FindRibbonButton(const wchar_t* caption, CMFCRibbonCategory** where = nullptr) {
        return plugintest::FindRibbonButton(*app_->Frame(), caption, where);
    }
};

TEST_F(HaldricOnDisplay, TheFoundationCategoryShowsThePileCapAndRampButtons) {
    ASSERT_EQ(theAppF.modules.count("HALDRIC"), 1u);
    FloorPane* floors = app_->Frame()->GetFloorPane();
    ASSERT_NE(floors, nullptr);
    CMFCToolBar& bar = floors->ToolBar();
    int index = -1;
    for (int i = 0; i < bar.GetCount(); ++i)
        if (bar.GetButtonText(i) == L"基础") index = i;
    ASSERT_GE(index, 0) << "the floor pane offers the category 基础";
    RECT r{};
    bar.GetItemRect(index, &r);
    ASSERT_GT(r.right, r.left) << "laid out";
    // A click lost on a busy display is given again.
    for (int attempt = 0; attempt < 3 && FindRibbonButton(L"三桩承台") == nullptr; ++attempt) {
        Click(ScreenCentre(bar.GetSafeHwnd(), r));
        const ULONGLONG end = GetTickCount64() + 3000;
        while (FindRibbonButton(L"三桩承台") == nullptr && GetTickCount64() < end) PumpFor(50);
    }
    CMFCRibbonCategory* category = nullptr;
    for (const wchar_t* caption : {L"三桩承台", L"异形承台", L"坡道板", L"绘制坡度线"}) {
        CMFCRibbonBaseElement* button = FindRibbonButton(caption, &category);
        ASSERT_NE(button, nullptr) << "the click brings the button";
    }
    CMFCRibbonBar& ribbon = app_->Frame()->Ribbon();
    EXPECT_NE(category, nullptr);
    ::RedrawWindow(ribbon.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    PumpFor(500);
    const RECT& rect = FindRibbonButton(L"绘制坡度线")->GetRect();
    EXPECT_GT(rect.right, rect.left) << "laid out";
    EXPECT_TRUE(IsWindowVisible(ribbon.GetSafeHwnd()));
    if (const char* prefix = std::getenv("QUARNEL_HALDRIC_SHOT")) {
        EXPECT_TRUE(SaveScreen(std::string(prefix) + "ribbon.png"));
    }
}

} // namespace
