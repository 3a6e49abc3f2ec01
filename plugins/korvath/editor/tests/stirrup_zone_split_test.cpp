// Splitting a stirrup zone where the user clicks.
#include "plugins/korvath/editor/stirrup_zone_split.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

// The member order matters: lines is laid from zones, so zones must be declared, and thus
// initialised, first. The boundaries fall at 0, 1000, 4000 and 5000.
struct Fixture {
    std::vector<ShapeStirrupZone> zones{{4, 1000, 100, 0, 2}, {0, 3000, 200, 0, 2}, {4, 1000, 100, 0, 2}};
    std::vector<Polyline2d> lines = LayZoneLines({{0, 0}, {5000, 0}}, 0, zones);
};

TEST(StirrupZoneSplit, ClickSplitsTheZoneUnderIt) {
    Fixture f;
    // A click needn't hit the line exactly: 10 away still counts, while 30 away, tried in the next
    // test, does not.
    EXPECT_TRUE(PointOnStirrupLines(f.lines, {2200, 10}));
    ASSERT_TRUE(SplitStirrupZoneAt(f.zones, f.lines, {2200, 10}));
    ASSERT_EQ(f.zones.size(), 4u);
    // The cut is measured from the zone's own start: 2200 - 1000 = 1200, leaving 3000 - 1200 =
    // 1800 for the second piece.
    EXPECT_EQ(f.zones[1].length, 1200);
    EXPECT_EQ(f.zones[2].length, 1800);
    EXPECT_EQ(f.zones[1].spacing, 200);
}

TEST(StirrupZoneSplit, EndsAndFixedEndZonesStay) {
    Fixture f;
    EXPECT_FALSE(SplitStirrupZoneAt(f.zones, f.lines, {1003, 0})); // 3 from the zone's start
    EXPECT_FALSE(SplitStirrupZoneAt(f.zones, f.lines, {500, 0}));  // first zone of kind 4
    EXPECT_FALSE(PointOnStirrupLines(f.lines, {2200, 30}));
    EXPECT_EQ(f.zones.size(), 3u);
    f.zones[1].zoneKind = 4; // in the middle of the span kind 4 splits
    EXPECT_TRUE(SplitStirrupZoneAt(f.zones, f.lines, {2200, 0}));
}

TEST(StirrupZoneSplit, AlongALineOfSeveralSegments) {
    std::vector<ShapeStirrupZone> zones{{0, 2000, 100, 0, 2}};
    const auto lines = LayZoneLines({{0, 0}, {1000, 0}, {1000, 2000}}, 0, zones);
    ASSERT_TRUE(SplitStirrupZoneAt(zones, lines, {1000, 400}));
    ASSERT_EQ(zones.size(), 2u);
    // The distance follows the bend: 1000 along the first leg plus 400 up the second.
    EXPECT_EQ(zones[0].length, 1400);
    EXPECT_EQ(zones[0].length + zones[1].length, 2000);
}

} // namespace
} // namespace korvath
