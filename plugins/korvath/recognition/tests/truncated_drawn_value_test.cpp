// The whole millimetres the recognition keeps of a drawn coordinate or length.
#include <gtest/gtest.h>

#include <limits>

#include "plugins/korvath/recognition/truncated_drawn_value.h"

namespace korvath {
namespace {

TEST(TruncatedDrawnValue, TowardZeroHeldToTheIntRangeAndNoNumberIsZero) {
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        double drawn;
        int kept;
    } cases[] = {
        {2450.9, 2450}, {-2450.9, -2450}, {0.4, 0}, {-0.4, 0},  // toward zero, not rounded
        {3e9, 2147483647}, {-3e9, -2147483647},                 // held, also below: not INT_MIN
        {inf, 0}, {-inf, 0}, {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.drawn);
        EXPECT_EQ(TruncatedDrawnValue(c.drawn), c.kept);
    }
}

} // namespace
} // namespace korvath
