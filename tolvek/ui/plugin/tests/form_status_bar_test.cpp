// The status bar of an editing window: it sits along the window's foot at the full width, and
// the layout is told its height.
#include "tolvek/ui/plugin/form_status_bar.h"
#include "tolvek/ui/widgets/tests/widget_fixture.h"

namespace {

class FormStatusBarTest : public widgettest::WidgetTest {};

TEST_F(FormStatusBarTest, SitsAlongTheFootAtTheFullWidth) {
    Show({});
    HWND bar = ui::CreateFormStatusBar(host_.Hwnd());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(GetParent(bar), host_.Hwnd());
    const int height = ui::LaidOutStatusBarHeight(bar);
    EXPECT_GT(height, 0);
    RECT client{}, box{};
    GetClientRect(host_.Hwnd(), &client);
    GetWindowRect(bar, &box);
    POINT foot{box.left, box.bottom};
    ScreenToClient(host_.Hwnd(), &foot);
    EXPECT_EQ(box.right - box.left, client.right - client.left);
    EXPECT_EQ(foot.y, client.bottom);
    EXPECT_EQ(height, box.bottom - box.top);
}

TEST_F(FormStatusBarTest, WithoutAWindowThereIsNone) {
    EXPECT_EQ(ui::CreateFormStatusBar(nullptr), nullptr);
    EXPECT_EQ(ui::LaidOutStatusBarHeight(nullptr), 0);
}

} // namespace
