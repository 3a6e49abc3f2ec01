// The outlines query's answer of the straight-edged members: appended, in order, bulge 0.
#include <gtest/gtest.h>

#include <vector>

#include "plugins/korvath/common/straight_outline_vertices.h"

namespace korvath {
namespace {

// Starts with one list holding a single arc vertex, then appends three points and an empty
// outline: 1 + 1 + 1 = 3 lists. The call must add to the caller's lists and leave earlier ones
// alone, because several members answer into the same collection.
TEST(StraightOutlineVertices, EachOutlineIsAppendedAfterTheListsAlreadyGathered) {
    std::vector<std::vector<sys::PolyVertex>> lists(1, {sys::PolyVertex(sys::Point2d(5, 5), 0.5f)});
    AppendStraightOutline({{0, 0}, {1000, 0}, {1000, 600}}, &lists);
    AppendStraightOutline({}, &lists);
    ASSERT_EQ(lists.size(), 3u);
    EXPECT_FLOAT_EQ(lists[0][0].bulge, 0.5f) << "another member's arc is kept";
    const sys::Point2d expected[] = {{0, 0}, {1000, 0}, {1000, 600}};
    ASSERT_EQ(lists[1].size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lists[1][i].point.x, expected[i].x) << i;
        EXPECT_EQ(lists[1][i].point.y, expected[i].y) << i;
        EXPECT_EQ(lists[1][i].bulge, 0.0f) << i;
    }
    EXPECT_TRUE(lists[2].empty()) << "an empty outline still answers one list";
}

TEST(StraightOutlineVertices, VertexPointsDropTheBulgesAndKeepTheOrder) {
    // A bulge is the tangent of a quarter of the arc's angle, so 0.4142 is a quarter circle. Only
    // its end points survive the conversion, and the arc becomes its chord.
    const std::vector<sys::PolyVertex> polyline = {sys::PolyVertex(sys::Point2d(0, 0), 0.4142f),
                                                   sys::PolyVertex(2000, 0), sys::PolyVertex(2000, 900)};
    const std::vector<sys::Point2d> points = VertexPoints(polyline);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0].x, 0);
    EXPECT_EQ(points[1].x, 2000);
    EXPECT_EQ(points[2].y, 900);
    EXPECT_TRUE(VertexPoints({}).empty());
}

} // namespace
} // namespace korvath
