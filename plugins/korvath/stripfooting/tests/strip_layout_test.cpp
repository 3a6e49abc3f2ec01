// The strip footing's bar layout: main bar counts and wide runs, distribution bars across
// the width and along the axis, end zones, stepped footings, grouping into entities and the
// calculation batch's entry, and main bars divided by partition.
#include "plugins/korvath/stripfooting/strip_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/stripfooting/zrd_shape_basic.h"
#include "plugins/korvath/stripfooting/zrd_shape_basic_rebar.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/partition/partition_edge.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"

namespace korvath {
namespace {

TEST(StripLayout, MainBarCountsAddOneForARemainderAboveFortyFivePercent) {
    const struct {
        int length, spacing, count;
    } cases[] = {{1000, 150, 8}, {1050, 150, 8}, {960, 150, 7}, {0, 150, 1}, {-10, 150, 0}, {1000, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(MainBarCount(c.length, c.spacing), c.count) << c.length << " @" << c.spacing;
}

TEST(StripLayout, DistributionBarsAcrossAGap) {
    EXPECT_EQ(DistributionBarOffsets(0, 1000, 200, 75), (std::vector<int>{75, 275, 475, 675, 925}));
    EXPECT_TRUE(DistributionBarOffsets(0, 149, 200, 75).empty()) << "narrower than 0.75 spacing";
    EXPECT_EQ(DistributionBarOffsets(0, 150, 200, 75), (std::vector<int>{75, 75}));
    EXPECT_TRUE(DistributionBarOffsets(0, 1000, 0, 75).empty());
}

TEST(StripLayout, StubLimitIsHalfAgainTheShorterStub) {
    EXPECT_EQ(StubLimit(1000, 2000), 1500);
    EXPECT_EQ(StubLimit(2000, 600), 900);
}

StripLayout Flat(int w1, int w2, int w3, double length, int spacing = 150) {
    StripFootingParams params;
    params.W1 = static_cast<std::uint16_t>(w1);
    params.W2 = static_cast<std::uint16_t>(w2);
    params.W3 = static_cast<std::uint16_t>(w3);
    params.transverseBars.Set(3, 12, spacing);
    params.longitudinalBars.Set(1, 10, 200);
    StripLayout layout;
    layout.settings.endCover = 25;
    layout.settings.startDist = 75;
    EXPECT_TRUE(layout.InitFrom({0, 0, 0}, {length, 0, 0}, params, {}));
    return layout;
}

TEST(StripLayout, AWideRunGetsTwoOuterBarsAndShortenedInnerOnes) {
    // W = wR + wL: 2500 full-length bars only; 2501 splits.
    for (const int w3 : {1130, 1131}) {
        StripLayout layout = Flat(1130, 240, w3, 6000);
        layout.LayoutMainBars();
        const int w = layout.wR + layout.wL;
        if (w == 2500) {
            ASSERT_EQ(layout.mainBars.size(), 1u);
            EXPECT_EQ(layout.mainBars[0].group, StripBarSet::kOrdinary);
            continue;
        }
        ASSERT_EQ(w, 2501);
        ASSERT_EQ(layout.mainBars.size(), 2u);
        const StripBarSet& outer = layout.mainBars[0];
        const StripBarSet& inner = layout.mainBars[1];
        EXPECT_EQ(outer.count, 2);
        EXPECT_EQ(outer.group, StripBarSet::kOuterPair);
        const int n = MainBarCount(6000 - 25 - 75, 150);
        EXPECT_EQ(inner.count, n - 2);
        EXPECT_EQ(inner.group, StripBarSet::kShortenedInner);
        EXPECT_NEAR(inner.BarLength(), 0.9 * outer.BarLength(), 1e-9);
        EXPECT_EQ(inner.span, outer.span - 300);
    }
}

TEST(StripLayout, AFreeFootingLapsItsDistributionBarsIntoTheEndZones) {
    StripLayout layout = Flat(600, 240, 600, 10000);
    layout.Layout();
    const int w = layout.wR + layout.wL;
    ASSERT_FALSE(layout.distBars.empty());
    for (const StripBarSet& set : layout.distBars) {
        EXPECT_DOUBLE_EQ(set.start.x, w - 150);
        EXPECT_DOUBLE_EQ(set.start.x + set.shape[0].x, 10000 - w + 150);
    }
    // One run across the whole width: the bars lie 75 in from either side.
    ASSERT_EQ(layout.distBars.size(), 1u);
    EXPECT_DOUBLE_EQ(layout.distBars[0].start.y, -layout.wR + 75);
    EXPECT_EQ(layout.distBars[0].span, w - 150);
    // The main run along the axis and the two end zones.
    ASSERT_EQ(layout.mainBars.size(), 3u);
    const StripBarSet& zone = layout.mainBars[1];
    EXPECT_DOUBLE_EQ(zone.shape[0].x, w - 25);
    EXPECT_DOUBLE_EQ(zone.start.x, 25);
}

TEST(StripLayout, AnAxisOfNoLengthGivesNoBars) {
    StripFootingParams params;
    StripLayout layout;
    EXPECT_FALSE(layout.InitFrom({100, 100, 0}, {100, 100, 0}, params, {}));
    layout.Layout();
    EXPECT_TRUE(layout.mainBars.empty());
    EXPECT_TRUE(layout.distBars.empty());
    EXPECT_FALSE(std::isnan(layout.direction.x));
}

// The bars split where the bottom turns into the concrete (a re-entrant corner): at the top
// of a step down and at the top of a step up. The bar before the split runs the anchorage
// further along its last segment, the bar after it starts the anchorage back from its first.
TEST(StripLayout, AStepSplitsTheDistributionBarsAtItsReEntrantCorner) {
    const struct {
        double rise;
        std::size_t firstSegments, secondSegments;
    } cases[] = {{-500, 1, 2}, {500, 2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rise);
        StripFootingParams params;
        params.longitudinalBars.Set(1, 10, 200);
        StripLayout layout;
        layout.settings.anchorageFactor = 35;
        const std::vector<sys::Point3d> profile{{0, 0, 0}, {5000, 0, 0}, {5000, 0, c.rise}, {10000, 0, c.rise}};
        ASSERT_TRUE(layout.InitFrom({0, 0, 0}, {10000, 0, 0}, params, profile));
        layout.Layout();
        ASSERT_EQ(layout.distBars.size(), 2u);
        const StripBarSet& a = layout.distBars[0];
        const StripBarSet& b = layout.distBars[1];
        EXPECT_EQ(a.shape.size(), c.firstSegments);
        EXPECT_EQ(b.shape.size(), c.secondSegments);
        sys::Point3d aEnd = a.start;
        for (const sys::Point3d& v : a.shape)
            aEnd = aEnd + v;
        const sys::Point3d lastA = a.shape.back().Normalized();
        const sys::Point3d firstB = b.shape.front().Normalized();
        // Both bars reach 350 (35 × 10) past the corner along their own segments.
        if (c.rise < 0) {
            EXPECT_NEAR(aEnd.x, 5000 + 350, 1e-6);
            EXPECT_NEAR(b.start.z, 350, 1e-6);
            EXPECT_NEAR(firstB.z, -1, 1e-9);
        } else {
            // The riser's raised points lie 25 back from the step: its last segment leans a little.
            EXPECT_NEAR(aEnd.z, 500 + 350, 1);
            EXPECT_GT(lastA.z, 0.998);
            EXPECT_NEAR(b.start.x, 5000 - 350, 1e-6);
        }
        // The zones at both ends lap 150 over the distribution bars.
        int zones = 0;
        for (const StripBarSet& set : layout.mainBars)
            if (std::abs(set.spacingDirection.y) > 0.5) ++zones;
        EXPECT_EQ(zones, 2);
    }
}

// A footing that steps up by 500 at its middle is laid on its bottom line as the footing gives
// it, the bars raised from it by the end cover alone. Bottom at the start: storey 3000 + top
// offset 0 - H1 400 - H2 400 = 2200, at the end 2700; the bars at 2200 + 25 = 2225 and
// 2700 + 25 = 2725, not again raised by the 40 of the bottom cover (2265).
TEST(StripLayout, ASteppedFootingsBarsStandTheEndCoverAboveItsBottom) {
    testing::HostFixture host; // the floor's storey height 3000
    ZrdShapeBasic footing;
    footing.start = {0, 0, 0};
    footing.end = {10000, 0, 0};
    StripLevelChange change;
    change.ratio = 0.5;
    change.rise = 0;
    change.step = 500;
    footing.levelChanges.push_back(change);
    StripLayout layout;
    ASSERT_TRUE(layout.Init(nullptr, footing, 40));
    ASSERT_EQ(layout.profile.size(), 4u);
    EXPECT_DOUBLE_EQ(layout.profile.front().z, 2200);
    EXPECT_DOUBLE_EQ(layout.profile.back().z, 2700);
    layout.Layout();
    ASSERT_FALSE(layout.distBars.empty());
    EXPECT_DOUBLE_EQ(layout.distBars.front().start.z, 2225);
    // The end zones' bars along the footing, at its start and at its end.
    std::vector<double> zones;
    for (const StripBarSet& set : layout.mainBars)
        if (std::abs(set.spacingDirection.y) > 0.5) zones.push_back(set.start.z);
    ASSERT_EQ(zones.size(), 2u);
    EXPECT_DOUBLE_EQ(zones[0], 2225);
    EXPECT_DOUBLE_EQ(zones[1], 2725);
}

TEST(StripLayout, MainBarsAlongASteppedBottomKeepTheirSpacing) {
    StripFootingParams params;
    params.transverseBars.Set(3, 12, 200);
    StripLayout layout;
    const std::vector<sys::Point3d> profile{{0, 0, 0}, {3000, 0, 0}, {3000, 0, -600}, {6000, 0, -600}};
    ASSERT_TRUE(layout.InitFrom({0, 0, 0}, {6000, 0, 0}, params, profile));
    layout.Layout();
    int across = 0;
    int bars = 0;
    for (const StripBarSet& set : layout.mainBars) {
        if (std::abs(set.spacingDirection.y) > 0.5) continue;
        ++across;
        bars += set.count;
    }
    EXPECT_EQ(across, 3) << "one run per segment of the raised profile";
    double along = 0;
    // Raised segments: 3000, 600 and 3000 less the covers where they turn.
    along = 3000 + 600 + 3000;
    EXPECT_NEAR(bars, MainBarCount(static_cast<int>(along) - 2 * 75, 200), 2);
}

// A stepped footing 2501 wide has the inner main bars of each run a tenth shorter, the two
// outer ones of the run whole, as a flat one has: the same bars, split per run.
TEST(StripLayout, AWideSteppedFootingShortensTheInnerMainBarsOfEachRun) {
    const std::vector<sys::Point3d> profile{{0, 0, 0}, {3000, 0, 0}, {3000, 0, -600}, {6000, 0, -600}};
    int wideBars = 0;
    int narrowBars = 0;
    for (const int w3 : {1130, 1131}) {
        StripFootingParams params;
        params.W1 = 1130;
        params.W2 = 240;
        params.W3 = static_cast<std::uint16_t>(w3);
        params.transverseBars.Set(3, 12, 200);
        StripLayout layout;
        ASSERT_TRUE(layout.InitFrom({0, 0, 0}, {6000, 0, 0}, params, profile));
        layout.Layout();
        const bool wide = layout.wR + layout.wL == 2501;
        int outerPairs = 0;
        for (std::size_t i = 0; i < layout.mainBars.size(); ++i) {
            const StripBarSet& set = layout.mainBars[i];
            if (std::abs(set.spacingDirection.y) > 0.5) continue;
            (wide ? wideBars : narrowBars) += set.count;
            if (set.group != StripBarSet::kOuterPair) continue;
            ++outerPairs;
            EXPECT_EQ(set.count, 2);
            ASSERT_LT(i + 1, layout.mainBars.size());
            const StripBarSet& inner = layout.mainBars[i + 1];
            EXPECT_EQ(inner.group, StripBarSet::kShortenedInner);
            EXPECT_NEAR(inner.BarLength(), 0.9 * set.BarLength(), 1e-9);
            EXPECT_EQ(inner.span, set.span - 400) << "one spacing in from each end";
        }
        EXPECT_EQ(outerPairs, wide ? 2 : 0) << "the two long runs; the riser's 600 holds fewer than four bars";
    }
    EXPECT_EQ(wideBars, narrowBars);
}

// An end segment shorter than the footing's width: the zone's main bars run to the step and
// then their anchorage (35 × 12 = 420) further, straight on when the step goes down (the
// distribution bar of that segment is dropped), along the riser when it goes up, and the
// same mirrored at the end.
TEST(StripLayout, AShortEndSegmentCarriesTheZoneBarsTheirAnchorageOnOrAlongTheStep) {
    const struct {
        const char* name;
        std::vector<sys::Point3d> profile;
        bool atStart;      // the short segment is the first one
        sys::Point3d from; // the zone set's start, the lateral offset left out
        std::vector<sys::Point3d> shape;
        std::size_t distSets;
    } cases[] = {
        {"down after a short start",
         {{0, 0, 0}, {1000, 0, 0}, {1000, 0, -600}, {6000, 0, -600}},
         true,
         {25, 0, 25},
         {{1000 - 25 + 420, 0, 0}},
         1},
        {"up after a short start",
         {{0, 0, 0}, {1000, 0, 0}, {1000, 0, 600}, {6000, 0, 600}},
         true,
         {25, 0, 25},
         {{1000 - 25, 0, 0}, (sys::Point3d(975, 0, 600) - sys::Point3d(1000, 0, 25)).Normalized() * 420},
         2},
        {"down before a short end",
         {{0, 0, 0}, {5000, 0, 0}, {5000, 0, -600}, {6000, 0, -600}},
         false,
         {5025, 0, -600 + 420},
         {{0, 0, -420},
          (sys::Point3d(6000, 0, -575) - sys::Point3d(5025, 0, -600)).Normalized() *
              ((sys::Point3d(6000, 0, -575) - sys::Point3d(5025, 0, -600)).Length() - 25)},
         2},
        {"up before a short end",
         {{0, 0, 0}, {5000, 0, 0}, {5000, 0, 600}, {6000, 0, 600}},
         false,
         {5000 - 420, 0, 625},
         {{1000 - 25 + 420, 0, 0}},
         1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StripFootingParams params;
        params.transverseBars.Set(3, 12, 200);
        params.longitudinalBars.Set(1, 10, 200);
        StripLayout layout;
        layout.settings.anchorageFactor = 35;
        ASSERT_TRUE(layout.InitFrom({0, 0, 0}, {6000, 0, 0}, params, c.profile));
        ASSERT_GT(layout.wR + layout.wL, 1000);
        layout.Layout();
        std::vector<const StripBarSet*> zones;
        for (const StripBarSet& set : layout.mainBars)
            if (std::abs(set.spacingDirection.y) > 0.5) zones.push_back(&set);
        ASSERT_EQ(zones.size(), 2u);
        const StripBarSet& zone = c.atStart ? *zones.front() : *zones.back();
        const sys::Point3d lateral = layout.normal * (layout.wR - 75);
        EXPECT_NEAR((zone.start + lateral - c.from).Length(), 0, 1e-6) << zone.start.x << " " << zone.start.z;
        ASSERT_EQ(zone.shape.size(), c.shape.size());
        for (std::size_t i = 0; i < c.shape.size(); ++i)
            EXPECT_NEAR((zone.shape[i] - c.shape[i]).Length(), 0, 1e-6)
                << i << ": " << zone.shape[i].x << " " << zone.shape[i].z;
        // The other end is long: its zone laps 150 over the distribution bars.
        const StripBarSet& other = c.atStart ? *zones.back() : *zones.front();
        ASSERT_EQ(other.shape.size(), 1u);
        EXPECT_NEAR(other.shape[0].Length(), layout.wR + layout.wL - 25 + 150, 1e-6);
        EXPECT_EQ(layout.distBars.size(), c.distSets);
    }
}

// A profile that is one straight run (a sloped bottom) shorter than the footing's width has no
// step to anchor into: its one zone set of bars along it stays within the end covers. A long
// run gets both zones and distribution bars between them.
TEST(StripLayout, AShortStraightProfileKeepsItsBarsAlongItWithinTheCovers) {
    const struct {
        const char* name;
        double length;
        std::size_t zones;
        std::size_t distSets;
    } cases[] = {{"shorter than the width", 1000, 1, 0}, {"long", 6000, 2, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StripFootingParams params;
        params.transverseBars.Set(3, 12, 200);
        params.longitudinalBars.Set(1, 10, 200);
        StripLayout layout;
        layout.settings.anchorageFactor = 35;
        const sys::Point3d end(c.length, 0, 0);
        ASSERT_TRUE(layout.InitFrom({0, 0, 0}, end, params, {{0, 0, 0}, {c.length, 0, 300}}));
        ASSERT_GT(layout.wR + layout.wL, 1000);
        layout.Layout();
        std::vector<const StripBarSet*> zones;
        std::size_t across = 0;
        for (const StripBarSet& set : layout.mainBars) {
            if (std::abs(set.spacingDirection.y) > 0.5)
                zones.push_back(&set);
            else
                ++across;
        }
        ASSERT_EQ(zones.size(), c.zones);
        EXPECT_GT(across, 0u) << "the main bars across the footing are laid along the run";
        EXPECT_EQ(layout.distBars.size(), c.distSets);
        // The raised run from its start to its end; the zone bars lie on it, inside the covers.
        const sys::Point3d r = (sys::Point3d(c.length, 0, 300) - sys::Point3d(0, 0, 0)).Normalized();
        const double run = std::hypot(c.length, 300.0);
        const sys::Point3d lateral = layout.normal * (layout.wR - 75);
        for (const StripBarSet* zone : zones) {
            ASSERT_EQ(zone->shape.size(), 1u);
            const double from = (zone->start + lateral).Dot(r);
            const double to = from + zone->shape[0].Dot(r);
            EXPECT_GE(from, 25 - 1e-6);
            EXPECT_LE(to, run - 25 + 1e-6) << "the bars stop at the far end's cover";
        }
        if (c.zones == 1) {
            EXPECT_NEAR(zones[0]->shape[0].Length(), run - 50, 1e-6);
        }
    }
}

// The anchorage factor is the project's, asked for the foundation concrete, the distribution
// bar's grade and whether that bar is thicker than 25.
TEST(StripLayout, TheAnchorageFactorIsAskedOfTheProjectForTheDistributionBar) {
    const struct { int diameter, big; } cases[] = {{25, 0}, {28, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.diameter);
        testing::HostFixture host;
        host.document.laFactor = 41;
        ZrdShapeBasic footing;
        footing.end = sys::Point3d(8000, 0, 0);
        footing.params.longitudinalBars.Set(3, c.diameter, 200);
        StripLayout layout;
        ASSERT_TRUE(layout.Init(&host.database, footing, 40));
        EXPECT_DOUBLE_EQ(layout.settings.anchorageFactor, 41);
        EXPECT_EQ(host.document.lastAnchorageArgs, (std::vector<int>{30, 3, c.big}));
    }
}

TEST(StripLayout, SetsOfEqualLengthShareAnEntityAndTheShortenedOnesHaveTheirOwn) {
    StripLayout layout = Flat(1500, 240, 1500, 6000);
    layout.LayoutMainBars();
    const std::vector<ZrdShapeBasicRebar> entities = layout.MakeRebar(1);
    ASSERT_EQ(entities.size(), 2u);
    EXPECT_TRUE(entities[0].mainBars);
    EXPECT_EQ(entities[0].description, L"受力筋@150");
    EXPECT_EQ(entities[1].rows[0].kind, kRowStaggered);
}

TEST(StripLayout, TheBatchAppendsTheBarsToTheFloor) {
    testing::HostFixture host;
    ZrdShapeBasic footing;
    footing.end = sys::Point3d(8000, 0, 0);
    footing.ComputeRebar(&host.database, nullptr, nullptr, 0);
    // One distribution entity, and the main run with its two end zones of equal length in
    // one entity and the run in another.
    EXPECT_EQ(footing.rebarIds.size(), 3u);
    EXPECT_EQ(host.floor.entities.size(), 3u);
    const std::vector<std::uint64_t> ids = footing.rebarIds;
    footing.SetLocked(true);
    footing.ComputeRebar(&host.database, nullptr, nullptr, 0);
    EXPECT_EQ(footing.rebarIds, ids) << "a locked footing keeps its bars";

    ZrdShapeBasic point;
    point.ComputeRebar(&host.database, nullptr, nullptr, 0);
    EXPECT_TRUE(point.rebarIds.empty());
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

// Partition 1 left of x 5000, partition 2 right of it.
class Halves final : public sys::PartitionObj {
public:
    explicit Halves(std::int32_t shown = 0) : shown_(shown) {}
    std::int32_t Selected() const override { return shown_; }
    std::int32_t IndexOfEdge(const sys::PolyVertex* v, const sys::Point2d* next) const override {
        return (v->point.x + next->x) / 2 < 5000 ? 1 : 2;
    }
    std::int32_t IndexOfPoint(const sys::Point2d* p) const override { return p->x < 5000 ? 1 : 2; }

private:
    std::int32_t shown_;
};

class IdList final : public sys::HandledTableOnlyAdd {
public:
    std::vector<std::uint64_t> ids;
    void AddRebar(sys::ZrRebarBase*) override {}
    void AddRebarId(std::uint64_t id) override { ids.push_back(id); }
};

// The list by partition: the main-bar rows of each side in their own partition, the
// distribution bars cut at the boundary in both, and partition 0 or none showing everything.
TEST(StripLayout, TheListOfAPartitionTakesTheBarsLyingInIt) {
    testing::HostFixture host;
    StripLayout layout = Flat(600, 240, 600, 10000);
    const std::vector<sys::PartitionEdge> edges{{{5000, -5000}, {5000, 5000}, {0, 1}}};
    const Halves halves;
    layout.partitionEdges = &edges;
    layout.partitionMap = &halves;
    layout.Layout();
    // The main bars divided by partition, the distribution bars cut at the boundary, kept here
    // and stored by handle only, as the host keeps them.
    std::vector<ZrdShapeBasicRebar> entities = layout.MakeMainRebarByPartition();
    for (ZrdShapeBasicRebar& set : layout.MakeDistributionRebarByPartition())
        entities.push_back(std::move(set));
    ZrdShapeBasic footing;
    std::vector<std::uint64_t> mainLeft, mainRight, distribution;
    for (ZrdShapeBasicRebar& set : entities) {
        const std::uint64_t id = host.database.AddObject(&set);
        footing.rebarIds.push_back(id);
        if (!set.mainBars)
            distribution.push_back(id);
        else if (set.rows.front().Centre().x < 5000)
            mainLeft.push_back(id);
        else
            mainRight.push_back(id);
    }
    ASSERT_FALSE(mainLeft.empty());
    ASSERT_FALSE(mainRight.empty());
    ASSERT_FALSE(distribution.empty());

    IdList all;
    EXPECT_EQ(footing.CollectRebar(&all, 0, nullptr), static_cast<int>(footing.rebarIds.size()));
    IdList shownAll;
    const Halves every(0);
    footing.CollectRebarIn(&shownAll, &every);
    EXPECT_EQ(shownAll.ids, footing.rebarIds);

    for (const std::int32_t part : {1, 2}) {
        SCOPED_TRACE(part);
        const Halves shown(part);
        IdList list;
        const int listed = footing.CollectRebarIn(&list, &shown);
        EXPECT_EQ(listed, static_cast<int>(list.ids.size()));
        EXPECT_EQ(list.ids.size(),
                  mainLeft.size() * (part == 1) + mainRight.size() * (part == 2) + distribution.size());
        const std::vector<std::uint64_t>& own = part == 1 ? mainLeft : mainRight;
        const std::vector<std::uint64_t>& other = part == 1 ? mainRight : mainLeft;
        for (const std::uint64_t id : own)
            EXPECT_NE(std::find(list.ids.begin(), list.ids.end(), id), list.ids.end()) << id;
        for (const std::uint64_t id : other)
            EXPECT_EQ(std::find(list.ids.begin(), list.ids.end(), id), list.ids.end()) << id;
        for (const std::uint64_t id : distribution)
            EXPECT_NE(std::find(list.ids.begin(), list.ids.end(), id), list.ids.end())
                << "cut at the boundary";
    }
}

// Three partitions in thirds of x, each segment answered, as the floor's partition task
// answers it, by the first partition it reaches in their order: the third of its lower end.
class Thirds final : public sys::PartitionObj {
public:
    explicit Thirds(std::int32_t shown) : shown_(shown) {}
    std::int32_t Selected() const override { return shown_; }
    std::int32_t IndexOfEdge(const sys::PolyVertex* v, const sys::Point2d* next) const override {
        return Third(std::min(v->point.x, next->x));
    }
    std::int32_t IndexOfPoint(const sys::Point2d* p) const override { return Third(p->x); }

private:
    static std::int32_t Third(double x) { return x < 3000 ? 1 : x < 6000 ? 2 : 3; }
    std::int32_t shown_;
};

// A bar is listed in a partition when one segment of its pieces lies there. The distribution
// bar of a 10000 long strip runs from x = 1290 to 8710 (7420 long); at 4000 long stock bars it
// is cut once, its first piece from 1290 (the first third), the second from past 4800 (the
// middle third, which answers for its whole segment): listed in those two, not in the last.
// Uncut it is one segment from 1290, listed in the first third alone, and not again in the last
// third where its other end lies. A set of main bars across the strip is listed in the third
// its first bar stands in.
TEST(StripLayout, ABarIsListedWhereOneSegmentOfItsPiecesLies) {
    const struct {
        int stockLength; // 0: no joints
        std::int32_t part;
        bool distributionListed;
    } cases[] = {
        {4000, 1, true}, {4000, 2, true},  {4000, 3, false},
        {0, 1, true},    {0, 2, false},    {0, 3, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.stockLength << " " << c.part);
        testing::HostFixture host;
        host.document.stockLength = c.stockLength;
        StripLayout layout = Flat(600, 240, 600, 10000);
        layout.Layout();
        std::vector<ZrdShapeBasicRebar> entities = layout.MakeRebar(0);
        for (ZrdShapeBasicRebar& set : layout.MakeRebar(1))
            entities.push_back(std::move(set));
        ZrdShapeBasic footing;
        std::vector<std::uint64_t> distribution;
        std::vector<std::pair<std::uint64_t, double>> mainBars;
        for (ZrdShapeBasicRebar& set : entities) {
            set.PlaceJoints();
            const std::uint64_t id = host.database.AddObject(&set);
            footing.rebarIds.push_back(id);
            if (set.mainBars)
                mainBars.emplace_back(id, set.rows.front().Vertices().front().x);
            else
                distribution.push_back(id);
        }
        ASSERT_FALSE(distribution.empty());
        ASSERT_FALSE(mainBars.empty());
        if (c.stockLength != 0)
            for (const ZrdShapeBasicRebar& set : entities)
                if (!set.mainBars) ASSERT_EQ(set.joints.size(), 1u);
        const Thirds shown(c.part);
        IdList list;
        footing.CollectRebarIn(&list, &shown);
        const auto listed = [&](std::uint64_t id) {
            return std::find(list.ids.begin(), list.ids.end(), id) != list.ids.end();
        };
        for (const std::uint64_t id : distribution)
            EXPECT_EQ(listed(id), c.distributionListed) << id;
        for (const auto& [id, x] : mainBars) {
            const std::int32_t third = x < 3000 ? 1 : x < 6000 ? 2 : 3;
            EXPECT_EQ(listed(id), third == c.part) << x;
        }
    }
}

TEST(StripLayout, MainBarsCrossingAPartitionBoundaryBecomeOneEntityPerPartition) {
    StripLayout layout = Flat(600, 240, 600, 10000);
    const std::vector<sys::PartitionEdge> edges{{{5000, -5000}, {5000, 5000}, {0, 1}}};
    const Halves halves;
    layout.partitionEdges = &edges;
    layout.partitionMap = &halves;
    layout.Layout();
    const std::vector<ZrdShapeBasicRebar> alone = layout.MakeRebar(1);
    const std::vector<ZrdShapeBasicRebar> divided = layout.MakeMainRebarByPartition();
    EXPECT_EQ(alone.size(), 2u) << "the run, and the two end zones of one length";
    ASSERT_EQ(divided.size(), 4u);
    int total = 0;
    for (const ZrdShapeBasicRebar& bar : divided) {
        std::uint16_t multiplier = 0;
        total += bar.GetCount(&multiplier, 0);
        // No entity holds rows on both sides of the boundary.
        const bool left = bar.rows.front().Centre().x < 5000;
        for (const ShapeBasicBarRow& row : bar.rows) {
            const double first = row.start.x;
            const double last = row.start.x + row.direction.x * row.span;
            EXPECT_EQ(first < 5000, left);
            EXPECT_EQ(last < 5000, left);
        }
    }
    int before = 0;
    for (const ZrdShapeBasicRebar& bar : alone) {
        std::uint16_t multiplier = 0;
        before += bar.GetCount(&multiplier, 0);
    }
    EXPECT_EQ(total, before) << "no bar lost or added by the division";
}

TEST(StripLayout, ARowWhoseFirstBarLiesWithinASpacingOfTheBoundaryIsNotSplit) {
    StripBarSet set;
    set.spec.Set(3, 12, 150);
    set.count = 10;
    set.span = 1350;
    set.shape = {{0, 1390, 0}};
    set.spacingDirection = {1, 0, 0};
    set.start = {4900, -695, 0};
    const std::vector<sys::PartitionEdge> edges{{{5000, -5000}, {5000, 5000}, {0, 1}}};
    StripBarSet beyond;
    EXPECT_FALSE(SplitSetAtEdge(set, edges, &beyond));
    set.start = {4600, -695, 0};
    ASSERT_TRUE(SplitSetAtEdge(set, edges, &beyond));
    EXPECT_EQ(set.count, 3);
    EXPECT_EQ(beyond.count, 7);
    EXPECT_DOUBLE_EQ(beyond.start.x, 4600 + 450);
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

std::vector<std::pair<int, bool>> Gaps(const std::vector<RebarJoint>& joints) {
    std::vector<std::pair<int, bool>> out;
    for (const RebarJoint& j : joints) out.emplace_back(j.gap, j.IsMarked());
    return out;
}

TEST(StripPartitionPieces, CrossingsMoveByTheStubAndLongPiecesTakeStockLengths) {
    const RebarJoint none;
    struct Case {
        std::vector<PartitionEntry> entries;
        int stub;
        int stock;
        std::vector<std::pair<int, bool>> expected;
    };
    const std::vector<Case> cases{
        // Towards the far side the cut moves on by the stub, back by it from the other side.
        {{{1, 3710}, {-1, 3710}}, 1000, 0, {{4710, true}}},
        {{{-1, 3710}, {-1, 3710}}, 1000, 0, {{2710, true}}},
        // A piece longer than the stock: the remainder first, the stock length ending at the cut.
        {{{1, 9000}, {-1, 1000}}, 0, 4000, {{1000, false}, {4000, false}, {4000, true}}},
        // Two crossings give consecutive pieces, each ending at its own cut.
        {{{1, 3000}, {1, 3000}, {-1, 3000}}, 500, 0, {{3500, true}, {3000, true}}},
        // Beyond the last cut: 20000 bar cut at 5000 from the side before it, projecting 1000:
        // 6000 up to the cut; 14000 beyond it is longer than the 9000 stock, so one more
        // stock piece 9000 and the rest 5000 to the bar's end (6000 + 9000 + 5000 = 20000).
        {{{1, 5000}, {-1, 15000}}, 1000, 9000, {{6000, true}, {9000, false}}},
        // Two cuts, 22000 beyond the second at stock 9000: 9000, 9000, the rest 4000 at the end.
        {{{1, 3000}, {1, 3000}, {-1, 22000}}, 0, 9000, {{3000, true}, {3000, true}, {9000, false}, {9000, false}}},
        // Nothing crossed: no pieces.
        {{{-1, 3000}}, 500, 4000, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Gaps(PartitionPieces(c.entries, c.stub, c.stock, none, 0)), c.expected) << c.entries.size();
}

TEST(StripLayout, DistributionBarsCrossingABoundaryAreCutWithStaggeredProjections) {
    StripLayout layout = Flat(600, 240, 600, 10000);
    const std::vector<sys::PartitionEdge> edges{{{5000, -5000}, {5000, 5000}, {0, 1}}};
    const Halves halves;
    layout.partitionEdges = &edges;
    layout.partitionMap = &halves;
    layout.Layout();
    ASSERT_EQ(layout.distBars.size(), 1u);
    const int count = layout.distBars[0].count;
    ASSERT_GE(count, 2);
    const std::vector<ZrdShapeBasicRebar> cut = layout.MakeDistributionRebarByPartition();
    // The bars run 1290..8710; the boundary lies 3710 along, beyond the stub limit of 1500
    // from both ends. Alternate bars project 1000 and 2000 past it.
    ASSERT_EQ(cut.size(), 2u);
    EXPECT_EQ(Gaps(cut[0].joints), (std::vector<std::pair<int, bool>>{{4710, true}}));
    EXPECT_EQ(Gaps(cut[1].joints), (std::vector<std::pair<int, bool>>{{5710, true}}));
    std::uint16_t multiplier = 0;
    EXPECT_EQ(cut[0].GetCount(&multiplier, 0) + cut[1].GetCount(&multiplier, 0), count);
    EXPECT_EQ(cut[0].rows[0].Spacing(), 2 * layout.distBars[0].spec.number);
}

TEST(StripLayout, ABoundaryWithinTheStubLimitOfAnEndDoesNotCutTheDistributionBars) {
    for (const double x : {2500.0, 8000.0}) {
        StripLayout layout = Flat(600, 240, 600, 10000);
        // Crossed from its positive side near the end (8000), or from the negative side
        // near the start (2500, the edge turned round).
        const std::vector<sys::PartitionEdge> edges{
            x > 5000 ? sys::PartitionEdge{{x, -5000}, {x, 5000}, {0, 1}}
                     : sys::PartitionEdge{{x, 5000}, {x, -5000}, {0, -1}}};
        const Halves halves;
        layout.partitionEdges = &edges;
        layout.partitionMap = &halves;
        layout.Layout();
        const std::vector<ZrdShapeBasicRebar> bars = layout.MakeDistributionRebarByPartition();
        ASSERT_EQ(bars.size(), layout.MakeRebar(0).size()) << x;
        for (const ZrdShapeBasicRebar& bar : bars)
            for (const RebarJoint& j : bar.joints) EXPECT_FALSE(j.IsMarked()) << x;
    }
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

TEST(StripLayout, AnOutlineIsCutByAPlaneAlsoWhereItsEdgeLiesOnThePlane) {
    // The neighbour's bottom outline, 1000 along the axis and 600 across it; planes across it
    // (normal along y) at the offsets below. A plane through the outline's long edge, rounded
    // a ten-millionth to either side, still meets both short edges at that edge's corners.
    const std::vector<sys::Point3d> outline{{0, 0, 0}, {1000, 0, 0}, {1000, 600, 0}, {0, 600, 0}};
    const struct {
        double y;
        std::size_t hits;
    } cases[] = {{300.0, 2}, {1e-7, 2}, {-1e-7, 2}, {700.0, 0}};
    for (const auto& c : cases) {
        const std::vector<sys::Point3d> hits =
            IntersectOutlineWithPlane(outline, sys::Point3d(0, c.y, 0), sys::Point3d(0, 1, 0), sys::Point3d(1, 0, 0));
        ASSERT_EQ(hits.size(), c.hits) << c.y;
        if (c.hits == 2) {
            EXPECT_NEAR(hits[0].x, 0.0, 1e-9) << c.y;
            EXPECT_NEAR(hits[1].x, 1000.0, 1e-9) << c.y;
            EXPECT_NEAR(hits[0].y, std::max(c.y, 0.0), 1e-6) << c.y;
        }
    }
}

} // namespace
} // namespace korvath
