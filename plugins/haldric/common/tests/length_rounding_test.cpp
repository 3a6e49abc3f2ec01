// A pile cap bar's length brought to the project's rounding unit: a remainder equal to the
// threshold stays down, one above it goes up.
#include <cstdint>

#include <gtest/gtest.h>

#include "plugins/haldric/common/length_rounding.h"

namespace haldric {
namespace {

TEST(LengthRounding, ARemainderRoundsUpOnlyPastTheThreshold) {
    struct Case {
        std::int32_t unit, threshold, length, rounded;
    };
    const Case cases[] = {
        {10, 5, 1835, 1830}, // 1835 = 183 x 10 + 5: 5 is not above 5, down to 1830
        {10, 5, 1836, 1840}, // remainder 6 > 5: up to 184 x 10
        {5, 2, 902, 900},    // 902 = 180 x 5 + 2: down
        {5, 2, 903, 905},    // remainder 3 > 2: up to 181 x 5
    };
    for (const Case& c : cases) EXPECT_EQ(RoundToUnit(c.unit, c.threshold, c.length), c.rounded) << c.length;
}

} // namespace
} // namespace haldric
