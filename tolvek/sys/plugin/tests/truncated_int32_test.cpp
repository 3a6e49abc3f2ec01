// The saturating truncation the modules bring computed lengths and levels into int32 with.
#include <gtest/gtest.h>

#include <limits>

#include "tolvek/sys/plugin/truncated_int32.h"

namespace sys {
namespace {

TEST(TruncatedInt32, TowardsZeroInsideTheRangeAndTheNearestEndOutside) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        std::int32_t expected;
    };
    const Case cases[] = {
        {1234.9, 1234},
        {-1234.9, -1234},  // towards zero, not down
        {-0.7, 0},
        {2147483646.9, 2147483646},
        {2147483647.0, 2147483647},
        {3e9, 2147483647},
        {inf, 2147483647},
        {-2147483647.9, -2147483647},
        {-2147483648.0, -2147483647 - 1},
        {-3e9, -2147483647 - 1},
        {-inf, -2147483647 - 1},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(TruncatedInt32(c.value), c.expected) << c.value;
}

} // namespace
} // namespace sys
