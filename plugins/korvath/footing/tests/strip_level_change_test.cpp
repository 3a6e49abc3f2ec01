/*
 * Builds marks from literals and checks the larger height and the field-by-field comparison,
 * without a footing or host.
 */
#include <limits>

#include <gtest/gtest.h>

#include "plugins/korvath/footing/strip_level_change.h"

namespace korvath {
namespace {

TEST(StripLevelChange, LargerHeightAndEquality)
{
    EXPECT_EQ((StripLevelChange{0.5, 300, 200}.LargerHeight()), 300);
    // The maximum is signed: -100 wins although -400 has the larger magnitude.
    EXPECT_EQ((StripLevelChange{0.5, -100, -400}.LargerHeight()), -100);

    const StripLevelChange mark{0.25, 100, 150};
    EXPECT_TRUE(mark.Equals({0.25, 100, 150}));
    // Swapped heights share the maximum 150 but still differ.
    EXPECT_FALSE(mark.Equals({0.25, 150, 100}));
    EXPECT_FALSE(mark.Equals({0.26, 100, 150}));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const StripLevelChange unplaced{nan, 100, 150};
    EXPECT_FALSE(unplaced.Equals(unplaced)) << "a position that is not a number never compares equal";
}

} // namespace
} // namespace korvath
