/*
 * Checks the search for a line that cuts the edge from a start vertex to an end point. A hit moves
 * the start to the crossing and writes the line's index, so repeated calls with the same variables
 * walk along the edge. The result is 1 or -1 by the side the start lies on, and 0 when nothing is
 * cut.
 */
#include "plugins/korvath/common/find_first_crossing.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

using sys::BulgeVertex2d;
using sys::DirectedSegment2d;
using sys::Point2d;

// A fromY above toY gives a line that runs downward, which turns the sign of the result.
DirectedSegment2d Upwards(double x, double fromY = -500, double toY = 500)
{
    return DirectedSegment2d::Through({x, fromY}, {x, toY});
}

TEST(FindFirstCrossing, AWalkCutsAStraightBarAtEachJointLineOnce)
{
    // The third line meets the bar only 30 from its own start, too close to count.
    const std::vector<DirectedSegment2d> lines = {Upwards(1000), Upwards(2000, 500, -500), Upwards(2500, -30)};
    BulgeVertex2d start{{0, 0}, 0.0};
    const Point2d end{3000, 0};
    int index = -1;
    ASSERT_EQ(FindFirstCrossing(&start, end, lines, &index), 1) << "the start lies left of an upward line";
    EXPECT_EQ(index, 0);
    EXPECT_NEAR(start.point.x, 1000, 1e-9);
    ASSERT_EQ(FindFirstCrossing(&start, end, lines, &index), -1) << "and right of a downward one";
    EXPECT_EQ(index, 1);
    EXPECT_NEAR(start.point.x, 2000, 1e-9);
    EXPECT_EQ(FindFirstCrossing(&start, end, lines, &index), 0);
    EXPECT_EQ(index, 1) << "nothing written without a crossing";
    EXPECT_NEAR(start.point.x, 2000, 1e-9);
}

TEST(FindFirstCrossing, TheListOrderDecidesNotTheDistanceAlongTheBar)
{
    const std::vector<DirectedSegment2d> lines = {Upwards(2000), Upwards(1000)};
    BulgeVertex2d start{{0, 0}, 0.0};
    int index = -1;
    // The line at 1000 is nearer, but the one at 2000 comes first in the list; the start then
    // passes both.
    ASSERT_EQ(FindFirstCrossing(&start, {3000, 0}, lines, &index), 1);
    EXPECT_EQ(index, 0);
    EXPECT_NEAR(start.point.x, 2000, 1e-9);
    EXPECT_EQ(FindFirstCrossing(&start, {3000, 0}, lines, &index), 0) << "the line behind is not crossed again";
}

TEST(FindFirstCrossing, ArcEdgesAndEmptyLists)
{
    // A half circle about (1000, 0) below the axis, from (0, 0) to (2000, 0).
    const std::vector<DirectedSegment2d> lines = {Upwards(1000, -2000, 0)};
    // A bulge is the tangent of a quarter of the arc's angle: 180 / 4 = 45 degrees gives 1.0, and
    // the arc's lowest point is (1000, -1000).
    BulgeVertex2d start{{0, 0}, 1.0};
    int index = -1;
    ASSERT_EQ(FindFirstCrossing(&start, {2000, 0}, lines, &index), 1);
    EXPECT_EQ(index, 0);
    EXPECT_NEAR(start.point.x, 1000, 1e-6);
    EXPECT_NEAR(start.point.y, -1000, 1e-6);
    EXPECT_EQ(start.bulge, 1.0) << "the bulge is the caller's";

    BulgeVertex2d alone{{0, 0}, 0.0};
    EXPECT_EQ(FindFirstCrossing(&alone, {3000, 0}, {}, &index), 0);
}

} // namespace
} // namespace korvath
