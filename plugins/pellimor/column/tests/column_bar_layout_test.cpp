// The bars of a new column laid out from the first stub chosen: round the polygon from its
// lowest-left edge, round the circle counter-clockwise from the bottom of the section.
#include "plugins/pellimor/column/column_bar_layout.h"

#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/czhu_gou_jian.h"

namespace pellimor {
namespace {

// A circle of diameter 800 with its lowest point at the origin; bars on the radius 360.
void Round(CZhuGouJian& column, const std::vector<double>& degrees) {
    sys::PolyVertex outline[] = {{sys::Point2d(0, 0), 1.0F}, {sys::Point2d(0, 800), 1.0F}};
    column.sectionOutlines.emplace_back(outline, 2);
    for (const double d : degrees) {
        const double a = d * std::numbers::pi / 180;
        column.sectionBarDots.emplace_back(static_cast<float>(360 * std::cos(a)), static_cast<float>(400 + 360 * std::sin(a)),
                                           false, sys::GradeDiameter(3, 25));
    }
}

// The dot's angle about the section's centre (0, 400), in the section's own axes.
double SectionDegrees(const CZhuGouJian& column, std::size_t i) {
    const sys::Point2d p = column.sectionBarDots[i].Position();
    double d = std::atan2(p.y - 400, p.x) * 180 / std::numbers::pi;
    if (d < -0.5) d += 360;
    return std::round(d * 10) / 10;
}

// 22G101-1 (column longitudinal bars, 机械连接/焊接): the joints of neighbouring bars are
// staggered, so walking round the ring the stubs go high, low, high, ... from the first bar.
// The walk is read in the section's axes (the detail as drawn), so how the column is turned
// or mirrored on the plan changes nothing:
//   section angles 90, 180, 0, 270 -> atan2 -90, 0, 90, 180 (none below -90.57, none raised)
//   -> walk 270, 0, 90, 180.
TEST(ColumnBarLayoutTest, RoundBarsWalkCounterClockwiseFromTheBottomOfTheSection) {
    const sys::Matrix44 mirrored = sys::Matrix44::Scaling(-1, 1, 1);
    const struct {
        const char* name;
        sys::Matrix44 placement;
        bool high;
    } cases[] = {
        {"unturned, first high", sys::Matrix44(), true},
        {"unturned, first low", sys::Matrix44(), false},
        {"turned a quarter", sys::Matrix44::Rotation(0, 0, 1, std::numbers::pi / 2), true},
        {"mirrored", mirrored, false},
    };
    const double walk[] = {270, 0, 90, 180};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CZhuGouJian column;
        Round(column, {90, 180, 0, 270});  // listed out of order
        column.placement = c.placement;
        LayoutRoundBars(column, c.high);
        ASSERT_EQ(column.sectionBarDots.size(), 4U);
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(SectionDegrees(column, i), walk[i]) << i;
            EXPECT_EQ(column.sectionBarDots[i].IsHighStub(), (i % 2 == 0) == c.high) << i;
        }
    }
}

// The walk begins 0.01 rad (0.573 degrees) short of the bottom: a dot at 269.5 degrees
// (atan2 -90.5, not below -90.573) comes before the one at 270, one at 269 (atan2 -91, raised
// to 269) comes last. Start 2 is even: the first dot low, then high, low, high.
TEST(ColumnBarLayoutTest, TheWalkBeginsJustShortOfTheBottomAndTheStartNumberPicksTheFirstStub) {
    CZhuGouJian column;
    Round(column, {269, 90, 269.5, 270});
    column.sectionBarDots[1].SetSpec(sys::GradeDiameter(3, 20));
    ArrangeCircularBarDots(column, 2);
    ASSERT_EQ(column.sectionBarDots.size(), 4U);
    const double walk[] = {269.5, 270, 90, 269};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(SectionDegrees(column, i), walk[i]) << i;
        EXPECT_EQ(column.sectionBarDots[i].IsHighStub(), i % 2 == 1) << i;
    }
    EXPECT_EQ(column.sectionBarDots[1].Diameter(), 20) << "the bar type stays in its place";
    EXPECT_EQ(column.sectionBarDots[0].Diameter(), 25);
    ArrangeCircularBarDots(column, -1);
    EXPECT_TRUE(column.sectionBarDots[0].IsHighStub()) << "an odd start, also below 0, starts high";
}

TEST(ColumnBarLayoutTest, ALoneDotOfTheRingKeepsItsStub) {
    CZhuGouJian column;
    Round(column, {0});
    column.sectionBarDots[0].SetHighStub(false);
    LayoutRoundBars(column, true);
    EXPECT_FALSE(column.sectionBarDots[0].IsHighStub());
}

TEST(ColumnBarLayoutTest, ADotThreeRadiiFromTheCentreKeepsItsPlaceAndStub) {
    CZhuGouJian column;
    Round(column, {90, 0});
    // r = 400 - 40 = 360: 3r = 1080 from the centre (0, 400).
    column.sectionBarDots.insert(column.sectionBarDots.begin() + 1,
                                 DianJin_Base(0.0F, 400.0F + 1080.0F, true, sys::GradeDiameter(3, 20)));
    column.sectionBarDots.emplace_back(0.0F, 400.0F - 1079.0F, false, sys::GradeDiameter(3, 20));
    LayoutRoundBars(column, true);
    ASSERT_EQ(column.sectionBarDots.size(), 4U);
    EXPECT_EQ(column.sectionBarDots[1].Position().y, 1480.0) << "left where it was";
    EXPECT_TRUE(column.sectionBarDots[1].IsHighStub());
    // The three within 3r in the walk from the lowest: the one 1079 below, then 0, then 90
    // degrees, high and low in turn, in the places 0, 2 and 3.
    EXPECT_EQ(column.sectionBarDots[0].Position().y, 400.0 - 1079.0);
    EXPECT_TRUE(column.sectionBarDots[0].IsHighStub());
    EXPECT_EQ(column.sectionBarDots[2].Position().x, 360.0);
    EXPECT_FALSE(column.sectionBarDots[2].IsHighStub());
    EXPECT_NEAR(column.sectionBarDots[3].Position().y, 760.0, 1e-3);
    EXPECT_TRUE(column.sectionBarDots[3].IsHighStub());
}

TEST(ColumnBarLayoutTest, OnlyARoundSectionIsWalkedAsACircle) {
    CZhuGouJian column;
    const sys::PolyVertex outline[] = {{0, 0}, {400, 0}, {400, 400}, {0, 400}};
    column.sectionOutlines.emplace_back(outline, 4);
    column.sectionBarDots.emplace_back(360.0F, 360.0F, true, sys::GradeDiameter(3, 25));
    column.sectionBarDots.emplace_back(40.0F, 40.0F, true, sys::GradeDiameter(3, 25));
    LayoutRoundBars(column, false);
    EXPECT_EQ(column.sectionBarDots[0].Position().x, 360.0) << "a polygon is left alone";
    EXPECT_TRUE(column.sectionBarDots[0].IsHighStub());
    LayoutPolygonBars(column, false);
    EXPECT_EQ(column.sectionBarDots[0].Position().x, 40.0) << "the walk starts at the lowest-left edge";
    EXPECT_FALSE(column.sectionBarDots[0].IsHighStub());
    LayoutPolygonBars(column, true);
    EXPECT_TRUE(column.sectionBarDots[0].IsHighStub());
    CZhuGouJian empty;
    LayoutRoundBars(empty, true);
    LayoutPolygonBars(empty, true);
}

} // namespace
} // namespace pellimor
