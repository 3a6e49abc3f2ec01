// The column pier's host and solid in the foundation model.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/calc/pier_solid.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "plugins/nostrel/raft/zrd_zd.h"

namespace nostrel {
namespace {

// The outline and the box are filled from the same corners and must agree. The levels are absolute
// heights, with the bottom given before the top.
FoundationModelMember Member(ZrdBase* member, double x0, double y0, double x1, double y1, int bottom,
                             int top) {
    FoundationModelMember m;
    m.member = member;
    m.outline = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    m.box = sys::Bound2d(sys::Point2d(x0, y0), sys::Point2d(x1, y1));
    m.bottom = bottom;
    m.top = top;
    return m;
}

// The record keeps a plain pointer to the pier, so the pier must outlive it. Its levels are not
// set here; the tests take the pier's height from its host or the floor.
FoundationModelMember PierRecord(ZrdZD& pier) {
    FoundationModelMember record;
    record.member = &pier;
    pier.GetPlanOutline(&record.outline);
    pier.GetProperty(2, &record.box); // the top outline's box
    return record;
}

// A 3000 × 3000 pier, 300 deep with slopes of 300, at (1000, 1000).
class PierSolid : public ::testing::Test {
protected:
    PierSolid() {
        pier.insertPoint = {1000, 1000};
        // Taken after the insert point is set, because the outline and box are read from the pier
        // at that moment. A test that moves the pier has to take a new record.
        record = PierRecord(pier);
    }
    ZrdZD pier;
    FoundationModelMember record;
    ZrdRaft raftA, raftB;
};

// Height / 3 times the sum of both areas and the root of their product: √(9 · 12.96) = 10.8, so
// 0.1 · 32.76 = 3.276 m³.
constexpr double kFrustum = 0.3 / 3 * (9.0 + 12.96 + 10.8); // m³: 3 × 3 below, 3.6 × 3.6 on top

TEST_F(PierSolid, InOneRaftTheFrustumRisesToTheRaftsBottom) {
    std::vector<FoundationModelMember> members = {Member(&raftA, 0, 0, 10000, 10000, -1000, 0), record};
    // The result is an index into the member list, not a raft, so it holds only while the list
    // keeps its order.
    const int host = FindPierHost(pier, members[1], members);
    ASSERT_EQ(host, 0);
    sys::Solid2 second;
    auto solid = BuildPierSolid(pier, members[1], members, host, {}, 0, &second);
    EXPECT_NEAR(solid->Volume(), kFrustum, 1e-6);
    EXPECT_NEAR(solid->BoundingBox().min.z, -1300, 1e-6);
    // The top follows the raft's bottom at -1000 and not the floor level of 0 passed above.
    EXPECT_NEAR(solid->BoundingBox().max.z, -1000, 1e-6);
    EXPECT_NEAR(second.Volume(), kFrustum, 1e-6);
}

TEST_F(PierSolid, UnderNoRaftItHangsFromTheFloorAndTheSecondSolidStaysEmpty) {
    std::vector<FoundationModelMember> members = {record};
    EXPECT_EQ(FindPierHost(pier, members[0], members), -1);
    sys::Solid2 second;
    auto solid = BuildPierSolid(pier, members[0], members, -1, {}, 500, &second);
    EXPECT_NEAR(solid->Volume(), kFrustum, 1e-6);
    EXPECT_NEAR(solid->BoundingBox().max.z, 500, 1e-6);
    EXPECT_TRUE(second.Faces().empty());
}

TEST_F(PierSolid, TheLowerBottomHostsWhicheverComesFirstAndTheSameLevelTheLargerOverlap) {
    const FoundationModelMember high = Member(&raftA, 0, 0, 10000, 10000, -800, 0);
    const FoundationModelMember low = Member(&raftB, 0, 0, 10000, 10000, -1200, 0);
    // The same two rafts are listed in both orders. The expected index changes from 1 to 0, yet it
    // means raftB both times.
    std::vector<FoundationModelMember> a = {high, low, record};
    EXPECT_EQ(FindPierHost(pier, a[2], a), 1);
    std::vector<FoundationModelMember> b = {low, high, record};
    EXPECT_EQ(FindPierHost(pier, b[2], b), 0);
    const FoundationModelMember small = Member(&raftA, 0, 0, 2000, 10000, -1000, 0);
    // Bottoms 2 mm apart count as one level. The pier's top spans x 700 to 4300, so the small raft
    // covers 1300 of its width and the large one 2300.
    const FoundationModelMember large = Member(&raftB, 2000, 0, 10000, 10000, -1002, 0);
    std::vector<FoundationModelMember> c = {small, large, record};
    EXPECT_EQ(FindPierHost(pier, c[2], c), 1);
}

TEST_F(PierSolid, AnOverlapOf100SquareMillimetresIsNoHost) {
    // The top outline reaches from 700 to 4300 both ways: a corner of 10 × 10 is 100 mm², one of
    // 11 × 11 more.
    std::vector<FoundationModelMember> just = {Member(&raftA, 4290, 4290, 9000, 9000, -1000, 0), record};
    EXPECT_EQ(FindPierHost(pier, just[1], just), -1);
    // 4300 - 4289 leaves 11 each way, or 121 mm².
    std::vector<FoundationModelMember> more = {Member(&raftA, 4289, 4289, 9000, 9000, -1000, 0), record};
    EXPECT_EQ(FindPierHost(pier, more[1], more), 0);
}

TEST_F(PierSolid, APierReachingOutOfItsHostIsCutToTheHostsOutline) {
    // The raft begins at x 2500, while the pier's top outline begins at 700, so 1800 mm of it lies
    // outside.
    std::vector<FoundationModelMember> members = {Member(&raftA, 2500, 0, 10000, 10000, -1000, 0), record};
    const int host = FindPierHost(pier, members[1], members);
    ASSERT_EQ(host, 0);
    // The second solid is optional; null asks for the first one only.
    auto solid = BuildPierSolid(pier, members[1], members, host, {}, 0, nullptr);
    EXPECT_FALSE(members[1].insideHost);
    EXPECT_NEAR(solid->BoundingBox().min.x, 2500, 1e-6);
    EXPECT_LT(solid->Volume(), kFrustum);
}

} // namespace
} // namespace nostrel
