// The outlines query's answer of the straight-edged members: appended, in order, bulge 0.
#include <gtest/gtest.h>

#include <vector>

#include "plugins/korvath/common/straight_outline_vertices.h"

namespace korvath {
namespace {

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

} // namespace
} // namespace korvath
