// The end-shape drop-down's lengths at 96 and 144 pixels per inch.
#include "plugins/korvath/editor/hook_dropdown_metrics.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

TEST(HookDropDownMetrics, ScalesFrom96Dpi) {
    const HookDropDownMetrics at96 = HookDropDownMetricsFor(96);
    EXPECT_EQ(at96.rowHeight, 25);
    EXPECT_EQ(at96.pictureWidth, 70);
    const HookDropDownMetrics at144 = HookDropDownMetricsFor(144);
    EXPECT_EQ(at144.rowHeight, 38); // 37.5 rounded up
    EXPECT_EQ(at144.pictureWidth, 105);
    EXPECT_EQ(at144.thinPen, 3);
    EXPECT_EQ(at144.thickPen, 9);
    EXPECT_EQ(ScaleHookLength(15, 144), 23); // 22.5
}

} // namespace
} // namespace korvath
