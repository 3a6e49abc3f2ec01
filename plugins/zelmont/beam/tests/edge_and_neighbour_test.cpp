// Edge pieces cut at neighbour outlines, the flattening of neighbour outlines, their
// vertical overlap tests and the junction registry of a recognition batch.
#include <climits>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/zelmont/beam/beam_form_edge.h"
#include "plugins/zelmont/beam/beam_form_neighbour_list.h"
#include "plugins/zelmont/beam/tests/floor_fixture.h"

namespace zelmont {
namespace {

// A 600 × 600 neighbour about (3000, 0).
BeamFormNeighbour Square() {
    BeamFormNeighbour n;
    const std::vector<sys::PolyVertex> square{sys::PolyVertex(2700, -300), sys::PolyVertex(3300, -300),
                                              sys::PolyVertex(3300, 300), sys::PolyVertex(2700, 300)};
    EXPECT_TRUE(MakeNeighbourOutline(&n, square, 3000, 0));
    n.kind = kNeighbourColumn;
    return n;
}

std::vector<BeamFormEdge> EdgesOf(const BeamFormNeighbour& n) {
    std::vector<BeamFormEdge> edges;
    EdgesFromOutline(n.outline, &edges);
    return edges;
}

TEST(BeamFormEdge, PointsRightOrUpAndSmallPiecesAreSpent) {
    const BeamFormEdge left = MakeBeamFormEdge({100, 0}, {0, 0}, 1, 2, nullptr, nullptr);
    EXPECT_EQ(left.start.x, 0);
    EXPECT_EQ(left.direction.x, 1);
    EXPECT_EQ(left.normal.y, 1);
    EXPECT_EQ(left.length, 100);
    EXPECT_EQ(left.outlineIndex, 1);
    EXPECT_TRUE(IsEdgeSpent(BeamFormEdge::FromPoints({0, 0}, {4, 4})));
    EXPECT_FALSE(IsEdgeSpent(BeamFormEdge::FromPoints({0, 0}, {6, 0})));
    const BeamFormEdge plain;
    EXPECT_EQ(plain.outlineIndex, -1);
    EXPECT_TRUE(plain.bounds.IsEmpty());
}

TEST(BeamFormEdge, SplitAtANeighbour) {
    const BeamFormNeighbour n = Square();
    const std::vector<BeamFormEdge> edges = EdgesOf(n);
    std::vector<BeamFormEdge> pieces;

    // Wholly inside: spent, no piece.
    BeamFormEdge inside = BeamFormEdge::FromPoints({2800, 0}, {3200, 0});
    EXPECT_FALSE(SplitEdgeAtNeighbour(n, &inside, nullptr, edges, &pieces));
    EXPECT_TRUE(inside.spent);

    // Starts inside and leaves once: trimmed at its start only.
    BeamFormEdge leaving = BeamFormEdge::FromPoints({3000, 0}, {6000, 0});
    EXPECT_FALSE(SplitEdgeAtNeighbour(n, &leaving, nullptr, edges, &pieces));
    EXPECT_NEAR(leaving.start.x, 3300, 1e-9);
    EXPECT_EQ(leaving.startNeighbour, &n);

    // Crosses completely: one piece before the neighbour, the edge continues behind it.
    BeamFormEdge crossing = BeamFormEdge::FromPoints({0, 100}, {6000, 100});
    ASSERT_TRUE(SplitEdgeAtNeighbour(n, &crossing, nullptr, edges, &pieces));
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_NEAR(pieces[0].start.x, 0, 1e-9);
    EXPECT_NEAR(pieces[0].end.x, 2700, 1e-9);
    EXPECT_EQ(pieces[0].endNeighbour, &n);
    EXPECT_NEAR(crossing.start.x, 3300, 1e-9);
    EXPECT_EQ(crossing.startNeighbour, &n);

    // A neighbour already at the edge's end is not cut again.
    EXPECT_FALSE(SplitEdgeAtNeighbour(n, &pieces[0], nullptr, edges, &pieces));
}

TEST(BeamFormNeighbour, ArcsFlattenByWholeDegrees) {
    BeamFormNeighbour n;
    // A straight edge adds its start only; an arc of under 2 degrees adds nothing.
    const float small = static_cast<float>(std::tan(1.5 * 3.14159265 / 180 / 4));
    EXPECT_TRUE(MakeNeighbourOutline(
        &n, {sys::PolyVertex({0, 0}, small), sys::PolyVertex(1000, 0), sys::PolyVertex(1000, 1000)}, 10, 0));
    EXPECT_EQ(n.outline.size(), 3u);
    // Two arcs of 100.5 degrees add a point at every whole degree strictly inside: 99 each.
    const float bulge = static_cast<float>(std::tan(100.5 * 3.14159265358979 / 180 / 4));
    EXPECT_TRUE(MakeNeighbourOutline(
        &n, {sys::PolyVertex({-1000, 0}, bulge), sys::PolyVertex({1000, 0}, bulge)}, 10, 0));
    EXPECT_EQ(n.outline.size(), 2u + 2 * 99u);
    double area = 0;
    for (std::size_t i = 0; i < n.outline.size(); ++i)
        area += n.outline[i].Cross(n.outline[(i + 1) % n.outline.size()]);
    EXPECT_GT(area, 0);
    EXPECT_FALSE(MakeNeighbourOutline(&n, {sys::PolyVertex(0, 0)}, 10, 0));
}

TEST(BeamFormNeighbour, FiveMillimetresOfSharedHeight) {
    const BeamFormNeighbour n = Square(); // 0 .. 3000
    const sys::Bound2d box({2900, -10}, {3100, 10});
    EXPECT_TRUE(NeighbourOverlaps(n, box, 3100, 2995));
    EXPECT_FALSE(NeighbourOverlapsRange(n, box, 3100, 2995));
    EXPECT_TRUE(NeighbourOverlapsRange(n, box, 3100, 2994));
    EXPECT_FALSE(NeighbourOverlaps(n, sys::Bound2d({0, 0}, {10, 10}), 3000, 0));
}

TEST(BeamFormNeighbour, CollectsColumnsAndOtherBeamsButNeverTheMemberItself) {
    testing::FloorFixture floor;
    floor.Column({0, 0}, 30);
    floor.Column({20000, 0}, 30); // far away
    ZrdMBFouces* beam = floor.Beam({0, 0}, {6000, 0});
    beam->AddSpan({6000, 0}, {6000, 4000}, false);
    ZrdMBFouces* other = floor.Beam({3000, -2000}, {3000, 2000});
    other->AddSpan({3000, 2000}, {3000, 5000}, false);
    CollectBeamFormNeighbours(beam, 0, true);
    const BeamFormNeighbourList& list = BeamFormNeighbours();
    ASSERT_EQ(list.size(), 3u); // the near column and both spans of the other beam
    EXPECT_EQ(list[0]->kind, kNeighbourColumn);
    EXPECT_EQ(list[1]->kind, kNeighbourBeamSpan);
    EXPECT_EQ(list[2]->index, 1);
    EXPECT_EQ(list[1]->top, 3000);
    EXPECT_EQ(list[1]->bottom, 2400);
    CollectBeamFormNeighbours(beam, 0, true); // nothing twice
    EXPECT_EQ(list.size(), 3u);

    ZrdMBFouces empty;
    ClearBeamFormNeighbours();
    CollectBeamFormNeighbours(&empty, 0, true); // no box: nothing
    EXPECT_TRUE(list.empty());
}

TEST(JunctionRegistry, OpenOutsideABatchAndOneWayInside) {
    testing::FloorFixture floor;
    ZrdMBFouces* a = floor.Beam({0, 0}, {6000, 0});
    ZrdMBFouces* b = floor.Beam({3000, -2000}, {3000, 2000});
    AddBeamFormNeighbour(a, 3000);
    AddBeamFormNeighbour(b, 3000);
    const BeamFormNeighbour& spanA = *BeamFormNeighbours()[0];
    const BeamFormNeighbour& spanB = *BeamFormNeighbours()[1];

    RecordJunction(a, 0, spanB);
    EXPECT_TRUE(IsJunctionOpen(b, 0, spanA)); // no batch: always open

    BeginJunctionBatch(BeamFormNeighbours());
    EXPECT_TRUE(IsJunctionOpen(b, 0, spanA));
    RecordJunction(a, 0, spanB); // span 0 of a was cut by b's span
    EXPECT_FALSE(IsJunctionOpen(b, 0, spanA));
    EXPECT_TRUE(IsJunctionOpen(a, 0, spanB));
    ClearJunctionBatch();
    EXPECT_TRUE(IsJunctionOpen(b, 0, spanA));
}

} // namespace
} // namespace zelmont
