// A flight's bars as entities: each laid-out shape named and spread across the width, the
// distribution bars after them, all added to the current floor in that order.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/mirvale/stair/catlt_fb_gang_jin.h"
#include "plugins/mirvale/stair/catlt_gang_jin.h"
#include "plugins/mirvale/stair/ctc_fb_gang_jin.h"
#include "plugins/mirvale/stair/tests/stair_rebar_project.h"
#include "plugins/mirvale/staircalc/mirvale_data_at.h"

namespace mirvale {
namespace {

// The segment lengths a bar shows in the rebar list's sketch.
struct ListedLengths final : sys::ZrRebarBase::Perform {
    std::vector<std::int64_t> lengths;
    void FreeShape(const sys::RebarShapeVertex* v, int n, int, int) override { Take(v, n); }
    void Polyline(const sys::RebarShapeVertex* v, int n, int, int) override { Take(v, n); }
    void Stirrup(std::uint64_t, std::uint64_t, int, int, int) override {}
    void StraightBar(std::uint64_t, int, int, int) override {}
    void Special(const int*, int) override {}
    void Take(const sys::RebarShapeVertex* v, int n) {
        for (int i = 0; i < n; ++i) lengths.push_back(static_cast<std::int64_t>(v[i].length));
    }
};

std::vector<std::int64_t> Listed(const CATLT_GangJin& bar) {
    ListedLengths sketch;
    bar.DescribeShape(&sketch, 300, 100);
    return sketch.lengths;
}

TEST(FlightRebar, WidthSixteenHundredGivesTwelveBottomBarsAt136) {
    testing::BarProject project;
    MirvaleData_AT flight;
    std::vector<std::uint64_t> ids{5};
    flight.GenerateRebar(&project.database(), 1600, 200, 200, 100, true, 77, &ids);

    const auto bars = project.database().All<CATLT_GangJin>();
    ASSERT_EQ(bars.size(), 3u) << "bottom, lower top and upper top";
    EXPECT_EQ(bars[0]->name, L"TD1底筋@150");
    EXPECT_EQ(bars[0]->spacing, 136);
    EXPECT_EQ(bars[0]->count, 12);
    EXPECT_EQ(bars[0]->barSpec.DiameterInt(), 12);
    EXPECT_EQ(bars[0]->OwnerId(), 77u);
    EXPECT_EQ(bars[1]->name, L"TD1盖筋@200");
    EXPECT_EQ(bars[2]->name, L"TD1盖筋@200");
    EXPECT_EQ(bars[1]->count, 9) << "1500 / 200 + 1 = 8 spaces";
    EXPECT_EQ(bars[1]->spacing, 187);
    for (const CATLT_GangJin* bar : bars) EXPECT_EQ(bar->points.front().x, 50);

    const auto distribution = project.database().All<CATLT_FB_GangJin>();
    ASSERT_EQ(distribution.size(), 1u);
    EXPECT_EQ(distribution[0]->name, L"TD1分布筋@250");
    EXPECT_FALSE(distribution[0]->positions.empty());

    // The ids follow what the list held, in the order the bars were made, all on the floor.
    ASSERT_EQ(ids.size(), 5u);
    EXPECT_EQ(ids[0], 5u);
    EXPECT_EQ(ids[1], bars[0]->Handle());
    EXPECT_EQ(ids[3], bars[2]->Handle());
    EXPECT_EQ(ids[4], distribution[0]->Handle());
    EXPECT_EQ(project.database().floor.entities, std::vector<std::uint64_t>(ids.begin() + 1, ids.end()));
}

TEST(FlightRebar, TheDefaultFlightsBarsListTheLengthsWorkedByHand) {
    testing::BarProject project;
    MirvaleData_AT flight; // n = 11, H = 1600, L = 3080, t = 120, C12@150, C10@200, straight anchor
    std::vector<std::uint64_t> ids;
    flight.GenerateRebar(&project.database(), 1300, 200, 200, 100, true, 77, &ids);
    const auto bars = project.database().All<CATLT_GangJin>();
    ASSERT_EQ(bars.size(), 3u);

    // By hand: tread 3080 / 11 = 280, riser 1600 / 12 = 133.33, tan a = 0.47619, so a sloped
    // length is its plan length times k = sqrt(1 + 0.47619^2) = 1.10759.
    // Bottom bar C12: from 50 short of the lower beam's far face (plan 200 - 50 = 150 behind the
    // first riser) to the middle of the upper beam (b/2 = 100, more than 5d = 60):
    // (150 + 3080 + 100) x 1.10759 = 3688.3. 1300 wide: (1300 - 100) / 150 + 1 = 9 spaces,
    // 1200 / 9 = 133 apart, 10 bars.
    EXPECT_EQ(Listed(*bars[0]), (std::vector<std::int64_t>{3688, 0}));
    EXPECT_EQ(bars[0]->count, 10);
    EXPECT_EQ(bars[0]->spacing, 133);
    // Lower top bar C10: 15d = 150 down into the lower beam, up the slope to ln/4 = 770 in plan
    // ((150 + 770) x 1.10759 = 1019.0), then t/2 = 60 into the slab.
    EXPECT_EQ(Listed(*bars[1]), (std::vector<std::int64_t>{150, 1019, 60, 0}));
    // Upper top bar C10, anchored straight into the landing with la = 35d = 350 (HRB400, C30):
    // t/2 = 60 out of the slab at 3/4 ln = 2310, up the slope to the point a riser less 35
    // above the stepped part's end (98.33 up, 98.33 / 0.47619 = 206.5 along: 3286.5), which is
    // 98.33 x sqrt(1 + 2.1^2) = 228.7 of slope; (3286.5 - 2310) x 1.10759 = 1081.6; the rest of
    // la, 350 - 228.7 = 121.3, runs level into the landing (121 whole).
    EXPECT_EQ(Listed(*bars[2]), (std::vector<std::int64_t>{60, 1082, 121, 0}));
}

TEST(FlightRebar, TheUpperAnchorageUsesTheFloorsLa) {
    testing::BarProject project;
    MirvaleData_AT flight;
    std::vector<std::uint64_t> ids;
    flight.GenerateRebar(&project.database(), 1600, 200, 250, 100, true, 77, &ids);
    FlightLayoutInputs in;
    in.highSupport = 250;
    in.anchorageLength = 35 * 10; // C30 on the floor, the upper top bar C10
    FlightBarLayout expected;
    flight.LayoutRebar(in, &expected);
    const auto bars = project.database().All<CATLT_GangJin>();
    ASSERT_EQ(bars.size(), 3u);
    EXPECT_EQ(bars[2]->points, expected.topBarsHigh.at(0));
    EXPECT_EQ(bars[0]->points, expected.bottomBars.at(0));
}

TEST(FlightRebar, NoSpacingOrNoRoomGivesNoBarsOfThatKind) {
    testing::BarProject project;
    MirvaleData_AT flight;
    flight.bottomBar.SetSpacing(0);
    std::vector<std::uint64_t> ids;
    flight.GenerateRebar(&project.database(), 1600, 200, 200, 100, true, 77, &ids);
    const auto bars = project.database().All<CATLT_GangJin>();
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0]->name, L"TD1盖筋@200");

    testing::BarProject narrow;
    MirvaleData_AT flat;
    flat.height = 0; // nothing to lay out: the distribution bars still come
    std::vector<std::uint64_t> none;
    flat.GenerateRebar(&narrow.database(), 1600, 200, 200, 100, true, 77, &none);
    EXPECT_TRUE(narrow.database().All<CATLT_GangJin>().empty());
    ASSERT_EQ(narrow.database().All<CATLT_FB_GangJin>().size(), 1u);
    EXPECT_TRUE(narrow.database().All<CATLT_FB_GangJin>()[0]->positions.empty());
    EXPECT_EQ(none.size(), 1u);
}

TEST(FlightRebar, ASectionWithFiguresGetsOneSetAlongEachAtTheBottomPositions) {
    testing::BarProject project;
    MirvaleData_AT flight;
    DefaultFigures(flight.TypeCode(), flight.thickness, 1600, flight.section.figures);
    ASSERT_EQ(flight.section.figures.size(), 2u);
    flight.section.figures[1].startHook = 4;
    std::vector<std::uint64_t> ids;
    flight.GenerateRebar(&project.database(), 1600, 200, 200, 100, true, 77, &ids);
    EXPECT_TRUE(project.database().All<CATLT_FB_GangJin>().empty());
    const auto sets = project.database().All<CTc_FB_GangJin>();
    ASSERT_EQ(sets.size(), 2u);
    FlightBarLayout layout;
    FlightLayoutInputs in;
    in.anchorageLength = 35 * 10;
    flight.LayoutRebar(in, &layout);
    ASSERT_GT(layout.distributionCount, 0);
    EXPECT_EQ(sets[0]->positions.size(), static_cast<std::size_t>(layout.distributionCount)) << "the bottom layer";
    EXPECT_EQ(sets[0]->name, L"TD1分布筋@250");
    ASSERT_EQ(sets[1]->shapes.size(), 1u);
    EXPECT_EQ(sets[1]->shapes[0].size(), flight.section.figures[1].path.size());
    EXPECT_EQ(sets[1]->startHook, 4);
    EXPECT_EQ(ids.size(), 3u + 2u);
}

TEST(FlightRebar, MoreBarsThanTheCountHoldsIsRefused) {
    testing::BarProject project;
    MirvaleData_AT flight;
    flight.bottomBar.SetSpacing(10);
    std::vector<std::uint64_t> ids;
    EXPECT_THROW(flight.GenerateRebar(&project.database(), 655'440, 200, 200, 100, true, 77, &ids), const char*);
    // 655 340 / 10 + 2 = 65 536 bars; ten millimetres less, 65 535 still fit.
    EXPECT_NO_THROW(flight.GenerateRebar(&project.database(), 655'430, 200, 200, 100, true, 77, &ids));
    EXPECT_EQ(project.database().All<CATLT_GangJin>().at(0)->count, 65'535);
}

} // namespace
} // namespace mirvale
