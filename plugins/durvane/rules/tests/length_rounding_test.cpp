// A developed bar length in the rebar list brought to the project's rounding unit: a remainder
// equal to the threshold stays down, one above it goes up.
#include <cstdint>

#include <gtest/gtest.h>

#include "plugins/durvane/rules/length_rounding.h"

namespace durvane {
namespace {

TEST(LengthRounding, ARemainderRoundsUpOnlyPastTheThreshold) {
    struct Case {
        std::int32_t unit, threshold, length, rounded;
    };
    const Case cases[] = {
        {10, 5, 2345, 2340}, // 2345 = 234 x 10 + 5: 5 is not above 5, down to 2340
        {10, 5, 2346, 2350}, // remainder 6 > 5: up to 235 x 10
        {50, 25, 1226, 1250}, // 1226 = 24 x 50 + 26: up to 25 x 50
        {0, 5, 2346, 2346},  // no unit: as it is
    };
    for (const Case& c : cases) EXPECT_EQ(RoundToModulus(c.unit, c.threshold, c.length), c.rounded) << c.length;
}

} // namespace
} // namespace durvane
