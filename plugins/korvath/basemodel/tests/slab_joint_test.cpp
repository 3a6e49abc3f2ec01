// Stepped slab joints of the foundation model: shared borders, their chains, the step's
// sizes; and the stations of raft bars along an edge.
#include "plugins/korvath/basemodel/slab_joint.h"

#include <gtest/gtest.h>

#include "plugins/korvath/basemodel/raft_station_march.h"

namespace korvath {
namespace {

// The corners run counter-clockwise from (x0, y0) and the first is not repeated at the end, so the
// edge back to it is left to BuildOutlineEdges.
std::vector<sys::Point2d> Box(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

TEST(SlabJoint, ASharedEdgeLongerThanThirtyIsAJoint) {
    const auto lower = BuildOutlineEdges(Box(0, 0, 4000, 4000));
    for (const double overlap : {30.0, 31.0}) {
        // Only the borders on x = 4000 touch, along y from 4000 - overlap to 4000. An overlap of
        // 30 is still no joint, while 31 is one: the limit itself is excluded.
        const auto upper = BuildOutlineEdges(Box(4000, 4000 - overlap, 8000, 8000));
        EXPECT_EQ(FindSharedSegments(lower, upper).empty(), overlap <= 30.0) << overlap;
    }
}

TEST(SlabJoint, ParallelEdgesWithinTwoMillimetresAreShared) {
    const auto lower = BuildOutlineEdges(Box(0, 0, 4000, 4000));
    for (const double gap : {1.9, 2.0}) {
        const auto upper = BuildOutlineEdges(Box(4000 + gap, 0, 8000, 4000));
        // The tolerance is exclusive as well: a gap of 1.9 gives one shared segment, a gap of
        // exactly 2.0 none.
        EXPECT_EQ(FindSharedSegments(lower, upper).size(), gap < 2.0 ? 1u : 0u) << gap;
    }
}

TEST(SlabJoint, SegmentsJoinIntoChains) {
    // The second segment is stored backwards and ends 0.5 off the first. Chaining has to turn it
    // round and merge the near-equal ends, giving (0,0), (1000,0), (2000,500). The third starts
    // 4000 further on and stays a chain of its own.
    const std::vector<BorderSegment> segments{{{0, 0}, {1000, 0}}, {{2000, 500}, {1000, 0.5}}, {{5000, 0}, {6000, 0}}};
    const auto chains = ChainSegments(segments);
    ASSERT_EQ(chains.size(), 2u);
    EXPECT_EQ(chains[0].size(), 3u);
    EXPECT_EQ(chains[0].back(), sys::Point2d(2000, 500));
}

TEST(SlabJoint, TheStepsSizes) {
    const struct {
        SlabLevels upper, lower;
        bool deduct;
        int cover;
        // K is the difference of the bottoms. X is 0 when the tops are equal, otherwise the larger
        // thickness, and Z = K + X. A deducted cover of 50 adds 50 to K and takes 35 from X: 350,
        // 800 - 35 = 765, and 1115 together.
        int K, X, Z;
    } cases[] = {
        {{0, 500}, {-300, 800}, false, 0, 300, 0, 300},
        {{0, 600}, {-300, 800}, false, 0, 300, 800, 1100},
        {{0, 600}, {-300, 800}, true, 50, 350, 765, 1115},
        {{0, 500}, {0, 500}, false, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        const SlabStep step = StepBetween(c.upper, c.lower, c.deduct, c.cover);
        EXPECT_EQ(step.K, c.K);
        EXPECT_EQ(step.X, c.X);
        EXPECT_EQ(step.Z, c.Z);
    }
}

TEST(RaftBarStations, AnEdgeGetsBarsEverySpacingAndAPartialLastStep) {
    // Stations start 50 in and advance by the spacing. On 1000 the next one, 1050, would lie past
    // the end and is dropped. On 1100 it fits, and a last step of 100 follows to 1150. A spacing
    // of 0 gives an empty list.
    EXPECT_EQ(RaftBarStations(1000, 200), (std::vector<double>{50, 250, 450, 650, 850}));
    EXPECT_EQ(RaftBarStations(1100, 200), (std::vector<double>{50, 250, 450, 650, 850, 1050, 1150}));
    EXPECT_EQ(RaftBarStations(1000, 0), std::vector<double>{});
}

} // namespace
} // namespace korvath
