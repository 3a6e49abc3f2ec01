// The triangulation adapter over the GLU tessellator: areas, vertex identity, and the
// assembly of separate triangles, strips and fans.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "tolvek/sys/draw/fill_polygon_class.h"
#include "tolvek/sys/draw/tests/recording_sink.h"

namespace {

using drawtest::RecordingSink;
using sys::Point2d;

// The corners are kept as pointers, not copies, so that the tests can check which input point each
// one is. They hold only as long as the contours do.
struct Triangle {
    const Point2d *a, *b, *c;
};

// Collect receives just the corners and the sink, so its results go through this global. It must
// point at a live vector before a triangle is delivered, since Collect does not check for null.
std::vector<Triangle>* g_triangles = nullptr;
sys::WorldDraw* g_sinkSeen = nullptr;

void Collect(const Point2d* a, const Point2d* b, const Point2d* c, sys::WorldDraw* sink) {
    g_triangles->push_back({a, b, c});
    g_sinkSeen = sink;
}

// Half the cross product of two edges, positive for a counter-clockwise triangle: (0, 0), (100,
// 0), (0, 50) gives 100 * 50 / 2 = 2500.
double SignedArea(const Triangle& t) {
    return ((t.b->x - t.a->x) * (t.c->y - t.a->y) - (t.c->x - t.a->x) * (t.b->y - t.a->y)) / 2;
}

// Tessellates the contours and returns the triangles; every vertex pointer must be one of
// the given points.
std::vector<Triangle> Tessellate(RecordingSink& sink, const std::vector<std::vector<Point2d>>& contours) {
    std::vector<Triangle> out;
    g_triangles = &out;
    FillPolygonClass fill(&sink, &Collect);
    fill.BeginPolygon();
    for (const auto& contour : contours) {
        fill.BeginContour();
        // The loop must bind by reference: the address of p is what comes back as a triangle
        // corner, and a copy would give the address of a loop variable.
        for (const Point2d& p : contour)
            fill.Vertex(&p, &p);
        fill.EndContour();
    }
    // GLU delivers its primitives when the polygon ends, so g_triangles has to stay set until
    // after this call.
    fill.EndPolygon();
    fill.Release();
    g_triangles = nullptr;
    // Compares addresses, not coordinates. A corner at a new address, such as one made where edges
    // cross, would fail, so the contours given here do not cross.
    std::set<const Point2d*> given;
    for (const auto& contour : contours)
        for (const Point2d& p : contour)
            given.insert(&p);
    for (const Triangle& t : out) {
        EXPECT_TRUE(given.count(t.a) && given.count(t.b) && given.count(t.c));
    }
    return out;
}

// Absolute areas make the total independent of winding. Overlapping triangles count twice, so a
// total equal to the polygon's area also speaks against overlaps.
double TotalArea(const std::vector<Triangle>& tris) {
    double total = 0;
    for (const Triangle& t : tris)
        total += std::fabs(SignedArea(t));
    return total;
}

TEST(FillPolygonClass, TriangleAndQuadrilateral) {
    RecordingSink sink;
    const std::vector<std::vector<Point2d>> triangle{{{0, 0}, {100, 0}, {0, 50}}};
    auto tris = Tessellate(sink, triangle);
    ASSERT_EQ(tris.size(), 1u);
    EXPECT_EQ(g_sinkSeen, &sink);
    EXPECT_NEAR(TotalArea(tris), 2500, 1e-9);

    const std::vector<std::vector<Point2d>> quad{{{0, 0}, {300, 0}, {400, 200}, {0, 100}}};
    tris = Tessellate(sink, quad);
    ASSERT_EQ(tris.size(), 2u);
    // Shoelace: 0.5 * |(0*0-300*0) + (300*200-400*0) + (400*100-0*200) + 0| = 50000.
    EXPECT_NEAR(TotalArea(tris), 50000, 1e-9);
}

TEST(FillPolygonClass, ConcavePolygonAreaAndWinding) {
    RecordingSink sink;
    const std::vector<std::vector<Point2d>> l{
        {{0, 0}, {1000, 0}, {1000, 400}, {400, 400}, {400, 1000}, {0, 1000}}};
    const auto tris = Tessellate(sink, l);
    // A simple polygon of n corners splits into n - 2 triangles, here 6 - 2 = 4.
    EXPECT_EQ(tris.size(), 4u);
    EXPECT_NEAR(TotalArea(tris), 1000 * 400 + 400 * 600, 1e-6);
    // Strips and fans are unrolled so that every triangle keeps one winding.
    for (const Triangle& t : tris)
        EXPECT_GT(SignedArea(t) * SignedArea(tris[0]), 0);
}

TEST(FillPolygonClass, PolygonWithHole) {
    RecordingSink sink;
    // The hole runs clockwise against the counter-clockwise outer square, so the winding number is
    // 1 in the ring and 0 in the hole.
    const std::vector<std::vector<Point2d>> holed{
        {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}},
        {{300, 300}, {300, 700}, {700, 700}, {700, 300}},
    };
    const auto tris = Tessellate(sink, holed);
    // Each hole adds two triangles to the count: 8 corners - 2 + 2 = 8.
    EXPECT_EQ(tris.size(), 8u);
    EXPECT_NEAR(TotalArea(tris), 1000 * 1000 - 400 * 400, 1e-6);
    // No triangle covers the hole's centre.
    for (const Triangle& t : tris) {
        const Point2d c((t.a->x + t.b->x + t.c->x) / 3, (t.a->y + t.b->y + t.c->y) / 3);
        EXPECT_FALSE(c.x > 300 && c.x < 700 && c.y > 300 && c.y < 700);
    }
}

TEST(FillPolygonClass, ManyPointsCircle) {
    RecordingSink sink;
    std::vector<std::vector<Point2d>> circle(1);
    for (int i = 0; i < 64; ++i)
        circle[0].emplace_back(500 * std::cos(i * 2 * M_PI / 64), 500 * std::sin(i * 2 * M_PI / 64));
    const auto tris = Tessellate(sink, circle);
    EXPECT_EQ(tris.size(), 62u);
    // The polygon is 64 isosceles triangles with two sides of 500, about 784137 in all, less than
    // the full circle's 785398.
    EXPECT_NEAR(TotalArea(tris), 0.5 * 64 * 500 * 500 * std::sin(2 * M_PI / 64), 1e-6);
}

// The primitive assembly, driven directly with the OpenGL primitive codes.
struct Assembly : ::testing::Test {
    RecordingSink sink;
    std::vector<Triangle> out;
    // The points lie on one line and enclose no area, which does not matter here: just the
    // identity and order of the corners are compared.
    Point2d p[6] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}};
    void SetUp() override { g_triangles = &out; }
    void TearDown() override { g_triangles = nullptr; }
    std::vector<std::vector<int>> Indices() const {
        std::vector<std::vector<int>> r;
        // Subtracting p turns a corner's address into its index, which is valid because the tests
        // pass in addresses from p alone.
        for (const Triangle& t : out)
            r.push_back({int(t.a - p), int(t.b - p), int(t.c - p)});
        return r;
    }
};

TEST_F(Assembly, SeparateTrianglesStripAndFan) {
    FillPolygonClass fill(&sink, &Collect);
    fill.OnBegin(4); // GL_TRIANGLES
    for (auto& q : p)
        fill.OnVertex(&q);
    fill.OnEnd();
    EXPECT_EQ(Indices(), (std::vector<std::vector<int>>{{0, 1, 2}, {3, 4, 5}}));

    out.clear();
    fill.OnBegin(5); // GL_TRIANGLE_STRIP
    for (auto& q : p)
        fill.OnVertex(&q);
    fill.OnEnd();
    // Every second triangle has its first two corners exchanged: vertex 3 gives 2, 1, 3 rather
    // than 1, 2, 3. Without that, neighbouring triangles of a strip would have opposite windings.
    EXPECT_EQ(Indices(), (std::vector<std::vector<int>>{{0, 1, 2}, {2, 1, 3}, {2, 3, 4}, {4, 3, 5}}));

    // The same object goes on to the next primitive, so OnBegin must start with no vertices left
    // from the strip.
    out.clear();
    fill.OnBegin(6); // GL_TRIANGLE_FAN: four triangles sharing the first vertex
    for (auto& q : p)
        fill.OnVertex(&q);
    fill.OnEnd();
    EXPECT_EQ(Indices(), (std::vector<std::vector<int>>{{0, 1, 2}, {0, 2, 3}, {0, 3, 4}, {0, 4, 5}}));
}

TEST_F(Assembly, UnexpectedPrimitiveThrowsFromEndPolygon) {
    FillPolygonClass fill(&sink, &Collect);
    fill.BeginPolygon();
    // The unsupported code does not throw here; the failure is kept and comes out of EndPolygon.
    fill.OnBegin(2); // GL_LINE_LOOP
    for (auto& q : p)
        fill.OnVertex(&q); // ignored after the first failure, never past the four held
    fill.OnEnd();
    try {
        fill.EndPolygon();
        FAIL() << "no throw";
    } catch (const char* text) {
        EXPECT_STREQ(text, "FillPolygonClass");
    }
    EXPECT_TRUE(out.empty());
    // The object stays usable and release runs once.
    fill.Release();
    fill.Release();
}

// The literal is thrown as a const char*, the type the test's handler catches; another type would
// pass it by.
void Throwing(const Point2d*, const Point2d*, const Point2d*, sys::WorldDraw*) {
    throw "stop";
}

TEST(FillPolygonClass, ExceptionOfTheTriangleFunctionComesOutOfEndPolygon) {
    RecordingSink sink;
    const std::vector<Point2d> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    FillPolygonClass fill(&sink, &Throwing);
    fill.BeginPolygon();
    fill.BeginContour();
    for (const Point2d& q : square)
        fill.Vertex(&q, &q);
    fill.EndContour();
    try {
        fill.EndPolygon();
        FAIL() << "no throw";
    } catch (const char* text) {
        // The function's own text arrives, not the adapter's "FillPolygonClass", so the first
        // exception is passed on unchanged.
        EXPECT_STREQ(text, "stop");
    }
}

} // namespace
