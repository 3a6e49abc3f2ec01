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
