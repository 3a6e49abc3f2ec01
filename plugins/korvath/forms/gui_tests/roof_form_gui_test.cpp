// The roof-slab panel in the program's side panel, driven as the user drives it: "多点布置"
// draws bottom-bar members by their diagonal, one too narrow makes none (formwork edition).
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/commands/draw/gui_tests/module_on_screen.h"

namespace drawgui {
namespace {

// The host's edition tag "m001" (the formwork edition).
constexpr std::int32_t kFormworkEdition = 'm' | ('0' << 8) | ('0' << 16) | ('1' << 24);

struct Search {
    std::wstring text;
    std::vector<HWND> found;
};

BOOL CALLBACK CollectVisible(HWND window, LPARAM context) {
    auto* search = reinterpret_cast<Search*>(context);
    wchar_t text[64] = {};
    GetWindowTextW(window, text, 64);
    if (std::wstring(text) == search->text && IsWindowVisible(window)) search->found.push_back(window);
    return TRUE;
}

class RoofFormOnScreen : public ModuleOnScreen {
protected:
    const wchar_t* ModulePath() const override { return KORVATH_MODULE_PATH_W; }
    double Scale() const override { return 20.0; }
    sys::Point2d Centre() const override { return {3000.0, 3000.0}; }
    void SetUp() override {
        host_.editionTag = kFormworkEdition;
        ModuleOnScreen::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_EQ(host_.callbacks.count(L"屋面板"), 1u);
        host_.callbacks.at(L"屋面板")();
        viewtest::Pump();
        panel_ = GetWindow(Pane(), GW_CHILD);
        ASSERT_NE(panel_, nullptr);
    }
    void ClickButton(const wchar_t* caption) {
        Search search{caption, {}};
        EnumChildWindows(panel_, CollectVisible, reinterpret_cast<LPARAM>(&search));
        ASSERT_EQ(search.found.size(), 1u) << "one visible button";
        RECT r{};
        GetWindowRect(search.found[0], &r);
        PlatformInjectMouseMove((r.left + r.right) / 2, (r.top + r.bottom) / 2, 0);
        viewtest::Pump();
        PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
        PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
        viewtest::Pump();
    }
    HWND panel_ = nullptr;
};

TEST_F(RoofFormOnScreen, BottomSlabsByTheirDiagonalAndNoneForANarrowOne) {
    ClickButton(L"多点布置");
    ASSERT_TRUE(ClickPoint(1000, 1000));
    ASSERT_TRUE(ClickPoint(3000, 2500));
    ASSERT_TRUE(RightClickPoint(3000, 2500)) << "the outline ends";
    // A diagonal 5 wide: refused, and the command asks for the next start point.
    ASSERT_TRUE(ClickPoint(5000, 1000));
    ASSERT_TRUE(ClickPoint(5005, 3000));
    ASSERT_TRUE(RightClickPoint(5005, 3000));
    ASSERT_TRUE(RightClickPoint(0, 0)) << "no start point: the command ends";
    ASSERT_TRUE(WaitForCommandEnd());
    EXPECT_EQ(Members("ZrdRoofDiJin").size(), 1u);
    Shot("QUARNEL_ROOFFORM_SHOT");
}

} // namespace
} // namespace drawgui
