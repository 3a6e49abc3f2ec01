// The count rule of node stirrups and the straight groups of bar-count mode.
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "plugins/pellimor/node/node_count_rule.h"

namespace pellimor {
namespace {

TEST(NodeCountRule, Table) {
    struct Case {
        double length;
        int spacing;
        int n, fitted, copies;
    } const cases[] = {
        {1000, 200, 5, 200, 6},
        {1060, 200, 6, 176, 7},
        // A straight 3000 path, cover 20 at both ends.
        {3000 - 2 * 20 + 0.5, 200, 15, 197, 16},
        {20, 200, 0, 0, 1},
        {21, 200, 1, 21, 2},
        {0, 200, 0, 0, 1},
        // Guarded: no spacing, a negative one, lengths that are no lengths.
        {1000, 0, 0, 0, 1},
        {1000, -5, 0, 0, 1},
        {-500, 200, 0, 0, 1},
        {std::numeric_limits<double>::quiet_NaN(), 200, 0, 0, 1},
        {std::numeric_limits<double>::infinity(), 1, 0, 0, 1},
    };
    for (const Case& c : cases) {
        const NodeCopyCount got = NodeCountRule(c.length, c.spacing);
        EXPECT_EQ(got.intervals, c.n) << c.length << " @" << c.spacing;
        EXPECT_EQ(got.spacing, c.fitted) << c.length << " @" << c.spacing;
        EXPECT_EQ(got.copies, c.copies) << c.length << " @" << c.spacing;
    }
}

TEST(NodeCountRule, StraightCountGroups) {
    const NodeCountGroup five = StraightCountGroup(2000, 40, 5);
    EXPECT_EQ(five.startOffset, 40);
    EXPECT_EQ(five.spacing, 480);
    EXPECT_EQ(five.count, 5);
    const NodeCountGroup one = StraightCountGroup(2000, 40, 1);
    EXPECT_EQ(one.count, 1);
    EXPECT_EQ(one.spacing, 0);
    const NodeCountGroup none = StraightCountGroup(2000, 40, 0);
    EXPECT_EQ(none.count, 0);
    EXPECT_EQ(none.spacing, 0);
    EXPECT_EQ(StraightCountGroup(2000, 40, -3).count, 0);
    EXPECT_EQ(StraightCountGroup(std::nan(""), 40, 5).count, 0);
}

} // namespace
} // namespace pellimor
