// The column comparison's markers.
#include "plugins/pellimor/commands/column_comparison_markers.h"

namespace pellimor {

// Flags combine: 8 points over 10, with the pairs (20, 25) and (25, 20), give 0x1 | 0x4 | 0x8 =
// 0xD. Equal counts and equal diameters set nothing.
std::uint16_t ColumnComparisonMarkers(int barPoints, int lowerBarPoints,
                                      const std::vector<std::pair<int, int>>& linkedDiameters) {
    std::uint16_t markers = 0;
    if (barPoints < lowerBarPoints) markers |= kMarkerFewerBars;
    if (barPoints > lowerBarPoints) markers |= kMarkerMoreBars;
    for (const auto& [here, below] : linkedDiameters) {
        if (here < below) markers |= kMarkerThinnerBar;
        if (here > below) markers |= kMarkerThickerBar;
    }
    return markers;
}

} // namespace pellimor
