/*
 * Derives the tab-page sizes from a form width, a text line's height, the tab strip's height and
 * the interface scale. TabPageMetricsOf is plain arithmetic on its arguments, while LayOutTabStrip
 * measures and places the tab control and passes the measured strip height on.
 */
#include "plugins/korvath/forms/tab_page_metrics.h"

#include <algorithm>

#include "platform/kernel/mul_div.h"
#include "plugins/korvath/common/side_panel_metrics.h"
#include "tolvek/ui/control/ui_scale.h"
#include "tolvek/ui/widgets/tab_control.h"

namespace korvath {

TabPageMetrics TabPageMetricsOf(int width, int lineHeight, int strip, double scale) {
    TabPageMetrics m;
    m.width = std::max(width, kSidePanelMinimumWidth);
    const int line = std::max(lineHeight, 1);
    m.rowHeight = MulDiv(line, 13, 10);
    m.buttonHeight = MulDiv(line, 16, 10);
    m.margin = static_cast<int>(4 * scale);
    m.labelWidth = static_cast<int>(30 * scale);
    m.inset = static_cast<int>(5 * scale);
    m.buttonGap = static_cast<int>(1 * scale);
    m.rowGap = static_cast<int>(8 * scale);
    m.pad = static_cast<int>(3 * scale);
    m.boxWidth = std::max(1, width - (m.labelWidth + 2 * m.margin + m.inset + 10));
    m.groupWidth = m.width - 2 * m.margin;
    // Four buttons have three gaps between them: at scale 1 a group 292 wide gives (292 - 10 - 3)
    // / 4 = 69.
    m.quarterButton = std::max(1, (m.groupWidth - 2 * m.inset - 3 * m.buttonGap) / 4);
    m.halfButton = std::max(1, (m.groupWidth - 2 * m.inset - m.buttonGap) / 2);
    // The 5 matches the offset at which LayOutTabStrip places the strip, so the group boxes begin
    // 1 below it.
    m.top = 1 + strip + 5;
    return m;
}

TabPageMetrics LayOutTabStrip(ui::TabControl& tabs, int width, int height, int lineHeight) {
    const int laidWidth = std::max(width, kSidePanelMinimumWidth);
    const RECT display = tabs.AdjustRect(laidWidth, height);
    const int strip = std::max(0, static_cast<int>(display.top));
    tabs.SetBounds(0, 5, laidWidth, strip);
    return TabPageMetricsOf(width, lineHeight, strip, ui::UiScale());
}

} // namespace korvath
