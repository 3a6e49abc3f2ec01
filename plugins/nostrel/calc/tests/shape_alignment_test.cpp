// The clean-up of shape outlines: near edges onto one line, near corners onto one point.
#include <gtest/gtest.h>

#include "plugins/nostrel/calc/shape_alignment.h"
#include "plugins/nostrel/calc/tests/calc_fixture.h"

namespace nostrel {
namespace {

using testing::Rectangle;

FoundationShape Shape(std::vector<sys::Point2d> outline) {
    FoundationShape s;
    s.outline = std::move(outline);
    s.area = SignedOutlineArea(s.outline);
    return s;
}

TEST(AlignEdges, TouchingEdgesOneAndAHalfApartMeetOnTheLongerOnesLine) {
    std::vector<FoundationShape> shapes{Shape(Rectangle(0, 0, 3000, 4000)),
                                        Shape(Rectangle(3001.5, 0, 6000, 3000))};
    AlignShapeEdges(shapes);
    // The first raft's right edge (4000 long) wins; the second's left edge slides onto x 3000.
    EXPECT_DOUBLE_EQ(shapes[1].outline[0].x, 3000);
    EXPECT_DOUBLE_EQ(shapes[1].outline[3].x, 3000);
    EXPECT_DOUBLE_EQ(shapes[1].outline[0].y, 0);
    EXPECT_DOUBLE_EQ(shapes[1].outline[3].y, 3000);
    EXPECT_DOUBLE_EQ(shapes[0].outline[1].x, 3000);
}

TEST(AlignEdges, EdgesThreeMillimetresApartStay) {
    std::vector<FoundationShape> shapes{Shape(Rectangle(0, 0, 3000, 4000)),
                                        Shape(Rectangle(3003, 0, 6000, 3000))};
    AlignShapeEdges(shapes);
    EXPECT_DOUBLE_EQ(shapes[1].outline[0].x, 3003);
}

TEST(AlignEdges, AnEdgeThatIsNotParallelEnoughIsRefused) {
    sys::Point2d a0{0, 0}, a1{1000, 0}, b0{0, 0.5}, b1{1000, 2.2}, c0{0, 1}, c1{1000, 2.4};
    EdgeRef first{nullptr, &a0, &a1, nullptr};
    EdgeRef skewed{nullptr, &b0, &b1, nullptr};
    EdgeRef near{nullptr, &c0, &c1, nullptr};
    AlignLine line(&first);
    EXPECT_FALSE(line.TryAdd(&skewed)); // 0.5 and 2.2 from the line
    EXPECT_TRUE(line.TryAdd(&near));    // 1 and 2.4
}

TEST(AlignEdges, AnAlmostVerticalEdgeGetsTheExactAxis) {
    sys::Point2d a{0, 0}, b{1e-9, 1000};
    EdgeRef edge{nullptr, &a, &b, nullptr};
    AlignLine line(&edge);
    EXPECT_EQ(line.direction, sys::Point2d(0, 1));
}

TEST(SnapVertices, CornersWithinOneAndAHalfTakeTheRaftsPoint) {
    std::vector<FoundationShape> shapes{Shape(Rectangle(0, 0, 3000, 3000)),
                                        Shape(Rectangle(1.2, -1.4, -2000, -2000))};
    SnapShapeVertices(shapes);
    EXPECT_DOUBLE_EQ(shapes[1].outline[0].x, 0);
    EXPECT_DOUBLE_EQ(shapes[1].outline[0].y, 0);
    std::vector<FoundationShape> apart{Shape(Rectangle(0, 0, 3000, 3000)),
                                       Shape(Rectangle(1.6, 0, -2000, -2000))};
    SnapShapeVertices(apart);
    EXPECT_DOUBLE_EQ(apart[1].outline[0].x, 1.6);
}

TEST(SnapVertices, PointsChainIntoOneCluster) {
    std::vector<FoundationShape> shapes{Shape({{0, 0}, {1000, 0}, {1000, 1000}}),
                                        Shape({{1.4, 0}, {1.4, -900}, {-900, -900}}),
                                        Shape({{2.8, 0}, {900, -500}, {900, 500}})};
    // The largest area wins among shapes of one kind.
    SnapShapeVertices(shapes);
    EXPECT_DOUBLE_EQ(shapes[1].outline[0].x, shapes[0].area > shapes[1].area ? 0 : 1.4);
    EXPECT_DOUBLE_EQ(shapes[2].outline[0].x, shapes[1].outline[0].x);
}

} // namespace
} // namespace nostrel
