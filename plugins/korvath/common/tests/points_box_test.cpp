// The plan box of an outline's points, which the pile caps, foundation solids and roof slabs
// take.
#include <gtest/gtest.h>

#include <vector>

#include "plugins/korvath/common/points_box.h"

namespace korvath {
namespace {

TEST(PointsBox, TheSmallestBoxHoldingEveryPointAndEmptyForNone) {
    // A triangle (-300, 50), (1200, -80), (400, 900): x from -300 to 1200, y from -80 to 900.
    const sys::Bound2d box = BoxOf({{-300, 50}, {1200, -80}, {400, 900}});
    EXPECT_EQ(box.min.x, -300);
    EXPECT_EQ(box.min.y, -80);
    EXPECT_EQ(box.max.x, 1200);
    EXPECT_EQ(box.max.y, 900);
    EXPECT_TRUE(BoxOf({}).IsEmpty());
}

TEST(PointsBox, TwoBoxesMeetWhenTheyOverlapOrTouch) {
    // a spans x 0..100, y 0..50.
    const sys::Bound2d a({0, 0}, {100, 50});
    const struct {
        sys::Point2d min;
        sys::Point2d max;
        bool meet;
    } cases[] = {
        {{50, 20}, {150, 80}, true},    // overlapping
        {{10, 10}, {20, 20}, true},     // inside
        {{100, 50}, {200, 80}, true},   // touching at the corner (100, 50)
        {{100.5, 0}, {200, 50}, false}, // half a millimetre right of a
        {{0, 50.5}, {100, 90}, false},  // above a, in its x range
        {{-80, -40}, {-1, 60}, false},  // left of a, across its y range
    };
    for (const auto& c : cases) {
        const sys::Bound2d b(c.min, c.max);
        EXPECT_EQ(BoxesMeet(a, b), c.meet) << c.min.x << "," << c.min.y;
        EXPECT_EQ(BoxesMeet(b, a), c.meet) << c.min.x << "," << c.min.y;
    }
}

} // namespace
} // namespace korvath
