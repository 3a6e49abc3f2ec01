// The crossings of a bar line with a round opening, which decide where the bars stop.
#include <gtest/gtest.h>

#include "plugins/gravik/slab/slab_geometry.h"

namespace gravik {
namespace {

TEST(SegmentCircle, BothCrossingsOnTheSegmentInOrder) {
    sys::Point2d first, second;
    EXPECT_TRUE(SegmentCircleIntersections({0, 0}, {0, 4000}, {0, 2000}, 200, first, second, 60));
    EXPECT_NEAR(first.y, 1800.0, 1e-9);
    EXPECT_NEAR(second.y, 2200.0, 1e-9);
}

TEST(SegmentCircle, ASegmentEndingInsideWritesOnlyTheFirst) {
    sys::Point2d first, second{-7, -7};
    EXPECT_FALSE(SegmentCircleIntersections({0, 0}, {0, 2000}, {0, 2000}, 200, first, second, 60));
    EXPECT_NEAR(first.y, 1800.0, 1e-9);
    EXPECT_EQ(second.x, -7.0);
}

TEST(SegmentCircle, ALinePassingLessThanTheDepthInsideIsRefusedUntouched) {
    sys::Point2d first{-7, -7}, second{-7, -7};
    // 150 from the centre of r 200: 50 inside, less than 60.
    EXPECT_FALSE(SegmentCircleIntersections({150, 0}, {150, 4000}, {0, 2000}, 200, first, second, 60));
    EXPECT_EQ(first.x, -7.0);
    EXPECT_EQ(second.x, -7.0);
    // 140 from it: exactly 60 inside is taken.
    EXPECT_TRUE(SegmentCircleIntersections({140, 0}, {140, 4000}, {0, 2000}, 200, first, second, 60));
}

} // namespace
} // namespace gravik
