// Raft groups: which rafts join, where their junctions lie, and the group's solids.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "plugins/nostrel/calc/calculation_solids.h"
#include "plugins/nostrel/calc/raft_calc_context.h"
#include "plugins/nostrel/calc/raft_group.h"
#include "plugins/nostrel/calc/tests/calc_fixture.h"
#include "plugins/nostrel/raft/zrd_catch.h"
#include "plugins/nostrel/raft/zrd_dj.h"
#include "plugins/nostrel/raft/zrd_zd.h"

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

TEST_F(RaftGroups, ASmallRaftInsideALargerOneOfTheSameModeIsAGroupOfItsOwn) {
    Add(Rectangle(0, 0, 10000, 8000));
    Add(Rectangle(2000, 2000, 4000, 4000)); // no edge on the larger raft's edges
    EXPECT_EQ(Groups().size(), 2u);
}

TEST_F(RaftGroups, AMergeRaftOverlappedByAClipRaftBySliverJoinsAndLosesThePrism) {
    Add(Rectangle(0, 0, 3000, 3000), 500); // 合并
    Add(Rectangle(2990, 0, 6000, 3000), 300);
    rafts[1]->flags |= ZrdRaft::kClipOverlap; // 裁剪, overlapping by a sliver 10 wide
    const std::vector<RaftGroup> groups = Groups();
    ASSERT_EQ(groups.size(), 1u);
    const auto cut = groups[0].cutSolids.find(&shapes[0]);
    ASSERT_NE(cut, groups[0].cutSolids.end());
    ASSERT_EQ(cut->second.size(), 1u);
    const sys::Solid2& prism = *cut->second.front();
    ASSERT_FALSE(prism.Faces().empty());
    for (const sys::SolidFace& face : prism.Faces())
        EXPECT_EQ(face.tag, reinterpret_cast<std::intptr_t>(rafts[1].get()));
    // Over the sliver 2990..3000 x 0..3000, from 100 m below the 裁剪 raft's bottom to 1 m
    // above the higher top.
    const sys::Bound3d box = prism.BoundingBox();
    EXPECT_NEAR(box.min.x, 2990, 1e-6);
    EXPECT_NEAR(box.max.x, 3000, 1e-6);
    EXPECT_NEAR(box.min.z, shapes[1].bottom - 100000.0, 1e-6);
    EXPECT_NEAR(box.max.z, std::max(shapes[0].top, shapes[1].top) + 1000.0, 1e-6);
    EXPECT_EQ(groups[0].cutSolids.count(&shapes[1]), 0u);
}

TEST_F(RaftGroups, InModelModeNoJunctionsAndNoCovers) {
    Add(Rectangle(0, 0, 3000, 3000));
    Add(Rectangle(3000, 0, 6000, 3000));
    shapes.clear();
    for (auto& r : rafts)
        shapes.emplace_back(r.get());
    std::vector<RaftGroup> groups;
    BuildRaftGroups(false, shapes, groups);
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups[0].rafts.size(), 2u);
    EXPECT_TRUE(groups[0].junctions.empty());
    EXPECT_EQ(groups[0].covers[0] + groups[0].covers[1] + groups[0].covers[2], 0);
}

TEST_F(RaftGroups, PitsTakeTheirRaftByOneCornerAndTheRestGoLastAndSlopeEdgesOffRaftsNowhere) {
    Add(Rectangle(0, 0, 3000, 3000));
    ZrdCatch corner, apart;
    corner.AppendVertices(Rectangle(2500, 2500, 4000, 4000)); // one corner inside the raft
    apart.AppendVertices(Rectangle(8000, 0, 9000, 1000));     // on no raft
    ZrdDJ off(sys::Point2d(5000, 0), sys::Point2d(5000, 3000), 0, 0, 45, 600);
    shapes.clear();
    shapes.emplace_back(rafts[0].get());
    shapes.emplace_back(&corner);
    shapes.emplace_back(&apart);
    shapes.emplace_back(&off);
    std::vector<RaftGroup> groups;
    BuildRaftGroups(true, shapes, groups);
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].pits, (std::vector<FoundationShape*>{&shapes[1]}));
    EXPECT_TRUE(groups[1].rafts.empty());
    EXPECT_EQ(groups[1].pits, (std::vector<FoundationShape*>{&shapes[2]}));
    for (const RaftGroup& g : groups)
        EXPECT_TRUE(g.slopeEdges.empty());
}

TEST_F(RaftGroups, SeamsOnlyWhereTheRaftsShareAHeightAndOnceForRaftsThatOnlyTouch) {
    // Both 1000 thick at the floor's top: they share their height and touch along x 3000
    // (no overlap area), so the seams come from the other raft's whole outline, once per pair:
    // one seam on each raft's edge x 3000, 0..3000.
    Add(Rectangle(0, 0, 3000, 3000));
    Add(Rectangle(3000, 0, 6000, 3000));
    std::vector<RaftGroup> groups = Groups();
    ASSERT_EQ(groups.size(), 1u);
    groups[0].BuildSeams();
    ASSERT_EQ(groups[0].seams.size(), 1u);
    const RaftSeam& seam = groups[0].seams[0];
    EXPECT_EQ(seam.raft, rafts[0].get());
    EXPECT_EQ(seam.neighbour, rafts[1].get());
    EXPECT_DOUBLE_EQ(seam.points[0].x, 3000);
    EXPECT_DOUBLE_EQ(std::fabs(seam.points[1].y - seam.points[0].y), 3000);
    // The second raft 1500 lower (its top below the first's bottom): no common height.
    rafts[1]->topOffset = -1500;
    groups = Groups();
    ASSERT_EQ(groups.size(), 1u);
    groups[0].BuildSeams();
    EXPECT_TRUE(groups[0].seams.empty());
}

// The grouping as every pending raft offered to the group made last, from the first again
// after each join, each raft walking every shape: what the indexed grouping must equal.
std::vector<RaftGroup> GroupsByWalking(std::vector<FoundationShape>& shapes) {
    std::vector<RaftGroup> groups;
    std::vector<FoundationShape*> pending;
    for (FoundationShape& s : shapes)
        if (s.Kind() == 1) pending.push_back(&s);
    if (!pending.empty()) {
        groups.emplace_back(true, pending.front(), &shapes);
        pending.erase(pending.begin());
    }
    while (!pending.empty()) {
        const auto joins = std::find_if(pending.begin(), pending.end(), [&](FoundationShape* r) {
            return groups.back().TryJoin(r, shapes) == 1;
        });
        if (joins != pending.end()) {
            pending.erase(joins);
            continue;
        }
        groups.emplace_back(true, pending.back(), &shapes);
        pending.pop_back();
    }
    return groups;
}

TEST_F(RaftGroups, GroupsFoundThroughThePlanIndexAreTheWalksGroups) {
    // A row of three touching rafts offered out of order, a raft apart, a raft nested in
    // another that clips it and one nested that merges, two rafts meeting at a corner only,
    // and a pit and a pier on each of several rafts, one pit on the shared edge of two.
    Add(Rectangle(6000, 0, 9000, 3000));   // 0, third of the row
    Add(Rectangle(0, 0, 3000, 3000));      // 1, first of the row
    Add(Rectangle(40000, 0, 43000, 3000)); // 2, apart
    Add(Rectangle(3000, 0, 6000, 3000));   // 3, between 1 and 0
    Add(Rectangle(20000, 0, 30000, 10000)); // 4, holds 5 and 6
    Add(Rectangle(22000, 2000, 24000, 4000)); // 5, nested, clips
    rafts.back()->flags |= ZrdRaft::kClipOverlap;
    Add(Rectangle(26000, 6000, 28000, 8000)); // 6, nested, merges: no shared edge
    Add(Rectangle(0, 20000, 3000, 23000));  // 7
    Add(Rectangle(3000, 23000, 6000, 26000)); // 8, meets 7 at a corner only
    std::vector<std::unique_ptr<ZrdBase>> others;
    const auto pit = [&](double x0, double y0, double x1, double y1) {
        auto p = std::make_unique<ZrdCatch>();
        p->AppendVertices(Rectangle(x0, y0, x1, y1));
        p->slopeAngle = 45;
        p->depth = 600;
        others.push_back(std::move(p));
    };
    const auto pier = [&](double x, double y) {
        auto p = std::make_unique<ZrdZD>();
        p->insertPoint = {x, y};
        p->length = p->width = 600;
        others.push_back(std::move(p));
    };
    pit(1000, 1000, 1600, 1600);
    pit(2800, 1000, 3400, 1600); // across the edge of 1 and 3
    pier(7500, 1500);
    pier(22500, 2500); // on the clipping raft and under the raft it clips
    pit(26500, 6500, 27000, 7000);
    pier(41500, 1500);
    pit(60000, 60000, 60600, 60600); // on no raft
    pier(3000, 23000);               // on the corner of 7 and 8
    const auto build = [&](std::vector<FoundationShape>& list) {
        list.clear();
        for (auto& r : rafts)
            list.emplace_back(r.get());
        for (auto& o : others)
            list.emplace_back(o.get());
    };
    std::vector<FoundationShape> walked;
    build(walked);
    const std::vector<RaftGroup> expected = GroupsByWalking(walked);
    build(shapes);
    std::vector<RaftGroup> groups;
    BuildRaftGroups(true, shapes, groups);
    // The list built last holds the pits and piers on no raft.
    ASSERT_FALSE(groups.empty());
    ASSERT_TRUE(groups.back().rafts.empty());
    groups.pop_back();

    // The same shapes by their position in their own list.
    const auto positions = [](const std::vector<FoundationShape*>& list, const std::vector<FoundationShape>& all) {
        std::vector<std::ptrdiff_t> out;
        for (const FoundationShape* s : list)
            out.push_back(s - all.data());
        return out;
    };
    ASSERT_EQ(groups.size(), expected.size());
    for (std::size_t g = 0; g < groups.size(); ++g) {
        EXPECT_EQ(positions(groups[g].rafts, shapes), positions(expected[g].rafts, walked)) << g;
        EXPECT_EQ(positions(groups[g].pits, shapes), positions(expected[g].pits, walked)) << g;
        EXPECT_EQ(positions(groups[g].piers, shapes), positions(expected[g].piers, walked)) << g;
        EXPECT_EQ(groups[g].junctions, expected[g].junctions) << g;
        EXPECT_EQ(groups[g].cutSolids.size(), expected[g].cutSolids.size()) << g;
    }
    for (std::size_t i = 0; i < shapes.size(); ++i)
        EXPECT_EQ(shapes[i].claimed, walked[i].claimed) << i;
    // The row joins whole from its third raft; the corner and the merging nested raft join
    // nothing; the clipping raft joins the raft it lies in, which is cut under it.
    using P = std::vector<std::ptrdiff_t>;
    std::vector<P> members;
    for (const RaftGroup& g : groups)
        members.push_back(positions(g.rafts, shapes));
    EXPECT_EQ(members, (std::vector<P>{{0, 3, 1}, {8}, {7}, {6}, {5, 4}, {2}}));
    EXPECT_EQ(groups[4].cutSolids.size(), 1u);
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
