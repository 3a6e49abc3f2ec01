// The pits, piers and slope edges in a raft group's calculation solids: the pit's slab joins
// the foundation solid with its cavity cut out, a pier under a raft makes the pier solid, each
// face says whose it is, and the pits and piers remember the raft that holds them.
#include <cstdint>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/calc/calculation_solids.h"
#include "plugins/nostrel/calc/raft_calc_context.h"
#include "plugins/nostrel/calc/raft_group.h"
#include "plugins/nostrel/calc/tests/calc_fixture.h"
#include "plugins/nostrel/raft/raft_owner_list.h"
#include "plugins/nostrel/raft/zrd_catch.h"
#include "plugins/nostrel/raft/zrd_dj.h"
#include "plugins/nostrel/raft/zrd_zd.h"

namespace nostrel {
namespace {

using testing::MakeRaft;
using testing::Rectangle;

std::set<std::intptr_t> Owners(const sys::Solid2* solid) {
    std::set<std::intptr_t> out;
    if (solid != nullptr)
        for (const sys::SolidFace& f : solid->Faces())
            out.insert(f.tag);
    return out;
}

std::intptr_t Tag(const void* member) {
    return reinterpret_cast<std::intptr_t>(member);
}

class GroupMemberSolids : public ::testing::Test {
protected:
    GroupMemberSolids() {
        RaftOwnerList().clear();
        raft = MakeRaft(Rectangle(0, 0, 10000, 10000), 1000);
        host.database.AddObject(raft.get());
    }
    ~GroupMemberSolids() override { RaftOwnerList().clear(); }

    void Build(std::vector<ZrdBase*> members) {
        shapes.clear();
        shapes.emplace_back(raft.get());
        for (ZrdBase* m : members) {
            host.database.AddObject(m);
            shapes.emplace_back(m);
        }
        std::vector<RaftGroup> groups;
        BuildRaftGroups(true, shapes, groups);
        ASSERT_EQ(groups.size(), 1u);
        BuildCalculationSolids(groups[0], context);
    }

    testing::CalcHost host;
    std::unique_ptr<ZrdRaft> raft;
    std::vector<FoundationShape> shapes;
    RaftCalcContext context;
};

TEST_F(GroupMemberSolids, APitsSlabJoinsTheFoundationSolidWithItsCavityCutOutAndTheRaftHoldsIt) {
    ZrdCatch pit;
    pit.AppendVertices(Rectangle(4000, 4000, 6000, 5000));
    pit.slopeAngle = 45;
    pit.depth = 1500;
    raft->gradeAndTiePattern = 40;
    EXPECT_NE(pit.ConcreteGrade(), 40) << "before a calculation not the raft's grade";
    Build({&pit});
    const sys::Solid2* f = context.FoundationSolid();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(Owners(f), (std::set<std::intptr_t>{Tag(raft.get()), Tag(&pit)}));
    // The raft between its covers (9.92 × 9.92 × 0.92 m from 2040 to 2960). The pit slab's
    // underside lies 1500 + 1000 below the raft top (500); its slope runs at 45° from the foot
    // 3 × 2 (the opening out by 500) to 6 × 5 at the raft bottom (2000). For bars its faces
    // move in by the side cover 40 (0.04·√2 level), its underside rises by the cover 40 to
    // 540, where the foot is 6 − 0.113 − 2·1.46 = 2.967 by 1.967, and its top reaches the
    // raft's zone at 2040 (h 1.5 m): 5.967 by 4.967, a prismatoid. The cavity for bars is the
    // opening 40 wider on every side, 2.08 × 1.08, from 40 below the pit's floor (1460) up
    // through the zone. The slab stays inside the rafts' region less the side cover, so the
    // clipping takes nothing.
    const double in = 2 * 0.04 * std::sqrt(2.0), h = 1.5;
    const double w1 = 6.0 - in - 2 * 1.46, d1 = 5.0 - in - 2 * 1.46;
    const double foot = w1 * d1, top = (w1 + 2 * h) * (d1 + 2 * h), middle = (w1 + h) * (d1 + h);
    const double slab = h / 6 * (foot + 4 * middle + top);
    EXPECT_NEAR(f->Volume(), 9.92 * 9.92 * 0.92 + slab - 2.08 * 1.08 * (2960 - 1460) / 1000.0, 1e-6);
    EXPECT_NEAR(f->BoundingBox().min.z, 540, 1e-6);
    EXPECT_EQ(context.PierSolid(), nullptr);
    ASSERT_EQ(RaftOwnerList().size(), 1u);
    EXPECT_EQ(RaftOwnerList()[0], std::make_pair(pit.Handle(), raft->Handle()));
    EXPECT_EQ(pit.ConcreteGrade(), 40) << "cast with the raft that holds it";
}

TEST_F(GroupMemberSolids, APierUnderTheRaftMakesThePierSolidAndBorrowsTheRaftsBottomBars) {
    ZrdZD pier;
    pier.insertPoint = {5000, 5000};
    pier.rebarLayers.clear();
    std::uint32_t spec = 0;
    pier.GetRebarParam(&spec, 16);
    EXPECT_EQ(spec, 0u) << "no layer of its own and no raft yet";
    raft->bottomBarsX.AssignText(L"C20@150");
    Build({&pier});
    const sys::Solid2* z = context.PierSolid();
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(Owners(z), (std::set<std::intptr_t>{Tag(&pier)}));
    // It hangs from the raft's bottom at 2000 by its depth of 300; for bars its bottom rises
    // by the project's bottom cover 40 (it has none of its own) and its top reaches the raft's
    // bar zone, the bottom cover above the raft bottom.
    EXPECT_NEAR(z->BoundingBox().max.z, 2040, 1e-6);
    EXPECT_NEAR(z->BoundingBox().min.z, 1740, 1e-6);
    EXPECT_EQ(Owners(context.FoundationSolid()), (std::set<std::intptr_t>{Tag(raft.get())}));
    ASSERT_EQ(RaftOwnerList().size(), 1u);
    std::uint32_t fromRaft = 0;
    raft->GetRebarParam(&fromRaft, 2);
    pier.GetRebarParam(&spec, 16);
    EXPECT_NE(spec, 0u);
    EXPECT_EQ(spec, fromRaft) << "X from the raft's bottom bars in X";
    std::uint32_t radial = 0;
    pier.GetRebarParam(&radial, 15);
    // Only X and Y ask the raft; the radial bars, with no F layer, are the thicker of X and Y
    // as the pier lays them: the raft's C20@150 over its C12@200.
    EXPECT_EQ(radial, fromRaft);
}

TEST_F(GroupMemberSolids, ASlopeEdgeAlongTheRaftJoinsTheFoundationSolidUnderItsOwnName) {
    ZrdDJ edge(sys::Point2d(10000, 10000), sys::Point2d(10000, 0), 0, 0, 45, 600);
    ZrdDJ other(sys::Point2d(10000, 0), sys::Point2d(10000, 10000), 0, 0, 45, 600);
    // Whichever side of its line a slope edge lies on, one of the two lies outside the raft.
    Build({&edge});
    const double alone = 9.92 * 9.92 * 0.92;
    const double first = context.FoundationSolid()->Volume();
    RaftCalcContext second;
    std::swap(context, second);
    Build({&other});
    const double both[2] = {first, context.FoundationSolid()->Volume()};
    EXPECT_GT(std::max(both[0], both[1]), alone + 1e-3);
    EXPECT_TRUE(Owners(context.FoundationSolid()).count(Tag(&other)) == 1 ||
                Owners(second.FoundationSolid()).count(Tag(&edge)) == 1);
    EXPECT_TRUE(RaftOwnerList().empty()) << "slope edges are not paired";
}

} // namespace
} // namespace nostrel
