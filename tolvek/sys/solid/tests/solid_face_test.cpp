// Tests of sys::SolidFace: the point-in-face answers, the signed area and loop building.
#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "tolvek/sys/solid/solid2.h"

namespace sys {
namespace {

// 2^-26 mm, about 1.5e-8. The cases below place points at half and at twice this distance.
constexpr double kTol = 0x1p-26;

// A solid that only carries faces built by hand over its vertex list.
struct FaceFixture {
    // Owns the points that the edges of its faces refer to, so it must outlive every face taken or
    // copied from it.
    Solid2 solid;

    // The vertices go in before any face, because SetVertices empties the face list and edges need
    // final addresses.
    explicit FaceFixture(const std::vector<Point3d>& points) {
        solid.SetVertices(points.data(), static_cast<int>(points.size()));
    }
    // Edges are given as index pairs into the fixture's points. The returned reference leads into
    // the solid's face vector, so use it before the next AddFace, which may reallocate that
    // vector.
    SolidFace& AddFace(const Plane3d& plane, const std::vector<std::pair<int, int>>& edges) {
        SolidFace face;
        face.plane = plane;
        for (auto [a, b] : edges)
            face.edges.emplace_back(solid.Vertex(a), solid.Vertex(b));
        solid.Faces().push_back(face);
        return solid.Faces().back();
    }
};

// The square 0..1000 in the plane z = 0, facing +Z, with the hole 400..600 when asked.
FaceFixture SquareFace(bool withHole) {
    // Points 0..3 are the outline and 4..7 the hole. The hole's points are present even without
    // the hole, which does no harm because a face is described by its edges alone.
    FaceFixture f({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0},
                   {400, 400, 0}, {600, 400, 0}, {600, 600, 0}, {400, 600, 0}});
    std::vector<std::pair<int, int>> edges = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};
    if (withHole) {
        // Runs 4, 7, 6, 5, clockwise seen from +Z and so opposite to the outline. Only this
        // direction marks it as a hole.
        for (auto e : {std::pair{4, 7}, {7, 6}, {6, 5}, {5, 4}})
            edges.push_back(e);
    }
    f.AddFace(Plane3d(Point3d::ZAxis, 0.0), edges);
    return f;
}

struct ContainsCase {
    const char* name;
    bool withHole;
    Point3d p;
    int expected;
};

void PrintTo(const ContainsCase& c, std::ostream* os) {
    *os << c.name;
}

class ContainsPointTest : public ::testing::TestWithParam<ContainsCase> {};

TEST_P(ContainsPointTest, AnswersOutsideInsideOrBoundary) {
    const ContainsCase& c = GetParam();
    const FaceFixture f = SquareFace(c.withHole);
    EXPECT_EQ(f.solid.Faces()[0].ContainsPoint(c.p, kTol), c.expected);
}

// The point 0.5 mm outside still lies within the box grown by 1 mm, so the edges must rule it out,
// while the one 2 mm outside is beyond that box. The centre (500, 500) changes from 1 to 0 once
// the hole surrounds it.
INSTANTIATE_TEST_SUITE_P(
    SquareFace, ContainsPointTest,
    ::testing::Values(ContainsCase{"Centre", false, {500, 500, 0}, 1},
                      ContainsCase{"Corner", false, {0, 0, 0}, 2},
                      ContainsCase{"FarCorner", false, {1000, 1000, 0}, 2},
                      ContainsCase{"MiddleOfBottomEdge", false, {500, 0, 0}, 2},
                      ContainsCase{"MiddleOfRightEdge", false, {1000, 500, 0}, 2},
                      ContainsCase{"HalfTolBesideEdge", false, {1000 + 0.5 * kTol, 500, 0}, 2},
                      ContainsCase{"HalfMmOutside", false, {500, -0.5, 0}, 0},
                      ContainsCase{"TwoMmOutside", false, {500, -2, 0}, 0},
                      ContainsCase{"TwoTolOffPlane", false, {500, 500, 2 * kTol}, 0},
                      ContainsCase{"InHole", true, {500, 500, 0}, 0},
                      ContainsCase{"OnHoleEdge", true, {500, 400, 0}, 2},
                      ContainsCase{"BetweenOutlineAndHole", true, {200, 500, 0}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SolidFaceTest, ContainsPointProjectsFacesOfEveryOrientation) {
    // A triangle in the plane x = 0 (projected onto y, z) and a sloped one whose normal is
    // mostly along y (projected onto x, z).
    FaceFixture f({{0, 0, 0}, {0, 1000, 0}, {0, 0, 1000}, {0, 0, 0}, {1000, 100, 0}, {0, 100, 1000}});
    // The order 0, 2, 1 is counter-clockwise seen from -x, the side the normal points to. The
    // hypotenuse is y + z = 1000, so the three points below, with sums of 400, 1200 and 1000, are
    // inside, outside and on the boundary. The second is still within the face's box.
    const SolidFace& side = f.AddFace(Plane3d(Point3d(-1, 0, 0), 0.0), {{0, 2}, {2, 1}, {1, 0}});
    EXPECT_EQ(side.ContainsPoint({0, 200, 200}, kTol), 1);
    EXPECT_EQ(side.ContainsPoint({0, 600, 600}, kTol), 0);
    EXPECT_EQ(side.ContainsPoint({0, 500, 500}, kTol), 2);

    // Before normalizing this is (1e5, -1e6, 1e5), so y is clearly the largest component and the
    // one to drop.
    const Point3d n = Point3d(1000, 100, 0).Cross(Point3d(0, 100, 1000)).Normalized();
    const SolidFace& sloped = f.AddFace(Plane3d(n, Point3d(0, 0, 0)), {{3, 4}, {4, 5}, {5, 3}});
    // A quarter of each of the two corners plus half of the origin gives (250, 50, 250), a point
    // in the plane and well inside the triangle.
    const Point3d inside = Point3d(1000, 100, 0).Add(Point3d(0, 100, 1000)).Multiply(0.25);
    EXPECT_EQ(sloped.ContainsPoint(inside, kTol), 1);
    // The midpoint of the edge from point 3 to point 4.
    EXPECT_EQ(sloped.ContainsPoint(Point3d(1000, 100, 0).Multiply(0.5), kTol), 2);
}

TEST(SolidFaceTest, EmptyFaceContainsNothing) {
    SolidFace face;
    face.plane = Plane3d(Point3d::ZAxis, 0.0);
    // The origin lies on the face's plane, so the 0 comes from the lack of edges and not from the
    // distance.
    EXPECT_EQ(face.ContainsPoint({0, 0, 0}, kTol), 0);
    EXPECT_TRUE(face.BoundingBox().IsEmpty());
}

TEST(SolidFaceTest, AreaIsSignedAndHolesSubtract) {
    const FaceFixture plain = SquareFace(false);
    EXPECT_DOUBLE_EQ(plain.solid.Faces()[0].Area(), 1.0);
    const FaceFixture holed = SquareFace(true);
    // The hole is 200 by 200 mm, which is 0.04 m².
    EXPECT_DOUBLE_EQ(holed.solid.Faces()[0].Area(), 1.0 - 0.04);

    // The same outline seen from the other side is negative.
    SolidFace back = plain.solid.Faces()[0];
    // Only the plane is turned. The edges keep their order and now run clockwise about the new
    // normal, which flips the sign.
    back.plane = back.plane.Reversed();
    EXPECT_DOUBLE_EQ(back.Area(), -1.0);

    SolidFace two = plain.solid.Faces()[0];
    // Two edges can't enclose anything, and the area is then exactly 0.
    two.edges.resize(2);
    EXPECT_EQ(two.Area(), 0.0);
}

// The loop rotated so that its smallest point (by x, y, z) comes first.
std::vector<Point3d> Canonical(std::vector<Point3d> loop) {
    const auto less = [](const Point3d& a, const Point3d& b) {
        return std::tie(a.x, a.y, a.z) < std::tie(b.x, b.y, b.z);
    };
    // Rotating keeps the cyclic order, so loops with different starting points become equal while
    // a loop running the wrong way still fails to match.
    std::rotate(loop.begin(), std::min_element(loop.begin(), loop.end(), less), loop.end());
    return loop;
}

TEST(SolidFaceTest, BuildLoopsGivesOutlineAndHoleInAnyEdgeOrder) {
    const FaceFixture f = SquareFace(true);
    const SolidFace& face = f.solid.Faces()[0];

    LoopFace loops;
    ASSERT_EQ(face.BuildLoops(loops), 2);
    EXPECT_EQ(loops.plane.normal, Point3d::ZAxis);
    ASSERT_EQ(loops.loops.size(), 2u);
    const std::vector<Point3d> outline = {{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}, {0, 1000, 0}};
    const std::vector<Point3d> hole = {{400, 400, 0}, {400, 600, 0}, {600, 600, 0}, {600, 400, 0}};
    // The outline's edges stand first in this face's list, so its loop is expected first. The
    // shuffled orders below can't rely on that.
    EXPECT_EQ(Canonical(loops.loops[0]), outline);
    EXPECT_EQ(Canonical(loops.loops[1]), hole);

    // Shuffled edges: the same two loops, whatever their starting points and order.
    for (const std::vector<int>& order :
         {std::vector<int>{5, 2, 7, 0, 4, 3, 6, 1}, {7, 6, 5, 4, 3, 2, 1, 0}, {1, 5, 3, 7, 0, 4, 2, 6}}) {
        SolidFace shuffled = face;
        // Reorders whole edges without turning any, so each keeps its direction and its vertex
        // addresses.
        for (std::size_t i = 0; i < order.size(); ++i)
            shuffled.edges[i] = face.edges[static_cast<std::size_t>(order[i])];
        LoopFace again;
        again.loops.push_back({{1, 2, 3}}); // appended to, not replaced
        ASSERT_EQ(shuffled.BuildLoops(again), 2);
        ASSERT_EQ(again.loops.size(), 3u);
        std::vector<std::vector<Point3d>> found = {Canonical(again.loops[1]), Canonical(again.loops[2])};
        // Which loop is found first depends on the edge order. After Canonical the outline starts
        // at x = 0 and the hole at x = 400, so sorting by that x puts the outline first.
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a[0].x < b[0].x; });
        EXPECT_EQ(found[0], outline);
        EXPECT_EQ(found[1], hole);
    }
}

TEST(SolidFaceTest, BuildLoopsOfEmptyFaceLeavesTargetAlone) {
    SolidFace face;
    face.plane = Plane3d(Point3d::ZAxis, 5.0);
    LoopFace target;
    EXPECT_EQ(face.BuildLoops(target), 0);
    EXPECT_TRUE(target.loops.empty());
    // The face's own plane has d = 5, so a 0 here shows that the plane was not copied either.
    EXPECT_EQ(target.plane.d, 0.0);
}

TEST(SolidFaceTest, BuildLoopsLeavesOpenChainsOpen) {
    FaceFixture f({{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}});
    const SolidFace& face = f.AddFace(Plane3d(Point3d::ZAxis, 0.0), {{0, 1}, {1, 2}});
    LoopFace loops;
    ASSERT_EQ(face.BuildLoops(loops), 1);
    // Two edges give three points, because the end of the last edge is kept when the chain does
    // not return to its start. The closed loops above hold one point per edge and don't repeat the
    // first.
    EXPECT_EQ(loops.loops[0], (std::vector<Point3d>{{0, 0, 0}, {1000, 0, 0}, {1000, 1000, 0}}));
}

} // namespace
} // namespace sys
