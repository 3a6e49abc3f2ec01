// The end-shape drop-down's lengths at a paint surface's resolution: given for 96 pixels per
// inch and scaled as MulDiv(length, pixels per inch, 96), rounded.
#pragma once

namespace korvath {

struct HookDropDownMetrics {
    int rowHeight = 25;
    int pictureWidth = 70;
    int leftMargin = 10;
    int inset = 6;
    int thinPen = 2;
    int thickPen = 6;
};

// One length at the resolution.
int ScaleHookLength(int length, int pixelsPerInch);

HookDropDownMetrics HookDropDownMetricsFor(int pixelsPerInch);

} // namespace korvath
