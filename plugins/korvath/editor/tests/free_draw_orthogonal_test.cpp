// The Shift snap of the free-drawing command.
#include "plugins/korvath/editor/free_draw_orthogonal.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

// Checks OrthogonalPoint from (1000, 500): an offset of 300 by 100 keeps the new x and takes the
// old y, 100 by 400 does the reverse, a tie goes vertical, and without the flag y stays 600.
TEST(FreeDrawOrthogonal, ShiftSnapsOntoTheLongerSide) {
    const sys::Point2d last(1000, 500);
    const sys::Point2d h = OrthogonalPoint(last, {1300, 600}, true);
    EXPECT_DOUBLE_EQ(h.x, 1300);
    EXPECT_DOUBLE_EQ(h.y, 500);
    EXPECT_DOUBLE_EQ(h.Subtract(last).Length(), 300);
    const sys::Point2d v = OrthogonalPoint(last, {1100, 900}, true);
    EXPECT_DOUBLE_EQ(v.x, 1000);
    EXPECT_DOUBLE_EQ(v.y, 900);
    const sys::Point2d square = OrthogonalPoint(last, {1100, 600}, true); // not wider: vertical
    EXPECT_DOUBLE_EQ(square.x, 1000);
    const sys::Point2d free = OrthogonalPoint(last, {1300, 600}, false);
    EXPECT_DOUBLE_EQ(free.y, 600);
}

} // namespace
} // namespace korvath
