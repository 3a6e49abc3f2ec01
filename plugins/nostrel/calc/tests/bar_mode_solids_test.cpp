// The pier, pit and slope-edge solids of a model built for laying bars: every face moved in
// by the project's covers (22G101: the foundation's bottom and side covers 40 here, a member's
// own bottom cover where it has one), and the nesting map that gives a pit its inner raft.
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/calc/pier_solid.h"
#include "plugins/nostrel/calc/pit_solid.h"
#include "plugins/nostrel/raft/slope_edge_solids.h"
#include "plugins/nostrel/raft/zrd_catch.h"
#include "plugins/nostrel/raft/zrd_dj.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "plugins/nostrel/raft/zrd_zd.h"
#include "plugins/pellimor/common/tests/project_doubles.h"

namespace nostrel {
namespace {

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

FoundationModelSettings ForRebar() {
    FoundationModelSettings s;
    s.forRebar = true;
    s.covers[0] = 40; // top face
    s.covers[1] = 40; // side (the bottom face's cover)
    s.covers[2] = 40; // bottom face
    return s;
}

const double kIn = 40 * std::sqrt(2.0); // a 45° face moved in by 40 along its normal, measured level

TEST(BarModeSolids, APierUnderItsRaftShrinksByTheCovers) {
    ZrdZD pier; // 3000 × 3000 at (1000, 1000), 300 deep, slopes of 300 (45°)
    pier.insertPoint = {1000, 1000};
    pier.bottomCover = 50;
    ZrdRaft raft;
    FoundationModelMember record;
    record.member = &pier;
    pier.GetPlanOutline(&record.outline);
    pier.GetProperty(2, &record.box);
    std::vector<FoundationModelMember> members = {Member(&raft, 0, 0, 10000, 10000, -1000, 0), record};
    ASSERT_EQ(FindPierHost(pier, members[1], members), 0);
    sys::Solid2 second;
    auto solid = BuildPierSolid(pier, members[1], members, 0, {}, 0, &second, ForRebar());
    // By hand: the pier hangs from the raft bottom −1000 down to −1300. Its four 45° faces
    // move in by 40, i.e. 40·√2 = 56.57 at every level; its bottom rises by its own cover 50 to
    // −1250, where the side is 3000 − 2·56.57 + 2·50 = 2986.86; its top reaches the raft's bar
    // zone, 40 above the raft bottom (−960), 290 higher: side 2986.86 + 2·290 = 3566.86.
    // V = h/3·(a² + b² + ab) = 290/3·(2986.86² + 3566.86² + 2986.86·3566.86) = 3.12210 m³.
    const double a = 3000 - 2 * kIn + 100, b = a + 580;
    EXPECT_NEAR(solid->Volume(), 290.0 / 3 * (a * a + b * b + a * b) / 1e9, 1e-5);
    EXPECT_NEAR(solid->BoundingBox().min.z, -1250, 1e-6);
    EXPECT_NEAR(solid->BoundingBox().max.z, -960, 1e-6);
    EXPECT_NEAR(solid->BoundingBox().min.x, 2500 - b / 2, 1e-6);
    EXPECT_NEAR(second.Volume(), solid->Volume(), 1e-6) << "the host's piece";
    // The model for quantities keeps the concrete as drawn: 300 deep from 3000 to 3600.
    auto plain = BuildPierSolid(pier, members[1], members, 0, {}, 0, nullptr);
    EXPECT_NEAR(plain->Volume(), 0.3 / 3 * (9.0 + 12.96 + 10.8), 1e-6);
}

// Under no raft the pier hangs from the floor's elevation. For laying bars its bottom rises by
// its own cover while its top stays at the floor's elevation: were the prism as high as the
// pier's depth from the raised bottom, it would reach 50 above the concrete.
TEST(BarModeSolids, APierUnderNoRaftKeepsItsTopAtTheFloor) {
    ZrdZD pier;
    pier.insertPoint = {1000, 1000};
    pier.bottomCover = 50;
    FoundationModelMember record;
    record.member = &pier;
    pier.GetPlanOutline(&record.outline);
    pier.GetProperty(2, &record.box);
    std::vector<FoundationModelMember> members = {record};
    ASSERT_EQ(FindPierHost(pier, members[0], members), -1);
    sys::Solid2 second;
    auto solid = BuildPierSolid(pier, members[0], members, -1, {}, 500, &second, ForRebar());
    // By hand: from 500 − 300 = 200 up to 500; the bottom at 250. The faces move in by 40
    // (40·√2 = 56.57 level) and the bottom rises 50 along the 45° hips: at 250 the side is
    // 3000 − 2·56.57 + 2·50 = 2986.86, at 500 it is 2986.86 + 2·250 = 3486.86.
    // V = 250/3·(a² + b² + ab) = 2.62213 m³.
    const double a = 3000 - 2 * kIn + 100, b = a + 500;
    EXPECT_NEAR(solid->BoundingBox().min.z, 250, 1e-6);
    EXPECT_NEAR(solid->BoundingBox().max.z, 500, 1e-6);
    EXPECT_NEAR(solid->Volume(), 250.0 / 3 * (a * a + b * b + a * b) / 1e9, 1e-5);
    EXPECT_TRUE(second.Faces().empty());
}

class PitInRaft : public ::testing::Test {
protected:
    PitInRaft() {
        // The sump pit of the raft 10000 × 8000 × 500: 2000 × 1000, 1000 deep, 45° slopes
        // starting 500 out from the opening, its slab the raft's 500.
        pit.AppendVertices({{4000, 3500}, {6000, 3500}, {6000, 4500}, {4000, 4500}});
        pit.depth = 1000;
        pit.slopeAngle = 45;
        pit.slopeOffset = L"500";
        pit.bottomCover = 50;
        raft.thickness = 500;
        record.member = &pit;
        pit.GetVertexPoints(&record.outline);
        for (const sys::Point2d& p : record.outline)
            record.box.Extend(p);
    }
    ZrdCatch pit;
    ZrdRaft raft;
    FoundationModelMember record;
};

TEST_F(PitInRaft, ForBarsTheSlopeMovesInAndTheSlabUp) {
    std::vector<FoundationModelMember> members = {Member(&raft, 0, 0, 10000, 8000, -500, 0), record};
    int top = 0;
    ASSERT_EQ(FindPitHostRaft(members[1], members, &top), 0);
    auto solid = BuildPitSolid(pit, members[1], members, 0, {}, 0, ForRebar());
    ASSERT_NE(solid, nullptr);
    // By hand: the slab's underside lies 1000 + 500 below the raft top (−1500); the slope's
    // foot 3000 × 2000 (the opening out by 500), its top at the raft bottom −500 out by the
    // run 1000 more: 5000 × 4000. For bars the 45° faces move in by 40 (56.57 level), the
    // underside rises by the pit's cover 50 to −1450, where the foot is
    // 5000 − 113.14 − 2·950 = 2986.86 by 1986.86; the top stops in the raft's bar zone at
    // −500 + 40 = −460, 990 higher: 4966.86 by 3966.86. The slope stays inside the raft, so
    // it is not clipped. V = h/6·(A1 + A2 + 4·Am) = 12.0436 m³.
    const double w1 = 5000 - 2 * kIn - 1900, h1 = w1 - 1000, w2 = w1 + 1980, h2 = h1 + 1980;
    const double wm = (w1 + w2) / 2, hm = (h1 + h2) / 2;
    EXPECT_NEAR(solid->Volume(), 990.0 / 6 * (w1 * h1 + w2 * h2 + 4 * wm * hm) / 1e9, 1e-5);
    EXPECT_NEAR(solid->BoundingBox().min.z, -1450, 1e-6);
    EXPECT_NEAR(solid->BoundingBox().max.z, -460, 1e-6);
    EXPECT_NEAR(solid->BoundingBox().min.x, 5000 - w2 / 2, 1e-6);
    EXPECT_TRUE(members[1].insideHost);
    // The cavity for bars: 50 deeper (−1050) and 40 wider on every side, up to the raft top.
    const sys::Solid2 cut = BuildPitCutPrism(pit, members[1], top, 0, ForRebar());
    EXPECT_NEAR(cut.BoundingBox().min.x, 3960, 1e-6);
    EXPECT_NEAR(cut.BoundingBox().max.y, 4540, 1e-6);
    EXPECT_NEAR(cut.BoundingBox().min.z, -1050, 1e-6);
    EXPECT_NEAR(cut.BoundingBox().max.z, 0, 1e-6);
    // For quantities: from −1500 to −500, 3000 × 2000 up to 5000 × 4000.
    auto plain = BuildPitSolid(pit, members[1], members, 0, {}, 0);
    EXPECT_NEAR(plain->Volume(), 1000.0 / 6 * (6e6 + 20e6 + 4 * 4000.0 * 3000) / 1e9, 1e-6);
}

TEST_F(PitInRaft, ASlopeReachingOutOfItsRaftIsClippedToIt) {
    // The raft ends 100 short of the slope's top edge at x = 7500.
    std::vector<FoundationModelMember> members = {Member(&raft, 0, 0, 7400, 8000, -500, 0), record};
    auto solid = BuildPitSolid(pit, members[1], members, 0, {}, 0, ForRebar());
    ASSERT_NE(solid, nullptr);
    EXPECT_FALSE(members[1].insideHost);
    EXPECT_NEAR(solid->BoundingBox().max.x, 7400, 1e-6);
}

TEST_F(PitInRaft, ANestedRaftListedInTheCutMapTakesThePitFromItsHolder) {
    // The pit lies half over a "裁剪" raft nested in the "合并" raft, with a lower top: whole in
    // the outer raft, partly in the inner one.
    ZrdRaft inner;
    inner.thickness = 100;
    inner.flags |= ZrdRaft::kClipOverlap;
    std::vector<FoundationModelMember> members = {Member(&raft, 0, 0, 10000, 8000, -500, 0),
                                                  Member(&inner, 5000, 0, 9000, 8000, -400, -300), record};
    EXPECT_EQ(FindPitHostRaft(members[2], members, nullptr), 0) << "without the map the holder keeps it";
    sys::Solid2 overlap; // the prism over the overlap, made by the inner raft
    overlap.BuildPrism(members[1].outline.data(), members[1].outline.data(), 4, -100500, 101000,
                       reinterpret_cast<std::intptr_t>(&inner));
    const CutSolidMap cuts = {{0, {&overlap}}};
    EXPECT_TRUE(ListedUnder(cuts, 0, &inner));
    EXPECT_EQ(FindPitHostRaft(members[2], members, nullptr, cuts), 1);
}

class SlopeEdgeForBars : public ::testing::Test {
protected:
    SlopeEdgeForBars() : project_(L"") {
        project_.document.database.Store(50, &floor_);
        project_.document.database.currentFloor = 50;
        edge.SetBlockHandle(50);
    }
    pellimor::testing::OpenProject project_;
    pellimor::testing::ProjectFloor floor_;
    // 4000 long, no flat bottom, 45° over 600: a triangle from (0, −600) up to the top 600 wide.
    ZrdDJ edge{sys::Point2d(0, 0), sys::Point2d(4000, 0), 0, 0, 45, 600};
};

TEST_F(SlopeEdgeForBars, TheSectionShrinksByTheCoversAndFreeEndsMoveBack) {
    std::vector<FoundationModelMember> members;
    std::vector<ContactFace> contacts;
    SlopeEdgeModel model{ForRebar(), &members, &contacts};
    auto solids = BuildSlopeEdgeSolids({&edge}, 0, model);
    ASSERT_EQ(solids.size(), 1u);
    // By hand, without a host: the top drops by the top cover to −40; the sloped face's plane
    // goes through the bottom point raised by 40 (−560), y = z + 560, which meets the top at
    // 520: a right triangle of legs 520. Both free ends move back by the side cover 40:
    // 3920 long. V = 520²/2 · 3920 = 0.529984 m³.
    EXPECT_NEAR(solids[0]->Volume(), 520.0 * 520 / 2 * 3920 / 1e9, 1e-6);
    EXPECT_NEAR(solids[0]->BoundingBox().max.z, -40, 1e-6);
    EXPECT_NEAR(solids[0]->BoundingBox().min.x, 40, 1e-6);
    EXPECT_EQ(edge.hostMember, nullptr);
    EXPECT_TRUE(contacts.empty());
}

// With a flat bottom the bottom rises by the bottom cover under the whole section and the
// sloped face moves in; the vertical face on the segment stays.
TEST_F(SlopeEdgeForBars, AFlatBottomRisesByTheCoverAndTheSlopeMovesIn) {
    struct Case {
        int slopeWidth;
        double area; // mm² of the shrunk section
    };
    // By hand, without a host, 600 high, the flat bottom 300 wide, covers 40:
    // - slope 0 (a vertical outer face): the top drops to −40, the bottom rises to −560, the
    //   outer face moves in from 300 to 260: 260 × 520.
    // - slope 600 (45°): the top drops to −40, the bottom to −560; the slope, moved in by 40
    //   along its normal, lies 40·√2 = 56.57 further in at every level: at the bottom
    //   300 + 40 − 56.57 = 283.43, at the top 283.43 + 520 = 803.43; (283.43 + 803.43) / 2 ×
    //   520 = 282584.4.
    // Both free ends move back by 40: 3920 long.
    const double b = 300 + 40 - kIn;
    for (const Case c : {Case{0, 260.0 * 520}, Case{600, (b + b + 520) / 2 * 520}}) {
        ZrdDJ flat{sys::Point2d(0, 0), sys::Point2d(4000, 0), 300, c.slopeWidth, 90, 600};
        flat.SetBlockHandle(50);
        std::vector<FoundationModelMember> members;
        std::vector<ContactFace> contacts;
        SlopeEdgeModel model{ForRebar(), &members, &contacts};
        auto solids = BuildSlopeEdgeSolids({&flat}, 0, model);
        ASSERT_EQ(solids.size(), 1u);
        EXPECT_NEAR(solids[0]->Volume(), c.area * 3920 / 1e9, 1e-6) << c.slopeWidth;
        EXPECT_NEAR(solids[0]->BoundingBox().min.z, -560, 1e-6) << c.slopeWidth;
        EXPECT_NEAR(solids[0]->BoundingBox().max.z, -40, 1e-6) << c.slopeWidth;
        // The plain solid keeps the section as drawn.
        auto plain = BuildSlopeEdgeSolids({&flat}, 0);
        EXPECT_NEAR(plain[0]->Volume(), (300 + 300 + c.slopeWidth) / 2.0 * 600 * 4000 / 1e9, 1e-6);
    }
}

TEST_F(SlopeEdgeForBars, UnderItsRaftTheTopRisesIntoTheRaftsBarZone) {
    ZrdRaft raft;
    const int top = edge.TopElevation();
    std::vector<FoundationModelMember> members = {Member(&raft, -1000, 0, 5000, 5000, top, top + 500)};
    std::vector<ContactFace> contacts;
    SlopeEdgeModel model{ForRebar(), &members, &contacts};
    auto solids = BuildSlopeEdgeSolids({&edge}, top, model);
    ASSERT_EQ(solids.size(), 1u);
    // The raft's bottom meets the slope edge's top: the top rises by the side cover to +40,
    // where the moved slope y = z + 560 reaches 600: legs 600, 3920 long: 0.7056 m³.
    EXPECT_NEAR(solids[0]->Volume(), 600.0 * 600 / 2 * 3920 / 1e9, 1e-6);
    EXPECT_NEAR(solids[0]->BoundingBox().max.z, top + 40, 1e-6);
    EXPECT_EQ(edge.hostMember, nullptr) << "a host above is no contact";
    // The quantity solid keeps the section as drawn: 600²/2 · 4000.
    auto plain = BuildSlopeEdgeSolids({&edge}, 0);
    EXPECT_NEAR(plain[0]->Volume(), 600.0 * 600 / 2 * 4000 / 1e9, 1e-6);
}

} // namespace
} // namespace nostrel
