// Ordering two picked points: left to right when they lie mostly side by side, else bottom to
// top, judged by the direction between them whatever their distance.
#include <gtest/gtest.h>

#include "plugins/gravik/bars/plan_geometry.h"

namespace gravik {
namespace {

TEST(RangeEnds, LeftToRightWhenMostlyHorizontalElseBottomToTop) {
    // (10000, -10000.5) from a to b: its unit vector is (0.707089, -0.707124), whose |y| lies
    // within 1e-4 of |x|, so the pair counts as horizontal and a, on the left, stays first;
    // the difference itself is 0.5 apart, beyond 1e-4, and would have counted as vertical.
    struct Case {
        sys::Point2d a, b;
        bool inOrder;
    } cases[] = {
        {{0, 10000.5}, {10000, 0}, true},
        {{10000, 0}, {0, 10000.5}, false},
        {{0, 0}, {100, 300}, true},  // vertical: bottom first
        {{0, 300}, {100, 0}, false}, // vertical, top first: swapped
        {{5, 5}, {5, 5}, true},
    };
    for (const Case& c : cases) {
        sys::Point2d a = c.a, b = c.b;
        EXPECT_EQ(OrderRangeEnds(a, b), c.inOrder) << c.a.x << "," << c.a.y;
        EXPECT_EQ(a, c.inOrder ? c.a : c.b);
        EXPECT_EQ(b, c.inOrder ? c.b : c.a);
    }
}

} // namespace
} // namespace gravik
