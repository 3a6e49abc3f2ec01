// The door-bar anchorage: table by seismic grade, row by concrete (in-between grades take the
// C20 row), column by steel grade and the 25 mm diameter step.
#include <gtest/gtest.h>

#include "plugins/pellimor/renfang/renfang_anchor_factor.h"

namespace pellimor {
namespace {

TEST(RenFangAnchorFactor, FactorTimesDiameter) {
    const struct {
        int concrete, seismic, steel, d, length;
    } cases[] = {
        {30, 2, 3, 25, 1075}, // 43 x 25, d = 25 still the small-diameter column
        {30, 2, 3, 28, 1316}, // 47 x 28
        {30, 3, 3, 28, 1148}, // table 2: 41 x 28
        {45, 1, 2, 20, 600},  // C45 takes the C40 row
        {28, 1, 1, 12, 456},  // C28 takes the C20 row
        {15, 0, 4, 10, 560},  // below C20, steel D as C: 56 x 10
        {35, 4, 9, 26, 598},  // unknown steel takes the first column: 23 x 26
        {25, 2, 2, 16, 640},  // 40 x 16
    };
    for (const auto& c : cases)
        EXPECT_EQ(RenFangAnchorFactor(c.concrete, c.seismic, c.steel, c.d), c.length)
            << c.concrete << "," << c.seismic << "," << c.steel << "," << c.d;
}

} // namespace
} // namespace pellimor
