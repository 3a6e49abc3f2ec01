// The beam tables forms in the program's side panel from their ribbon buttons: each shows
// its caption, a tool bar, a grid and (腰筋表, 箍筋表) the scope tabs, and paints. The
// buttons are not registered in the formwork edition, so the host double answers the full
// edition here.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/commands/draw/gui_tests/module_on_screen.h"

namespace drawgui {
namespace {

class BeamTableFormOnScreen : public ModuleOnScreen {
protected:
    const wchar_t* ModulePath() const override { return KORVATH_MODULE_PATH_W; }
    double Scale() const override { return 20.0; }
    sys::Point2d Centre() const override { return {3000.0, 3000.0}; }
    // The panel the button shows, with its caption and its number of direct children.
    HWND Open(const wchar_t* button) {
        EXPECT_EQ(host_.callbacks.count(button), 1u) << button;
        if (host_.callbacks.count(button) != 1u) return nullptr;
        host_.callbacks.at(button)();
        viewtest::Pump();
        // The panel keeps the forms it showed before, hidden.
        for (HWND child = GetWindow(Pane(), GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
            if (IsWindowVisible(child)) return child;
        return nullptr;
    }
    static int DirectChildren(HWND panel) {
        int count = 0;
        for (HWND child = GetWindow(panel, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT))
            if (IsWindowVisible(child)) ++count;
        return count;
    }
    // The form of the button in the side panel: its caption and its tool bar, grid and
    // (腰筋表, 箍筋表) tabs.
    void ExpectShown(const wchar_t* button, int children, const char* shot) {
        HWND panel = Open(button);
        ASSERT_NE(panel, nullptr) << button;
        wchar_t caption[32] = {};
        GetWindowTextW(panel, caption, 32);
        EXPECT_EQ(std::wstring(caption), button);
        EXPECT_EQ(DirectChildren(panel), children) << button;
        Shot(shot);
    }
};

TEST_F(BeamTableFormOnScreen, LLTableShowsItsBarAndGrid) { ExpectShown(L"LL表", 2, "QUARNEL_LLTABLE_SHOT"); }

TEST_F(BeamTableFormOnScreen, SideBarTableShowsItsBarTabsAndGrid) {
    ExpectShown(L"腰筋表", 3, "QUARNEL_SIDEBARTABLE_SHOT");
}

TEST_F(BeamTableFormOnScreen, StirrupTableShowsItsBarTabsAndGrid) {
    ExpectShown(L"箍筋表", 3, "QUARNEL_STIRRUPTABLE_SHOT");
    // The pick command asks the form which layout it shows (0: 梁类型/梁宽高 for a new table).
    HWND panel = Open(L"箍筋表");
    ASSERT_NE(panel, nullptr);
    int layout = -7;
    SendMessageW(panel, 0x4004, 0, reinterpret_cast<LPARAM>(&layout));
    EXPECT_EQ(layout, 0);
}

} // namespace
} // namespace drawgui
