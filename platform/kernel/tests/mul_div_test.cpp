#include <climits>

#include <gtest/gtest.h>

#include "platform/kernel/mul_div.h"

namespace {

struct MulDivCase {
    int a, b, c, expected;
};

TEST(MulDiv, RoundsHalfAwayFromZeroAndReportsOverflow) {
    const MulDivCase cases[] = {
        {9, 96, 72, 12},          // 9 points at 96 dpi
        {10, 1, 4, 3},            // 2.5 rounds up
        {-10, 1, 4, -3},          // -2.5 rounds away from zero
        {10, -1, 4, -3},          // sign from the numerator
        {7, 1, 3, 2},             // 2.33 rounds down
        {INT_MAX, 2, 2, INT_MAX}, // the 64-bit intermediate does not overflow
        {INT_MAX, 2, 1, -1},      // the result does not fit
        {5, 5, 0, -1},            // division by zero
        {INT_MIN, 1, 1, INT_MIN},
    };
    for (const auto& c : cases) EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.expected) << c.a << "*" << c.b << "/" << c.c;
}

} // namespace
