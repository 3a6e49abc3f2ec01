// A new raft among the floor's rafts: corner snapping and the free pieces that covering rafts
// leave of it.
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/raft/new_raft_placement.h"

namespace nostrel {
namespace {

// Plain rectangles are put through the two steps of placing a new raft: SnapRaftVertices moves
// corners in place, and FreeRaftPieces returns what the covering rafts leave, with a flag for a
// raft lying inside another. Box runs counter-clockwise, while the pieces may run either way, so
// their signed areas are compared by absolute value.
PlanOutline Box(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// Half the sum of the cross products of successive corners; the modulo closes the outline.
double Area(const PlanOutline& p) {
    double twice = 0;
    for (std::size_t i = 0; i < p.size(); ++i) twice += p[i].Cross(p[(i + 1) % p.size()]);
    return twice / 2;
}

TEST(NewRaftPlacement, ACornerWithin2MillimetresTakesTheOtherRaftsCorner) {
    std::vector<RaftOutlineVertex> outline;
    for (const sys::Point2d& p : Box(1001.5, 0.5, 3000, 2000)) outline.push_back({p});
    outline.push_back({{3002, 2000}});
    // Corner 0 is 1.58 from (1000, 0) and only 0.71 from (1001, 1), yet it takes the former: the
    // raft listed first wins, not the nearest corner.
    SnapRaftVertices(outline, {Box(0, 0, 1000, 1000), Box(-10, -10, 1001, 1)});
    EXPECT_DOUBLE_EQ(outline[0].point.x, 1000);
    EXPECT_DOUBLE_EQ(outline[0].point.y, 0);
    EXPECT_DOUBLE_EQ(outline[1].point.x, 3000); // nothing near
    EXPECT_DOUBLE_EQ(outline[4].point.x, 3002); // 2 mm is not within
}

TEST(NewRaftPlacement, ARectangleAcrossARaftGivesTheTwoFreePieces) {
    bool whole = true;
    const std::vector<PlanOutline> pieces =
        FreeRaftPieces(Box(0, 1000, 6000, 2000), {Box(2000, 0, 4000, 3000)}, &whole);
    EXPECT_FALSE(whole);
    ASSERT_EQ(pieces.size(), 2u);
    for (const PlanOutline& p : pieces) EXPECT_DOUBLE_EQ(std::fabs(Area(p)), 2000.0 * 1000.0);

    // The overlap is 1000 x 500 at one corner, which leaves a single L-shaped piece.
    const std::vector<PlanOutline> part = FreeRaftPieces(Box(0, 0, 3000, 1000), {Box(2000, -500, 5000, 500)}, &whole);
    ASSERT_EQ(part.size(), 1u);
    EXPECT_DOUBLE_EQ(std::fabs(Area(part[0])), 3000.0 * 1000.0 - 1000.0 * 500.0);

    const std::vector<PlanOutline> alone = FreeRaftPieces(Box(0, 0, 3000, 1000), {}, &whole);
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_FALSE(whole);
}

TEST(NewRaftPlacement, ARaftInsideAnotherIsAddedWholeAndSliversUnder100SquareMillimetresAreDropped) {
    bool whole = false;
    EXPECT_TRUE(FreeRaftPieces(Box(100, 100, 200, 200), {Box(0, 0, 1000, 1000)}, &whole).empty());
    EXPECT_TRUE(whole);
    // A free strip of 9 × 10 mm beside the covering raft: dropped.
    const std::vector<PlanOutline> pieces = FreeRaftPieces(Box(0, 0, 1009, 10), {Box(0, -5, 1000, 20)}, &whole);
    EXPECT_TRUE(pieces.empty());
    // Both calls return no pieces; only the flag tells a raft inside another from one whose
    // remains were too small.
    EXPECT_FALSE(whole);
}

} // namespace
} // namespace nostrel
