// The bar offsets along a cap's rows: the rounding bar by the project's digit, negative
// spreads, and a spacing of 0 that makes no bars instead of running for ever.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/caps/cap_row_offsets.h"

namespace pellimor {
namespace {

TEST(CapRowOffsets, TheRestBeyondTheRoundingShareAddsTheSpreadAsALastBar) {
    const struct {
        int spacing;
        std::int32_t spread;
        int digit;
        std::vector<double> offsets;
    } cases[] = {
        {150, 1000, 5, {0, 150, 300, 450, 600, 750, 900, 1000}}, // rest 100 > 75
        {150, 1000, 10, {0, 150, 300, 450, 600, 750, 900}},      // rest 100 is not above 150
        {200, 1000, 5, {0, 200, 400, 600, 800, 1000}},           // rest 0
        {150, -450, 5, {0, -150, -300, -450}},
        {150, 0, 5, {0}},
        {150, 1000, 0, {0, 150, 300, 450, 600, 750, 900, 1000}},
        {150, 910, 0, {0, 150, 300, 450, 600, 750, 900, 910}}, // any rest with digit 0
        {0, 1000, 5, {}},
        {-150, 1000, 5, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.spacing << " " << c.spread << " " << c.digit);
        std::vector<std::vector<double>> lists;
        EXPECT_EQ(CapRowBarOffsets(c.spacing, {c.spread}, lists, c.digit),
                  static_cast<int>(c.offsets.size()));
        ASSERT_EQ(lists.size(), 1u);
        EXPECT_EQ(lists[0], c.offsets);
    }
    std::vector<std::vector<double>> lists = {{7}};
    EXPECT_EQ(CapRowBarOffsets(200, {1000, -400}, lists, 5), 6 + 3)
        << "lists are appended, the total of the new ones";
    EXPECT_EQ(lists.size(), 3u);
}

} // namespace
} // namespace pellimor
