// The size beside a rectangle jig: the side from the first corner to the second along X, the
// side from the second to the third along Y, each in whole millimetres.
#include <gtest/gtest.h>

#include "plugins/nostrel/raft/rectangle_jig_size.h"

namespace nostrel {
namespace {

TEST(RectangleJigSize, TheTwoSidesInWholeMillimetres) {
    // A rectangle turned by atan(3/4), every coordinate exact in binary:
    // b - a = (4, 3)·250.125 = (1000.5, 750.375), a side of 5·250.125 = 1250.625, cut to 1250;
    // c - b = (-3, 4)·120.25 = (-360.75, 481), a side of 5·120.25 = 601.25, cut to 601.
    const sys::Point2d a{100, 200};
    const sys::Point2d b{1100.5, 950.375};
    const sys::Point2d c{739.75, 1431.375};
    EXPECT_EQ(RectangleJigSizeText(a, b, c), L"X向 1250\nY向 601");
    // Dragged back the other way the sides are as long.
    EXPECT_EQ(RectangleJigSizeText(c, b, a), L"X向 601\nY向 1250");
    // A point picked at a coordinate no int holds shows 0 for that side.
    EXPECT_EQ(RectangleJigSizeText({0, 0}, {3e9, 0}, {3e9, 999.99}), L"X向 0\nY向 999");
}

} // namespace
} // namespace nostrel
