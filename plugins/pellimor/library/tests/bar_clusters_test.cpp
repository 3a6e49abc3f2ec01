// Bar dots grouped into column sections and the frames around them.
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/library/bar_clusters.h"

namespace pellimor {
namespace {

using Cluster = std::vector<std::size_t>;

TEST(BarClustersTest, TwoGroupsFarApartAreTwoClusters) {
    const std::vector<sys::Point2d> bars{{0, 0}, {1000, 0}, {100, 0}, {1100, 0}, {0, 100}};
    const auto clusters = ClusterBarPositions(bars, 400);
    ASSERT_EQ(clusters.size(), 2U);
    // Members are indices into the input, in rising order, and the cluster holding the earliest
    // bar comes first.
    EXPECT_EQ(clusters[0], (Cluster{0, 2, 4}));
    EXPECT_EQ(clusters[1], (Cluster{1, 3}));
}

TEST(BarClustersTest, ChainAtGapsBelowTheReachIsOneClusterInAnyOrder) {
    // Interleaved from both ends, so the chain closes only over several passes.
    std::vector<sys::Point2d> bars;
    // Even i gives i and odd i gives 20 - i: 0, 19, 2, 17 and so on to 18, 1. Each multiple of 390
    // from 0 to 19 occurs once, so neighbours on the line are 390 apart, yet stand far from each
    // other in the list.
    for (int i = 0; i < 20; ++i) bars.push_back({390.0 * (i % 2 == 0 ? i : 19 - i + 1), 0});
    std::vector<sys::Point2d> reversed(bars.rbegin(), bars.rend());
    for (const auto& list : {bars, reversed}) {
        const auto clusters = ClusterBarPositions(list, 400);
        ASSERT_EQ(clusters.size(), 1U);
        EXPECT_EQ(clusters[0].size(), list.size());
    }
}

TEST(BarClustersTest, GapAtTheReachSplitsAndALoneBarIsItsOwnCluster) {
    const std::vector<sys::Point2d> bars{{0, 0}, {400, 0}, {5000, 5000}};
    // The reach is exclusive: a gap of exactly 400 no longer joins two bars.
    const auto clusters = ClusterBarPositions(bars, 400);
    ASSERT_EQ(clusters.size(), 3U);
    EXPECT_EQ(clusters[2], (Cluster{2}));
    EXPECT_TRUE(ClusterBarPositions({}, 400).empty());
}

TEST(BarClustersTest, FrameIsTheBarBoxGrownByTheMargin) {
    const std::vector<sys::Point2d> bars{{10, 20}, {110, -30}, {60, 70}};
    const DetailFrame f = FrameAroundCluster(bars, {0, 1, 2}, 280);
    // The bars span x 10 to 110 and y -30 to 70, and 280 is added on each side: 10 - 280 = -270,
    // 110 + 280 = 390.
    EXPECT_DOUBLE_EQ(f.minX, -270);
    EXPECT_DOUBLE_EQ(f.maxX, 390);
    EXPECT_DOUBLE_EQ(f.minY, -310);
    EXPECT_DOUBLE_EQ(f.maxY, 350);
}

TEST(BarClustersTest, DistanceToClusterIsTheLeastSquaredDistance) {
    const std::vector<sys::Point2d> bars{{0, 0}, {10, 0}};
    // Nearest is (10, 0): 3² + 4² = 25, with no root taken.
    EXPECT_DOUBLE_EQ(DistanceToCluster(bars, {0, 1}, {13, 4}), 25.0);
    // No bars gives the largest double, so an empty cluster can't win a search for the nearest.
    EXPECT_EQ(DistanceToCluster(bars, {}, {0, 0}), std::numeric_limits<double>::max());
}

} // namespace
} // namespace pellimor
