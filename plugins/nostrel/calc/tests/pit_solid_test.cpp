// The sump pit's quantity solid below its raft and its void.
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/calc/pit_solid.h"
#include "plugins/nostrel/raft/zrd_catch.h"
#include "plugins/nostrel/raft/zrd_raft.h"

namespace nostrel {
namespace {

FoundationModelMember PitSolidMember(ZrdBase* member, double x0, double y0, double x1, double y1, int bottom,
                             int top) {
    FoundationModelMember m;
    m.member = member;
    m.outline = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    m.box = sys::Bound2d(sys::Point2d(x0, y0), sys::Point2d(x1, y1));
    m.bottom = bottom;
    m.top = top;
    return m;
}

class PitSolid : public ::testing::Test {
protected:
    PitSolid() {
        pit.AppendVertices({{2000, 2000}, {4000, 2000}, {4000, 3000}, {2000, 3000}});
        pit.slopeAngle = 45;
        pit.depth = 1500;
        raft.thickness = 1000;
        record.member = &pit;
        pit.GetVertexPoints(&record.outline);
    }
    ZrdCatch pit;
    ZrdRaft raft;
    FoundationModelMember record;
};

TEST_F(PitSolid, UnderItsRaftTheSlopeRunsFromTheSlabsUndersideToTheRaftBottom) {
    std::vector<FoundationModelMember> members = {PitSolidMember(&raft, 0, 0, 10000, 10000, -1000, 0), record};
    auto solid = BuildPitSolid(pit, members[1], members, 0, {}, 0);
    ASSERT_NE(solid, nullptr);
    // The slab's underside 2500 below the raft top; the drop below the raft bottom 1500.
    EXPECT_NEAR(solid->BoundingBox().min.z, -2500, 1e-6);
    EXPECT_NEAR(solid->BoundingBox().max.z, -1000, 1e-6);
    // The top reaches out by the offset 500 and the run 1500: from 0 to 6000 in x.
    EXPECT_NEAR(solid->BoundingBox().min.x, 0, 1e-6);
    EXPECT_NEAR(solid->BoundingBox().max.x, 6000, 1e-6);
}

TEST_F(PitSolid, WithoutARaftThePrismOrNothingWhenThereIsNoDrop) {
    std::vector<FoundationModelMember> members = {record};
    pit.slabThickness = 300;
    auto solid = BuildPitSolid(pit, members[0], members, -1, {}, 0);
    ASSERT_NE(solid, nullptr);
    EXPECT_FALSE(solid->Faces().empty());
    EXPECT_NEAR(solid->BoundingBox().min.z, -1800, 1e-6);
    // A pit slab that ends at the raft bottom gives no solid under a raft.
    ZrdCatch shallow;
    shallow.AppendVertices({{2000, 2000}, {4000, 2000}, {4000, 3000}, {2000, 3000}});
    shallow.depth = 500;
    shallow.slabThickness = 500;
    std::vector<FoundationModelMember> hosted = {PitSolidMember(&raft, 0, 0, 10000, 10000, -1000, 0), record};
    EXPECT_EQ(BuildPitSolid(shallow, hosted[1], hosted, 0, {}, 0), nullptr);
}

TEST_F(PitSolid, TheVoidRunsFromThePitsBottomThroughTheTop) {
    const sys::Solid2 cut = BuildPitCutPrism(pit, record, 0, 0);
    EXPECT_NEAR(cut.BoundingBox().min.z, -1500, 1e-6);
    EXPECT_NEAR(cut.Volume(), 2.0 * 1.0 * 1.5, 1e-9);
}

} // namespace
} // namespace nostrel

namespace nostrel {
namespace {

TEST(PitHost, AnOverlapUnder100IsNoHostAndAClippingRaftHoldingThePitWholeCloses) {
    ZrdCatch pit;
    pit.AppendVertices({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    FoundationModelMember record;
    record.member = &pit;
    pit.GetVertexPoints(&record.outline);
    ZrdRaft a, b, c;
    std::vector<FoundationModelMember> touching = {PitSolidMember(&a, 999.95, 0, 5000, 1000, -800, 0), record};
    EXPECT_EQ(FindPitHostRaft(touching[1], touching, nullptr), -1);
    // A deeper raft that holds only part of the pit takes over; one that holds it whole does not.
    std::vector<FoundationModelMember> partly = {PitSolidMember(&a, -5000, -5000, 5000, 5000, -800, 0),
                                                 PitSolidMember(&b, 500, -5000, 5000, 5000, -1500, 100), record};
    int top = 0;
    EXPECT_EQ(FindPitHostRaft(partly[2], partly, &top), 1);
    EXPECT_EQ(top, 100);
    std::vector<FoundationModelMember> whole = {PitSolidMember(&a, -5000, -5000, 5000, 5000, -800, 0),
                                                PitSolidMember(&b, -2000, -2000, 2000, 2000, -1500, 0), record};
    EXPECT_EQ(FindPitHostRaft(whole[2], whole, nullptr), 0);
    // Of two that hold it whole a clipping one wins, and then the search is closed.
    c.flags |= ZrdRaft::kClipOverlap;
    std::vector<FoundationModelMember> clipping = {PitSolidMember(&a, -5000, -5000, 5000, 5000, -800, 0),
                                                   PitSolidMember(&c, -2000, -2000, 2000, 2000, -600, 0),
                                                   PitSolidMember(&b, 500, -5000, 5000, 5000, -1500, 0), record};
    EXPECT_EQ(FindPitHostRaft(clipping[3], clipping, nullptr), 1);
}

} // namespace
} // namespace nostrel
