// Crossings of a plan segment with the edges of a closed outline, as the door members' bars
// take them from their supports.
#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/geometry/segment_outline_crossings.h"

namespace pellimor {
namespace {

// The square 0..10 by 0..10; edge 0 is y = 0, edge 1 is x = 10, edge 2 is y = 10, edge 3 is x = 0.
std::vector<sys::PolyVertex> SegmentOutlineSquare() {
    return {sys::PolyVertex(sys::Point2d(0, 0), 0.0f), sys::PolyVertex(sys::Point2d(10, 0), 0.0f),
            sys::PolyVertex(sys::Point2d(10, 10), 0.0f), sys::PolyVertex(sys::Point2d(0, 10), 0.0f)};
}

struct ExpectedCrossing {
    double x, y;
    std::size_t edge;
};

TEST(SegmentOutlineCrossings, EachEdgeMetGivesItsPointInOutlineOrder) {
    struct Case {
        const char* what;
        sys::Point2d from, to;
        std::vector<ExpectedCrossing> expected;
    };
    const Case cases[] = {
        // y = 5 across the square: x = 10 on edge 1, x = 0 on edge 3, edge 1 first although
        // the segment meets x = 0 first.
        {"straight through", {-5, 5}, {15, 5}, {{10, 5, 1}, {0, 5, 3}}},
        {"ending on an edge", {5, 5}, {10, 5}, {{10, 5, 1}}},
        {"wholly inside", {2, 2}, {8, 8}, {}},
        {"wholly outside", {20, 0}, {20, 10}, {}},
        // Along edge 0 the parallel edge gives nothing; edges 1 and 3 are met at their ends.
        {"along an edge", {0, 0}, {10, 0}, {{10, 0, 1}, {0, 0, 3}}},
        // Through the corner (0,0): the start of edge 0 and the end of edge 3.
        {"through a corner", {-5, -5}, {5, 5}, {{0, 0, 0}, {0, 0, 3}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::vector<SegmentOutlineCrossing> got = CrossSegmentWithOutline(c.from, c.to, SegmentOutlineSquare());
        ASSERT_EQ(got.size(), c.expected.size());
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].point.x, c.expected[i].x, 1e-9);
            EXPECT_NEAR(got[i].point.y, c.expected[i].y, 1e-9);
            EXPECT_EQ(got[i].edge, c.expected[i].edge);
        }
    }
}

TEST(SegmentOutlineCrossings, BulgesAreNotFollowedAndNoOutlineGivesNothing) {
    std::vector<sys::PolyVertex> bulged = SegmentOutlineSquare();
    // Edge 1 made a half circle: the segment is still crossed by its chord, at x = 10.
    bulged[1].bulge = 1.0f;
    const std::vector<SegmentOutlineCrossing> got = CrossSegmentWithOutline({5, 5}, {12, 5}, bulged);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].edge, 1u);
    EXPECT_NEAR(got[0].point.x, 10, 1e-9);
    EXPECT_TRUE(CrossSegmentWithOutline({0, 0}, {10, 10}, {}).empty());
}

} // namespace
} // namespace pellimor
