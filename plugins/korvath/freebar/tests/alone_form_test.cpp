// The free-bar panel's layout: never narrower than 200.
#include "plugins/korvath/freebar/alone_form.h"

#include <gtest/gtest.h>

#include "tolvek/ui/control/ui_scale.h"

namespace korvath {
namespace {

// Sized 150 wide, the panel widens itself to 200 and lays its rows out for 200: each box
// starts after the label (50 k wide, 10 to spare) and keeps 15 from the right edge.
TEST(AloneFormLayout, APanelNarrowerThan200IsWidenedTo200) {
    AloneForm form;
    form.OnSize(150, 400);
    EXPECT_EQ(form.Width(), 200);
    const int c = static_cast<int>(50 * ui::UiScale());
    EXPECT_EQ(form.Box(AloneForm::kName).Width(), 200 - c - 15);
    form.OnSize(260, 400);
    EXPECT_EQ(form.Box(AloneForm::kName).Width(), 260 - c - 15);
}

} // namespace
} // namespace korvath
