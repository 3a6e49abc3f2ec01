// The first size of an editing window, from the main window's client area.
#include "tolvek/ui/plugin/opening_editor_size.h"
#include "tolvek/ui/widgets/tests/widget_fixture.h"

namespace {

class OpeningEditorSizeTest : public widgettest::WidgetTest {};

TEST_F(OpeningEditorSizeTest, SixAndSevenTenthsOfTheMainWindow) {
    Show({});
    RECT client{};
    GetClientRect(host_.Hwnd(), &client);
    // The borderless host form of 600 by 400 has that client area.
    ASSERT_EQ(client.right, 600);
    ASSERT_EQ(client.bottom, 400);
    const SIZE size = ui::OpeningEditorSize(host_.Hwnd());
    // 600 x 0.6 = 360, 400 x 0.7 = 280
    EXPECT_EQ(size.cx, 360);
    EXPECT_EQ(size.cy, 280);
}

TEST_F(OpeningEditorSizeTest, WithoutAMainWindowOfAThousandBySevenHundred) {
    const SIZE size = ui::OpeningEditorSize(nullptr);
    // 1000 x 0.6 = 600, 700 x 0.7 = 490
    EXPECT_EQ(size.cx, 600);
    EXPECT_EQ(size.cy, 490);
}

} // namespace
