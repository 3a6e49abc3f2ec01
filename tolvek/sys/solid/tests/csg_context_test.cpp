// Tests of sys::CsgContext: volumes of unions, intersections and differences of boxes and
// prisms against their exact values, touching and coplanar faces, cavities and holes,
// the ray classification and the vertex pool.
#include <gtest/gtest.h>

#include <ostream>

#include <set>
#include <string>

#include "tolvek/sys/solid/csg_context.h"
#include "tolvek/sys/solid/tests/solid_shapes.h"

namespace sys {
namespace {

using test::Box;
using test::IsClosed;
using test::Prism;

constexpr std::intptr_t kTagA = 1;
constexpr std::intptr_t kTagB = 2;

Solid2 RunCsg(const Solid2& a, const Solid2& b, int operation) {
    CsgContext context(a, b);
    Solid2 result;
    context.Run(operation, result);
    return result;
}

// Shapes of the case table (mm; volumes in m³ below).
Solid2 Cube2m() { return Box(0, 0, 0, 2000, 2000, 2000, kTagA); }
Solid2 Cube2mShifted() { return Box(1000, 1000, 1000, 3000, 3000, 3000, kTagB); }
Solid2 Bar2m() { return Box(0, 0, 0, 2000, 1000, 1000, kTagA); }
Solid2 Bar2mAlongX() { return Box(1000, 0, 0, 3000, 1000, 1000, kTagB); }
Solid2 Cube1m() { return Box(0, 0, 0, 1000, 1000, 1000, kTagA); }
Solid2 Cube1mBeside() { return Box(1000, 0, 0, 2000, 1000, 1000, kTagB); }
Solid2 Cube1mFar() { return Box(3000, 500, 0, 4000, 1500, 1000, kTagB); }
Solid2 Cube3m() { return Box(0, 0, 0, 3000, 3000, 3000, kTagA); }
Solid2 Cube1mCentred() { return Box(1000, 1000, 1000, 2000, 2000, 2000, kTagB); }
Solid2 Cube1mCentredA() { return Box(1000, 1000, 1000, 2000, 2000, 2000, kTagA); }
Solid2 Cube3mB() { return Box(0, 0, 0, 3000, 3000, 3000, kTagB); }
Solid2 Slab2m() { return Box(0, 0, 0, 2000, 2000, 1000, kTagA); }
// Right triangle with legs of 2500 across a corner of Slab2m, through its whole height.
Solid2 Triangle() { return Prism({{500, 500}, {3000, 500}, {500, 3000}}, -500, 2000, kTagB); }
Solid2 Slab3m() { return Box(0, 0, 0, 3000, 3000, 1000, kTagA); }
// An L of 5 m² from z 500 to 1500, sticking out of Slab3m on two sides and on top.
Solid2 LShape() {
    return Prism({{1000, 1000}, {4000, 1000}, {4000, 2000}, {2000, 2000}, {2000, 4000}, {1000, 4000}},
                 500, 1000, kTagB);
}
// The L again, its top flush with the top of Slab3m.
Solid2 LShapeFlush() {
    return Prism({{1000, 1000}, {4000, 1000}, {4000, 2000}, {2000, 2000}, {2000, 4000}, {1000, 4000}},
                 500, 500, kTagB);
}
// 1 m³ cubes standing on the top face of Slab3m, wholly and half over its edge.
Solid2 CubeOnSlab() { return Box(1000, 1000, 1000, 2000, 2000, 2000, kTagB); }
Solid2 CubeOverhanging() { return Box(2500, 1000, 1000, 3500, 2000, 2000, kTagB); }
// A triangle of 0.5 m² standing through Slab3m: its difference has a through-hole.
Solid2 HoleTriangle() { return Prism({{1000, 1000}, {2000, 1000}, {1000, 2000}}, -500, 2000, kTagB); }

struct BooleanCase {
    const char* name;
    Solid2 (*a)();
    Solid2 (*b)();
    int operation;
    double volume;
    // The expected face count, or -1 where the count is not the point of the case.
    int faces;
};

void PrintTo(const BooleanCase& c, std::ostream* os) {
    *os << c.name;
}

class BooleanVolumeTest : public ::testing::TestWithParam<BooleanCase> {};

TEST_P(BooleanVolumeTest, MatchesExactVolumeAndIsClosed) {
    const BooleanCase& c = GetParam();
    const Solid2 a = c.a();
    const Solid2 b = c.b();
    const Solid2 result = RunCsg(a, b, c.operation);
    EXPECT_NEAR(result.Volume(), c.volume, 1e-9);
    if (c.faces >= 0) {
        EXPECT_EQ(static_cast<int>(result.Faces().size()), c.faces);
    }
    EXPECT_TRUE(IsClosed(result));
    for (const SolidFace& f : result.Faces()) {
        EXPECT_GE(f.edges.size(), 3u);
        EXPECT_TRUE(f.tag == kTagA || f.tag == kTagB);
    }
    // Operands are read, never changed.
    EXPECT_NEAR(a.Volume(), c.a().Volume(), 0.0);
    EXPECT_EQ(b.Faces().size(), c.b().Faces().size());
}

INSTANTIATE_TEST_SUITE_P(
    Solids, BooleanVolumeTest,
    ::testing::Values(
        // Two 8 m³ cubes overlapping in a 1 m³ cube.
        BooleanCase{"OverlappingCubesUnion", Cube2m, Cube2mShifted, kCsgUnion, 15.0, -1},
        BooleanCase{"OverlappingCubesIntersection", Cube2m, Cube2mShifted, kCsgIntersection, 1.0, 6},
        BooleanCase{"OverlappingCubesDifference", Cube2m, Cube2mShifted, kCsgDifference, 7.0, 9},
        // Bars overlapping along x, with four pairs of coplanar faces facing the same way.
        BooleanCase{"CoplanarBarsUnion", Bar2m, Bar2mAlongX, kCsgUnion, 3.0, -1},
        BooleanCase{"CoplanarBarsIntersection", Bar2m, Bar2mAlongX, kCsgIntersection, 1.0, 6},
        BooleanCase{"CoplanarBarsDifference", Bar2m, Bar2mAlongX, kCsgDifference, 1.0, 6},
        // Cubes sharing one whole face.
        BooleanCase{"TouchingCubesUnion", Cube1m, Cube1mBeside, kCsgUnion, 2.0, 10},
        BooleanCase{"TouchingCubesIntersection", Cube1m, Cube1mBeside, kCsgIntersection, 0.0, 0},
        BooleanCase{"TouchingCubesDifference", Cube1m, Cube1mBeside, kCsgDifference, 1.0, 6},
        // Cubes that do not meet.
        BooleanCase{"ApartUnion", Cube1m, Cube1mFar, kCsgUnion, 2.0, 12},
        BooleanCase{"ApartIntersection", Cube1m, Cube1mFar, kCsgIntersection, 0.0, 0},
        BooleanCase{"ApartDifference", Cube1m, Cube1mFar, kCsgDifference, 1.0, 6},
        // B strictly inside A: a cavity for the difference.
        BooleanCase{"InsideUnion", Cube3m, Cube1mCentred, kCsgUnion, 27.0, 6},
        BooleanCase{"InsideIntersection", Cube3m, Cube1mCentred, kCsgIntersection, 1.0, 6},
        BooleanCase{"InsideDifference", Cube3m, Cube1mCentred, kCsgDifference, 26.0, 12},
        // A strictly inside B: the intersection is A, the difference nothing.
        BooleanCase{"ContainedIntersection", Cube1mCentredA, Cube3mB, kCsgIntersection, 1.0, 6},
        BooleanCase{"ContainedDifference", Cube1mCentredA, Cube3mB, kCsgDifference, 0.0, 0},
        // Slab of 4 m³ and a 6.25 m³ triangular prism; the common part is the square
        // 500..2000 less the corner cut off by the hypotenuse, 2.125 m² by 1 m.
        BooleanCase{"TriangleUnion", Slab2m, Triangle, kCsgUnion, 8.125, -1},
        BooleanCase{"TriangleIntersection", Slab2m, Triangle, kCsgIntersection, 2.125, 7},
        BooleanCase{"TriangleDifference", Slab2m, Triangle, kCsgDifference, 1.875, -1},
        // Slab of 9 m³ and a 5 m³ L; the common part is 3 m² by 0.5 m.
        BooleanCase{"LShapeUnion", Slab3m, LShape, kCsgUnion, 12.5, -1},
        BooleanCase{"LShapeIntersection", Slab3m, LShape, kCsgIntersection, 1.5, 8},
        BooleanCase{"LShapeDifference", Slab3m, LShape, kCsgDifference, 7.5, -1},
        // Flush tops: coplanar faces of a non-convex operand facing the same way.
        BooleanCase{"LShapeFlushUnion", Slab3m, LShapeFlush, kCsgUnion, 10.0, -1},
        BooleanCase{"LShapeFlushIntersection", Slab3m, LShapeFlush, kCsgIntersection, 1.5, 8},
        BooleanCase{"LShapeFlushDifference", Slab3m, LShapeFlush, kCsgDifference, 7.5, -1},
        // A cube standing on the slab: the footprint becomes a hole in the slab's top.
        BooleanCase{"StackedUnion", Slab3m, CubeOnSlab, kCsgUnion, 10.0, 11},
        BooleanCase{"StackedIntersection", Slab3m, CubeOnSlab, kCsgIntersection, 0.0, 0},
        BooleanCase{"StackedDifference", Slab3m, CubeOnSlab, kCsgDifference, 9.0, 6},
        BooleanCase{"OverhangUnion", Slab3m, CubeOverhanging, kCsgUnion, 10.0, -1},
        BooleanCase{"OverhangIntersection", Slab3m, CubeOverhanging, kCsgIntersection, 0.0, 0},
        BooleanCase{"OverhangDifference", Slab3m, CubeOverhanging, kCsgDifference, 9.0, -1},
        // A 1 m³ triangular prism standing through a 9 m³ slab.
        BooleanCase{"HoleUnion", Slab3m, HoleTriangle, kCsgUnion, 9.5, -1},
        BooleanCase{"HoleIntersection", Slab3m, HoleTriangle, kCsgIntersection, 0.5, 5},
        BooleanCase{"HoleDifference", Slab3m, HoleTriangle, kCsgDifference, 8.5, 9}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CsgContextTest, TouchingUnionDropsTheSharedFaces) {
    const Solid2 result = RunCsg(Cube1m(), Cube1mBeside(), kCsgUnion);
    ASSERT_EQ(result.Faces().size(), 10u);
    int fromA = 0, fromB = 0;
    for (const SolidFace& f : result.Faces()) {
        // No face remains in the shared plane x = 1000.
        EXPECT_FALSE(f.plane.normal.y == 0 && f.plane.normal.z == 0 && f.plane.SignedDistance({1000, 0, 0}) == 0);
        EXPECT_EQ(f.edges.size(), 4u);
        (f.tag == kTagA ? fromA : fromB) += 1;
    }
    EXPECT_EQ(fromA, 5);
    EXPECT_EQ(fromB, 5);
    EXPECT_EQ(result.VertexCount(), 12);
}

TEST(CsgContextTest, EmptyIntersectionHasNoFacesNorVertices) {
    for (auto b : {Cube1mBeside, Cube1mFar}) {
        const Solid2 a = Cube1m();
        const Solid2 other = b();
        Solid2 result = Cube3m(); // replaced, not added to
        CsgContext context(a, other);
        context.Run(kCsgIntersection, result);
        EXPECT_TRUE(result.Faces().empty());
        EXPECT_EQ(result.VertexCount(), 0);
    }
}

TEST(CsgContextTest, DifferenceWithInnerSolidLeavesReversedCavity) {
    const Solid2 result = RunCsg(Cube3m(), Cube1mCentred(), kCsgDifference);
    ASSERT_EQ(result.Faces().size(), 12u);
    for (const SolidFace& f : result.Faces()) {
        LoopFace loops;
        EXPECT_EQ(f.BuildLoops(loops), 1);
        if (f.tag == kTagB) {
            // The cavity's faces point into it, towards its centre.
            EXPECT_GT(f.plane.SignedDistance({1500, 1500, 1500}), 0.0);
            EXPECT_NEAR(f.Area(), 1.0, 1e-12);
        }
    }
}

TEST(CsgContextTest, ThroughHoleGivesFacesWithOutlineAndHole) {
    const Solid2 result = RunCsg(Slab3m(), HoleTriangle(), kCsgDifference);
    int holed = 0;
    for (const SolidFace& f : result.Faces()) {
        if (f.tag != kTagA || f.plane.normal.z == 0)
            continue;
        // Top and bottom of the slab: the 9 m² outline less the 0.5 m² triangle.
        LoopFace loops;
        ASSERT_EQ(f.BuildLoops(loops), 2);
        std::set<std::size_t> sizes = {loops.loops[0].size(), loops.loops[1].size()};
        EXPECT_EQ(sizes, (std::set<std::size_t>{3, 4}));
        EXPECT_NEAR(f.Area(), 8.5, 1e-12);
        for (const std::vector<Point3d>& loop : loops.loops) {
            for (const Point3d& p : loop)
                EXPECT_NEAR(f.plane.SignedDistance(p), 0.0, 1e-9);
        }
        ++holed;
    }
    EXPECT_EQ(holed, 2);
}

TEST(CsgContextTest, OperandWithoutVerticesThrows) {
    const Solid2 empty;
    Solid2 facesOnly;
    facesOnly.Faces().push_back(SolidFace{});
    for (const Solid2* none : {&empty, static_cast<const Solid2*>(&facesOnly)}) {
        const Solid2 cube = Cube1m();
        EXPECT_THROW((CsgContext{cube, *none}), const char*);
        EXPECT_THROW((CsgContext{*none, cube}), const char*);
        try {
            CsgContext context(*none, cube);
            ADD_FAILURE() << "no exception";
        } catch (const char* text) {
            EXPECT_STREQ(text, "err");
        }
    }
}

TEST(CsgContextTest, UnknownOperationThrows) {
    const Solid2 a = Cube1m(), b = Cube1mFar();
    Solid2 result;
    CsgContext context(a, b);
    EXPECT_THROW(context.Run(3, result), const char*);
}

struct PointCase {
    const char* name;
    Point3d p;
    Point3d dir;
    int expected;
};

void PrintTo(const PointCase& c, std::ostream* os) {
    *os << c.name;
}

class ClassifyPointTest : public ::testing::TestWithParam<PointCase> {};

TEST_P(ClassifyPointTest, CastsRay) {
    const Solid2 cube = Cube1m();
    EXPECT_EQ(CsgContext::ClassifyPoint(cube, GetParam().p, GetParam().dir), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    UnitCube, ClassifyPointTest,
    ::testing::Values(PointCase{"Inside", {500, 500, 500}, {0, 0, 1}, 1},
                      PointCase{"Outside", {500, 500, 1500}, {0, 0, 1}, 8},
                      PointCase{"OutsideLookingAtCube", {500, 500, 1500}, {0, 0, -1}, 8},
                      PointCase{"OnTopFacingAlong", {500, 500, 1000}, {0, 0, 1}, 4},
                      PointCase{"OnTopFacingAgainst", {500, 500, 1000}, {0, 0, -1}, 2},
                      // Aimed exactly along an edge, then re-aimed off it.
                      PointCase{"InsideTowardsEdge", {500, 500, 500}, {1, 1, 0}, 1},
                      // Grazing the plane of a side face at its start, then tilted.
                      PointCase{"GrazingSidePlane", {500, 0, 1500}, {1, 1e-10, 0}, 8}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CsgContextTest, ClassifyPointOfSolidWithoutFacesIsOutside) {
    EXPECT_EQ(CsgContext::ClassifyPoint(Solid2(), {0, 0, 0}, {0, 0, 1}), 8);
}

TEST(CsgContextTest, RayThatOnlyMeetsEdgesGivesUpAfter201Reaims) {
    // A vertex 2e-8 mm above the start: every re-aimed ray passes within the tolerance of
    // it, so each pass sees only an edge hit.
    const double d = 2e-8;
    Solid2 solid;
    const Point3d points[] = {{0, 0, d}, {1000, 0, d}, {0, 1000, d}};
    solid.SetVertices(points, 3);
    SolidFace face;
    face.plane = Plane3d(Point3d::ZAxis, -d);
    face.edges = {{solid.Vertex(0), solid.Vertex(1)}, {solid.Vertex(1), solid.Vertex(2)},
                  {solid.Vertex(2), solid.Vertex(0)}};
    solid.Faces().push_back(face);

    ::testing::internal::CaptureStdout();
    const char* thrown = nullptr;
    try {
        CsgContext::ClassifyPoint(solid, {0, 0, 0}, {0, 0, 1});
    } catch (const char* text) {
        thrown = text;
    }
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "cc > 200\n");
    ASSERT_NE(thrown, nullptr);
    EXPECT_STREQ(thrown, "err");
}

TEST(CsgContextTest, InteriorPointNearStepsHalfwayToTheNextEdgeOnTheLeft) {
    const Solid2 cube = Cube1m();
    CsgContext context(cube, cube);
    const CsgFace& bottom = context.FacesA()[0]; // facing -Z, edges clockwise seen from above
    // Along the bottom edge y = 0 running towards -x, the left (seen from below) is +y.
    const Point3d q = bottom.InteriorPointNear({500, 0, 0}, {-1, 0, 0});
    EXPECT_EQ(q, Point3d(500, 500, 0));
    // Nothing to the left beyond the face: the point itself.
    EXPECT_EQ(bottom.InteriorPointNear({500, 0, 0}, {1, 0, 0}), Point3d(500, 0, 0));
}

TEST(CsgContextTest, VertexPoolMergesCloseAndKeepsAddresses) {
    const Solid2 cube = Cube1m();
    CsgContext context(cube, cube);
    // The two operands share the pool: the same corners are the same vertices.
    EXPECT_EQ(context.FacesA()[0].edges[0].start, context.FacesB()[0].edges[0].start);

    const Point3d p(12.5, 7.25, -3.0);
    const Point3d* v = context.FindOrAddVertex(p);
    // Within 2^-26 (squared 2^-52) the vertex is found again; a little farther it is not.
    EXPECT_EQ(context.FindOrAddVertex({p.x + 1e-8, p.y, p.z}), v);
    EXPECT_NE(context.FindOrAddVertex({p.x + 2e-8, p.y, p.z}), v);

    // Three chunks' worth of points: the first addresses never move.
    std::vector<const Point3d*> added;
    for (int i = 0; i < 2500; ++i)
        added.push_back(context.FindOrAddVertex({1e6 + i, 0, 0}));
    EXPECT_EQ(*v, p);
    EXPECT_EQ(context.FindOrAddVertex(p), v);
    for (int i = 0; i < 2500; i += 499)
        EXPECT_EQ(context.FindOrAddVertex({1e6 + i, 0, 0}), added[static_cast<std::size_t>(i)]);
}

TEST(CsgContextTest, FilterDropsOppositePairsAndShortFaces) {
    const Solid2 cube = Cube1m();
    CsgContext context(cube, cube);
    std::vector<CsgFace> faces = {context.FacesA()[0], context.FacesA()[1]};
    // Face 0: its four edges kept plus a slit (both directions) kept: the slit goes.
    const Point3d* a = faces[0].edges[0].start;
    const Point3d* b = faces[0].edges[2].start;
    faces[0].edges.push_back({a, b, 8});
    faces[0].edges.push_back({b, a, 8});
    for (CsgEdge& e : faces[0].edges)
        e.classCode = 8;
    // Face 1: only two edges survive the mask: the face is emptied.
    for (std::size_t i = 0; i < faces[1].edges.size(); ++i)
        faces[1].edges[i].classCode = i < 2 ? 8 : 1;
    CsgContext::FilterEdges(faces, 8);
    EXPECT_EQ(faces[0].edges.size(), 4u);
    EXPECT_TRUE(faces[1].edges.empty());
}

} // namespace
} // namespace sys
