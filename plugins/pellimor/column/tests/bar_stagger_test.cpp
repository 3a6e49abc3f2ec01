// The staggering of a column's bar joints around its section, and the corner-bar test.
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/bar_stagger.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"

namespace pellimor {
namespace {

void Rectangle(CZhuGouJian& column) {
    const sys::PolyVertex outline[] = {{0, 0}, {400, 0}, {400, 600}, {0, 600}};
    column.sectionOutlines.emplace_back(outline, 4);
}

void AddBar(CZhuGouJian& column, float x, float y) {
    column.sectionBarDots.emplace_back(x, y, false, sys::GradeDiameter(3, 25));
}

TEST(BarStagger, BarsAlternateAroundTheSectionAndAMiddleBarOpposesItsNearest) {
    CZhuGouJian column;
    Rectangle(column);
    column.placement = sys::Matrix44::Translation(5000, 7000, 0);
    // Listed out of walking order, with a middle bar.
    for (const auto& p : std::vector<sys::Point2d>{{40, 300}, {200, 300}, {360, 560}, {200, 40}, {40, 40},
                                                    {360, 300}, {40, 560}, {200, 560}, {360, 40}})
        AddBar(column, static_cast<float>(p.x), static_cast<float>(p.y));
    AssignBarStubsAlongOutline(column, 1);
    const std::vector<sys::Point2d> order{{40, 40},   {200, 40},  {360, 40}, {360, 300}, {360, 560},
                                          {200, 560}, {40, 560}, {40, 300}, {200, 300}};
    ASSERT_EQ(column.sectionBarDots.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        EXPECT_EQ(column.sectionBarDots[i].Position().x, order[i].x) << i;
        EXPECT_EQ(column.sectionBarDots[i].Position().y, order[i].y) << i;
        const bool high = i < 8 ? i % 2 == 0 : true; // the middle bar opposes (360, 300), a low stub
        EXPECT_EQ(column.sectionBarDots[i].IsHighStub(), high) << i;
    }
    AssignBarStubsAlongOutline(column, 0);
    EXPECT_FALSE(column.sectionBarDots[0].IsHighStub()) << "parity 0 starts low";
}

TEST(BarStagger, ATieBetweenTwoNeighboursGoesToTheOneListedFirst) {
    // The bottom offset segment runs along y = 40 from x = 40 to 360 and starts the walk.
    // A (120, 40) comes first along it and is the high stub, B (280, 40) the low one.
    // B is listed before A, so the taken list holds B at 0 and A at 1. The middle bar
    // M (200, 200) lies 80^2 + 160^2 = 32000 mm^2 from both: B weighs 32000 + 0, A 32000 + 1.
    // B is the nearest, so M takes the opposite of B's low stub: high.
    CZhuGouJian column;
    Rectangle(column);
    AddBar(column, 280, 40);
    AddBar(column, 120, 40);
    AddBar(column, 200, 200);
    AssignBarStubsAlongOutline(column, 1);
    ASSERT_EQ(column.sectionBarDots.size(), 3u);
    EXPECT_EQ(column.sectionBarDots[0].Position().x, 120);
    EXPECT_TRUE(column.sectionBarDots[0].IsHighStub());
    EXPECT_EQ(column.sectionBarDots[1].Position().x, 280);
    EXPECT_FALSE(column.sectionBarDots[1].IsHighStub());
    EXPECT_EQ(column.sectionBarDots[2].Position().y, 200);
    EXPECT_TRUE(column.sectionBarDots[2].IsHighStub());
}

TEST(BarStagger, WithNoBarOnTheWalkTheFirstIsALowStub) {
    CZhuGouJian column;
    Rectangle(column);
    AddBar(column, 200, 300);
    AddBar(column, 200, 350);
    AssignBarStubsAlongOutline(column, 1);
    EXPECT_FALSE(column.sectionBarDots[0].IsHighStub());
    EXPECT_TRUE(column.sectionBarDots[1].IsHighStub());
}

TEST(BarStagger, CornerBars) {
    CZhuGouJian column;
    Rectangle(column);
    AddBar(column, 40, 40);
    AddBar(column, 200, 40);
    EXPECT_TRUE(IsCornerBarPoint(column, {40, 40}));
    EXPECT_FALSE(IsCornerBarPoint(column, {200, 40})) << "another bar is nearer to the vertex";
    column.placement = sys::Matrix44::Translation(10, 20, 0);
    EXPECT_EQ(LocalToWorld(column, {1, 1}).y, 21);
}

} // namespace
} // namespace pellimor
