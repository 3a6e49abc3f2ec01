// The length of a polyline in plan and in space.
#include <gtest/gtest.h>

#include <vector>

#include "plugins/korvath/common/polyline_length.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace korvath {
namespace {

TEST(PolylineLength, TheSegmentsSummedInPlanAndInSpace) {
    // (0,0) to (3,4) is 5, on to (3,10) is 6, back to (0,10) is 3: 14.
    EXPECT_DOUBLE_EQ(PolylineLength(std::vector<sys::Point2d>{{0, 0}, {3, 4}, {3, 10}, {0, 10}}), 14.0);
    // (1,1,1) to (2,3,3) is sqrt(1 + 4 + 4) = 3; the rise counts as well as the run.
    EXPECT_DOUBLE_EQ(PolylineLength(std::vector<sys::Point3d>{{1, 1, 1}, {2, 3, 3}}), 3.0);
    // A point twice is a segment of 0.
    EXPECT_DOUBLE_EQ(PolylineLength(std::vector<sys::Point2d>{{5, 5}, {5, 5}, {5, 9}}), 4.0);
    EXPECT_EQ(PolylineLength(std::vector<sys::Point2d>{{7, 7}}), 0.0);
    EXPECT_EQ(PolylineLength(std::vector<sys::Point3d>{}), 0.0);
}

} // namespace
} // namespace korvath
