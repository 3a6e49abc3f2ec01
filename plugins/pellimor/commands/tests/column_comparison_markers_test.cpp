// The column comparison's markers.
#include <gtest/gtest.h>

#include "plugins/pellimor/commands/column_comparison_markers.h"

namespace {

using namespace pellimor;

TEST(ColumnComparisonMarkers, BarCountsAndDiametersAgainstTheColumnsBelow) {
    struct Case {
        int points;
        int lower;
        std::vector<std::pair<int, int>> linked;
        std::uint16_t markers;
    };
    // In a linked pair the column's own diameter comes first and the one below second, so {18, 20}
    // is thinner. Counts and diameters are judged independently, and mixed pairs such as 18 and 22
    // over 20 set both diameter markers.
    const Case cases[] = {
        {12, 8, {}, kMarkerMoreBars},
        {12, 8, {{20, 20}, {18, 20}}, kMarkerMoreBars | kMarkerThinnerBar},
        {8, 12, {{22, 20}}, kMarkerFewerBars | kMarkerThickerBar},
        {8, 8, {{20, 20}}, 0},
        {8, 8, {{18, 20}, {22, 20}}, kMarkerThinnerBar | kMarkerThickerBar},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ColumnComparisonMarkers(c.points, c.lower, c.linked), c.markers) << c.points << "/" << c.lower;
}

} // namespace
