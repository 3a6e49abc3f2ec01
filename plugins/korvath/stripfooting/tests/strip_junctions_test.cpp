// Strip footings meeting each other: the corner of an L moves the axis ends out over the
// corner and splits the main bars; the stem of a T stops a quarter into the through footing,
// whose outer distribution bars are cut over the stem and lap past it.
#include "plugins/korvath/stripfooting/strip_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "plugins/korvath/common/entity_operations.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/stripfooting/zrd_shape_basic.h"

namespace korvath {
namespace {

ZrdShapeBasic FootingFrom(double x0, double y0, double x1, double y1) {
    ZrdShapeBasic footing;
    footing.start = sys::Point3d(x0, y0, 0);
    footing.end = sys::Point3d(x1, y1, 0);
    return footing;
}

StripLayout LayoutOf(const ZrdShapeBasic& footing, const std::vector<const ZrdShapeBasic*>& others) {
    StripLayout layout;
    layout.settings.endCover = 25;
    layout.settings.startDist = 75;
    EXPECT_TRUE(layout.InitFrom(footing.start, footing.end, footing.params, {}));
    footing.GetProperty(3, &layout.bounds);
    layout.AnalyseFootingJunctions(others);
    return layout;
}

TEST(StripJunctions, AnLCornerMovesTheStartOutAndSplitsTheMainBars) {
    const ZrdShapeBasic along = FootingFrom(0, 0, 10000, 0);
    const ZrdShapeBasic up = FootingFrom(0, 0, 0, 10000);
    StripLayout layout = LayoutOf(up, {&along});
    EXPECT_DOUBLE_EQ(layout.startPoint.y, -720) << "out to the other footing's outer edge";
    ASSERT_EQ(layout.junctions.size(), 1u);
    EXPECT_EQ(layout.junctions[0].role, JunctionRecord::kRoleCorner);
    EXPECT_EQ(layout.junctions[0].kind, JunctionRecord::kSharedStart);
    EXPECT_EQ(layout.junctions[0].width, 1440);
    ASSERT_EQ(layout.freeIntervals.size(), 1u);
    EXPECT_DOUBLE_EQ(layout.freeIntervals[0].first, 1440);
    layout.Layout();
    std::vector<const StripBarSet*> across;
    for (const StripBarSet& set : layout.mainBars)
        if (std::abs(set.spacingDirection.y) > 0.5) across.push_back(&set);
    ASSERT_GE(across.size(), 2u);
    // A short run to a quarter of the other footing's width, the main run from three quarters.
    // At a start the run begins the start distance in, and its span is shortened by the end
    // cover only: its last bar lies 50 past the quarter point.
    EXPECT_DOUBLE_EQ(across[0]->start.y, -720 + 75);
    EXPECT_DOUBLE_EQ(across[0]->start.y + across[0]->span, -720 + 360 + 50);
    EXPECT_DOUBLE_EQ(across[1]->start.y, -720 + 1080);
    // The distribution bars lap 150 into the corner instead of stopping at a free end.
    ASSERT_FALSE(layout.distBars.empty());
    EXPECT_DOUBLE_EQ(layout.distBars[0].start.y, -720 + 1440 - 150);

    // The footing along X keeps its bars through the corner.
    StripLayout other = LayoutOf(along, {&up});
    EXPECT_DOUBLE_EQ(other.startPoint.x, -720);
    EXPECT_TRUE(other.MainBarsRunThrough());
}

TEST(StripJunctions, AFootingCrossingInPlanAtAnotherLevelMeetsNothing) {
    // The default section is 1440 wide and H1 + H2 high; a footing across the middle with its
    // axis 3000 lower lies wholly below this one: neither finds a junction, where at the same
    // level both record the crossing.
    const ZrdShapeBasic along = FootingFrom(0, 0, 10000, 0);
    const int height = along.params.H1 + along.params.H2;
    ASSERT_LT(height, 3000);
    struct Case {
        double z;
        std::size_t junctions;
    };
    for (const Case& c : {Case{0, 1}, Case{-3000, 0}}) {
        ZrdShapeBasic across = FootingFrom(5000, -5000, 5000, 5000);
        across.start.z = across.end.z = c.z;
        EXPECT_EQ(LayoutOf(along, {&across}).junctions.size(), c.junctions) << c.z;
        EXPECT_EQ(LayoutOf(across, {&along}).junctions.size(), c.junctions) << c.z;
    }
}

TEST(StripJunctions, AStemStopsInTheThroughFootingWhichIsCutBesideIt) {
    const ZrdShapeBasic through = FootingFrom(0, 0, 10000, 0);
    const ZrdShapeBasic stem = FootingFrom(5000, 5000, 5000, 0);

    StripLayout s = LayoutOf(stem, {&through});
    ASSERT_EQ(s.junctions.size(), 1u);
    EXPECT_EQ(s.junctions[0].role, JunctionRecord::kRoleT);
    EXPECT_EQ(s.junctions[0].stem, 1);
    EXPECT_DOUBLE_EQ(s.junctions[0].position, 4280);
    EXPECT_FALSE(s.MainBarsRunThrough());
    s.Layout();
    ASSERT_FALSE(s.mainBars.empty());
    const StripBarSet& run = s.mainBars.front();
    // The stem's bars reach a quarter of the through footing's width past its near edge.
    const double last = run.start.y + run.spacingDirection.y * run.span;
    // (The run's span shortened by the end cover only, as at every start: 50 further.)
    EXPECT_NEAR(last, 5000 - (4280 + 360) - 50, 1);

    StripLayout t = LayoutOf(through, {&stem});
    ASSERT_EQ(t.junctions.size(), 1u);
    EXPECT_EQ(t.junctions[0].role, JunctionRecord::kRoleT);
    EXPECT_EQ(t.junctions[0].stem, 0);
    EXPECT_EQ(t.junctions[0].offset, 360) << "the stem stands on the left half";
    ASSERT_EQ(t.freeIntervals.size(), 1u) << "the through footing keeps its whole axis";
    t.Layout();
    bool cut = false;
    bool whole = false;
    for (const StripBarSet& set : t.distBars) {
        const double from = set.start.x;
        const double to = set.start.x + set.shape[0].x;
        if (std::abs(to - (4280 + 150)) < 1e-6 && set.start.y > 360) cut = true;
        if (from < 4280 && to > 5720 && set.start.y <= 360) whole = true;
    }
    EXPECT_TRUE(cut) << "bars beyond the stem's half stop 150 past its near face";
    EXPECT_TRUE(whole) << "the others run through";
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

TEST(StripJunctions, TheBatchFindsTheFootingsOnTheFloor) {
    testing::HostFixture host;
    ZrdShapeBasic along = FootingFrom(0, 0, 10000, 0);
    ZrdShapeBasic up = FootingFrom(0, 0, 0, 10000);
    // The host's floor sets the block of what it lists; the floor double does not.
    along.SetBlockHandle(10);
    up.SetBlockHandle(10);
    ASSERT_NE(AppendEntityToFloor(&along, &host.database), 0u);
    ASSERT_NE(AppendEntityToFloor(&up, &host.database), 0u);
    StripLayout layout;
    ASSERT_TRUE(layout.Init(&host.database, up, 40));
    ASSERT_EQ(layout.junctions.size(), 1u) << "the other footing, not the footing itself";
    EXPECT_EQ(layout.junctions[0].kind, JunctionRecord::kSharedStart);
    up.ComputeRebar(&host.database, nullptr, nullptr, 0);
    EXPECT_EQ(up.rebarIds.size(), 3u);
}

TEST(StripJunctions, StepRecordsThatLeaveTheBottomLevelStillMeetTheOtherFootings) {
    // The junctions are still analysed (the L corner moves the start out by the other
    // footing's 720 half width), while the layout follows the two-point profile.
    testing::HostFixture host;
    ZrdShapeBasic along = FootingFrom(0, 0, 10000, 0);
    ZrdShapeBasic level = FootingFrom(0, 0, 0, 10000);
    along.SetBlockHandle(10);
    level.SetBlockHandle(10);
    level.levelChanges = {{0.5, 0, 0}};
    ASSERT_NE(AppendEntityToFloor(&along, &host.database), 0u);
    ASSERT_NE(AppendEntityToFloor(&level, &host.database), 0u);
    StripLayout levelLayout;
    ASSERT_TRUE(levelLayout.Init(&host.database, level, 40));
    EXPECT_EQ(levelLayout.profile.size(), 2u);
    ASSERT_EQ(levelLayout.junctions.size(), 1u);
    EXPECT_EQ(levelLayout.junctions[0].kind, JunctionRecord::kSharedStart);
    EXPECT_DOUBLE_EQ(levelLayout.startPoint.y, -720);
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

ZrdShapeBasic AnchoredFooting() {
    ZrdShapeBasic footing = FootingFrom(0, 0, 10000, 0);
    footing.params.longitudinalBars.Set(1, 10, 200);
    return footing;
}

// The layout's bar plane in the floor frame, as the calculation lays it: the footing's
// bottom (its box's) raised by a cover of 40.
double BarPlane(const ZrdShapeBasic& footing) {
    sys::Bound3d box;
    EXPECT_TRUE(footing.GetProperty(3, &box));
    return box.min.z + 40;
}

// A footing continuing this one's end at another slope, its top at the bar plane.
ZrdShapeBasic Continuation(double rise) {
    ZrdShapeBasic nb;
    nb.params.H1 = 500;
    nb.params.H2 = 0;
    std::int32_t levels[2] = {0, 0};
    EXPECT_TRUE(nb.GetProperty(1, levels));
    const double plane = BarPlane(AnchoredFooting());
    nb.start = sys::Point3d(10000, 0, plane - levels[0]);
    nb.end = sys::Point3d(14000, 0, plane - levels[0] + rise);
    return nb;
}

StripLayout Anchored(const ZrdShapeBasic& nb) {
    const ZrdShapeBasic footing = AnchoredFooting();
    const sys::Point3d up(0, 0, BarPlane(footing));
    StripLayout layout;
    layout.settings.endCover = 25;
    layout.settings.startDist = 75;
    EXPECT_TRUE(layout.InitFrom(footing.start + up, footing.end + up, footing.params, {}));
    footing.GetProperty(3, &layout.bounds);
    layout.AnalyseFootingJunctions({&nb});
    layout.settings.anchorageFactor = 35;
    return layout;
}

TEST(StripJunctions, AParallelFootingAtAnotherLevelTakesTheDistributionBarsAnchorage) {
    testing::HostFixture host;
    StripLayout lower = Anchored(Continuation(-1000));
    ASSERT_TRUE(lower.endNeighbour.HasOutline());
    EXPECT_FALSE(lower.startNeighbour.HasOutline());
    EXPECT_EQ(lower.endNeighbour.flag, 1) << "it meets this footing at its own start";
    EXPECT_EQ(lower.anchorage, 350);
    EXPECT_TRUE(lower.junctions.empty()) << "a parallel footing makes no junction record";
    // Carried at the end, the bars run straight on by the anchorage into the lower footing.
    lower.endSupported = true;
    lower.Layout();
    ASSERT_FALSE(lower.distBars.empty());
    for (const StripBarSet& set : lower.distBars) {
        EXPECT_DOUBLE_EQ(set.start.x + set.shape[0].x, 10000 + 350);
        EXPECT_DOUBLE_EQ(set.endBend.Length(), 0);
    }

    // A footing rising from the end: the bars stop at its bottom and bend up along it for
    // the rest of the anchorage.
    StripLayout higher = Anchored(Continuation(1000));
    ASSERT_TRUE(higher.endNeighbour.HasOutline());
    higher.endSupported = true;
    higher.Layout();
    ASSERT_FALSE(higher.distBars.empty());
    const StripBarSet& set = higher.distBars.front();
    EXPECT_DOUBLE_EQ(set.start.x + set.shape[0].x, 10000 - 6);
    EXPECT_NEAR(set.endBend.Length(), 350 + 6, 1e-9);
    EXPECT_GT(set.endBend.z, 0);

    // The same slope, or a footing beside the end, is no neighbour.
    EXPECT_FALSE(Anchored(Continuation(0)).endNeighbour.HasOutline());
    ZrdShapeBasic beside = Continuation(-1000);
    beside.start.y = beside.end.y = 50;
    EXPECT_FALSE(Anchored(beside).endNeighbour.HasOutline());
}

} // namespace
} // namespace korvath
