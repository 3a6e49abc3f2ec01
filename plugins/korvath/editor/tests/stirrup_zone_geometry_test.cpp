// The stirrup zones laid along a span, their end ticks and the ring ticks.
#include "plugins/korvath/editor/stirrup_zone_geometry.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

// Zones here differ only in length, with kind 0 and spacing 100 throughout, so the positions
// expected below follow from the lengths and the start offset alone.
std::vector<ShapeStirrupZone> Zones(std::initializer_list<int> lengths) {
    std::vector<ShapeStirrupZone> z;
    for (int l : lengths) z.push_back({0, l, 100, 0, 0});
    return z;
}

TEST(StirrupZoneGeometry, ZonesFollowOneAnother) {
    const Polyline2d base{{0, 0}, {5400, 0}};
    const auto lines = LayZoneLines(base, 0, Zones({1500, 2400, 1500}));
    ASSERT_EQ(lines.size(), 3u);
    // Each zone begins where the one before it ends: 0 + 1500 = 1500, 1500 + 2400 = 3900, 3900 +
    // 1500 = 5400, which is exactly the length of the base.
    const double ends[][2] = {{0, 1500}, {1500, 3900}, {3900, 5400}};
    for (std::size_t i = 0; i < 3; ++i) {
        ASSERT_EQ(lines[i].size(), 2u) << i;
        EXPECT_DOUBLE_EQ(lines[i].front().x, ends[i][0]) << i;
        EXPECT_DOUBLE_EQ(lines[i].back().x, ends[i][1]) << i;
    }
}

TEST(StirrupZoneGeometry, StartOffsetShiftsTheFirstZone) {
    const auto lines = LayZoneLines({{0, 0}, {5400, 0}}, 50, Zones({1500, 2400}));
    // The offset moves the zones without shortening them: 50 + 1500 = 1550 and 1550 + 2400 = 3950.
    EXPECT_DOUBLE_EQ(lines[0].front().x, 50);
    EXPECT_DOUBLE_EQ(lines[0].back().x, 1550);
    EXPECT_DOUBLE_EQ(lines[1].back().x, 3950);
}

TEST(StirrupZoneGeometry, ZoneOverAVertexAndBeyondTheLine) {
    // Lengths are measured along the line, which is 2000 long while the zones ask for 3500. Zone 1
    // runs from 500 to 1500, so it keeps the corner at 1000 as its middle point and ends 500 up
    // the second leg.
    const auto lines = LayZoneLines({{0, 0}, {1000, 0}, {1000, 1000}}, 0, Zones({500, 1000, 2000}));
    ASSERT_EQ(lines[1].size(), 3u);
    EXPECT_DOUBLE_EQ(lines[1][1].x, 1000);
    EXPECT_DOUBLE_EQ(lines[1][2].y, 500);
    // The last zone runs out of line: what remains is too short for a line of its own.
    EXPECT_LT(lines[2].size(), 3u);
}

TEST(StirrupZoneGeometry, EndTicksAt0And1500And3900And5400) {
    const auto lines = LayZoneLines({{0, 0}, {5400, 0}}, 0, Zones({1500, 2400, 1500}));
    const auto ticks = ZoneEndTicks(lines);
    // Neighbouring zones share one tick at their common boundary, so three zones give four ticks,
    // not six.
    ASSERT_EQ(ticks.size(), 4u);
    const double at[] = {0, 1500, 3900, 5400};
    for (std::size_t i = 0; i < 4; ++i) {
        ASSERT_EQ(ticks[i].size(), 2u);
        EXPECT_DOUBLE_EQ(ticks[i][0].x, at[i]);
        EXPECT_DOUBLE_EQ(ticks[i][1].x, at[i]);
        // Both ends of a tick have the same x, so this length of 80 lies wholly across the span.
        EXPECT_DOUBLE_EQ(ticks[i][0].Subtract(ticks[i][1]).Length(), 80) << i;
    }
}

TEST(StirrupZoneGeometry, LabelSegmentIsTheMiddleOne) {
    sys::Point2d a, b;
    ASSERT_TRUE(LabelSegment({{0, 0}, {1, 0}, {2, 0}, {3, 0}}, a, b));
    EXPECT_DOUBLE_EQ(a.x, 1);
    EXPECT_DOUBLE_EQ(b.x, 2);
    // With an even number of segments there is no exact middle, and the earlier of the two is
    // taken: here 0 to 1.
    ASSERT_TRUE(LabelSegment({{0, 0}, {1, 0}, {2, 0}}, a, b));
    EXPECT_DOUBLE_EQ(a.x, 0);
    // A single point has no segment to carry a label, so callers must check the result before
    // using a and b.
    EXPECT_FALSE(LabelSegment({{0, 0}}, a, b));
}

TEST(StirrupZoneGeometry, RingTicksAcrossTheRun) {
    const auto ticks = RingTicks({0, 0}, {1000, 0}, {50, 150, 250});
    ASSERT_EQ(ticks.size(), 3u);
    // The positions are distances from the start of the run, so the second ring stands at x = 150.
    EXPECT_DOUBLE_EQ(ticks[1][0].x, 150);
    EXPECT_DOUBLE_EQ(ticks[1][0].Subtract(ticks[1][1]).Length(), 40);
}

} // namespace
} // namespace korvath
