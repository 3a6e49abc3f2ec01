// Dropping the stirrup zones' boundary grips, and splitting ring sets by ring number.
#include "plugins/korvath/editor/stirrup_zone_grips.h"

#include <algorithm>

#include "plugins/korvath/editor/ring_ordinal_split.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

struct Span {
    Polyline2d outline{{0, 0}, {5400, 0}};
    std::vector<ShapeStirrupZone> zones;
    std::vector<Polyline2d> lines;
    int startOffset = 0;
    // With offset 0 the zone boundaries lie at 0, 1500, 3900 and 5400, the last on the outline's
    // end. The moves below are reckoned from these positions.
    explicit Span(int offset = 0) : startOffset(offset) {
        for (int l : {1500, 2400, 1500}) zones.push_back({0, l, 100, 0, 2});
        lines = LayZoneLines(outline, startOffset, zones);
    }
    // Code 1 is the start of the first zone, and code n + 2 is the end of zone n. The pair {dx, 0}
    // is a displacement from the grip's present place, not a target point, and a move can change
    // both the zones and startOffset.
    bool Move(int code, double dx) { return MoveZoneGrip(lines, zones, outline, code, {dx, 0}, startOffset); }
};

TEST(StirrupZoneGrips, EndOfZone0BeforeItsStartRemovesIt) {
    Span s;
    // The grip lands at 1500 - 1700 = -200, before the start of its zone at 0. Zone 0 goes and its
    // neighbour takes over its length, 1500 + 2400 = 3900, so the span stays covered from 0.
    ASSERT_TRUE(s.Move(2, -1700));
    ASSERT_EQ(s.zones.size(), 2u);
    EXPECT_DOUBLE_EQ(s.lines[0].front().x, 0);
    EXPECT_EQ(s.zones[0].length, 3900);
}

TEST(StirrupZoneGrips, StartGripBackLengthensTheFirstZone) {
    Span s(500);
    // The far end of the zone stays put while its start moves: the offset becomes 500 - 300 = 200
    // and the length 1500 + 300 = 1800, so the zone still ends at 2000.
    ASSERT_TRUE(s.Move(1, -300));
    EXPECT_EQ(s.zones[0].length, 1800);
    EXPECT_EQ(s.startOffset, 200);
    Span t;
    ASSERT_TRUE(t.Move(1, -300));
    EXPECT_EQ(t.zones[0].length, 1800);
    // The offset isn't held at zero; a start dragged out before the outline gives a negative one.
    EXPECT_EQ(t.startOffset, -300);
}

TEST(StirrupZoneGrips, MiddleBoundaries) {
    Span s;
    ASSERT_TRUE(s.Move(3, 500)); // end of zone 1 into zone 2
    // An inner boundary only shifts length between its two zones: 2400 + 500 and 1500 - 500 still
    // add up to 3900.
    EXPECT_EQ(s.zones[1].length, 2900);
    EXPECT_EQ(s.zones[2].length, 1000);
    Span t;
    ASSERT_TRUE(t.Move(3, 2000)); // beyond zone 2's end
    ASSERT_EQ(t.zones.size(), 2u);
    // The grip lands at 5900, past zone 2's end at 5400, so zone 2 is swallowed whole: 2400 + 1500
    // = 3900.
    EXPECT_EQ(t.zones[1].length, 3900);
    Span u;
    ASSERT_TRUE(u.Move(4, -500)); // the last zone shrinks
    EXPECT_EQ(u.zones[2].length, 1000);
    Span v;
    ASSERT_TRUE(v.Move(4, 300)); // and grows to the projected point
    // The last end has no neighbour to take from, so the zone simply grows to 1500 + 300, although
    // 5700 is past the end of the outline.
    EXPECT_EQ(v.zones[2].length, 1800);
    Span w;
    // Code 0 belongs to no grip, so the move is refused and the zones are left as they were.
    EXPECT_FALSE(w.Move(0, 300));
    EXPECT_EQ(w.zones.size(), 3u);
}

TEST(StirrupZoneGrips, FixedEndZonesAndChains) {
    Span s;
    EXPECT_EQ(StirrupZoneGrips(s.lines, s.zones, false).size(), 4u);
    EXPECT_TRUE(StirrupZoneGrips(s.lines, s.zones, true).empty());
    // A first zone of kind 4 holds both its boundaries, so codes 1 and 2 drop out and 3 and 4
    // remain.
    s.zones[0].zoneKind = 4;
    auto g = StirrupZoneGrips(s.lines, s.zones, false);
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].code, 3);
    s.zones[0].zoneKind = 0;
    // The same at the other end: codes 3 and 4 drop out, leaving 1 and 2.
    s.zones[2].zoneKind = 4;
    g = StirrupZoneGrips(s.lines, s.zones, false);
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[1].code, 2);
}

struct TestSet {
    std::vector<int> offsets;
    bool changed = false;
};

TEST(RingOrdinalSplit, Rings10To19Of6And8And10) {
    // The offsets rise through all 24 rings, so sorting the sets by their first offset puts them
    // in ring order. Counted from zero, the sets hold rings 0 to 5, 6 to 13 and 14 to 23.
    std::vector<TestSet> sets(3);
    int o = 0;
    for (std::size_t i = 0; i < 3; ++i)
        for (int k = 0; k < 6 + 2 * static_cast<int>(i); ++k) sets[i].offsets.push_back(100 * o++);
    auto sort = [](std::vector<TestSet>& l) {
        std::stable_sort(l.begin(), l.end(), [](const TestSet& a, const TestSet& b) { return a.offsets[0] < b.offsets[0]; });
    };
    SplitRingsByOrdinal<TestSet>(sets, 10, 10, sort, [](TestSet& s) { s.changed = true; });
    // The pieces are compared by index below, so they are put back in ring order first, wherever
    // the split placed them.
    sort(sets);
    ASSERT_EQ(sets.size(), 5u);
    // Rings 10 to 19 cut the second set into 6-9 and 10-13 and the third into 14-19 and 20-23.
    // Only the two inner pieces are passed to the callback.
    const std::size_t sizes[] = {6, 4, 4, 6, 4};
    const bool changed[] = {false, false, true, true, false};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(sets[i].offsets.size(), sizes[i]) << i;
        EXPECT_EQ(sets[i].changed, changed[i]) << i;
    }
}

TEST(RingOrdinalSplit, WholeSetAndOutOfRange) {
    std::vector<TestSet> sets{{{0, 100, 200}}, {{300, 400}}};
    auto none = [](std::vector<TestSet>&) {};
    // The count comes first, then the zero-based first ring: two rings from ring 3 are exactly the
    // second set, which is marked whole with no split.
    SplitRingsByOrdinal<TestSet>(sets, 2, 3, none, [](TestSet& s) { s.changed = true; });
    ASSERT_EQ(sets.size(), 2u);
    EXPECT_TRUE(sets[1].changed);
    EXPECT_FALSE(sets[0].changed);
    // Ring 9 lies beyond the five rings there are, so no set is divided.
    SplitRingsByOrdinal<TestSet>(sets, 2, 9, none, [](TestSet& s) { s.changed = true; });
    EXPECT_EQ(sets.size(), 2u);
}

} // namespace
} // namespace korvath
