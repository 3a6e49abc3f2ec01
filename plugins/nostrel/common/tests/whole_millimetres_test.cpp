// Whole millimetres of any double: cut towards zero inside the int range, 0 outside it.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "plugins/nostrel/common/whole_millimetres.h"

namespace nostrel {
namespace {

TEST(WholeMillimetres, CutTowardsZeroAndNoneOutsideTheIntRange) {
    struct Case {
        double v;
        int whole;
    };
    const Case cases[] = {
        {1000.9, 1000},
        {-1000.9, -1000}, // towards zero, not down
        {0.4, 0},
        {2147483646.5, 2147483646},
        {2147483647.0, 0}, // the int's largest itself is taken as out of range
        {-2147483647.5, -2147483647},
        {-2147483648.0, 0},
        {3e9, 0},
        {std::numeric_limits<double>::infinity(), 0},
        {std::nan(""), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(WholeMillimetres(c.v), c.whole) << c.v;
}

} // namespace
} // namespace nostrel
