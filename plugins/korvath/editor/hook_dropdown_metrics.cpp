/*
 * Scales the drop-down's lengths for one paint resolution, rounding each on its own.
 */
#include "plugins/korvath/editor/hook_dropdown_metrics.h"

#include "platform/types.h"
#include "platform/kernel/mul_div.h"

namespace korvath {

int ScaleHookLength(int length, int pixelsPerInch) {
    // MulDiv rounds to nearest: 25 at 144 pixels per inch is 37.5 and gives 38, where integer
    // division would give 37.
    return MulDiv(length, pixelsPerInch, 96);
}

HookDropDownMetrics HookDropDownMetricsFor(int pixelsPerInch) {
    HookDropDownMetrics m;
    m.rowHeight = ScaleHookLength(25, pixelsPerInch);
    m.pictureWidth = ScaleHookLength(70, pixelsPerInch);
    m.leftMargin = ScaleHookLength(10, pixelsPerInch);
    m.inset = ScaleHookLength(6, pixelsPerInch);
    m.thinPen = ScaleHookLength(2, pixelsPerInch);
    m.thickPen = ScaleHookLength(6, pixelsPerInch);
    return m;
}

} // namespace korvath
