// The plan index of the raft grouping: it finds what a test of every box finds.
#include <gtest/gtest.h>

#include <cstddef>
#include <limits>
#include <vector>

#include "plugins/nostrel/calc/shape_plan_index.h"

namespace nostrel {
namespace {

sys::Bound2d Box(double x0, double y0, double x1, double y1) {
    return sys::Bound2d(sys::Point2d(x0, y0), sys::Point2d(x1, y1));
}

std::vector<std::size_t> ByTestingEvery(const std::vector<sys::Bound2d>& boxes, const sys::Bound2d& box) {
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < boxes.size(); ++i)
        if (boxes[i].Intersects(box)) out.push_back(i);
    return out;
}

TEST(ShapePlanIndex, FindsWhatATestOfEveryBoxFinds) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<sys::Bound2d> boxes = {
        Box(0, 0, 3000, 3000),
        Box(3000, 0, 6000, 3000),     // touches the first along x = 3000
        Box(6000, 3000, 9000, 6000),  // touches the second at a corner
        Box(1000, 1000, 1600, 1600),  // inside the first
        Box(-50000, -50000, 90000, 90000), // over all of them
        sys::Bound2d(),               // empty
        Box(40000, 0, 43000, 3000),
        Box(nan, 0, 100, 100),        // damaged
        Box(0, 0, inf, 10),           // damaged, reaching everything along y 0..10
        Box(-1e308, -1e308, 1e308, 1e308),
    };
    const ShapePlanIndex index(boxes);
    std::vector<sys::Bound2d> asked = boxes;
    asked.push_back(Box(3000, 3000, 3000, 3000)); // a point on a corner
    asked.push_back(Box(-90000, -90000, -80000, -80000)); // past the extent
    asked.push_back(Box(20000, 20000, 20001, 20001));
    asked.push_back(Box(-inf, -inf, inf, inf));
    for (std::size_t i = 0; i < asked.size(); ++i)
        EXPECT_EQ(index.Meeting(asked[i]), ByTestingEvery(boxes, asked[i])) << i;
}

} // namespace
} // namespace nostrel
