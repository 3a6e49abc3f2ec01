/*
 * Feeds points to the jig and checks the outline Finish returns, or that it refuses. Without
 * regions the jig builds a rectangle or polygon from its own points, the last being the moving
 * one; with regions it looks up the one around a picked point.
 */
#include <gtest/gtest.h>

#include <vector>

#include "plugins/korvath/forms/roof_di_jig.h"

namespace korvath {
namespace {

TEST(RoofDiJig, RectangleFromTwoPointsAndTooNarrowOnes) {
    ZrdRoofDiJin::RoofDiJig jig;
    jig.points = {{0, 0}, {3000, 2000}, {3000, 2000}};
    std::vector<sys::Point2d> outline;
    ASSERT_TRUE(jig.Finish(&outline));
    ASSERT_EQ(outline.size(), 4u);
    // Shoelace sum over the edges, positive for a counter-clockwise outline; (i + 3) % 4 is the
    // corner before i without going negative at 0. Here it gives 3000 x 2000 = 6e6.
    double twice = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        const sys::Point2d& a = outline[(i + 3) % 4];
        const sys::Point2d& b = outline[i];
        twice += a.x * b.y - b.x * a.y;
        EXPECT_TRUE((b.x == 0 || b.x == 3000) && (b.y == 0 || b.y == 2000));
    }
    EXPECT_DOUBLE_EQ(twice / 2, 6e6) << "counter-clockwise";
    // A rectangle 5 wide is refused, though it is 2000 high.
    jig.points = {{0, 0}, {5, 2000}, {5, 2000}};
    EXPECT_FALSE(jig.Finish(&outline));
    jig.points = {{0, 0}, {3000, 0}};
    EXPECT_FALSE(jig.Finish(&outline));
}

TEST(RoofDiJig, PolygonLosesAPointInTheMiddleOfAStraightEdge) {
    ZrdRoofDiJin::RoofDiJig jig;
    // Six points less the moving (2000, 500) and less (1500, 2001), which is 1 off the straight
    // edge, leave four corners.
    jig.points = {{0, 0}, {0, 2000}, {1500, 2001}, {3000, 2000}, {3000, 0}, {2000, 500}};
    std::vector<sys::Point2d> outline;
    ASSERT_TRUE(jig.Finish(&outline));
    ASSERT_EQ(outline.size(), 4u) << "the moving point dropped, (1500, 2001) on the edge";
    for (const sys::Point2d& p : outline)
        EXPECT_NE(p.x, 1500);
}

TEST(RoofDiJig, RegionUnderThePointButNotOnItsBoundary) {
    const std::vector<std::vector<sys::Point2d>> regions{{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}},
                                                         {{1000, 0}, {2000, 0}, {2000, 1000}, {1000, 1000}}};
    ZrdRoofDiJin::RoofDiJig jig(&regions);
    // With regions the outline goes both ways: it brings in the picked point and comes back as the
    // region's corners.
    std::vector<sys::Point2d> outline{{1500, 500}};
    ASSERT_TRUE(jig.Finish(&outline));
    EXPECT_EQ(outline[0].x, 1000);
    outline = {{1000, 500}};
    EXPECT_FALSE(jig.Finish(&outline)) << "on the shared edge";
    // The picked point must come alone; a second one makes Finish refuse.
    outline = {{1500, 500}, {1, 1}};
    EXPECT_FALSE(jig.Finish(&outline));
    sys::Point3d base;
    EXPECT_FALSE(jig.GetBasePoint(base));
}

} // namespace
} // namespace korvath
