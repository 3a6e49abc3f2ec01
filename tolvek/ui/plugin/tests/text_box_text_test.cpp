// What a form reads back from a text box: the text cut to the record's capacity, the same
// before the box has its window and after.
#include <string>

#include <gtest/gtest.h>

#include "tolvek/ui/plugin/text_box_text.h"
#include "tolvek/ui/widgets/tests/widget_fixture.h"
#include "tolvek/ui/widgets/text_box.h"

namespace {

// A typed text, the capacity asked for and what is read back. "C12@200" has 7 characters: a
// capacity of 7 or more reads it whole, 4 reads "C12@"; "板厚120" cut to 3 is "板厚1".
struct TextBoxTextCase { const wchar_t* text; int capacity; const wchar_t* read; };
const TextBoxTextCase kTextBoxTextCases[] = {
    {L"C12@200", 30, L"C12@200"}, {L"C12@200", 7, L"C12@200"}, {L"C12@200", 6, L"C12@20"},
    {L"C12@200", 4, L"C12@"}, {L"板厚120", 3, L"板厚1"}, {L"C12@200", 1, L"C"},
    {L"C12@200", 0, L""}, {L"C12@200", -5, L""}, {L"", 30, L""},
};

} // namespace

class TextBoxTextTest : public widgettest::WidgetTest {};

TEST_F(TextBoxTextTest, ABoxWithoutItsWindowReadsItsTextCutToTheCapacity) {
    for (const TextBoxTextCase& c : kTextBoxTextCases) {
        ui::TextBox box;
        box.SetText(c.text);
        EXPECT_EQ(ui::TextBoxText(box, c.capacity), c.read) << c.text << " in " << c.capacity;
    }
}

TEST_F(TextBoxTextTest, ABoxWithItsWindowReadsTheWindowsTextCutToTheCapacity) {
    ui::TextBox box;
    box.SetBounds(10, 10, 200, 24);
    Show({&box});
    ASSERT_NE(box.Hwnd(), nullptr);
    for (const TextBoxTextCase& c : kTextBoxTextCases) {
        box.SetText(c.text);
        EXPECT_EQ(ui::TextBoxText(box, c.capacity), c.read) << c.text << " in " << c.capacity;
    }
}
