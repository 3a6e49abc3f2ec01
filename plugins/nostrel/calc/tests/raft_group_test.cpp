// Raft groups: which rafts join, where their junctions lie, and the group's solids.
#include <gtest/gtest.h>

#include "plugins/nostrel/calc/calculation_solids.h"
#include "plugins/nostrel/calc/raft_calc_context.h"
#include "plugins/nostrel/calc/raft_group.h"
#include "plugins/nostrel/calc/tests/calc_fixture.h"

namespace nostrel {
namespace {

using testing::MakeRaft;
using testing::Rectangle;

class RaftGroups : public ::testing::Test {
protected:
    testing::CalcHost host;
    std::vector<std::unique_ptr<ZrdRaft>> rafts;
    std::vector<FoundationShape> shapes;

    void Add(const std::vector<sys::Point2d>& outline, int thickness = 1000) {
        rafts.push_back(MakeRaft(outline, thickness));
    }
    std::vector<RaftGroup> Groups() {
        shapes.clear();
        for (auto& r : rafts)
            shapes.emplace_back(r.get());
        std::vector<RaftGroup> groups;
        BuildRaftGroups(true, shapes, groups);
        return groups;
    }
    std::vector<ZrdBase*> Members(const RaftGroup& g) {
        std::vector<ZrdBase*> out;
        for (const FoundationShape* s : g.rafts)
            out.push_back(s->member);
        return out;
    }
};

TEST_F(RaftGroups, OnlyTouchingRaftsJoin) {
    Add(Rectangle(0, 0, 3000, 3000));      // A
    Add(Rectangle(10000, 0, 13000, 3000)); // B, apart
    Add(Rectangle(3000, 0, 6000, 3000));   // C, touches A
    const std::vector<RaftGroup> groups = Groups();
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(Members(groups[0]), (std::vector<ZrdBase*>{rafts[0].get(), rafts[2].get()}));
    EXPECT_EQ(Members(groups[1]), (std::vector<ZrdBase*>{rafts[1].get()}));
    ASSERT_FALSE(groups[0].junctions.empty());
    EXPECT_EQ(groups[0].covers[0], 40);
}

TEST_F(RaftGroups, ASharedEdgePieceOfFiveMillimetresJoins) {
    struct Case {
        double overlap;
        std::size_t groups;
    };
    for (const Case c : {Case{4, 2}, Case{5, 1}}) {
        rafts.clear();
        Add(Rectangle(0, 0, 3000, 3000));
        // The second raft stands on top of the first, sharing c.overlap mm of its top edge.
        Add(Rectangle(3000 - c.overlap, 3000, 6000, 6000));
        EXPECT_EQ(Groups().size(), c.groups) << c.overlap;
    }
}

TEST_F(RaftGroups, AfterTheFirstGroupTheLastPendingRaftSeedsTheNextOnceNoneJoins) {
    Add(Rectangle(0, 0, 1000, 1000));       // A
    Add(Rectangle(5000, 0, 6000, 1000));    // B
    Add(Rectangle(10000, 0, 11000, 1000));  // C
    Add(Rectangle(6000, 0, 7000, 1000));    // D, touches B
    Add(Rectangle(7000, 0, 8000, 1000));    // E, touches D
    const std::vector<RaftGroup> groups = Groups();
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_EQ(Members(groups[0]), (std::vector<ZrdBase*>{rafts[0].get()}));
    // E seeds the second group, then D joins it before B, which touches only D.
    EXPECT_EQ(Members(groups[1]), (std::vector<ZrdBase*>{rafts[4].get(), rafts[3].get(), rafts[1].get()}));
    EXPECT_EQ(Members(groups[2]), (std::vector<ZrdBase*>{rafts[2].get()}));
}

TEST_F(RaftGroups, OneRaftsSolidIsShrunkByTheCoversOnEverySide) {
    Add(Rectangle(0, 0, 6000, 4000), 1000);
    std::vector<RaftGroup> groups = Groups();
    ASSERT_EQ(groups.size(), 1u);
    RaftCalcContext context;
    BuildCalculationSolids(groups[0], context);
    ASSERT_NE(context.FoundationSolid(), nullptr);
    EXPECT_EQ(context.PierSolid(), nullptr);
    const sys::Bound3d box = context.FoundationSolid()->BoundingBox();
    EXPECT_NEAR(box.min.x, 40, 1e-6);
    EXPECT_NEAR(box.min.y, 40, 1e-6);
    EXPECT_NEAR(box.max.x, 5960, 1e-6);
    EXPECT_NEAR(box.max.y, 3960, 1e-6);
    EXPECT_NEAR(box.min.z, 2000 + 40, 1e-6);
    EXPECT_NEAR(box.max.z, 3000 - 40, 1e-6);
    for (const sys::SolidFace& face : context.FoundationSolid()->Faces())
        EXPECT_EQ(face.tag, reinterpret_cast<std::intptr_t>(rafts[0].get()));
}

TEST_F(RaftGroups, TwoTouchingRaftsMakeOneSolidWithTheirJunctionFacesMarked) {
    Add(Rectangle(0, 0, 3000, 3000), 1000);
    Add(Rectangle(3000, 0, 6000, 3000), 1000);
    std::vector<RaftGroup> groups = Groups();
    ASSERT_EQ(groups.size(), 1u);
    RaftCalcContext context;
    BuildCalculationSolids(groups[0], context);
    ASSERT_NE(context.FoundationSolid(), nullptr);
    const sys::Bound3d box = context.FoundationSolid()->BoundingBox();
    EXPECT_NEAR(box.min.x, 40, 1e-6);
    EXPECT_NEAR(box.max.x, 5960, 1e-6);
    EXPECT_FALSE(context.junctionEdges.empty());
    sys::Point3d normal;
    EXPECT_TRUE(context.JunctionNormalAt({3000, 1500}, &normal));
    EXPECT_FALSE(context.JunctionNormalAt({1500, 1500}, &normal));
}

} // namespace
} // namespace nostrel
