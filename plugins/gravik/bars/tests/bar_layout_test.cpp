// The layout of a slab rebar group: bar count and positions across a region, the skew test
// of a trapezoid, the representative and second reference bars, one bar in a narrow region,
// and the hidden beam's own layout line.
#include <gtest/gtest.h>

#include "plugins/gravik/bars/tests/bar_test_support.h"
#include "tolvek/sys/entity/variant.h"

namespace gravik {
namespace {

using testing::BarsAlongX;

TEST(BarLayout, A3000RegionAt200From100HasBarsFrom100To2900) {
    testing::SlabHost host;
    // Bars along y, spread over 3000 along x.
    ZDJSteel group(11, L"C10@200", {0, 0}, {0, 4000}, {3000, 0}, {3000, 4000}, 0.3f);
    EXPECT_EQ(group.startDistance, 100);
    EXPECT_EQ(group.layoutWidth, 3000);
    EXPECT_FALSE(group.skewed);
    EXPECT_EQ(group.barCount, 15);
    const std::vector<double> at = group.BarPositions();
    ASSERT_EQ(at.size(), 15u);
    EXPECT_EQ(at.front(), 100);
    EXPECT_EQ(at[1], 300);
    EXPECT_EQ(at.back(), 2900);
}

TEST(BarLayout, TheLastBarStaysAtTheStartDistanceFromTheFarEdge) {
    testing::SlabHost host;
    // 16 bars: the 16th regular step would lie at 3100, past 3150 − 100.
    ZDJSteel group(11, L"C10@200", {0, 0}, {0, 4000}, {3150, 0}, {3150, 4000}, 0.3f);
    const std::vector<double> at = group.BarPositions();
    ASSERT_EQ(at.size(), 16u);
    EXPECT_EQ(at.back(), 3050);
    EXPECT_EQ(at[at.size() - 2], 2900);
    // 15 bars over 3050: the regular step stays inside.
    ZDJSteel inside(11, L"C10@200", {0, 0}, {0, 4000}, {3050, 0}, {3050, 4000}, 0.3f);
    EXPECT_EQ(inside.BarPositions().back(), 2900);
}

TEST(BarLayout, ATrapezoidIsSkewedFrom6MmDifference) {
    const struct {
        double last;
        bool skewed;
    } cases[] = {{4006, true}, {4005, false}, {4000, false}, {3994, true}};
    for (const auto& c : cases) {
        ZDJSteel group(11, L"C10@200", {0, 0}, {0, 4000}, {3000, 0}, {3000, c.last}, 0.3f);
        EXPECT_EQ(group.skewed, c.skewed) << c.last;
    }
}

TEST(BarLayout, TheSecondReferenceBarSitsOppositeTheRepresentativeOne) {
    const struct {
        float ratio;
        double bar, alt;
    } cases[] = {{0.8f, 2400, 900}, {0.6f, 1800, 2100}, {0.5f, 1500, 2100}};
    for (const auto& c : cases) {
        ZDJSteel group(11, L"C10@200", {0, 0}, {0, 4000}, {3000, 0}, {3000, 4000}, c.ratio);
        EXPECT_NEAR(group.barStart.x, c.bar, 1e-3) << c.ratio;
        EXPECT_NEAR(group.altBarStart.x, c.alt, 1e-3) << c.ratio;
        EXPECT_NEAR(group.altBarEnd.y, 4000, 1e-6);
    }
}

TEST(BarLayout, ANarrowRegionHoldsOneBarInTheMiddleAndDropsGroup2) {
    ZDJSteel group(11, L"C10@200", {0, 0}, {0, 4000}, {240, 0}, {240, 4000}, 0.3f);
    group.segments2 = {{0, 500, 4000, 0, false}};
    group.Relayout(1);
    EXPECT_EQ(group.barCount, 1);
    EXPECT_EQ(group.barStart, sys::Point2d(120, 0));
    EXPECT_TRUE(group.segments2.empty());
    // Exactly 50 beside the two start distances still holds one bar; 51 holds the regular count.
    ZDJSteel edge(11, L"C10@200", {0, 0}, {0, 4000}, {250, 0}, {250, 4000}, 0.3f);
    EXPECT_EQ(edge.barCount, 1);
    EXPECT_EQ(edge.barStart, sys::Point2d(125, 0));
    ZDJSteel wider(11, L"C10@200", {0, 0}, {0, 4000}, {251, 0}, {251, 4000}, 0.3f);
    EXPECT_EQ(wider.barCount, 1); // (51/200 + 2.001 − 0.5): one bar, laid by the ratio
    EXPECT_NEAR(wider.barStart.x, 251 * 0.3, 1e-4);
}

TEST(BarLayout, ALineAndARangeGiveTheCornersAcrossTheLine) {
    // Support top bars drawn along x at y = 500 over a range from y = 0 to 2000.
    ZGJSteel group(3, L"C10@200", {3000, 500}, {0, 500}, {100, 2000}, {200, 0}, 0.5f);
    EXPECT_EQ(group.firstStart, sys::Point2d(0, 0));
    EXPECT_EQ(group.lastStart, sys::Point2d(0, 2000));
    EXPECT_EQ(group.firstEnd, sys::Point2d(3000, 0));
    EXPECT_NEAR(group.barRatio, 0.25f, 1e-6);
    EXPECT_EQ(group.direction, sys::Point2d(1, 0));
    EXPECT_FLOAT_EQ(group.textRatio, 0.5f);
    ZFBJSteel temperature(5, L"C8@200", {0, 500}, {2000, 500}, {0, 0}, {0, 1000}, 0.5f);
    EXPECT_FLOAT_EQ(temperature.textRatio, 0.75f);
    ZFBJSteel corners(15, L"C8@200", {0, 0}, {2000, 0}, {0, 1000}, {2000, 1000}, 0.5f);
    EXPECT_EQ(corners.kind, 5);
    EXPECT_FLOAT_EQ(corners.textRatio, 0.5f);
}

TEST(BarLayout, AHiddenBeamIsNeverSkewedAndTakesItsLastLineAsLayout) {
    ZJQJSteel beam(7, L"C8@200", {0, 0}, {5000, 0}, {0, 0}, {5000, 37}, 0.5f);
    EXPECT_FALSE(beam.skewed);
    EXPECT_EQ(beam.layoutFrom, sys::Point2d(0, 0));
    EXPECT_EQ(beam.layoutTo, sys::Point2d(5000, 37));
}

TEST(BarLayout, ThePropertiesRecountTheBarsOnlyForANewSpacing) {
    testing::SlabHost host;
    ZDJSteel group(11, L"C10@200", {0, 0}, {0, 4000}, {3000, 0}, {3000, 4000}, 0.3f);
    sys::Variant same = sys::Variant::FromString(L"C10@200");
    group.barCount = 3;
    EXPECT_TRUE(group.SetProperty(L"级别直径", &same));
    EXPECT_EQ(group.barCount, 3);
    sys::Variant closer = sys::Variant::FromString(L"C10@150");
    EXPECT_TRUE(group.SetProperty(L"级别直径", &closer));
    EXPECT_EQ(group.barCount, 20);
    sys::Variant bad = sys::Variant::FromString(L"abc");
    EXPECT_FALSE(group.SetProperty(L"级别直径", &bad));
    EXPECT_EQ(group.spacing, 150);
}

} // namespace
} // namespace gravik
