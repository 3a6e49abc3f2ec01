// The bar calculations' direction of a vector.
#include <gtest/gtest.h>

#include "plugins/korvath/common/unit_by_length.h"

namespace korvath {
namespace {

TEST(UnitByLength, TheVectorOverItsLengthAndZeroForZero) {
    // (3, 4, 0) has length 5: (0.6, 0.8, 0). (2, -1, 2) has length 3.
    const struct {
        sys::Point3d v;
        sys::Point3d unit;
    } cases[] = {
        {{3, 4, 0}, {0.6, 0.8, 0}},
        {{2, -1, 2}, {2.0 / 3, -1.0 / 3, 2.0 / 3}},
        {{0, 0, -7}, {0, 0, -1}},
        {{0, 0, 0}, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        // EXPECT_DOUBLE_EQ allows a few units in the last place, so the thirds need not match bit
        // for bit. NaN equals nothing, so the zero row would fail if UnitByLength divided 0 by 0
        // instead of testing the length first.
        const sys::Point3d u = UnitByLength(c.v);
        EXPECT_DOUBLE_EQ(u.x, c.unit.x) << c.v.x << "," << c.v.y << "," << c.v.z;
        EXPECT_DOUBLE_EQ(u.y, c.unit.y) << c.v.x << "," << c.v.y << "," << c.v.z;
        EXPECT_DOUBLE_EQ(u.z, c.unit.z) << c.v.x << "," << c.v.y << "," << c.v.z;
    }
}

} // namespace
} // namespace korvath
