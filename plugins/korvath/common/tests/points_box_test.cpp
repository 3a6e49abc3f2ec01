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

} // namespace
} // namespace korvath
