// Pellimor in the running host on the display (the X11 driver on $DISPLAY), driven by
// input that goes through the X server as a user's would: the floor pane's "板" button
// brings the module's panel "节点" with its three buttons, 节点库, 绘制节点 and 节点转弧.
//
// With QUARNEL_PELLIMOR_SHOT naming a path, the screen is saved there as a PNG once the
// panel shows. Without a display the test is skipped.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/frame/main_frame.h"
#include "host/project/floor_pane.h"
#include "host/shell/app_f.h"
#include "host/shell/application.h"
#include "platform/afx/ribbon_bar.h"
#include "platform/afx/ribbon_category.h"
#include "platform/afx/ribbon_panel.h"
#include "platform/windows.h"
#include "plugins/testing/host_on_display.h"
#include "plugins/testing/message_pump.h"
#include "plugins/testing/ribbon_lookup.h"
#include "plugins/testing/screen_shot.h"

namespace {

using plugintest::PumpFor;
using plugintest::SaveScreen;

class PellimorInHost : public plugintest::HostOnDisplayTest {
protected:
    PellimorInHost() : HostOnDisplayTest({"pellimor", PELLIMOR_MODULE_PATH, L"Pellimor.kvx", 1600, 1000}) {}

    CMFCRibbonPanel* FindRibbonPanel(const wchar_t* name) { return plugintest::FindRibbonPanel(*app_->Frame(), name); }

    // Clicks the floor pane's button of that family until the ribbon shows the panel.
    CMFCRibbonPanel* ShowFamilyPanel(const wchar_t* family, const wchar_t* panel) {
        plugintest::ClickFloorPaneButton(*app_->Frame(), family, [&] { return FindRibbonPanel(panel) != nullptr; });
        return FindRibbonPanel(panel);
    }
};

TEST_F(PellimorInHost, TheFloorPanesSlabButtonShowsTheShapedNodeItems) {
    ASSERT_EQ(theAppF.modules.count("PELLIMOR"), 1u);
    CMFCRibbonPanel* panel = ShowFamilyPanel(L"板", L"节点");
    ASSERT_NE(panel, nullptr) << "no panel 节点 after clicking 板";
    std::vector<std::wstring> captions;
    std::vector<CMFCRibbonBaseElement*> elements;
    panel->GetElements(elements);
    for (CMFCRibbonBaseElement* element : elements)
        captions.push_back(element->GetText());
    EXPECT_EQ(captions, (std::vector<std::wstring>{L"节点库", L"绘制节点", L"节点转弧"}));
    for (CMFCRibbonBaseElement* element : elements) {
        const RECT r = element->GetRect();
        EXPECT_GT(r.right - r.left, 10) << "laid out";
        EXPECT_GT(r.bottom - r.top, 10) << "laid out";
    }
    ::RedrawWindow(app_->Frame()->GetSafeHwnd(), nullptr, nullptr,
                   RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpFor(500);
    if (const char* shot = std::getenv("QUARNEL_PELLIMOR_SHOT")) {
        EXPECT_TRUE(SaveScreen(shot));
    }
}

} // namespace
