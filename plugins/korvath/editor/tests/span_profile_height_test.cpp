// A span's axis as a profile at a given height: the start carried out by a negative start
// offset, the end drawn back by an end remainder above 2, the highest point put at the height.
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/editor/quick_kua_shape.h"

namespace korvath {
namespace {

TEST(SpanProfileAtHeight, EndsMovedThenTheHighestPointAtTheHeight) {
    QuickKuaShape span(0);
    span.axis = {{0, 0}, {3000, 300}, {6000, 0}};
    struct Case {
        int startOffset;
        int endRemainder;
        double firstX;
        double lastX;
    };
    // The first segment rises 300 over 3000; moving its start out by 101 along it moves x by
    // 101 x 3000 / sqrt(3000^2 + 300^2) = 100.50; the last segment likewise, back by 201:
    // 200.00 in x. Remainders of 2 or less and offsets of 0 or more leave the ends.
    const Case cases[] = {
        {-101, 201, -100.50, 5800.00},
        {0, 2, 0.0, 6000.0},
        {50, -2, 0.0, 6000.0},
        {0, -201, 0.0, 6200.00},
    };
    for (const Case& c : cases) {
        std::vector<sys::Point2d> out;
        const double shift = span.ProfileAtHeight(out, 1000, c.startOffset, c.endRemainder);
        ASSERT_EQ(out.size(), 3u);
        EXPECT_DOUBLE_EQ(shift, 700.0) << "the ridge at 300 goes to 1000";
        EXPECT_NEAR(out.front().x, c.firstX, 0.01) << c.startOffset;
        EXPECT_NEAR(out.back().x, c.lastX, 0.01) << c.endRemainder;
        EXPECT_DOUBLE_EQ(out[1].y, 1000.0);
    }
    std::vector<sys::Point2d> none{{1, 1}};
    QuickKuaShape empty(1);
    EXPECT_EQ(empty.ProfileAtHeight(none, 500, -100, 100), 0.0);
    EXPECT_TRUE(none.empty());
}

} // namespace
} // namespace korvath
