// The positions of the bars laid between two points, by count and by spacing.
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/detail_editor/bar_positions.h"

namespace pellimor {
namespace {

// Checks how a line between two points is divided into bar positions, by a number of inner bars or
// by a spacing. Xs reduces horizontal results to their x values and asserts that y stayed 0, so
// the expected tables list x alone.
std::vector<double> Xs(const std::vector<sys::Point2d>& points) {
    std::vector<double> xs;
    for (const sys::Point2d& p : points) {
        EXPECT_DOUBLE_EQ(p.y, 0.0);
        xs.push_back(p.x);
    }
    return xs;
}

TEST(BarPositions, ByCountTheInnerBarsDivideTheLineUnlessItIsTooShort) {
    const std::vector<double> two = Xs(InnerBarsByCount({0, 0}, {100, 0}, 2));
    ASSERT_EQ(two.size(), 2u);
    EXPECT_NEAR(two[0], 33.333, 0.001);
    EXPECT_NEAR(two[1], 66.667, 0.001);
    // 90 does not exceed 24·4.
    EXPECT_TRUE(InnerBarsByCount({0, 0}, {90, 0}, 3).empty());
    EXPECT_TRUE(InnerBarsByCount({0, 0}, {96, 0}, 3).empty());
    // The limit is strict: 96 is exactly 24 · (3 + 1) and gives none, 96.5 gives all three.
    EXPECT_EQ(InnerBarsByCount({0, 0}, {96.5, 0}, 3).size(), 3u);
}

struct SpacingCase {
    double length;
    int spacing;
    std::vector<double> xs;
};

TEST(BarPositions, BySpacingTheCountIsRoundedToWholeDivisions) {
    const SpacingCase cases[] = {
        {250, 100, {250.0 / 3, 500.0 / 3}},
        {140, 100, {}},
        {160, 100, {80}},
        {100, 100, {}},
        {300, 0, {}},
        {300, -50, {}},
    };
    for (const SpacingCase& c : cases) {
        const std::vector<double> xs = Xs(SpacingPositions({0, 0}, {c.length, 0}, c.spacing));
        ASSERT_EQ(xs.size(), c.xs.size()) << c.length << " @" << c.spacing;
        for (std::size_t i = 0; i < xs.size(); ++i)
            EXPECT_NEAR(xs[i], c.xs[i], 1e-9) << c.length;
    }
}

TEST(BarPositions, DivisionRunsAlongAnyDirection) {
    // 40 long in four parts of 10, so y runs 0, -10, -20 and neither end point is included.
    const std::vector<sys::Point2d> p = DivisionPositions({10, 10}, {10, -30}, 3);
    ASSERT_EQ(p.size(), 3u);
    EXPECT_DOUBLE_EQ(p[0].y, 0.0);
    EXPECT_DOUBLE_EQ(p[2].y, -20.0);
    EXPECT_DOUBLE_EQ(p[1].x, 10.0);
    EXPECT_TRUE(DivisionPositions({0, 0}, {1, 0}, 0).empty());
}

} // namespace
} // namespace pellimor
