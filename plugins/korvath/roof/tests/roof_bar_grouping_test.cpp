#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "plugins/korvath/roof/roof_bar_grouping.h"

namespace korvath {
namespace {

// Bars along x, laid at y = pitch × station, `length` long (or shrinking by `shrink` per
// station), C8 or alternately C8/C10.
RoofBarList Bars(int count, double pitch, double length, double shrink = 0, bool alternate = false) {
    RoofBarList list;
    list.kind = 0;
    for (int i = 0; i < count; ++i) {
        const RebarSpec spec{3, static_cast<std::uint8_t>(alternate && i % 2 == 1 ? 10 : 8)};
        list.lines.push_back(
            std::make_unique<RoofBarLine>(RoofBarVertex({0, pitch * i, 3000}),
                                          RoofBarVertex({length - shrink * i, pitch * i, 3000}), i, spec, 0));
    }
    return list;
}

TEST(RoofBarGrouping, TenEqualBarsMakeOneEntity) {
    RoofBarList list = Bars(10, 200, 3000);
    const auto entities = GroupRoofBars(list, 5, {0, 1}, 200, false, 0);
    ASSERT_EQ(entities.size(), 1u);
    const ZrdRoofRebar& e = *entities.front();
    EXPECT_EQ(e.barNumber, L"1#");
    ASSERT_EQ(e.runs.size(), 1u);
    EXPECT_EQ(e.runs[0].count, 10);
    EXPECT_EQ(e.runs[0].spread, 1800);
    EXPECT_EQ(e.runs[0].ownSpacing, 0);
    EXPECT_EQ(e.OwnerId(), 5u);
}

TEST(RoofBarGrouping, BarsAfterOneTrimmedAwayAreStillMade) {
    // Ten bars at 200; the first (over the edge beam) and the fifth (inside a wall) lost all
    // their vertices to trimming. The four after the first gap run on at 200 from y = 200:
    // stations 1-4 make one run of 4, spread 3 x 200 = 600; station 5 is gone, so 6-9 open a
    // second group of 4 of the same shape, merged as a second run of the same entity.
    RoofBarList list = Bars(10, 200, 3000);
    list.lines[0]->vertices.clear();
    list.lines[5]->vertices.clear();
    const auto entities = GroupRoofBars(list, 5, {0, 1}, 200, false, 0);
    ASSERT_EQ(entities.size(), 1u);
    const ZrdRoofRebar& e = *entities.front();
    ASSERT_EQ(e.runs.size(), 2u);
    int bars = 0;
    for (const RoofRebarRun& run : e.runs) {
        EXPECT_EQ(run.count, 4);
        EXPECT_EQ(run.spread, 600);
        bars += run.count;
    }
    EXPECT_EQ(bars, 8); // 10 laid − 2 trimmed
    EXPECT_DOUBLE_EQ(e.runs[0].firstBarStart.y, 200.0);
    EXPECT_DOUBLE_EQ(e.runs[1].firstBarStart.y, 1200.0);
}

TEST(RoofBarGrouping, MeasuredPitchBecomesTheRunsSpacing) {
    RoofBarList list = Bars(10, 203, 3000);
    const auto entities = GroupRoofBars(list, 5, {0, 1}, 200, false, 0);
    ASSERT_EQ(entities.size(), 1u);
    EXPECT_EQ(entities.front()->runs[0].ownSpacing, 203);
}

TEST(RoofBarGrouping, ShrinkingBarsMakeAVaryingRun) {
    RoofBarList list = Bars(6, 200, 3000, 50);
    const auto entities = GroupRoofBars(list, 5, {0, 1}, 200, false, 0);
    ASSERT_EQ(entities.size(), 1u);
    const RoofRebarRun& run = entities.front()->runs[0];
    EXPECT_TRUE(run.IsVarying());
    EXPECT_EQ(run.ownSpacing, 200);
    ASSERT_EQ(run.lastBarSegments.size(), 1u);
    EXPECT_DOUBLE_EQ(run.lastBarSegments[0].x, 2750);
}

TEST(RoofBarGrouping, AlternatingDiametersAndShortBars) {
    RoofBarList list = Bars(10, 200, 3000, 0, true);
    const auto entities = GroupRoofBars(list, 5, {0, 1}, 200, true, 0);
    ASSERT_EQ(entities.size(), 2u) << "even and odd stations apart";
    EXPECT_EQ(entities[0]->barNumber, L"1#");
    EXPECT_EQ(entities[1]->barNumber, L"2#");
    EXPECT_EQ(entities[0]->runs[0].count, 5);

    RoofBarList shortest = Bars(1, 200, 300);
    EXPECT_TRUE(GroupRoofBars(shortest, 5, {0, 1}, 200, false, 0).empty()) << "300 mm is dropped";
    RoofBarList kept = Bars(1, 200, 301);
    EXPECT_EQ(GroupRoofBars(kept, 5, {0, 1}, 200, false, 0).size(), 1u);
}

} // namespace
} // namespace korvath
