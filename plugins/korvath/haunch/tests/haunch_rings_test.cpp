// The ring distribution bars: a ring bar from its slices and the runs it takes on, and the
// rings cut across a beam and the haunch beside it, one ring bar per rate of width change.
#include "plugins/korvath/haunch/ring_bar_builder.h"

#include <gtest/gtest.h>

#include <vector>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/haunch/haunch_support_cache.h"
#include "plugins/korvath/haunch/jy_ring_rebar.h"
#include "plugins/korvath/haunch/zrd_spjy.h"
#include "plugins/korvath/supports/tests/support_member_double.h"

namespace korvath {
namespace {

sys::RebarSpacingSpec C8At200() { return sys::RebarSpacingSpec::FromText(L"C8@200"); }

TEST(JYRingRebarSlices, TheFirstSliceAndTheChangeToTheLastMakeTheRing) {
    const std::vector<RingSlice> three = {{100, 150}, {110, 160}, {120, 170}};
    const JYRingRebar ring(7, C8At200(), 2970, 450, {0, 0}, {1, 0}, three);
    EXPECT_EQ(ring.ownerId, 7u);
    EXPECT_EQ(ring.leftWidth, 100);
    EXPECT_EQ(ring.rightWidth, 150);
    EXPECT_EQ(ring.leftWidthChange, 20);
    EXPECT_EQ(ring.rightWidthChange, 20);
    EXPECT_EQ(ring.top, 2970);
    EXPECT_EQ(ring.height, 450);
    ASSERT_EQ(ring.runs.size(), 1u);
    EXPECT_DOUBLE_EQ(ring.runs[0].end.x, 400.0);
    const JYRingRebar single(7, C8At200(), 0, 450, {0, 0}, {0, 1}, {{100, 150}});
    EXPECT_DOUBLE_EQ(single.runs[0].end.y, 90.0) << "0.45 of a spacing";
}

TEST(JYRingRebarSlices, ARunMergesWhenItStartsChangesAndRunsAlikeWithinFiveMillimetres) {
    const struct {
        const char* name;
        std::vector<RingSlice> slices;
        double length;
        bool merged;
    } cases[] = {
        {"alike", {{104, 146}, {129, 171}}, 404, true},
        {"left 6 wider", {{106, 150}, {126, 170}}, 400, false},
        {"changes 6 more", {{100, 150}, {126, 170}}, 400, false},
        {"6 longer", {{100, 150}, {120, 170}}, 406, false},
    };
    for (const auto& c : cases) {
        JYRingRebar ring(7, C8At200(), 0, 450, {0, 0}, {1, 0}, {{100, 150}, {110, 160}, {120, 170}});
        std::vector<RingSlice> slices = c.slices;
        EXPECT_EQ(ring.TryMerge({0, 1000}, {c.length, 1000}, slices), c.merged) << c.name;
        EXPECT_EQ(ring.runs.size(), c.merged ? 2u : 1u) << c.name;
        EXPECT_EQ(slices.empty(), c.merged) << c.name;
    }
}

// A beam along x (300 wide) with a haunch on its upper side from x 1000 to 3000; the ring
// path is the haunch's free edge at the cover, rising along the beam.
struct BeamWithHaunch {
    HaunchSupport beam = HaunchSupport::FromBeamSegment(nullptr, {0, 0}, {6000, 0}, 300, 0, -600);
    std::vector<HaunchSupport*> supports{&beam};
    std::vector<JYRingRebar> rings;

    void Build(const std::vector<sys::Point2d>& freeEdge) {
        std::vector<HaunchEdge> path;
        for (std::size_t k = 1; k < freeEdge.size(); ++k) path.emplace_back(freeEdge[k - 1], freeEdge[k]);
        RingBarBuilder(supports, {path}, C8At200(), 25, 9, 2975, 450, rings).Build();
    }
};

TEST(RingBarBuilder, WidthsChangingAtOneRateGiveOneRingBar) {
    BeamWithHaunch b;
    b.Build({{1000, 150}, {1000, 325}, {3000, 625}, {3000, 150}});
    ASSERT_EQ(b.rings.size(), 1u);
    const JYRingRebar& ring = b.rings[0];
    EXPECT_EQ(ring.leftWidth, 332) << "the haunch's edge at the first cut, 50 in";
    EXPECT_EQ(ring.rightWidth, 125) << "the beam's far face less the cover";
    EXPECT_EQ(ring.leftWidthChange, 270);
    EXPECT_EQ(ring.rightWidthChange, 0);
    ASSERT_EQ(ring.runs.size(), 1u);
    EXPECT_DOUBLE_EQ(ring.runs[0].start.x, 1050.0);
    EXPECT_DOUBLE_EQ(ring.runs[0].end.x, 2850.0);
    EXPECT_EQ(ring.RingCount(), 10);
    EXPECT_EQ(ring.ownerId, 9u);
}

TEST(RingBarBuilder, AChangeOfRateStartsANewRingBar) {
    BeamWithHaunch b;
    b.Build({{1000, 150}, {1000, 325}, {2000, 475}, {3000, 475}, {3000, 150}});
    ASSERT_EQ(b.rings.size(), 2u);
    EXPECT_EQ(b.rings[0].leftWidth, 332);
    EXPECT_EQ(b.rings[0].leftWidthChange, 120);
    EXPECT_DOUBLE_EQ(b.rings[0].runs[0].start.x, 1050.0);
    EXPECT_DOUBLE_EQ(b.rings[0].runs[0].end.x, 1850.0);
    EXPECT_EQ(b.rings[1].leftWidth, 475);
    EXPECT_EQ(b.rings[1].leftWidthChange, 0);
    EXPECT_DOUBLE_EQ(b.rings[1].runs[0].start.x, 2050.0);
    EXPECT_DOUBLE_EQ(b.rings[1].runs[0].end.x, 2850.0);
}

TEST(RingBarBuilder, CutsNarrowerThanTheBeamOrWithoutARingPathGiveNoRings) {
    BeamWithHaunch b;
    b.Build({});
    EXPECT_TRUE(b.rings.empty());
    // A ring path that never leaves the beam's face: every cut is 125 + 100 < 300 wide.
    b.Build({{1000, 150}, {1000, 100}, {3000, 100}, {3000, 150}});
    EXPECT_TRUE(b.rings.empty());
}

TEST(RingBarBuilder, AHaunchBesideABeamAtAColumnGetsItsRingsFromTheCalculation) {
    testing::HostFixture host;
    ResetSupportCache();
    testing::SupportMemberDouble column("CZhuGouJian");
    column.outlines = MemberOutlineList{testing::Rectangle(-300, -300, 300, 300)};
    column.solid = sys::Bound3d(sys::Point3d{-300, -300, 0}, sys::Point3d{300, 300, 3000});
    column.grade = 30;
    host.floor.entities.push_back(host.database.AddObject(&column));
    // The beam along x through the column, as the support scan records a beam span.
    HaunchSupportCache().push_back(HaunchSupport::FromBeamSegment(nullptr, {-3000, 0}, {3000, 0}, 300, 0, -600));
    ZrdSPJY haunch;
    haunch.SetOutline({{300, 0}, {1500, 0}, {300, 600}});
    haunch.distributionBar = sys::RebarSpacingSpec::FromText(L"C8@100");
    haunch.SetMainBarsText(L"2C16");
    // As the haunch commands store it: the beams give its top, depth and ring distribution.
    ASSERT_TRUE(haunch.FindSupports(nullptr));
    // The batch stamp the cache was filled under.
    haunch.ComputeRebar(nullptr, nullptr, nullptr, LastHaunchBatchStamp());
    EXPECT_TRUE(haunch.IsRingDistribution()) << "beside an ordinary beam the distribution bars are rings";
    EXPECT_EQ(haunch.height, 600);
    ASSERT_EQ(haunch.ringBars.size(), 1U) << "the haunch narrows at one rate";
    const JYRingRebar& ring = haunch.ringBars[0];
    EXPECT_LT(ring.leftWidthChange, 0) << "narrowing away from the column";
    EXPECT_EQ(ring.rightWidthChange, 0);
    EXPECT_EQ(ring.rightWidth, 150 - 15) << "the beam's far face less the project's cover";
    EXPECT_GT(ring.runs.at(0).start.x, 300) << "the first ring stands beside the column";
    EXPECT_GE(ring.RingCount(), 5);
    for (const JYRebar& bar : haunch.bars) EXPECT_EQ(bar.isDistribution, 0) << "no straight distribution bars";
    ResetSupportCache();
}

} // namespace
} // namespace korvath
