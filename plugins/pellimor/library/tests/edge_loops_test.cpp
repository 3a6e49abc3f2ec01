// Loops of stroke segments: found from any segment of a drawn outline whatever the order and
// direction of its strokes, within the depth the search allows, through ends that only meet
// within the point tolerance, and turned to run on from one another.
#include "plugins/pellimor/library/edge_loops.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plugins/pellimor/library/recognition_tolerances.h"

namespace pellimor {
namespace {

StrokeSegment Seg(double x0, double y0, double x1, double y1) {
    return {sys::PolyVertex(x0, y0), sys::PolyVertex(x1, y1)};
}

// A regular polygon of n sides, radius 5000, its sides in order.
std::vector<StrokeSegment> Polygon(int n) {
    std::vector<StrokeSegment> sides;
    auto corner = [n](int k) {
        const double a = 2 * M_PI * k / n;
        return sys::Point2d(5000 * std::cos(a), 5000 * std::sin(a));
    };
    for (int k = 0; k < n; ++k) {
        const sys::Point2d p = corner(k), q = corner((k + 1) % n);
        sides.push_back(Seg(p.x, p.y, q.x, q.y));
    }
    return sides;
}

class EdgeLoopsTest : public ::testing::Test {
protected:
    void SetUp() override { ResetRecognitionTolerancesToInitial(); }
    void TearDown() override { ResetRecognitionTolerancesToInitial(); }
};

TEST_F(EdgeLoopsTest, ARectangleInAnyOrderAndDirectionClosesFromEachOfItsSides) {
    // Shuffled, two of them drawn backwards, and a stray stroke that closes nothing.
    const std::vector<StrokeSegment> segments{Seg(400, 600, 0, 600), Seg(0, 0, 400, 0), Seg(900, 900, 950, 990),
                                              Seg(400, 600, 400, 0), Seg(0, 0, 0, 600)};
    for (int a : {0, 1, 3, 4}) {
        std::vector<StrokeSegment> loop;
        ASSERT_TRUE(FindEdgeLoop(segments, a, loop)) << a;
        ASSERT_EQ(loop.size(), 4u) << a;
        EXPECT_EQ(loop[0].start.point, segments[static_cast<std::size_t>(a)].start.point) << "starts with a";
    }
    std::vector<StrokeSegment> loop;
    EXPECT_FALSE(FindEdgeLoop(segments, 2, loop)) << "the stray stroke";
}

TEST_F(EdgeLoopsTest, TwentyTwoSidesAreTheLongestLoopFound) {
    std::vector<StrokeSegment> loop;
    EXPECT_TRUE(FindEdgeLoop(Polygon(22), 0, loop));
    EXPECT_EQ(loop.size(), 22u);
    EXPECT_FALSE(FindEdgeLoop(Polygon(23), 0, loop));
    EXPECT_TRUE(FindOrientedEdgeLoop(Polygon(22), 5, loop));
    EXPECT_FALSE(FindOrientedEdgeLoop(Polygon(23), 5, loop));
}

TEST_F(EdgeLoopsTest, EndsMeetingWithinThePointToleranceChainAndNoFurther) {
    // The initial tolerance is 1 drawing unit.
    std::vector<StrokeSegment> segments{Seg(0, 0, 400, 0), Seg(400.9, 0.5, 400, 600), Seg(400, 600, 0, 600),
                                        Seg(0, 600, 0, 0)};
    std::vector<StrokeSegment> loop;
    EXPECT_TRUE(FindEdgeLoop(segments, 0, loop));
    segments[1].start.point.x = 401;
    EXPECT_FALSE(FindEdgeLoop(segments, 0, loop)) << "1 apart is not within 1";
}

TEST_F(EdgeLoopsTest, AnOrientedLoopRunsEachSegmentIntoTheStartOfTheOneBefore) {
    const std::vector<StrokeSegment> segments{Seg(0, 600, 0, 0), Seg(400, 0, 400, 600), Seg(0, 0, 400, 0),
                                              Seg(0, 600, 400, 600)};
    std::vector<StrokeSegment> loop;
    ASSERT_TRUE(FindOrientedEdgeLoop(segments, 2, loop));
    ASSERT_EQ(loop.size(), 4u);
    EXPECT_EQ(loop[0].start.point, sys::Point2d(0, 0)) << "segment a as drawn first";
    for (std::size_t b = 1; b < loop.size(); ++b)
        EXPECT_EQ(loop[b].end.point, loop[b - 1].start.point) << b;
}

TEST_F(EdgeLoopsTest, TheBoundsWidenByEveryEnd) {
    double maxX = -1.79769e+308, maxY = -1.79769e+308, minX = 1.79769e+308, minY = 1.79769e+308;
    EdgeLoopBounds({Seg(10, -5, 3, 7), Seg(-2, 1, 4, 4)}, maxX, maxY, minX, minY);
    EXPECT_EQ(maxX, 10);
    EXPECT_EQ(maxY, 7);
    EXPECT_EQ(minX, -2);
    EXPECT_EQ(minY, -5);
}

} // namespace
} // namespace pellimor
