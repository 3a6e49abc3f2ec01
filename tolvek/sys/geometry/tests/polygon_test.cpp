// PointInPolygon2d and PolygonArea.
#include <gtest/gtest.h>

#include <vector>

#include "tolvek/sys/geometry/polygon.h"

namespace {

// Checks point-in-polygon classification and signed area on a few shared outlines. The
// classification returns 1 inside, 0 outside and -1 on the outline, and the table supplies one
// named case per situation. Outlines list each vertex once, with the edge from last to first
// implied. Winding does not affect the inside test, but it decides the sign of the area.
struct InsideCase {
    const char* name;
    std::vector<sys::Point2d> polygon;
    sys::Point2d p;
    int result;
};

class PointInPolygon : public testing::TestWithParam<InsideCase> {};

TEST_P(PointInPolygon, Cases) {
    const InsideCase& c = GetParam();
    EXPECT_EQ(sys::PointInPolygon2d(c.polygon, c.p), c.result);
}

// The closing edge from (0, 10) to (0, 0) is implied; the LeftEdge case at (0, 5) lies on it.
const std::vector<sys::Point2d> kSquare = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
const std::vector<sys::Point2d> kClockwiseSquare = {{0, 10}, {10, 10}, {10, 0}, {0, 0}};
// The slanted edge is x + y = 10, so (5, 5) is on it, (4, 4) inside and (6, 6) outside.
const std::vector<sys::Point2d> kTriangle = {{0, 0}, {10, 0}, {0, 10}};
// A pentagram drawn in one stroke: its middle is covered twice, so it counts as outside.
const std::vector<sys::Point2d> kStar = {{0, 10}, {6, -8}, {-10, 3}, {10, 3}, {-6, -8}};
const std::vector<sys::Point2d> kStraight = {{0, 0}, {5, 0}, {10, 0}};

// Points level with a vertex or horizontal edge, such as (11, 10) and (-1, 0), would expose a
// crossing count that takes a shared vertex twice. Two points never form a polygon, so even a
// listed vertex gives 0, whereas three collinear points still have an outline to lie on.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointInPolygon,
    testing::Values(
        InsideCase{"Inside", kSquare, {5, 5}, 1}, InsideCase{"Outside", kSquare, {15, 5}, 0},
        InsideCase{"InsideClockwise", kClockwiseSquare, {5, 5}, 1},
        InsideCase{"FirstVertex", kSquare, {0, 0}, -1}, InsideCase{"Vertex", kSquare, {10, 10}, -1},
        InsideCase{"BottomEdge", kSquare, {5, 0}, -1}, InsideCase{"TopEdge", kSquare, {5, 10}, -1},
        InsideCase{"LeftEdge", kSquare, {0, 5}, -1}, InsideCase{"RightEdge", kSquare, {10, 5}, -1},
        InsideCase{"BeyondHorizontalEdge", kSquare, {-1, 0}, 0},
        InsideCase{"LevelWithTopVertexOutside", kSquare, {11, 10}, 0},
        InsideCase{"SlantedEdge", kTriangle, {5, 5}, -1}, InsideCase{"InsideTriangle", kTriangle, {4, 4}, 1},
        InsideCase{"OutsideTriangle", kTriangle, {6, 6}, 0}, InsideCase{"StarTip", kStar, {0, 8}, 1},
        InsideCase{"StarMiddle", kStar, {0, 0}, 0},
        InsideCase{"TwoPointsNeverHold", {{0, 0}, {1, 1}}, {0, 0}, 0},
        InsideCase{"CollinearOnIt", kStraight, {3, 0}, -1},
        InsideCase{"CollinearBeside", kStraight, {3, 1}, 0}),
    [](const testing::TestParamInfo<InsideCase>& info) { return std::string(info.param.name); });

TEST(PolygonArea, SignFollowsTheTurningDirection) {
    // Counter-clockwise order gives a positive area. Fewer than three points, or a null pointer
    // with a positive count, gives 0.
    EXPECT_EQ(sys::PolygonArea(kSquare.data(), 4), 100);
    EXPECT_EQ(sys::PolygonArea(kClockwiseSquare.data(), 4), -100);
    EXPECT_EQ(sys::PolygonArea(kTriangle.data(), 3), 50);
    EXPECT_EQ(sys::PolygonArea(kStraight.data(), 3), 0);
    EXPECT_EQ(sys::PolygonArea(kSquare.data(), 2), 0);
    EXPECT_EQ(sys::PolygonArea(nullptr, 4), 0);
}

TEST(PolygonArea, FarOffOutlineKeepsItsPrecision) {
    // Without measuring from the lower-left corner the products near 1e18 would lose the
    // unit area entirely.
    const double o = 1e9 + 0.5;
    // These coordinates are exact in a double, so the area can be compared with exactly 1. Near
    // 1e18 doubles lie 128 apart, far coarser than the area sought.
    const sys::Point2d far[4] = {{o, o}, {o + 1, o}, {o + 1, o + 1}, {o, o + 1}};
    EXPECT_EQ(sys::PolygonArea(far, 4), 1);
}

} // namespace
