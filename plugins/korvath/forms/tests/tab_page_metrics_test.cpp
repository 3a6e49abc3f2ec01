// The footing and pile cap forms' page sizes: from the form's width, the text line's height,
// the tab strip's height and the interface scale.
#include "plugins/korvath/forms/tab_page_metrics.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

TEST(TabPageMetrics, RowsButtonsAndGroupBoxesScaleWithTheLineAndTheInterface) {
    struct Case {
        int width, lineHeight, strip;
        double scale;
        TabPageMetrics expected;
    };
    const Case cases[] = {
        // 300 wide, lines of 20, strip of 24, scale 1: rows 20·1.3 = 26, buttons 20·1.6 = 32;
        // the box 300 − (30 + 2·4 + 5 + 10) = 247; the group 300 − 2·4 = 292; a quarter button
        // (292 − 2·5 − 3·1) / 4 = 279 / 4 = 69, a half (292 − 10 − 1) / 2 = 140; top 1 + 24 + 5 = 30.
        {300, 20, 24, 1.0, {300, 26, 32, 4, 5, 30, 1, 8, 3, 247, 292, 69, 140, 30}},
        // 150 wide at scale 1.5 with no line height: laid 200 wide (the side panel's least), a
        // line of at least 1 (1.3 and 1.6 round to 1 and 2); margin 6, label 45, inset 7.5 → 7,
        // gap 1.5 → 1, row gap 12, pad 4.5 → 4; the box from the form's own 150:
        // 150 − (45 + 12 + 7 + 10) = 76; the group 200 − 12 = 188; a quarter (188 − 14 − 3) / 4
        // = 42, a half (188 − 14 − 1) / 2 = 86; top 1 + 0 + 5 = 6.
        {150, 0, 0, 1.5, {200, 1, 2, 6, 7, 45, 1, 12, 4, 76, 188, 42, 86, 6}},
    };
    for (const Case& c : cases) {
        const TabPageMetrics m = TabPageMetricsOf(c.width, c.lineHeight, c.strip, c.scale);
        const TabPageMetrics& e = c.expected;
        EXPECT_EQ(m.width, e.width);
        EXPECT_EQ(m.rowHeight, e.rowHeight);
        EXPECT_EQ(m.buttonHeight, e.buttonHeight);
        EXPECT_EQ(m.margin, e.margin);
        EXPECT_EQ(m.labelWidth, e.labelWidth);
        EXPECT_EQ(m.inset, e.inset);
        EXPECT_EQ(m.buttonGap, e.buttonGap);
        EXPECT_EQ(m.rowGap, e.rowGap);
        EXPECT_EQ(m.pad, e.pad);
        EXPECT_EQ(m.boxWidth, e.boxWidth);
        EXPECT_EQ(m.groupWidth, e.groupWidth);
        EXPECT_EQ(m.quarterButton, e.quarterButton);
        EXPECT_EQ(m.halfButton, e.halfButton);
        EXPECT_EQ(m.top, e.top);
    }
}

} // namespace
} // namespace korvath
