// How many bars a width takes, and the left normal where an edge starts.
#include <cmath>

#include <gtest/gtest.h>

#include "plugins/haldric/ramp/ramp_layout.h"

namespace haldric {
namespace {

TEST(RampSpacingCount, WidthsGiveSpacesAndBars) {
    struct Case {
        double width, spacing;
        int count, gap;
    };
    const Case cases[] = {
        {1000, 200, 6, 200}, // five spaces
        {2900, 200, 16, 193}, // 3000 less 50 at each side: 15 spaces of 193, bars 50 to 2945
        {6120, 200, 32, 197}, // a long sloped piece
        {90, 200, 2, 90},    // rounds to no space but leaves more than 20 mm: one more
        {20, 200, 1, 0},     // 20 mm or less: one bar, nothing divided
        {0, 200, 1, 0},
        {1000, 0, 1, 0},     // no spacing
        {1000, -5, 1, 0},
    };
    for (const Case& c : cases) {
        const BarSpacing got = SpacingCount(c.width, c.spacing);
        EXPECT_EQ(got.count, c.count) << c.width << " at " << c.spacing;
        EXPECT_EQ(got.spacing, c.gap) << c.width << " at " << c.spacing;
    }
}

TEST(RampEdgeNormal, LeftOfTravelForLinesAndBothKindsOfArc) {
    const sys::Point2d straight = EdgeLeftNormalAtStart(sys::PolyVertex(0, 0), sys::Point2d(1000, 0));
    EXPECT_NEAR(straight.x, 0.0, 1e-12);
    EXPECT_NEAR(straight.y, 1.0, 1e-12);
    // A counter-clockwise half circle from (0,0) to (1000,0) has its centre at (500,0):
    // the normal at the start points along +x, into the arc, on the left of travel (down).
    const sys::Point2d ccw = EdgeLeftNormalAtStart(sys::PolyVertex(sys::Point2d(0, 0), 1.0f), sys::Point2d(1000, 0));
    EXPECT_NEAR(ccw.x, 1.0, 1e-9);
    EXPECT_NEAR(ccw.y, 0.0, 1e-9);
    const sys::Point2d cw = EdgeLeftNormalAtStart(sys::PolyVertex(sys::Point2d(0, 0), -1.0f), sys::Point2d(1000, 0));
    EXPECT_NEAR(cw.x, -1.0, 1e-9);
    EXPECT_NEAR(cw.y, 0.0, 1e-9);
    // A quarter arc: centre at (0, 1000) for a start at (0,0) heading to (1000,1000).
    const float quarter = static_cast<float>(std::tan(std::acos(-1.0) / 8));
    const sys::Point2d q = EdgeLeftNormalAtStart(sys::PolyVertex(sys::Point2d(0, 0), quarter), sys::Point2d(1000, 1000));
    EXPECT_NEAR(q.x, 0.0, 1e-6);
    EXPECT_NEAR(q.y, 1.0, 1e-6);
    const sys::Point2d none = EdgeLeftNormalAtStart(sys::PolyVertex(5, 5), sys::Point2d(5, 5));
    EXPECT_EQ(none.x, 0.0);
    EXPECT_EQ(none.y, 0.0);
}

} // namespace
} // namespace haldric
