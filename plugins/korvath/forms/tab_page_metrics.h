// TabPageMetrics: the sizes with which the footing and the pile cap forms lay out their tab
// pages (label and box rows, button rows, each page's group box) under the tab strip, so that
// the two forms look alike side by side.
#pragma once

namespace ui {
class TabControl;
}

namespace korvath {

struct TabPageMetrics {
    // The width laid out: the form's, at least the side panel's least.
    int width = 0;
    int rowHeight = 0, buttonHeight = 0;
    // From the form's edge to a page's group box, from the group box's edge to its rows, and
    // the label's width before a row's box.
    int margin = 0, inset = 0, labelWidth = 0;
    // Between two buttons of a row, between two rows, and below a group box's last row.
    int buttonGap = 0, rowGap = 0, pad = 0;
    int boxWidth = 0, groupWidth = 0;
    // A button of a row of four, and of a row of two.
    int quarterButton = 0, halfButton = 0;
    // Where the pages' group boxes begin.
    int top = 0;
};

// The page sizes for a form `width` wide whose text boxes hold lines `lineHeight` high, under
// a tab strip `strip` high, at the interface scale `scale`.
TabPageMetrics TabPageMetricsOf(int width, int lineHeight, int strip, double scale);

// Lays the tab strip across the top of a form `width` × `height` and answers the page sizes
// under it.
TabPageMetrics LayOutTabStrip(ui::TabControl& tabs, int width, int height, int lineHeight);

} // namespace korvath
