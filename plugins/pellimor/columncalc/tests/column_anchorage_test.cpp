// The two ends of a column's bars: the dowel into what the column stands on, its bend
// direction, the top under a roof and in the member above a construction column, and the
// foundation depth from the column's bars.
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/column_bar_plan.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/columncalc/column_anchorage.h"
#include "plugins/pellimor/column/support_lookup.h"
#include "plugins/pellimor/columncalc/tests/stub_member.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/settings/column_settings.h"

namespace pellimor {
namespace {

using testing::Square;
using testing::StubMember;

// Two floors of 3000 mm (bottoms 0 and 3000); the column stands on the upper, current one,
// from 3000 to 6000, over the plan point (100, 100).
class ColumnAnchorage : public ::testing::Test {
protected:
    // The column belongs to the upper floor, so a member in lower lies beneath it and one in upper
    // shares its floor. With bars of 25 mm, 15d is 375 in the tests that keep this spec.
    ColumnAnchorage() : project(L"/tmp") {
        upper.bottomElevation = 3000;
        project.document.database.Store(kLower, &lower);
        project.document.database.Store(kUpper, &upper);
        project.document.database.buildings[0]->floors = {kLower, kUpper};
        project.document.database.currentFloor = kUpper;
        column.SetBlockHandle(kUpper);
        plan.worldPos = plan.sectionPos = {100, 100};
        plan.spec = sys::GradeDiameter(3, 25);
    }
    void SetUp() override {
        // Caches and settings outlive a single test: without the reset, a hook text or a lookup
        // from one test could reach the next, whose members are different objects.
        ClearSupportCaches();
        InitProjectColumnDefaults(CurrentColumnSettings());
    }
    void TearDown() override { ClearSupportCaches(); }
    // The handle is formed after the push, so the first is 0x1001 and no two are alike. The
    // returned reference survives further calls because the vector holds pointers, not the stubs
    // themselves.
    StubMember& Add(testing::ProjectFloor& floor, const char* name) {
        members.push_back(std::make_unique<StubMember>(name));
        const std::uint64_t handle = 0x1000 + members.size();
        project.document.database.Store(handle, members.back().get());
        floor.entities.push_back(handle);
        return *members.back();
    }
    static constexpr std::uint64_t kLower = 0x201, kUpper = 0x202;
    testing::OpenProject project;
    testing::ProjectFloor lower, upper;
    std::vector<std::unique_ptr<StubMember>> members;
    CZhuGouJian column;
    ColumnBarPlan plan;
};

// The raft leaves 850 of its 1000 mm for the dowel. A factor of 34 gives an Lae of 850, which just
// fits, so the hook text decides: max(6 x 25, 150) = 150. At 35 the Lae is 875, too long, and the
// bend becomes 15 x 25 = 375. A leading plus in the hook text keeps the 150 even then.
TEST_F(ColumnAnchorage, AFrameColumnOnAFoundationBendsByTheHookOrFifteenDiameters) {
    column.columnType = 3;
    StubMember& raft = Add(upper, "ZrdRaft");
    raft.outlines = {Square(0, 0, 1000)};
    raft.elevations = sys::Point3d(3000, 2000, 2000); // 1000 mm deep under the column
    const struct {
        int factor, bend;
        const wchar_t* hook;
    } cases[] = {{34, 150, L"max(6d,150)"}, {35, 375, L"max(6d,150)"}, {35, 150, L"+max(6d,150)"}};
    // Each call gets a new stamp because the settings change between calls.
    int stamp = 0;
    for (const auto& c : cases) {
        project.document.laeFactor = c.factor; // Lae = 25 d: 850 or 875
        CurrentColumnSettings().columnHook = c.hook;
        const ColumnSupport support = ResolveColumnBase(plan, column, ++stamp);
        EXPECT_EQ(support.member, &raft);
        EXPECT_EQ(support.kind, 1);
        EXPECT_EQ(plan.dowelDepth, 850);
        EXPECT_EQ(plan.dowelBend, c.bend) << c.factor << " " << c.hook;
    }
    EXPECT_EQ(project.document.lastLae.concrete, 35) << "the member's grade";
}

// Walks through three supports with one column: a beam, a column below, then nothing. The
// supporting member's top has to meet the column's bottom at 3000.
TEST_F(ColumnAnchorage, OnABeamAColumnBelowOrNothing) {
    column.columnType = 3;
    StubMember& beam = Add(lower, "ZrdFoucs");
    beam.outlines = {Square(0, 0, 400)};
    // 600 mm deep, of which 50 are taken off: 550.
    beam.topBottom = std::array<std::int32_t, 2>{3000, 2400};
    ColumnSupport support = ResolveColumnBase(plan, column, 1);
    EXPECT_EQ(support.member, &beam);
    EXPECT_EQ(plan.dowelDepth, 550);
    EXPECT_EQ(plan.dowelBend, 375) << "15d";

    // The beam's top now lies 100 mm too low, so the column below is the one found. Lae is 40 x 25
    // = 1000, and 1.2 times that is 1200.
    beam.topBottom = std::array<std::int32_t, 2>{2900, 2400};
    StubMember& below = Add(lower, "CZhuGouJian");
    below.outlines = {Square(0, 0, 400)};
    below.topBottom = std::array<std::int32_t, 2>{3000, 0};
    project.document.laeFactor = 40;
    support = ResolveColumnBase(plan, column, 2);
    EXPECT_EQ(support.member, &below);
    EXPECT_EQ(plan.dowelBend, 65535) << "straight";
    EXPECT_EQ(plan.dowelDepth, 1200) << "1.2Lae";
    // The mark for a straight bar must not be taken as a bend length: 65535 mm would leave any
    // support, yet the bend still counts as fitting.
    SetBarBendDirection(column, plan, Square(0, 0, 400), support.member);
    EXPECT_EQ(plan.dowelBendFits, 1);

    // One millimetre off is enough for the member not to count as a support, so the dowel comes
    // from the section's footing thickness.
    below.topBottom = std::array<std::int32_t, 2>{2999, 0};
    column.section.footingThickness = 2;
    support = ResolveColumnBase(plan, column, 3);
    EXPECT_EQ(support.member, nullptr);
    EXPECT_EQ(plan.dowelDepth, 350) << "500 less the cover";
    EXPECT_EQ(plan.dowelBend, 150);
    // A negative thickness counts by its size: 800 less 150 is 650. The value 2 above gave the
    // same depth as a footing of 500.
    column.section.footingThickness = -800;
    ResolveColumnBase(plan, column, 4);
    EXPECT_EQ(plan.dowelDepth, 650);
}

TEST_F(ColumnAnchorage, BendDirectionsAndBendsThatLeaveTheSupport) {
    const std::vector<sys::PolyVertex> section = Square(0, 0, 400);
    // 40 mm from two edges at once, so neither is nearer and the direction is the diagonal between
    // their outward normals. The bar at (200, 40) below is 200 from the sides but 40 from the
    // bottom edge, hence (0, -1).
    plan.sectionPos = {40, 40};
    SetBarBendDirection(column, plan, section, nullptr);
    EXPECT_NEAR(plan.bendDirection.x, -std::sqrt(0.5), 1e-9) << "a corner bar bends along the diagonal";
    EXPECT_NEAR(plan.bendDirection.y, -std::sqrt(0.5), 1e-9);
    plan.sectionPos = {200, 40};
    SetBarBendDirection(column, plan, section, nullptr);
    EXPECT_NEAR(plan.bendDirection.x, 0, 1e-9);
    EXPECT_NEAR(plan.bendDirection.y, -1, 1e-9) << "out through the nearer edge";
    // A foundation that ends 100 mm beyond the corner bar.
    StubMember footing("ZrdFoot");
    footing.outlines = {Square(-60, -60, 600)};
    plan.sectionPos = plan.worldPos = {40, 40};
    // Along the diagonal, 150 mm move the tip by about 106 on each axis, from 40 to -66 and past
    // the footing's edge at -60. With 100 mm the shift is about 71 and the tip stays inside at
    // -31. The flag is set to 1 before each call, so a 0 can only come from the call.
    plan.dowelBend = 150;
    plan.dowelBendFits = 1;
    SetBarBendDirection(column, plan, section, &footing);
    EXPECT_EQ(plan.dowelBendFits, 0);
    plan.dowelBendFits = 1;
    plan.dowelBend = 100;
    SetBarBendDirection(column, plan, section, &footing);
    EXPECT_EQ(plan.dowelBendFits, 1);
}

// The beam begins at the column's top, 6000. At 400 mm deep it can't take the Lae of 600, so the
// piece is 370 long with a hook of 15 x 20 = 300. At 800 mm the full 600 goes in straight and the
// hook is 0. The lap with the column's bars is one Lae.
TEST_F(ColumnAnchorage, ASecondaryConstructionColumnSendsATopPieceIntoTheBeamAbove) {
    column.columnType = 1;
    plan.spec = sys::GradeDiameter(3, 20);
    project.document.laeFactor = 30; // Lae 600
    StubMember& beam = Add(upper, "ZrdFoucs");
    beam.outlines = {Square(0, 0, 400)};
    beam.elevations = sys::Point3d(6400, 6000, 6000);
    AnchorSecondaryColumnTop(plan, column, 1);
    EXPECT_EQ(plan.hasTopPiece, 1);
    EXPECT_EQ(plan.topExtension, -20);
    EXPECT_EQ(plan.topPieceLength, 370);
    EXPECT_EQ(plan.topPieceHook, 300) << "梁上柱弯钩 15d";
    EXPECT_EQ(plan.topPieceLap, 600);
    beam.elevations = sys::Point3d(6800, 6000, 6000);
    AnchorSecondaryColumnTop(plan, column, 2);
    EXPECT_EQ(plan.topPieceLength, 600);
    EXPECT_EQ(plan.topPieceHook, 0);
    beam.elevations.reset();
    // A fresh plan, since the first one still carries the top piece from the calls before and
    // could not show that none is made.
    ColumnBarPlan none;
    none.worldPos = plan.worldPos;
    none.spec = plan.spec;
    AnchorSecondaryColumnTop(none, column, 3);
    EXPECT_EQ(none.hasTopPiece, 0);
    EXPECT_EQ(none.topExtension, 0);
}

// The same beam and bar as in the test before, but here the column's own bars run on into the beam
// instead of a separate piece: 400 less 50 gives 350, short of the Lae of 600, so a hook of 15 x
// 20 = 300 is added.
TEST_F(ColumnAnchorage, ACastConstructionColumnAnchorsIntoTheBeamAbove) {
    column.columnType = 2;
    plan.spec = sys::GradeDiameter(3, 20);
    project.document.laeFactor = 30;
    StubMember& beam = Add(upper, "ZrdFoucs");
    beam.outlines = {Square(0, 0, 400)};
    beam.elevations = sys::Point3d(6400, 6000, 6000);
    AnchorCastColumnTop(plan, column, 1);
    EXPECT_EQ(plan.topExtension, 350) << "cut to the beam less its cover";
    EXPECT_EQ(plan.topHook, 300);
}

TEST_F(ColumnAnchorage, ARoofBelowTheTopEndsTheBars) {
    StubMember roof("ZrdRoof");
    roof.elevations = sys::Point3d(0, 0, 5000);
    plan.lowerJointHeight = 500;
    // The extension is measured from the storey's top, 3000 above the floor, so a roof at 5000
    // gives plus 2000.
    ClipBarsToRoof(plan, column, {&roof}, {Square(0, 0, 400)}, {}, {});
    EXPECT_EQ(plan.topExtension, 5000 - 3000) << "the roof's level less the storey height";
    EXPECT_EQ(plan.hasBody, 1);
    // The roof now sits exactly at the lower joint's height of 500. Equality already counts as
    // within the joint, so no body is left, and the joint height itself stays as it was.
    roof.elevations = sys::Point3d(0, 0, 500);
    ClipBarsToRoof(plan, column, {&roof}, {Square(0, 0, 400)}, {}, {});
    EXPECT_EQ(plan.hasBody, 0) << "the top falls within the lower joint";
    EXPECT_EQ(plan.lowerJointHeight, 500);
}

// Dowels must make up at least half of the bars for a depth to be taken from them. The first eight
// of 16 are dowels, with depths from 850 down to 843; the result is the 843 plus 150, so 993.
TEST_F(ColumnAnchorage, TheFoundationDepthFromTheBars) {
    std::vector<CZhuJin_GangJin> bars(16);
    std::vector<const CZhuJin_GangJin*> all;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        bars[i].runs.resize(1);
        bars[i].barSet.isDowel = i < 8;
        bars[i].barSet.dowelDepth = 850 - static_cast<int>(i);
        // The pointers lead into bars, which is not resized after this.
        all.push_back(&bars[i]);
    }
    int depth = 1000;
    EXPECT_EQ(EstimateFoundationDepth(all, depth), 2);
    EXPECT_EQ(depth, 843 + 150);
    // Leaves 7 dowels among 15 bars, just under half: the mode falls to 1 and the depth is set to
    // 0.
    all.erase(all.begin());
    depth = 1000;
    EXPECT_EQ(EstimateFoundationDepth(all, depth), 1) << "7 dowels of 15 bars";
    EXPECT_EQ(depth, 0);
    // Skips the seven remaining dowels, so eight bars without any dowel are passed and the mode is
    // 0.
    std::vector<const CZhuJin_GangJin*> bodies(all.begin() + 7, all.end());
    EXPECT_EQ(EstimateFoundationDepth(bodies, depth), 0);
}

} // namespace
} // namespace pellimor
