// The leading numbers of a picked text become the tiers' sizes by how many there are and
// whether the member is stepped.
#include "plugins/korvath/forms/foot_form/tier_numbers.h"

#include <gtest/gtest.h>

#include "plugins/korvath/foundation/footing_block.h"

namespace korvath {
namespace {

TEST(TierNumbers, CountAndShapeSayWhichSizeEachNumberIs) {
    struct Case {
        std::vector<int> numbers;
        bool stepped;
        FootingTier base;  // x, y, length, width, height
        FootingTier upper;
    };
    // Every tier starts at 1 so that a size left alone shows.
    const Case cases[] = {
        {{}, false, {1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}},
        {{600}, true, {1, 1, 1, 1, 600}, {1, 1, 1, 1, 1}},
        // "600/300" on a sloped member: the edge and the slope heights.
        {{600, 300}, false, {1, 1, 1, 1, 600}, {1, 1, 1, 1, 300}},
        // "2400x1800" on a stepped member: its plan.
        {{2400, 1800}, true, {1, 1, 2400, 1800, 1}, {1, 1, 1, 1, 1}},
        {{2400, 1800, 500}, false, {1, 1, 2400, 1800, 500}, {1, 1, 1, 1, 1}},
        {{2400, 1800, 500, 300}, true, {1, 1, 2400, 1800, 500}, {1, 1, 1, 1, 300}},
        {{2400, 1800, 500, 300, 99}, false, {1, 1, 2400, 1800, 500}, {1, 1, 1, 1, 300}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.numbers) + (c.stepped ? " stepped" : " sloped"));
        FootingTier base{1, 1, 1, 1, 1};
        FootingTier upper{1, 1, 1, 1, 1};
        TakeTierNumbers(c.numbers, c.stepped, base, upper);
        EXPECT_EQ(base, c.base);
        EXPECT_EQ(upper, c.upper);
    }
}

} // namespace
} // namespace korvath
