// The base notification slot: not handled, the result word untouched, so the notification
// goes on to the default window procedure.
#include <gtest/gtest.h>

#include "tolvek/ui/control/control.h"

namespace {

TEST(ControlDefaultNotifyTest, AnswersNotHandledAndLeavesTheResult) {
    ui::Control control;
    NMHDR header{nullptr, 3, static_cast<UINT>(-2)};
    LRESULT result = 12345;
    EXPECT_FALSE(control.OnNotify(3, &header, &result));
    EXPECT_EQ(result, 12345);
    EXPECT_FALSE(control.OnNotify(0, nullptr, nullptr));
}

} // namespace
