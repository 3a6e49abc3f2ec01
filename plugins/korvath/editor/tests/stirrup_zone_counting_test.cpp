// Counting a ring set's hoops in a zone piece of the editor's stirrup row: along a drawn
// path (view mode 1) hoops side by side at one station count once with the side-by-side
// number in the size text; a zone that takes everything counts one location's hoops.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/bars/zrd_group_ring.h"
#include "plugins/korvath/editor/editor_state.h"
#include "plugins/korvath/editor/stirrup_zone_counting.h"

namespace korvath {
namespace {

class StirrupZoneCountingTest : public ::testing::Test {
protected:
    BeamEditorState& state = EditorState();
    sys::Point2d origin = state.origin;
    sys::Point2d direction = state.direction;
    void SetUp() override {
        state.origin = sys::Point2d(0, 0);
        state.direction = sys::Point2d(1, 0);
    }
    void TearDown() override {
        state.origin = origin;
        state.direction = direction;
    }
    // Three hoops (at 50, 150 and 250) at each of two locations 100 apart across the beam.
    static StirrupSet SideBySide() {
        StirrupSet set;
        set.kind = 1;
        set.spec = RebarSpec{3, 8};
        set.width = 250;
        set.height = 550;
        set.positions = {50, 150, 250};
        set.direction = sys::Point3d(1, 0, 0);
        set.locations = {{1000, 0, 0}, {1000, 100, 0}};
        return set;
    }
};

// The path runs 0 to 2000 along the beam, then 1000 across it. On the first segment the
// first location's three hoops count and the second location, 0 from it along the segment,
// stands beside it: 3 stations of 2 hoops, "3" and "250x550x2". The second segment runs
// across the hoops' way and counts none.
TEST_F(StirrupZoneCountingTest, AlongAPathHoopsSideBySideCountOnceWithTheirNumberBeside) {
    const Polyline2d path{{0, 0}, {2000, 0}, {2000, 1000}};
    ZonePieceFrame frame;
    frame.piece = &path;
    frame.viewMode = 1;
    std::vector<RingTallyEntry> tally;
    std::wstring size;
    CountRingsInZone(SideBySide(), tally, size, false, frame);
    ASSERT_EQ(tally.size(), 1u);
    EXPECT_EQ(tally[0].count, 3);
    EXPECT_EQ(size, L"250x550x2");

    // The hoops stand at 1050, 1150 and 1250; the segment ends at 1200: the walk stops at
    // the first hoop beyond it, two count.
    const Polyline2d shorter{{0, 0}, {1200, 0}};
    frame.piece = &shorter;
    tally.clear();
    size.clear();
    CountRingsInZone(SideBySide(), tally, size, false, frame);
    ASSERT_EQ(tally.size(), 1u);
    EXPECT_EQ(tally[0].count, 2);
}

// A zone range from 1100 to 1300 and a set at x 1000 whose run turns off the editor's axis
// (direction (0.6, 0.8)), hoops at 0, 100, 200, 300: in the straight layout the positions
// are unrolled along the axis, stations 1000, 1100, 1200, 1300, and only 1200 lies inside the
// open range; along the profile (mode 2) the set's direction takes them to 1000, 1060, 1120,
// 1180, and 1120 and 1180 lie inside.
TEST_F(StirrupZoneCountingTest, InARangeOnlyTheProfileLayoutMeasuresAlongTheSetsDirection) {
    StirrupSet set = SideBySide();
    set.positions = {0, 100, 200, 300};
    set.direction = sys::Point3d(0.6, 0.8, 0);
    set.locations = {{1000, 0, 0}};
    const Polyline2d piece{{1100, 0}, {1300, 0}};
    for (const auto& [mode, count] : {std::pair{0, 1}, std::pair{2, 2}}) {
        ZonePieceFrame frame;
        frame.piece = &piece;
        frame.viewMode = mode;
        std::vector<RingTallyEntry> tally;
        std::wstring size;
        CountRingsInZone(set, tally, size, false, frame);
        ASSERT_EQ(tally.size(), 1u) << mode;
        EXPECT_EQ(tally[0].count, count) << mode;
    }
}

// A zone that takes everything counts the positions of one location and no side by side.
TEST_F(StirrupZoneCountingTest, AZoneThatTakesEverythingCountsThePositionsOnce) {
    const Polyline2d path{{0, 0}, {2000, 0}};
    ZonePieceFrame frame;
    frame.piece = &path;
    frame.single = true;
    std::vector<RingTallyEntry> tally;
    std::wstring size;
    CountRingsInZone(SideBySide(), tally, size, false, frame);
    ASSERT_EQ(tally.size(), 1u);
    EXPECT_EQ(tally[0].count, 3);
    EXPECT_EQ(size, L"250x550");
}

// Straightened (view mode 0), the range 0 to 2000 holds the first location's three hoops;
// the second location stands beside it.
TEST_F(StirrupZoneCountingTest, AlongTheBeamTheFirstLocationCountsAndTheOthersStandBeside) {
    const Polyline2d range{{0, 0}, {2000, 0}};
    ZonePieceFrame frame;
    frame.piece = &range;
    std::vector<RingTallyEntry> tally;
    std::wstring size;
    CountRingsInZone(SideBySide(), tally, size, false, frame);
    ASSERT_EQ(tally.size(), 1u);
    EXPECT_EQ(tally[0].count, 3);
    EXPECT_EQ(size, L"250x550x2");
}

// Two hoops side by side at one station, along a drawn path: the zone label counts the one
// station ("1") with the side-by-side number in the size ("250x550x2"), and the rebar list,
// which takes count x multiplier of the ring group, has both hoops: 1 x 2 = 2.
TEST_F(StirrupZoneCountingTest, TwoHoopsSideBySideAlongAPathAreTwoInTheRebarList) {
    StirrupSet set = SideBySide();
    set.positions = {50};
    const Polyline2d path{{0, 0}, {2000, 0}};
    ZonePieceFrame frame;
    frame.piece = &path;
    frame.viewMode = 1;
    std::vector<RingTallyEntry> tally;
    std::wstring size;
    CountRingsInZone(set, tally, size, false, frame);
    ASSERT_EQ(tally.size(), 1u);
    EXPECT_EQ(tally[0].count, 1);
    EXPECT_EQ(size, L"250x550x2");

    const ZrdGroupRing group(0, set);
    std::uint16_t multiplier = 0;
    const int count = group.GetCountIn(&multiplier, nullptr);
    EXPECT_EQ(count * (multiplier == 0 ? 1 : multiplier), 2);
}

} // namespace
} // namespace korvath
