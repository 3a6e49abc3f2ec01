// The plan box of a wall segment: every vertex of every loop, and an empty box past the ends.
#include <gtest/gtest.h>

#include "plugins/durvane/vertbars/wall_segment_bounds.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"

namespace durvane {
namespace {

TEST(WallSegmentBounds, EveryLoopsVerticesAndNoneOutsideTheSegments) {
    CQiangGouJian wall;
    WallSegment first;
    first.loops = {{{0, 0}, {3000, 0}, {3000, 200}, {0, 200}}};
    WallSegment second;
    // Two loops: the box takes the second loop's far corner too.
    second.loops = {{{3000, 0}, {3000, 2000}}, {{2800, -50}, {3200, 2100}}};
    wall.segments = {first, second};
    const sys::Bound2d a = WallSegmentBounds(wall, 0);
    EXPECT_EQ(a.min.x, 0);
    EXPECT_EQ(a.max.x, 3000);
    EXPECT_EQ(a.max.y, 200);
    const sys::Bound2d b = WallSegmentBounds(wall, 1);
    EXPECT_EQ(b.min.x, 2800);
    EXPECT_EQ(b.min.y, -50);
    EXPECT_EQ(b.max.x, 3200);
    EXPECT_EQ(b.max.y, 2100);
    EXPECT_TRUE(WallSegmentBounds(wall, 2).IsEmpty());
    EXPECT_TRUE(WallSegmentBounds(wall, -1).IsEmpty());
}

} // namespace
} // namespace durvane
