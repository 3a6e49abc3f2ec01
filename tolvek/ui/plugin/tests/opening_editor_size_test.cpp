// The first size of an editing window, from the main window's client area.
#include "tolvek/ui/plugin/opening_editor_size.h"
#include "tolvek/ui/widgets/tests/widget_fixture.h"

namespace {

class OpeningEditorSizeTest : public widgettest::WidgetTest {};

TEST_F(OpeningEditorSizeTest, SixAndSevenTenthsOfTheMainWindow) {
    Show({});
    RECT client{};
    GetClientRect(host_.Hwnd(), &client);
    // The host form of 600 by 400 keeps a client of about that, less its frame.
    ASSERT_GT(client.right, 500);
    ASSERT_GT(client.bottom, 300);
    const SIZE size = ui::OpeningEditorSize(host_.Hwnd());
    // Six and seven tenths, cut to whole pixels: a client of 598 by 398 opens at 358 by 278.
    EXPECT_EQ(size.cx, client.right * 6 / 10);
    EXPECT_EQ(size.cy, client.bottom * 7 / 10);
}

TEST_F(OpeningEditorSizeTest, WithoutAMainWindowOfAThousandBySevenHundred) {
    const SIZE size = ui::OpeningEditorSize(nullptr);
    // 1000 x 0.6 = 600, 700 x 0.7 = 490
    EXPECT_EQ(size.cx, 600);
    EXPECT_EQ(size.cy, 490);
}

} // namespace
