// A side-panel form on real windows (null driver): docked as a plain child it loads once per
// native window and lays itself out at its client size; each showing, and no hiding, asks it
// to refresh; a window made again loads again.
#include <string>
#include <vector>

#include "tolvek/ui/control/side_panel_form.h"
#include "tolvek/ui/control/tests/ui_fixture.h"

using uitest::Pump;

namespace {

class CountingPanel final : public ui::SidePanelForm {
public:
    void OnLoad() override {
        ++calls;
        if (!BeginLoad()) return;
        ++loads;
        ui::Form::OnLoad();
    }
    void OnSize(int width, int height) override {
        ui::Form::OnSize(width, height);
        sizes.push_back({width, height});
    }
    void OnShown() override { ++shown; }
    using ui::SidePanelForm::Loaded;

    int calls = 0;
    int loads = 0;
    int shown = 0;
    std::vector<SIZE> sizes;
};

class SidePanelFormTest : public uitest::UiTest {};

TEST_F(SidePanelFormTest, DockedItLoadsOnceAndTakesItsClientSize) {
    HWND host = MakeOwner(40, 40, 300, 200);
    CountingPanel panel;
    panel.SetBounds(0, 0, 180, 120);
    panel.CreateDocked(host);
    ASSERT_NE(panel.Hwnd(), nullptr);
    EXPECT_EQ(panel.loads, 1);
    int width = 0, height = 0;
    panel.GetClientSize(&width, &height);
    ASSERT_FALSE(panel.sizes.empty());
    EXPECT_EQ(panel.sizes.back().cx, width);
    EXPECT_EQ(panel.sizes.back().cy, height);

    // Docking the same window again, or loading it again, changes nothing.
    const int calls = panel.calls;
    panel.CreateDocked(host);
    panel.OnLoad();
    EXPECT_EQ(panel.calls, calls + 1);
    EXPECT_EQ(panel.loads, 1);
}

TEST_F(SidePanelFormTest, EachShowingRefreshesAndHidingDoesNot) {
    HWND host = MakeOwner(40, 40, 300, 200);
    CountingPanel panel;
    panel.CreateDocked(host);
    ASSERT_NE(panel.Hwnd(), nullptr);
    const int before = panel.shown;
    ShowWindow(panel.Hwnd(), SW_HIDE);
    Pump();
    EXPECT_EQ(panel.shown, before) << "hidden";
    ShowWindow(panel.Hwnd(), SW_SHOW);
    Pump();
    EXPECT_EQ(panel.shown, before + 1);
    ShowWindow(panel.Hwnd(), SW_HIDE);
    ShowWindow(panel.Hwnd(), SW_SHOW);
    Pump();
    EXPECT_EQ(panel.shown, before + 2);
}

TEST_F(SidePanelFormTest, AWindowMadeAgainLoadsAgain) {
    HWND host = MakeOwner(40, 40, 300, 200);
    CountingPanel panel;
    EXPECT_FALSE(panel.Loaded()) << "no window yet";
    panel.CreateDocked(host);
    ASSERT_NE(panel.Hwnd(), nullptr);
    EXPECT_TRUE(panel.Loaded());
    DestroyWindow(panel.Hwnd());
    Pump();
    ASSERT_EQ(panel.Hwnd(), nullptr);
    EXPECT_FALSE(panel.Loaded()) << "what it loaded went with its window";
    panel.CreateDocked(host);
    ASSERT_NE(panel.Hwnd(), nullptr);
    EXPECT_TRUE(panel.Loaded());
    EXPECT_EQ(panel.loads, 2);
}

} // namespace
