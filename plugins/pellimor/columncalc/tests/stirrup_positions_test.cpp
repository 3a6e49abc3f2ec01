// Where a column's stirrups go: spacing zones merged and trimmed, overlaps resolved with the
// smaller spacing first, shared zone ends placed once, and the count rounding of a last
// stirrup.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/cgu_jin_gang_jin.h"
#include "plugins/pellimor/columncalc/stirrup_positions.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/settings/column_settings.h"

namespace pellimor {
namespace {

using Positions = std::vector<std::int32_t>;

Positions StirrupPositionsGrid(std::int32_t from, std::int32_t to, std::int32_t step) {
    Positions p;
    for (std::int32_t x = from; x <= to; x += step)
        p.push_back(x);
    return p;
}

Positions operator+(Positions a, const Positions& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class StirrupPositions : public ::testing::Test {
protected:
    StirrupPositions() : project(L"/tmp") {}
    void SetUp() override { InitProjectColumnDefaults(CurrentColumnSettings()); }
    void TearDown() override { InitProjectColumnDefaults(CurrentColumnSettings()); }
    testing::OpenProject project; // count rounding threshold 5
};

TEST_F(StirrupPositions, ALastStirrupByTheCountRounding) {
    const struct {
        std::int32_t threshold;
        bool lowShared, highShared, join;
        std::int32_t high;
        Positions expected;
    } cases[] = {
        {5, false, false, false, 1000, {0, 300, 600, 900}},
        {0, false, false, false, 1000, {0, 300, 600, 900, 1200}},
        {5, false, false, false, 1050, {0, 300, 600, 900, 1200}},
        {10, false, false, false, 1200, {0, 300, 600, 900, 1200}},
        {10, false, false, false, 1199, {0, 300, 600, 900}},
        {0, true, true, false, 1000, {300, 600, 900}},
        {5, false, false, true, 1000, {0, 300, 600, 900, 1000}},
    };
    for (const auto& c : cases) {
        // The project answers a threshold of 10 with its code 1.
        project.document.countRounding = c.threshold == 10 ? 1 : c.threshold;
        Positions p;
        PlaceStirrupsInRange(0, c.high, 300, c.lowShared, c.highShared, c.join, p);
        EXPECT_EQ(p, c.expected) << "t " << c.threshold << " high " << c.high;
    }
    Positions p;
    PlaceStirrupsInRange(0, 1000, 4095, false, false, false, p);
    EXPECT_EQ(p, Positions{0}) << "the largest spacing: the bottom only";
    p.clear();
    PlaceStirrupsInRange(0, 1000, 0, false, false, false, p);
    PlaceStirrupsInRange(500, 500, 100, false, false, false, p);
    EXPECT_TRUE(p.empty());
}

TEST_F(StirrupPositions, AUniformSpacingRunsFromTheBottomToTheTopCover) {
    const std::vector<ColumnZone> zones = {{0, 500}, {2500, 3000}};
    std::vector<SpacingZone> records = BuildSpacingZones(3000, zones, {}, 100, 100, 0, false);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].kind, SpacingZone::kMerged);
    EXPECT_EQ(records[0].ranges.size(), 3u);
    Positions p;
    ResolveSpacingZones(records, p);
    EXPECT_EQ(p, StirrupPositionsGrid(50, 2850, 100) + Positions{2930}) << "the last one 20 below the top less its cover";
}

TEST_F(StirrupPositions, DensifiedEndsJointsAndTheNormalSpacingBetween) {
    CGuJin_GangJin set;
    set.heights = {{1, 2}};
    std::vector<ColumnZone> joints{{7, 8}};
    const std::vector<ColumnZone> zones = {{0, 500}, {2400, 3000}, {2400, 3000}};
    GenerateHeights(set, 3000, zones, {}, 100, 200, 100, false, joints);
    ASSERT_EQ(set.heights.size(), 2u) << "a new group";
    const Positions expected = StirrupPositionsGrid(50, 550, 100) + StirrupPositionsGrid(750, 2150, 200) + Positions{2350} + StirrupPositionsGrid(2450, 2850, 100) +
                               Positions{2930};
    EXPECT_EQ(set.heights[1], expected);
    EXPECT_EQ(joints, (std::vector<ColumnZone>{{7, 8}, {2400, 3000}}));

    // Without joint zones no joint record; with a densified spacing of 0 nothing at all.
    const std::vector<ColumnZone> ends = {{0, 500}, {2400, 3000}};
    const std::vector<SpacingZone> plain = BuildSpacingZones(3000, ends, {}, 100, 200, 100, false);
    for (const SpacingZone& r : plain)
        EXPECT_NE(r.kind, SpacingZone::kJoints);
    GenerateHeights(set, 3000, zones, {}, 0, 200, 100, false, joints);
    EXPECT_EQ(set.heights.size(), 2u);
    EXPECT_EQ(joints.size(), 2u);
}

// The stirrups of a KZ on a 3000 storey under a beam 600 deep, as its calculation context hands
// the zones over (Hn = 2400, Hc = 600: both end zones max(Hc, Hn / 6, 500) = 600; the joint
// 2400 to 3000), against a hand count of 22G101: the first stirrup 50 above the floor, the last
// under the top cover 50.
// - C8@100/200: lower zone 50 to 650, (650 - 50) / 100 + 1 = 7; middle at 200 between them,
//   850 to 1650, 5; upper zone 1800 to 2300 and one on the zone's top 2350, 7; joint at the
//   core spacing 100, 2450 to 2950, 6: 25 stirrups.
// - C8@100: the whole height densified, (2950 - 50) / 100 + 1 = 30.
// The top stirrup is laid 20 below the top cover: 2930.
TEST_F(StirrupPositions, AFrameColumnUnderABeamCountsAsByHand) {
    const std::vector<ColumnZone> zones = {{0, 600}, {1800, 2400}, {2400, 3000}};
    const struct {
        const char* notation;
        std::int32_t densified, normal;
        std::size_t count;
    } cases[] = {{"C8@100/200", 100, 200, 25}, {"C8@100", 100, 100, 30}};
    for (const auto& c : cases) {
        CGuJin_GangJin set;
        std::vector<ColumnZone> joints;
        GenerateHeights(set, 3000, zones, {}, c.densified, c.normal, 100, false, joints);
        ASSERT_EQ(set.heights.size(), 1u) << c.notation;
        const Positions& p = set.heights[0];
        EXPECT_EQ(p.size(), c.count) << c.notation;
        ASSERT_FALSE(p.empty()) << c.notation;
        EXPECT_EQ(p.front(), 50) << c.notation;
        EXPECT_EQ(p.back(), 2930) << c.notation;
        for (std::size_t i = 1; i < p.size(); ++i)
            EXPECT_LT(p[i - 1], p[i]) << c.notation << ": each stirrup once";
    }
}

TEST_F(StirrupPositions, AZoneEndingInAJointStopsShortOfItAndJoinsIt) {
    // The upper end zone runs into the top joint: it ends 100 below the joint's first stirrup
    // and its last stirrup stands there.
    const std::vector<ColumnZone> zones = {{0, 500}, {2400, 3000}, {2500, 3000}};
    std::vector<SpacingZone> records = BuildSpacingZones(3000, zones, {}, 100, 200, 100, false);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].kind, SpacingZone::kJoints);
    Positions p;
    ResolveSpacingZones(records, p);
    const Positions expected = StirrupPositionsGrid(50, 550, 100) + StirrupPositionsGrid(750, 2350, 200) + Positions{2400, 2450} +
                               StirrupPositionsGrid(2550, 2850, 100) + Positions{2930};
    EXPECT_EQ(p, expected);
}

TEST_F(StirrupPositions, LapZonesAndTrimmedEndZones) {
    CurrentColumnSettings().lapDensify = true;
    CurrentColumnSettings().densifySpacing = 50;
    // An inverted end zone given as {0, 0} and a zone shorter than 50 at the bottom go.
    std::vector<SpacingZone> records =
        BuildSpacingZones(3000, {{0, 30}, {0, 0}}, {{1000, 1200}}, 100, 200, 0, false);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0].kind, SpacingZone::kLaps);
    EXPECT_EQ(records[0].spacing, 50);
    EXPECT_EQ(records[1].kind, SpacingZone::kDensified);
    EXPECT_TRUE(records[1].ranges.empty()) << "both end zones trimmed away";
    EXPECT_EQ(records[2].ranges, (std::vector<ColumnZone>{{50, 2950}}));
    // A construction column takes its own lap spacing, none when it is 0.
    records = BuildSpacingZones(3000, {{0, 500}, {2500, 3000}}, {{1000, 1200}}, 100, 200, 0, true);
    for (const SpacingZone& r : records)
        EXPECT_NE(r.kind, SpacingZone::kLaps);
    Positions p;
    std::vector<SpacingZone> laps =
        BuildSpacingZones(3000, {{0, 500}, {2500, 3000}}, {{1000, 1200}}, 100, 200, 0, false);
    ResolveSpacingZones(laps, p);
    for (std::size_t i = 1; i < p.size(); ++i)
        EXPECT_LT(p[i - 1], p[i]) << "each position once";
    EXPECT_NE(std::find(p.begin(), p.end(), 1050), p.end()) << "the lap spacing over the lap";
}

} // namespace
} // namespace pellimor
