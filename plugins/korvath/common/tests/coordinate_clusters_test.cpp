/*
 * Checks how nearly equal coordinates gather into clusters and how the gaps between them are
 * narrowed and laid out. Clusters are fed pointers to the caller's doubles, so Place changes the
 * values array itself. QuantizePoints is checked on whole points, by where they land in a given
 * width and height.
 */
#include "plugins/korvath/common/coordinate_clusters.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

TEST(CoordinateClusters, NearCoordinatesShareACluster)
{
    double values[] = {100, 103, 50, 104.9, 200, 96};
    CoordinateClusters clusters;
    for (double& v : values) clusters.Add(&v);
    const auto& c = clusters.Clusters();
    ASSERT_EQ(c.size(), 3u);
    EXPECT_EQ(c[0].Value(), 50);
    EXPECT_EQ(c[0].gap, 0);
    // Still the first value added, not the mean of the four, which would be 100.975.
    EXPECT_EQ(c[1].Value(), 100);
    EXPECT_EQ(c[1].gap, 50);
    EXPECT_EQ(c[1].members.size(), 4u) << "103, 104.9 and 96 lie within 5 of 100";
    EXPECT_EQ(c[2].gap, 100);
    EXPECT_EQ(clusters.Extent(), 150);
}

TEST(CoordinateClusters, ShrinkTakesFromWideGapsAndKeepsTwenty)
{
    double values[] = {0, 30, 1030};
    CoordinateClusters clusters;
    for (double& v : values) clusters.Add(&v);
    // 530 is the amount to take away: 1030 - 530 leaves 500 for the two gaps.
    clusters.Shrink(530);
    const auto& c = clusters.Clusters();
    EXPECT_NEAR(c[1].gap + c[2].gap, 500, 1e-9);
    EXPECT_GE(c[1].gap, 20);
    clusters.Place(500);
    EXPECT_NEAR(values[0], 0, 1e-9);
    EXPECT_NEAR(values[2], 500, 1e-9);
}

TEST(QuantizePoints, OneClusterPerAxisLandsInTheMiddle)
{
    std::vector<sys::Point2d> points = {{10, 10}, {12, 11}, {11, 13}};
    QuantizePoints(&points, 400, 300, 1);
    for (const sys::Point2d& p : points) {
        EXPECT_EQ(p.x, 200);
        EXPECT_EQ(p.y, 150);
    }
}

TEST(QuantizePoints, FitsAndCentres)
{
    std::vector<sys::Point2d> points = {{0, 0}, {1000, 0}, {1000, 100}, {0, 100}};
    QuantizePoints(&points, 500, 400, 2);
    EXPECT_NEAR(points[0].x, 0, 1e-9);
    EXPECT_NEAR(points[1].x, 500, 1e-9);
    EXPECT_NEAR(points[0].y, 100, 1e-9) << "y scaled to 200 and centred in 400";
    EXPECT_NEAR(points[2].y, 300, 1e-9);
    // An empty list must simply come back.
    std::vector<sys::Point2d> none;
    QuantizePoints(&none, 100, 100, 1);
}

} // namespace
} // namespace korvath
