// Tests of sys::Solid2: the prism builder, volume, vertex list and copies.
#include <gtest/gtest.h>

#include <memory>

#include "tolvek/sys/solid/solid2.h"
#include "tolvek/sys/solid/tests/solid_shapes.h"

namespace sys {
namespace {

using test::Box;
using test::IsClosed;
using test::Prism;

// Counter-clockwise seen from above, which makes the prism's side normals point outwards. The area
// is 1 m², so the volume in m³ equals the height in metres.
const std::vector<Point2d> kSquare = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};

TEST(Solid2Test, PrismOfSquare) {
    const Solid2 s = Prism(kSquare, 0.0, 3000.0, 7);
    // The faces come in a fixed order that the checks below index: 0 is the bottom, 1 to 4 are the
    // sides in outline order and 5 is the top.
    ASSERT_EQ(s.Faces().size(), 6u);
    EXPECT_EQ(s.VertexCount(), 8);
    EXPECT_DOUBLE_EQ(s.Volume(), 3.0);
    EXPECT_TRUE(IsClosed(s));

    const SolidFace& bottom = s.Faces()[0];
    EXPECT_DOUBLE_EQ(bottom.Area(), 1.0);
    EXPECT_EQ(bottom.plane.normal, Point3d::ZAxis.Negated());
    EXPECT_EQ(bottom.plane.d, 0.0);
    for (std::size_t i = 1; i <= 4; ++i)
        EXPECT_DOUBLE_EQ(s.Faces()[i].Area(), 3.0) << "side " << i;
    const SolidFace& top = s.Faces()[5];
    EXPECT_EQ(top.plane.normal, Point3d::ZAxis);
    // The signed distance is normal · p + d, so a plane facing +Z at z = 3000 has d = -3000.
    EXPECT_EQ(top.plane.d, -3000.0);
    EXPECT_DOUBLE_EQ(top.Area(), 1.0);
    for (const SolidFace& f : s.Faces())
        EXPECT_EQ(f.tag, 7);

    // Side normals point out: the first side runs along y = 0.
    EXPECT_EQ(s.Faces()[1].plane.normal, Point3d(0, -1, 0));
    EXPECT_EQ(s.Faces()[2].plane.normal, Point3d(1, 0, 0));
}

TEST(Solid2Test, PrismVertexOrderAndBottomEdges) {
    const Solid2 s = Prism(kSquare, 100.0, 3000.0, 0);
    EXPECT_EQ(*s.Vertex(0), Point3d(0, 0, 100));
    // The bottom corners come first, then the top ones, so index 5 is top corner 1. Its z is 100 +
    // 3000, as the second number is a height and not an upper level.
    EXPECT_EQ(*s.Vertex(5), Point3d(1000, 0, 3100));
    // The bottom outline reversed: 3->2, 2->1, 1->0, 0->3.
    const SolidFace& bottom = s.Faces()[0];
    ASSERT_EQ(bottom.edges.size(), 4u);
    // Edges compare as pairs of addresses, so this checks which vertices are used and not just
    // equal coordinates.
    EXPECT_EQ(bottom.edges[0], SolidFace::Edge(s.Vertex(3), s.Vertex(2)));
    EXPECT_EQ(bottom.edges[2], SolidFace::Edge(s.Vertex(1), s.Vertex(0)));
    EXPECT_EQ(bottom.edges[3], SolidFace::Edge(s.Vertex(0), s.Vertex(3)));
}

TEST(Solid2Test, TaperedPrismHasFrustumVolume) {
    // Corner i of the top belongs to corner i of the bottom. The top is inset by 500 on every
    // side, which keeps the four sloping sides planar.
    const std::vector<Point2d> top = {{500, 500}, {1500, 500}, {1500, 1500}, {500, 1500}};
    const std::vector<Point2d> bottom = {{0, 0}, {2000, 0}, {2000, 2000}, {0, 2000}};
    Solid2 s;
    s.BuildPrism(bottom.data(), top.data(), 4, 0.0, 1000.0, 0);
    // h/3 (A1 + A2 + sqrt(A1 A2)) = (4 + 1 + 2) / 3.
    EXPECT_NEAR(s.Volume(), 7.0 / 3.0, 1e-12);
    EXPECT_TRUE(IsClosed(s));
}

TEST(Solid2Test, DegeneratePrismsAreEmpty) {
    Solid2 s = Box(0, 0, 0, 1000, 1000, 1000, 0);
    // Two points enclose no area. Starting from a box shows that a rejected build also removes the
    // earlier faces and vertices.
    s.BuildPrism(kSquare.data(), kSquare.data(), 2, 0.0, 3000.0, 0);
    EXPECT_TRUE(s.Faces().empty());
    EXPECT_EQ(s.VertexCount(), 0);

    s = Box(0, 0, 0, 1000, 1000, 1000, 0);
    // Here the outline is valid and the height of 1 mm alone makes the prism degenerate.
    s.BuildPrism(kSquare.data(), kSquare.data(), 4, 0.0, 1.0, 0);
    EXPECT_TRUE(s.Faces().empty());
    EXPECT_EQ(s.VertexCount(), 0);
    EXPECT_EQ(s.Volume(), 0.0);
}

TEST(Solid2Test, SetVerticesEmptiesFacesAndCopiesPoints) {
    Solid2 s = Box(0, 0, 0, 1000, 1000, 1000, 0);
    const Point3d points[] = {{1, 2, 3}, {-4, 5, 60}};
    s.SetVertices(points, 2);
    EXPECT_TRUE(s.Faces().empty());
    ASSERT_EQ(s.VertexCount(), 2);
    EXPECT_EQ(*s.Vertex(1), points[1]);

    // The box holds every vertex, used or not.
    const Bound3d box = s.BoundingBox();
    EXPECT_EQ(box.min, Point3d(-4, 2, 3));
    EXPECT_EQ(box.max, Point3d(1, 5, 60));

    // Its own vertices are a valid source.
    s.SetVertices(s.Vertices().data(), s.VertexCount());
    // The source pointer led into the very list being replaced, so the points have to survive that
    // replacement.
    EXPECT_EQ(*s.Vertex(0), points[0]);

    // A null source is accepted together with a count of 0.
    s.SetVertices(nullptr, 0);
    EXPECT_EQ(s.VertexCount(), 0);
    EXPECT_TRUE(s.BoundingBox().IsEmpty());
}

TEST(Solid2Test, VertexOutsideTheListThrows) {
    const Solid2 s = Box(0, 0, 0, 1000, 1000, 1000, 0);
    // A box has eight vertices, so 8 is the first index past the end.
    EXPECT_THROW(s.Vertex(8), const char*);
    EXPECT_THROW(s.Vertex(-1), const char*);
}

TEST(Solid2Test, CopyRefersToItsOwnVertices) {
    // Held by pointer so that it can be destroyed before the copies are examined.
    auto original = std::make_unique<Solid2>(Box(0, 0, 0, 1000, 2000, 3000, 5));
    const Solid2 copy = *original;
    Solid2 assigned;
    // The braced list in the loop below needs one element type, and this reference makes both
    // addresses const Solid2*.
    const Solid2& assignedRef = assigned;
    assigned = *original;
    original.reset(); // the copies must not refer to the freed vertices

    for (const Solid2* s : {&copy, &assignedRef}) {
        const Point3d* first = s->Vertex(0);
        const Point3d* end = first + s->VertexCount();
        for (const SolidFace& f : s->Faces()) {
            for (const SolidFace::Edge& e : f.edges) {
                EXPECT_TRUE(e.first >= first && e.first < end);
                EXPECT_TRUE(e.second >= first && e.second < end);
            }
        }
        EXPECT_DOUBLE_EQ(s->Volume(), 6.0);
        EXPECT_TRUE(IsClosed(*s));
    }

    // A move keeps the vertex storage, so the edges stay valid.
    Solid2 moved = std::move(assigned);
    // The volume is computed from the points the edges refer to, so edges left on other storage
    // would show up here.
    EXPECT_DOUBLE_EQ(moved.Volume(), 6.0);
}

} // namespace
} // namespace sys
