// The texts the placement form's commands read from its fields: the window's text while the
// field has one, the kept text before it has or after it has gone.
#include <string>

#include <gtest/gtest.h>

#include "plugins/durvane/forms/placement_form/form_fields.h"
#include "tolvek/ui/control/form.h"
#include "tolvek/ui/widgets/text_box.h"

namespace durvane {
namespace {

TEST(FormFields, TheKeptTextUntilTheFieldHasItsWindowThenWhatItShows) {
    ui::Form form;
    ui::TextBox box;
    box.SetBounds(10, 10, 120, 20);
    form.AddChild(&box);
    EXPECT_EQ(ShownOrKeptText(box, L"Q1+", 50), L"Q1+");
    form.ShowModeless(nullptr);
    ASSERT_NE(box.Hwnd(), nullptr);
    box.SetText(L"Q12+");
    EXPECT_EQ(ShownOrKeptText(box, L"Q1+", 50), L"Q12+");
    // A capacity of 3 holds two characters and the terminator.
    EXPECT_EQ(ShownOrKeptText(box, L"Q1+", 3), L"Q1");
    DestroyWindow(form.Hwnd());
}

} // namespace
} // namespace durvane
