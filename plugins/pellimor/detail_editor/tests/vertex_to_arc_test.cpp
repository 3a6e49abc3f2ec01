// "框选夹点转弧" on its shapes: the one vertex in the box becomes an arc through it from the
// vertex before, a closed stirrup stays closed (also when its first corner goes), an open one
// keeps its ends, a vertex on a straight run is removed, and a box holding two vertices or a
// click more than 1 mm away changes nothing.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/detail_editor/bian_kuang_tu_y.h"
#include "plugins/pellimor/detail_editor/gu_jin_tu_y.h"
#include "plugins/pellimor/detail_editor/vertex_to_arc_command.h"
#include "plugins/pellimor/geometry/arc_measures.h"

namespace pellimor {
namespace {

using sys::Point2d;
using sys::PolyVertex;

// The corners are not sorted, so the smaller coordinates must come first. Equal corners make the
// empty box of a click.
sys::Bound2d Box(double x0, double y0, double x1, double y1) {
    sys::Bound2d box;
    box.min = Point2d(x0, y0);
    box.max = Point2d(x1, y1);
    return box;
}

// The arc leaving vertex `from` of the path runs through the point.
void ExpectArcThrough(const std::vector<PolyVertex>& path, std::size_t from, const Point2d& through) {
    // The same as from < path.size(). A failed ASSERT here leaves only this helper; the calling
    // test runs on.
    ASSERT_LT(from + 1, path.size() + 1);
    const PolyVertex& start = path[from];
    const Point2d end = path[(from + 1) % path.size()].point;
    // A nearly straight edge has no usable centre, so it is ruled out before the centre is
    // computed. The point then lies on the arc's circle if its distance from the centre equals the
    // radius.
    ASSERT_GT(std::fabs(start.bulge), 0.01);
    Point2d centre;
    double radius = 0;
    ArcCentreFromBulge(start.bulge, start.point, end, centre, radius);
    EXPECT_NEAR(std::hypot(through.x - centre.x, through.y - centre.y), radius, 1e-3);
}

// No canvas is set, because the conversion works on the path alone.
GuJin_TuY VertexToArcStirrup(const std::vector<PolyVertex>& path) {
    return GuJin_TuY(GuJin_Base(path.data(), static_cast<int>(path.size()), {}, 3, 3, nullptr));
}

// Four corners in five entries: a closed stirrup repeats its first point at the end.
const std::vector<PolyVertex> kClosed{{0, 0}, {400, 0}, {400, 300}, {0, 300}, {0, 0}};

// Corner 2 goes and its arc is stored on vertex 1. The corner is a right angle, so the arc from
// (400, 0) to (0, 300) is a half circle about (200, 150) with radius 250.
TEST(VertexToArc, AWindowAroundACornerOfAClosedStirrupLeavesFourVerticesAndTheArc) {
    GuJin_TuY stirrup = VertexToArcStirrup(kClosed);
    ASSERT_TRUE(StirrupVertexToArc(stirrup, Box(390, 290, 410, 310)));
    const std::vector<PolyVertex>& path = stirrup.Path();
    ASSERT_EQ(path.size(), 4u);
    EXPECT_EQ(path[1].point, Point2d(400, 0));
    EXPECT_EQ(path[2].point, Point2d(0, 300));
    ExpectArcThrough(path, 1, Point2d(400, 300));
    EXPECT_EQ(path.back().point, path.front().point) << "still closed";
}

// The box holds both the first entry and the closing one, which count as one corner. The vertex
// before it is (0, 300), found by wrapping round. With the corner gone that vertex is at index 2,
// its arc ending on the new closing point (400, 0).
TEST(VertexToArc, TheFirstCornerGoesAndThePathIsClosedOnTheSecond) {
    GuJin_TuY stirrup = VertexToArcStirrup(kClosed);
    ASSERT_TRUE(StirrupVertexToArc(stirrup, Box(-5, -5, 5, 5)));
    const std::vector<PolyVertex>& path = stirrup.Path();
    ASSERT_EQ(path.size(), 4u);
    EXPECT_EQ(path.front().point, Point2d(400, 0));
    EXPECT_EQ(path.back().point, Point2d(400, 0));
    EXPECT_EQ(path[2].point, Point2d(0, 300));
    ExpectArcThrough(path, 2, Point2d(0, 0));
}

// No circle passes through three points in line, so the edge left behind gets a bulge of 0. Five
// corners become four, and with the closing point the path has five entries.
TEST(VertexToArc, AVertexOnAStraightRunIsRemovedLeavingAStraightEdge) {
    GuJin_TuY stirrup = VertexToArcStirrup({{0, 0}, {200, 0}, {400, 0}, {400, 300}, {0, 300}, {0, 0}});
    ASSERT_TRUE(StirrupVertexToArc(stirrup, Box(199, -1, 201, 1)));
    ASSERT_EQ(stirrup.Path().size(), 5u);
    EXPECT_EQ(stirrup.Path()[1].point, Point2d(400, 0));
    EXPECT_EQ(stirrup.Path()[0].bulge, 0.0f);
}

TEST(VertexToArc, OnlyOneVertexWithin1mmOfTheBoxCounts) {
    struct Case {
        sys::Bound2d box;
        bool changes;
    };
    // The corner at (400, 300) is taken when it lies strictly inside the box widened by 1 on each
    // side: 400.9 - 1 is below 400, while 401.1 - 1 is above it.
    const Case cases[] = {
        {Box(400.9, 300.9, 400.9, 300.9), true},   // a click 0.9 mm off the corner
        {Box(401.1, 300, 401.1, 300), false},      // 1.1 mm off
        {Box(-10, -10, 410, 10), false},           // two corners
        {Box(150, 150, 160, 160), false},          // none
    };
    // A new stirrup for each case, since a conversion that succeeds shortens the path.
    for (const Case& c : cases) {
        GuJin_TuY stirrup = VertexToArcStirrup(kClosed);
        EXPECT_EQ(StirrupVertexToArc(stirrup, c.box), c.changes) << (&c - cases);
        EXPECT_EQ(stirrup.Path().size(), c.changes ? 4u : 5u) << (&c - cases);
    }
}

// An end of an open path has a neighbour on one side only, so no arc can pass through it. The two
// refusals come first and leave the path whole for the middle vertex, whose arc has its centre at
// (100, 0) and radius 100. A path of two vertices is refused wherever the box lies.
TEST(VertexToArc, AnOpenStirrupKeepsItsEndsAndATwoVertexTieIsLeftAlone) {
    GuJin_TuY open = VertexToArcStirrup({{0, 0}, {100, 100}, {200, 0}});
    EXPECT_FALSE(StirrupVertexToArc(open, Box(-1, -1, 1, 1)));
    EXPECT_FALSE(StirrupVertexToArc(open, Box(199, -1, 201, 1)));
    ASSERT_TRUE(StirrupVertexToArc(open, Box(99, 99, 101, 101)));
    ASSERT_EQ(open.Path().size(), 2u);
    ExpectArcThrough(open.Path(), 0, Point2d(100, 100));
    GuJin_TuY tie = VertexToArcStirrup({{0, 0}, {100, 0}});
    EXPECT_FALSE(StirrupVertexToArc(tie, Box(-1, -1, 1, 1)));
}

// An outline has no repeated closing point, so the arc in place of corner 0 leaves the last
// vertex, at index 2 once the corner is gone, and ends on (400, 0). Three vertices may still
// become two, but two are left alone.
TEST(VertexToArc, AnOutlineCornerBecomesAnArcCyclically) {
    const PolyVertex square[4] = {{0, 0}, {400, 0}, {400, 400}, {0, 400}};
    BianKuang_TuY outline(BianKuang_Base(square, 4));
    ASSERT_TRUE(OutlineVertexToArc(outline, Box(-2, -2, 2, 2)));
    ASSERT_EQ(outline.Vertices().size(), 3u);
    std::vector<PolyVertex> ring;
    for (const OutlineVertex& v : outline.Vertices()) ring.push_back(v.vertex);
    EXPECT_EQ(ring[0].point, Point2d(400, 0));
    ExpectArcThrough(ring, 2, Point2d(0, 0));
    BianKuang_TuY triangle(BianKuang_Base(square, 3));
    EXPECT_TRUE(OutlineVertexToArc(triangle, Box(399, 399, 401, 401)));
    BianKuang_TuY two(BianKuang_Base(square, 2));
    EXPECT_FALSE(OutlineVertexToArc(two, Box(-1, -1, 1, 1)));
}

} // namespace
} // namespace pellimor
