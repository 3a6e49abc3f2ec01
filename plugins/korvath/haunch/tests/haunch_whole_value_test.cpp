// The whole millimetres the haunch keeps of its coordinates and lengths; the support scan's
// values of a damaged drawing (no number, out of range) must not reach an int conversion.
#include <gtest/gtest.h>

#include <limits>

#include "plugins/korvath/haunch/haunch_whole_value.h"

namespace korvath {
namespace {

TEST(HaunchWholeValue, TowardZeroHeldToTwoBillionAndNoNumberIsZero) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double value;
        int kept;
    } cases[] = {
        {1199.99, 1199}, {-1199.99, -1199}, {0.999, 0},
        {2.1e9, 2000000000}, {-1e300, -2000000000},
        {inf, 0}, {-inf, 0}, {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(HaunchWholeValue(c.value), c.kept);
    }
}

} // namespace
} // namespace korvath
