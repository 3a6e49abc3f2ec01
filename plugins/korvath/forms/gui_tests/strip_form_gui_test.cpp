// The strip-footing form "条形基础" in the formwork edition, on the display: shown by its ribbon
// button in the side panel with the schematic without bars, "绘 制" clicked, and strip
// footings drawn by injected clicks, each taking the next name of the pattern; a second point
// 60 away ends the command.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/commands/draw/gui_tests/module_on_screen.h"
#include "tolvek/sys/geometry/bound2d.h"

namespace drawgui {
namespace {

constexpr std::int32_t kFormworkEdition = 'm' | ('0' << 8) | ('0' << 16) | ('1' << 24);

HWND FindButton(HWND parent, const wchar_t* caption) {
    for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t text[32] = {};
        GetWindowTextW(child, text, 32);
        if (std::wstring(text) == caption) return child;
    }
    return nullptr;
}

class StripFormOnScreen : public ModuleOnScreen {
protected:
    const wchar_t* ModulePath() const override { return KORVATH_MODULE_PATH_W; }
    double Scale() const override { return 20.0; }
    sys::Point2d Centre() const override { return {3000.0, 3000.0}; }
    void SetUp() override {
        host_.editionTag = kFormworkEdition;
        ModuleOnScreen::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_EQ(host_.callbacks.count(L"条形基础"), 1u);
        // As the program's side panel does it: made docked, then shown and sized.
        HostViewLinks().showDockForm = [](ui::Control* form) {
            if (form->Hwnd() == nullptr) form->CreateDocked(Pane());
            form->Show();
            form->SetBounds(0, 0, 300, 700);
        };
        host_.callbacks.at(L"条形基础")();
        viewtest::Pump();
        panel_ = GetWindow(Pane(), GW_CHILD);
        ASSERT_NE(panel_, nullptr);
    }
    void ClickDraw() {
        const HWND button = FindButton(panel_, L"绘 制");
        ASSERT_NE(button, nullptr);
        RECT r{};
        GetWindowRect(button, &r);
        PlatformInjectMouseMove((r.left + r.right) / 2, (r.top + r.bottom) / 2, 0);
        viewtest::Pump();
        PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
        PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
        viewtest::Pump();
    }
    HWND panel_ = nullptr;
};

TEST_F(StripFormOnScreen, FootingsDrawnFromTheFormsButtonUntilAShortOne) {
    Shot("QUARNEL_STRIPFORM_SHOT");
    ClickDraw();
    ASSERT_TRUE(ClickPoint(0, 0));
    ASSERT_TRUE(ClickPoint(6000, 0));
    ASSERT_TRUE(ClickPoint(0, 3000));
    ASSERT_TRUE(KeyAtPoint(VK_SPACE)); // section line 2: the stem's face on the picked line
    ASSERT_TRUE(ClickPoint(6000, 3000));
    ASSERT_TRUE(ClickPoint(1000, 5000));
    ASSERT_TRUE(ClickPoint(1060, 5000)) << "60 away: refused, and the command ends";
    ASSERT_TRUE(WaitForCommandEnd());
    const std::vector<sys::HandledObject*> footings = Members("ZrdShapeBasic");
    ASSERT_EQ(footings.size(), 2u);
    // Section line 1, the outer edge of the W3 wing, on the picked line y 0: the axis lies
    // W3 + W2/2 = 720 to the right of it.
    sys::Bound2d box;
    ASSERT_TRUE(footings[0]->GetProperty(2, &box));
    EXPECT_NEAR(box.min.y, -1440, 1e-6);
    EXPECT_NEAR(box.max.y, 0, 1e-6);
    EXPECT_NEAR(box.Width(), 6000, 1e-6);
    Shot("QUARNEL_STRIPFORM_PLACED_SHOT");
    // Closing the panel writes the form's section into the project's foundation settings.
    DestroyWindow(panel_);
    viewtest::Pump();
    bool written = false;
    for (const auto& item : std::filesystem::recursive_directory_iterator(root_))
        if (item.path().filename().string() == "基础设置.xml") written = true;
    EXPECT_TRUE(written);
}

} // namespace
} // namespace drawgui
