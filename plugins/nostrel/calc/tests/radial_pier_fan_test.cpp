// The fan of radial pier bars at one end of a sloped face, and the starter-bar lengths with
// and without the beam module.
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/calc/radial_pier_bars.h"
#include "plugins/nostrel/calc/radial_pier_fan.h"
#include "plugins/nostrel/calc/tests/calc_fixture.h"

namespace nostrel {
namespace {

// The bottom corner at the origin, the bottom edge along +x; the upper edge starts 350
// before it (the slope's overhang) and is 3000 long.
const sys::Point3d kBottom{0, 0, 0};
const sys::Point3d kUpper{-350, -350, 300};
const sys::Point3d kAlong{1, 0, 0};

TEST(RadialFan, AnOverhangOf350AtSpacing150GivesTwoBars) {
    const std::vector<RadialFanBar> bars = RadialFanBars(kBottom, kUpper, kAlong, 150, 3000);
    ASSERT_EQ(bars.size(), 2u); // w 400, n 3, step 133
    EXPECT_EQ(bars[0].positionIndex, 2);
    EXPECT_DOUBLE_EQ(bars[0].start.x, 50);
    EXPECT_DOUBLE_EQ(bars[1].start.x, 25);
    EXPECT_DOUBLE_EQ(bars[0].end.x - kUpper.x, 266);
    EXPECT_DOUBLE_EQ(bars[1].end.x - kUpper.x, 133);
}

TEST(RadialFan, NoFanForASmallOverhangAShortUpperEdgeOrASpacingOfNothing) {
    const sys::Point3d near{-90, -90, 300};
    EXPECT_TRUE(RadialFanBars(kBottom, near, kAlong, 150, 3000).empty()); // w 140 < 150
    EXPECT_TRUE(RadialFanBars(kBottom, kUpper, kAlong, 150, 100).empty());
    EXPECT_TRUE(RadialFanBars(kBottom, kUpper, kAlong, 0, 3000).empty());
    EXPECT_TRUE(RadialFanBars(kBottom, kUpper, kAlong, -5, 3000).empty());
}

TEST(RadialLevels, EdgesOfOneLevelMergeIntoOneSegmentAlongTheDirection) {
    const sys::Point3d c{1, 0, 0};
    std::vector<LevelSegment> out;
    // Two pieces of the upper edge, one turned against c, and the bottom edge lower down.
    MergeLevelEdges(c, {{{0, 0, 300}, {1000, 0, 300}}, {{3000, 0, 300.5}, {1500, 0, 300.5}}, {{200, 0, 0}, {800, 0, 0}}},
                    out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_DOUBLE_EQ(out[0].start.x, 0);
    EXPECT_DOUBLE_EQ(out[0].end.x, 3000);
    EXPECT_DOUBLE_EQ(out[1].start.x, 200);
    EXPECT_DOUBLE_EQ(out[1].end.x, 800);
    MergeLevelEdges(c, {{{500, 0, 0}, {100, 0, 0}}}, out);
    ASSERT_EQ(out.size(), 1u); // emptied first, the edge turned along c
    EXPECT_DOUBLE_EQ(out[0].start.x, 100);
}

TEST(StarterBars, WithoutTheBeamModule1000And2000) {
    int first = 0;
    int second = 0;
    EXPECT_EQ(StarterBarLengths(&first, &second), 3000);
    EXPECT_EQ(first, 1000);
    EXPECT_EQ(second, 2000);
}

TEST(StarterBars, TheBeamModulesLengthsWin) {
    testing::CalcHost host;
    host.Publish("baseshuai2", L"3000");
    int second = 0;
    EXPECT_EQ(StarterBarLengths(nullptr, &second), 4500);
    EXPECT_EQ(second, 3000);
}

} // namespace
} // namespace nostrel
