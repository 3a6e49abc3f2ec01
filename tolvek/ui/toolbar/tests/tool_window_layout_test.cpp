// The frame of a drawing window on real windows (null driver): the body fills exactly what
// the tool bar and the status bar leave, and the first size is a share of the main window's
// client area.
#include <cstdint>

#include "tolvek/ui/control/ui_scale.h"
#include "tolvek/ui/toolbar/tool_bar.h"
#include "tolvek/ui/plugin/form_status_bar.h"
#include "tolvek/ui/toolbar/tool_window_layout.h"
#include "tolvek/ui/widgets/tests/widget_fixture.h"

namespace {

RECT ClientRectIn(HWND child, HWND parent) {
    RECT r{};
    GetWindowRect(child, &r);
    MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

class ToolWindowLayoutTest : public widgettest::WidgetTest {};

TEST_F(ToolWindowLayoutTest, TheBodyFillsWhatTheTwoBarsLeave) {
    ASSERT_FLOAT_EQ(ui::UiScale(), 1.0f);
    ui::ToolBar bar;
    ui::Control body;
    ui::SetUpToolWindowFrame(host_, bar);
    bar.AddButton(L"撤销", ui::EventHandler(), 0, 0, 0);
    Show({&bar, &body});
    HWND status = ui::CreateFormStatusBar(host_.Hwnd());
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(ui::CreateFormStatusBar(nullptr), nullptr);
    int width = 0, height = 0;
    host_.GetClientSize(&width, &height);
    ui::LayOutBetweenBars(bar, status, body, width, height);

    const RECT top = ClientRectIn(bar.Hwnd(), host_.Hwnd());
    const RECT bottom = ClientRectIn(status, host_.Hwnd());
    const RECT middle = ClientRectIn(body.Hwnd(), host_.Hwnd());
    ASSERT_GT(top.bottom, top.top) << "the bar has a height";
    ASSERT_GT(bottom.bottom, bottom.top) << "the status bar has a height";
    EXPECT_EQ(bottom.bottom, height) << "the status bar sits at the bottom";
    EXPECT_EQ(middle.top, top.bottom) << "under the tool bar";
    EXPECT_EQ(middle.bottom, bottom.top) << "over the status bar";
    EXPECT_EQ(middle.left, 0);
    EXPECT_EQ(middle.right, width);

    // Without a status bar the body runs down to the bottom.
    ui::LayOutBetweenBars(bar, nullptr, body, width, height);
    EXPECT_EQ(ClientRectIn(body.Hwnd(), host_.Hwnd()).bottom, height);
}

TEST_F(ToolWindowLayoutTest, TheFirstSizeIsSixAndSevenTenthsOfTheMainClientArea) {
    HWND main = MakeOwner(0, 0, 1000, 500);
    RECT client{};
    ASSERT_TRUE(GetClientRect(main, &client));
    ASSERT_EQ(client.right, 1000);
    ASSERT_EQ(client.bottom, 500);
    struct Case {
        HWND main;
        std::int32_t width, height; // remembered before
        std::int32_t wantWidth, wantHeight;
    } const cases[] = {
        // 1000 × 0.6 = 600, 500 × 0.7 = 350.
        {main, -1, -1, 600, 350},
        // No main window: of 1000 × 700, 600 and 700 × 0.7, which in doubles is
        // 489.99999999999994 and goes toward zero to 489.
        {nullptr, -1, -1, 600, 489},
        // A remembered size stays, a maximised close (0 × 0) too.
        {main, 820, 610, 820, 610},
        {main, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        std::int32_t width = c.width, height = c.height;
        ui::TakeFirstWindowSize(c.main, width, height);
        EXPECT_EQ(width, c.wantWidth) << c.width;
        EXPECT_EQ(height, c.wantHeight) << c.width;
    }
}

} // namespace
