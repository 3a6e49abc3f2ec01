// A column's longitudinal bars planned bar by bar: stub lengths from the connection
// schematic, the bar below continued or a dowel, the bar below realigned to the new joint.
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/column_bar_plan.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/columncalc/column_bars.h"
#include "plugins/pellimor/columncalc/column_connections.h"
#include "plugins/pellimor/column/support_lookup.h"
#include "plugins/pellimor/common/tests/in_place_transaction.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/schematics/connection_schematic_file.h"
#include "plugins/pellimor/schematics/connection_schematic_set.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/db/transaction.h"

namespace pellimor {
namespace {

// The lower left corner sits at the origin, so dots given in section coordinates from 50 to 550
// fall inside a square of 600.
BianKuang_Base SquareOutline(double size) {
    const sys::PolyVertex v[] = {{0, 0}, {size, 0}, {size, size}, {0, size}};
    return BianKuang_Base(v, 4);
}

// Two floors of 3000 mm; a 600x600 KZ on each, with four corner bars C25.
class ColumnBars : public ::testing::Test {
protected:
    // The database is given the addresses of the fixture's own floors and columns. A test can
    // therefore change a column directly, and the functions that look it up through the database
    // see the change.
    ColumnBars() : project(L"/tmp") {
        upper.bottomElevation = 3000;
        auto& database = project.document.database;
        database.Store(kLower, &lower);
        database.Store(kUpper, &upper);
        database.buildings[0]->floors = {kLower, kUpper};
        database.currentFloor = kUpper;
        Place(below, kLower, kBelow, lower);
        Place(column, kUpper, kColumn, upper);
    }
    void SetUp() override {
        // The caches, the schematics and the column settings are shared by the whole process. They
        // are reset before and after each test, because several tests change the settings or a
        // schematic and would otherwise pass that on to the next one.
        ClearSupportCaches();
        ClearConnectionSchematics();
        InitProjectColumnDefaults(CurrentColumnSettings());
    }
    void TearDown() override {
        ClearSupportCaches();
        ClearConnectionSchematics();
        InitProjectColumnDefaults(CurrentColumnSettings());
    }
    // Both columns get the same section, so each upper dot stands right over a lower one. The
    // third argument of a dot is its high stub flag: dots 0 and 2 are high, 1 and 3 low, which
    // with two stub lengths means joints at 1500 and 750.
    void Place(CZhuGouJian& c, std::uint64_t floor, std::uint64_t handle, testing::ProjectFloor& f) {
        c.columnType = 3;
        c.sectionOutlines = {SquareOutline(600)};
        const sys::Point2d dots[] = {{50, 50}, {550, 50}, {550, 550}, {50, 550}};
        for (int i = 0; i < 4; ++i)
            c.sectionBarDots.emplace_back(static_cast<float>(dots[i].x), static_cast<float>(dots[i].y), i % 2 == 0,
                                          sys::GradeDiameter(3, 25));
        c.SetBlockHandle(floor);
        project.document.database.Store(handle, &c);
        f.entities.push_back(handle);
    }
    // Entries 0 to 3 are the lower column's dots and 4 to 7 the upper column's, so upper dot n is
    // source n + 4. The entries point into the dot vectors; after a dot is added to either column
    // the list must be made again, since the vector may have moved its elements.
    std::vector<ColumnBarSource> Sources() {
        std::vector<ColumnBarSource> s;
        for (const DianJin_Base& dot : below.sectionBarDots) s.push_back({&below, &dot, 0, 0});
        for (const DianJin_Base& dot : column.sectionBarDots) s.push_back({&column, &dot, 0, 1});
        return s;
    }
    // A body bar of the lower column at its first dot, ending at top above the storey top.
    CZhuJin_GangJin& LowerBody(double top) {
        // A second call frees the bar of the first and stores the new one under the same handle,
        // so a reference returned earlier must not be used any more.
        lowerBar = std::make_unique<CZhuJin_GangJin>(below);
        lowerBar->barSet.isDowel = false;
        // A top hook of 0 lets the bar run on into the storey above. Any test that needs a bar
        // which ends here changes it after the call.
        lowerBar->barSet.topHook = 0;
        ZhuJinRun run;
        run.position = {50, 50};
        run.bottom = 0;
        run.top = top;
        lowerBar->runs = {run};
        project.document.database.Store(kLowerBar, lowerBar.get());
        below.barRebarIds = {kLowerBar};
        return *lowerBar;
    }
    static constexpr std::uint64_t kLower = 0x201, kUpper = 0x202, kBelow = 0x401, kColumn = 0x402,
                                   kLowerBar = 0x501;
    testing::OpenProject project;
    testing::ProjectFloor lower, upper;
    CZhuGouJian below, column;
    std::unique_ptr<CZhuJin_GangJin> lowerBar;
};

// The turn is taken from the bar's number and not from its dot's flag. With three lengths dots 0
// and 2, both flagged high, get 2250 and 750. The fifth bar shows the row starting over: bar 3
// takes 2250 again and bar 4 takes 1500.
TEST_F(ColumnBars, ThreeStubLengthsTakeTurnsWhateverTheBarsFlags) {
    // The floor items made for storeys of 3000 hold the stubs 750 and 1500.
    column.sectionBarDots.emplace_back(300.f, 50.f, true, sys::GradeDiameter(3, 25));
    const struct {
        bool three;
        std::int32_t stubs[5];
    } cases[] = {{true, {2250, 1500, 750, 2250, 1500}}, {false, {1500, 750, 1500, 750, 1500}}};
    for (const auto& c : cases) {
        CurrentColumnSettings().useThreeStubLengths = c.three;
        for (int n = 0; n < 5; ++n) {
            ColumnBarPlan plan;
            InitBarPlan(plan, {&column, &column.sectionBarDots[static_cast<std::size_t>(n)], 0, 1}, n);
            EXPECT_EQ(plan.lowerJointHeight, c.stubs[n]) << c.three << " bar " << n;
            EXPECT_LE(plan.jointLength, plan.lowerJointHeight) << "a joint longer than its stub is cut to it";
            EXPECT_EQ(plan.hasBody, 1);
        }
    }
}

TEST_F(ColumnBars, ATopFloorBarRunsOnByItsOwnStubAndALowerOneByTheNextFloors) {
    ColumnBarPlan plan;
    // Bar 1 is a low stub of 750 in its own storey, and the storey above gives the bar of that
    // number 750 as well, so the bar must reach 750 past its own top to meet the next joint.
    InitBarPlan(plan, {&below, &below.sectionBarDots[1], 0, 1}, 1);
    EXPECT_EQ(plan.lowerJointHeight, 750);
    EXPECT_EQ(plan.topExtension, 750) << "the floor above's low stub";
    // No floor stands over the upper one, so there is no stub to look up there and bar 0 repeats
    // its own 1500.
    InitBarPlan(plan, {&column, &column.sectionBarDots[0], 0, 1}, 0);
    EXPECT_EQ(plan.topExtension, 1500) << "the top floor: its own stub";
}

// The limit of 10 mm is inclusive on both sides: 1510 and 1490 pass as meeting the joint at 1500,
// while 1511 and 1489 ask for the lower bar to be moved. With joinLowerFloorBars set it is the new
// bar that gives way, so the joint goes to 1511 and no request is made.
TEST_F(ColumnBars, ABarBelowWithin10mmOfTheNewJointIsLeftAloneAt11mmRealigned) {
    const std::vector<ColumnBarSource> sources = Sources();
    const int i = 4; // the upper column's first bar, a high stub: joint at 1500
    ASSERT_EQ(MatchBarBelow(sources, i), 0);
    const struct {
        double top;
        bool join;
        std::size_t realigned;
        std::int32_t joint;
    } cases[] = {{1510, false, 0, 1500}, {1490, false, 0, 1500}, {1511, false, 1, 1500},
                 {1489, false, 1, 1500}, {1511, true, 0, 1511}};
    for (const auto& c : cases) {
        LowerBody(c.top);
        CurrentColumnSettings().joinLowerFloorBars = c.join;
        ColumnBarPlan plan;
        // The joint height must be set by InitBarPlan before LinkBarBelow runs, because the top of
        // the bar below is compared with it and the height may then be replaced by that top.
        InitBarPlan(plan, sources[i], 0);
        std::vector<LowerBarRealignment> refresh;
        LinkBarBelow(plan, column, 0, sources, refresh);
        EXPECT_EQ(plan.hasDowel, 0) << c.top;
        EXPECT_EQ(plan.crankOffset.x, 0);
        EXPECT_EQ(refresh.size(), c.realigned) << c.top;
        EXPECT_EQ(plan.lowerJointHeight, c.joint) << c.top << " " << c.join;
        if (!refresh.empty()) {
            EXPECT_EQ(refresh[0].column, kBelow);
            EXPECT_EQ(refresh[0].bar, kLowerBar);
            // The request carries the height the lower bar should end at, 1500, and not the height
            // it has now. PlanColumnBars acts on such requests when it is given a transaction.
            EXPECT_EQ(refresh[0].top, 1500);
        }
        EXPECT_EQ(lowerBar->runs[0].top, c.top) << "the stored bar below is not written";
    }
}

// Four reasons for a dowel are tried in turn: no stored bar, a top that ends, a lower column of
// type 1, and no matching source. Each one is undone before the next is set, so that a single
// reason holds at a time.
TEST_F(ColumnBars, ABarBelowThatEndsOrIsMissingGivesADowel) {
    const std::vector<ColumnBarSource> sources = Sources();
    std::vector<LowerBarRealignment> refresh;
    ColumnBarPlan plan;
    InitBarPlan(plan, sources[4], 0);
    LinkBarBelow(plan, column, 0, sources, refresh);
    EXPECT_EQ(plan.hasDowel, 1) << "no bar below yet";
    LowerBody(1500).barSet.topHook = kTopStraight;
    LinkBarBelow(plan, column, 0, sources, refresh);
    EXPECT_EQ(plan.hasDowel, 1) << "its top does not continue";
    lowerBar->barSet.topHook = 0;
    below.columnType = 1;
    LinkBarBelow(plan, column, 0, sources, refresh);
    EXPECT_EQ(plan.hasDowel, 1) << "a 构造柱(二次) below never continues";
    below.columnType = 3;
    // The index -1 is what MatchBarBelow answers when no bar below fits, and it is passed on here
    // without a check by the caller. A dowel of this kind asks for no realignment either.
    LinkBarBelow(plan, column, -1, sources, refresh);
    EXPECT_EQ(plan.hasDowel, 1);
    EXPECT_TRUE(refresh.empty());
}

TEST_F(ColumnBars, MatchingIsMutualAndByTheTopPositions) {
    std::vector<ColumnBarSource> sources = Sources();
    for (int i = 4; i < 8; ++i) EXPECT_EQ(MatchBarBelow(sources, i), i - 4);
    // The lower column leans 6 mm toward +x: its tops move off the bars above.
    below.tiltDirection = {1, 0};
    // The lean moves the top of lower dot 0 from x 50 to x 56, while the dot above stays at 50. A
    // distance of 6 breaks the match and one of 4 keeps it. The sources point to the column
    // itself, so the list need not be made again for a changed lean.
    below.tiltOffset = 6;
    EXPECT_EQ(MatchBarBelow(sources, 4), -1);
    below.tiltOffset = 4;
    EXPECT_EQ(MatchBarBelow(sources, 4), 0);
    below.tiltOffset = 0;
    // Two bars above within reach of one below: the nearer one takes it.
    column.sectionBarDots.emplace_back(52.f, 50.f, true, sys::GradeDiameter(3, 25));
    sources = Sources();
    EXPECT_EQ(MatchBarBelow(sources, 4), 0);
    // Source 8 at x 52 is 2 mm from lower dot 0 and takes it for its nearest. Seen from below,
    // source 4 at distance 0 is nearer, so the pair is not mutual and source 8 is left without a
    // bar.
    EXPECT_EQ(MatchBarBelow(sources, 8), -1) << "the lower bar's nearest bar above is another";
}

// The lower column is the one being planned here, so its dots carry level 1 and those above level
// 2. In Sources() the planned column is the upper one, with levels 0 and 1.
TEST_F(ColumnBars, ABarAboveGivesItsJointKindAndTheTopRunsToItsBottom) {
    // The upper column's body bar at its first dot, its joint 1200 above its floor.
    auto upperBar = std::make_unique<CZhuJin_GangJin>(column);
    upperBar->barSet.isDowel = false;
    upperBar->barSet.jointType = 2;
    ZhuJinRun run;
    run.position = {50, 50};
    run.bottom = 1200;
    run.top = 1500;
    upperBar->runs = {run};
    project.document.database.Store(0x502, upperBar.get());
    column.barRebarIds = {0x502};
    std::vector<ColumnBarSource> sources;
    for (const DianJin_Base& dot : below.sectionBarDots) sources.push_back({&below, &dot, 0, 1});
    for (const DianJin_Base& dot : column.sectionBarDots) sources.push_back({&column, &dot, 0, 2});
    ASSERT_EQ(MatchBarAbove(sources, 0, 0), 4);
    const std::vector<sys::PolyVertex> outline = below.PlanOutline();
    ColumnBarPlan plan;
    InitBarPlan(plan, sources[0], 0);
    // The stored run above starts at 1200, and that takes the place of the stub length as the
    // extension. Its joint type 2 becomes upperKind, and slopeSine stays 1 because the column does
    // not lean.
    LinkBarAbove(plan, below, outline, 4, sources);
    EXPECT_EQ(plan.upperKind, 2);
    EXPECT_EQ(plan.topExtension, 1200);
    EXPECT_DOUBLE_EQ(plan.slopeSine, 1.0);

    // A new plan is needed because the last one already holds an upper kind and an extension. The
    // bar stored above has a single run at dot 0, so dot 1 finds nothing and keeps 255, the value
    // for no bar above.
    plan = ColumnBarPlan();
    InitBarPlan(plan, sources[1], 1);
    LinkBarAbove(plan, below, outline, 5, sources);
    EXPECT_EQ(plan.upperKind, 255) << "no bar at that dot above";
    EXPECT_EQ(plan.topExtension, 750) << "the stub of the floor above";

    // A bar above whose run lies outside this column's outline is not its continuation.
    plan = ColumnBarPlan();
    InitBarPlan(plan, sources[0], 0);
    const std::vector<sys::PolyVertex> elsewhere = {{1000, 1000}, {1600, 1000}, {1600, 1600}, {1000, 1600}};
    LinkBarAbove(plan, below, elsewhere, 4, sources);
    EXPECT_EQ(plan.upperKind, 255);
    // upperBar dies at the end of this test while the column lives on in the fixture, so its id is
    // taken off the column first.
    column.barRebarIds.clear();
}

// The lower top and the upper bottom both lie at 3000. With topOffset -50 the lower top drops to
// 2950 and the flag true rejects the column, while false accepts it in spite of the gap. The
// functions append to the list, which is why it is cleared between calls.
TEST_F(ColumnBars, TheFloorsColumnsAreCollectedByLevelAndOverlap) {
    std::vector<const CZhuGouJian*> list;
    CollectColumnsBelow(column, list, true);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], &below);
    list.clear();
    CollectColumnsAbove(below, list, true);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0], &column);
    list.clear();
    below.section.topOffset = -50;
    CollectColumnsBelow(column, list, true);
    EXPECT_TRUE(list.empty()) << "the lower top no longer meets this bottom";
    CollectColumnsBelow(column, list, false);
    EXPECT_EQ(list.size(), 1u);
}

TEST_F(ColumnBars, PlansOfAColumnOverItsLowerOneContinueItsBars) {
    LowerBody(1500);
    std::vector<ColumnBarPlan> plans;
    std::vector<LowerBarRealignment> realigned;
    // There is a stored lower bar at dot 0 alone, so plan 0 continues it and the other three start
    // with dowels. Its top of 1500 equals the joint of a high stub, and nothing has to be
    // realigned.
    PlanColumnBars(column, nullptr, plans, 0, 1, &realigned);
    ASSERT_EQ(plans.size(), 4u);
    EXPECT_EQ(plans[0].hasDowel, 0) << "continues the bar below";
    EXPECT_EQ(plans[1].hasDowel, 1) << "no bar below at this dot";
    EXPECT_EQ(plans[0].upperKind, 255);
    EXPECT_TRUE(realigned.empty());

    std::vector<std::unique_ptr<CZhuJin_GangJin>> bars;
    BuildColumnBars(column, nullptr, bars, 0, 2);
    // Bar 0 needs one body, and the other three dots need a dowel and a body each: 1 + 3 x 2 = 7.
    // A dot's dowel comes before its body in the list.
    ASSERT_EQ(bars.size(), 7u) << "one body, and three dowels with bodies";
    EXPECT_FALSE(bars[0]->barSet.isDowel);
    EXPECT_TRUE(bars[1]->barSet.isDowel);
    EXPECT_FALSE(bars[2]->barSet.isDowel);
}

// The stored bar has two runs that both end at 1600, under joints at 1500 and 750. As the two runs
// need different tops they can't stay in one bar, so the bar is erased and each run gets a bar of
// its own.
TEST_F(ColumnBars, ARealignedColumnBelowIsRebuiltOneRunABarWithItsNewTop) {
    CZhuJin_GangJin& old = LowerBody(1600);
    old.runs.push_back(old.runs[0]);
    old.runs[1].position = {550, 50};
    testing::InPlaceTransaction transaction(project.document.database);
    std::vector<ColumnBarPlan> plans;
    std::vector<LowerBarRealignment> realigned;
    PlanColumnBars(column, &transaction, plans, 0, 1, &realigned);
    ASSERT_EQ(realigned.size(), 2u) << "both runs meet bars above, a high and a low stub";
    // Erasing marks the bar but does not free it. The fixture still owns it through lowerBar, so
    // the reference may be asked after the call; the ids in the column already name the new bars.
    EXPECT_TRUE(old.IsErased()) << "the old bar of the column below";
    ASSERT_EQ(below.barRebarIds.size(), 2u) << "one bar a run";
    const auto* first = static_cast<const CZhuJin_GangJin*>(project.document.database.GetObject(below.barRebarIds[0]));
    const auto* second = static_cast<const CZhuJin_GangJin*>(project.document.database.GetObject(below.barRebarIds[1]));
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->runs.at(0).top, 1500) << "moved to the new joint";
    EXPECT_EQ(second->runs.at(0).top, 750);
    EXPECT_EQ(first->description, L"()层高3000") << "relabelled; a bar without a joint of its own";
}

// The lower column has to be built and stored first. When the upper one follows, it finds bars to
// continue and needs no dowels, and its connection step writes the links into both columns' bars.
TEST_F(ColumnBars, TheUpperColumnsBarsLinkToTheLowerColumnsBarsBothWays) {
    testing::InPlaceTransaction transaction(project.document.database);
    for (CZhuGouJian* c : {&below, &column}) {
        std::vector<std::unique_ptr<CZhuJin_GangJin>> bars;
        BuildColumnBars(*c, &transaction, bars, 0, 1);
        UpdateColumnConnections(*c, bars, &transaction);
        // The bars leave the vector when the connections are made. From here on they are reached
        // through the column's ids and the database.
        EXPECT_TRUE(bars.empty());
    }
    auto barOf = [&](std::uint64_t id) {
        return static_cast<const CZhuJin_GangJin*>(project.document.database.GetObject(id));
    };
    int linked = 0;
    for (std::uint64_t id : column.barRebarIds) {
        const CZhuJin_GangJin* bar = barOf(id);
        ASSERT_NE(bar, nullptr);
        EXPECT_FALSE(bar->barSet.isDowel) << "every bar continues one below";
        for (const ZhuJinRun& run : bar->runs) {
            // Links are held by run and not by bar, since equal bars can be merged into one with
            // several points. For the same reason the way back is searched through all runs of the
            // lower bar.
            const CZhuJin_GangJin* lowerBar = barOf(run.lowerBarId);
            ASSERT_NE(lowerBar, nullptr);
            EXPECT_EQ(lowerBar->OwnerId(), kBelow);
            EXPECT_FALSE(lowerBar->barSet.isDowel);
            bool back = false;
            for (const ZhuJinRun& r : lowerBar->runs) back = back || r.upperBarId == id;
            EXPECT_TRUE(back) << "the bar below links back up";
            ++linked;
        }
    }
    EXPECT_EQ(linked, 4);
    // Nothing stands under the lower column, so each of its four dots has a dowel. Runs are
    // counted here, which gives 4 however the dowels were merged.
    int dowelsLinked = 0;
    for (std::uint64_t id : below.barRebarIds) {
        const CZhuJin_GangJin* bar = barOf(id);
        if (!bar->barSet.isDowel) continue;
        for (const ZhuJinRun& run : bar->runs) {
            const CZhuJin_GangJin* up = barOf(run.upperBarId);
            ASSERT_NE(up, nullptr) << "a dowel links to its own column's bar";
            EXPECT_EQ(up->OwnerId(), kBelow);
            ++dowelsLinked;
        }
    }
    EXPECT_EQ(dowelsLinked, 4);
}

// Levels follow from joint height and lap length: 1500 - 1000 + 100 = 600 and 750 - 1000 + 100 =
// -150, so a start below the floor is kept as a negative number. Bars a and c share one level, and
// the dowel adds none.
TEST_F(ColumnBars, LapStartLevelsOnceEachAscending) {
    CZhuJin_GangJin a(column), b(column), c(column), dowel(column);
    for (CZhuJin_GangJin* bar : {&a, &b, &c, &dowel}) {
        bar->barSet.jointType = 3;
        bar->barSet.isDowel = false;
        bar->barSet.jointLength = 1000;
        bar->runs.resize(1);
    }
    a.barSet.jointHeight = 1500;
    b.barSet.jointHeight = 750;
    c.barSet.jointHeight = 1500;
    dowel.barSet.isDowel = true;
    std::vector<std::int32_t> levels;
    CollectLapStartLevels({&a, &b, &c, &dowel}, levels, 100, 3000, 500, true);
    EXPECT_EQ(levels, (std::vector<std::int32_t>{-150, 600}));
    levels.clear();
    // Joint type 3 is a lap and 2 is not, so b drops out and bar a is left alone. With the last
    // argument false its level is 500, which is 100 less than before.
    b.barSet.jointType = 2;
    CollectLapStartLevels({&a, &b}, levels, 100, 3000, 500, false);
    EXPECT_EQ(levels, (std::vector<std::int32_t>{500}));
}

// Without a transaction the stored bars can't be erased. The ids have to stay, or the column would
// no longer know the bars that belong to it.
TEST_F(ColumnBars, ErasingWithoutATransactionKeepsTheIds) {
    column.barRebarIds = {1, 2};
    column.stirrupRebarIds = {3};
    EraseColumnRebars(column, nullptr);
    EraseColumnStirrupSets(column, nullptr);
    EXPECT_EQ(column.barRebarIds.size(), 2u);
    EXPECT_EQ(column.stirrupRebarIds.size(), 1u);
}

// Makes a bar with one point, a joint of type 2 at 1500 and a dowel depth of 850, the numbers that
// appear in the labels below. The bar is not stored; a test that links to it must store it under a
// handle itself.
std::unique_ptr<CZhuJin_GangJin> Bar(const CZhuGouJian& column, bool dowel, int diameter, sys::Point2d at) {
    auto bar = std::make_unique<CZhuJin_GangJin>(column);
    bar->barSet.isDowel = dowel;
    bar->barSet.jointType = 2;
    bar->barSet.gradeDiameter = sys::GradeDiameter(3, diameter);
    bar->barSet.jointHeight = 1500;
    bar->barSet.dowelDepth = 850;
    bar->barSet.dowelBend = 0;
    bar->runs.resize(1);
    bar->runs[0].position = at;
    return bar;
}

TEST_F(ColumnBars, LabelsNumberEachSideAndTheFirstBarOfEachTellsTheStorey) {
    column.section.topDeduction = 600;
    std::vector<std::unique_ptr<CZhuJin_GangJin>> bars;
    bars.push_back(Bar(column, false, 25, {50, 50}));
    bars.push_back(Bar(column, true, 25, {50, 50}));
    bars.push_back(Bar(column, false, 22, {550, 50}));
    bars.push_back(Bar(column, false, 25, {550, 550})); // equal to the first: merged into it
    bars.push_back(Bar(column, false, 20, {50, 550}));
    bars.back()->barSet.jointType = 0;
    // The argument 0 picks the continuation bars. They are taken out, merged, numbered and put
    // back behind the dowel, so the dowel moves from place 1 to place 0 and the merged C25 follows
    // it. The storey height and the 梁600 of the top deduction are told by label (1) and not
    // repeated by (2).
    UpdateConnectionLabels(column, bars, 0, nullptr);
    ASSERT_EQ(bars.size(), 4u) << "the dowel stays, the continuation bars come back after it";
    EXPECT_TRUE(bars[0]->barSet.isDowel);
    EXPECT_EQ(bars[1]->description, L"(1)层高3000梁600");
    EXPECT_EQ(bars[1]->runs.size(), 2u) << "two equal bars become one with two points";
    EXPECT_EQ(bars[2]->description, L"(2)");
    EXPECT_EQ(bars[3]->description, L"()") << "a bar without a joint of its own";

    // The argument 1 labels the dowels, which now move to the end. 850 is the dowel depth and 1500
    // the joint height; the top deduction is still 600, yet a dowel's label leaves it out.
    // Numbering starts again at (1) for this side.
    UpdateConnectionLabels(column, bars, 1, nullptr);
    EXPECT_EQ(bars.back()->description, L"(1)下插850桩长1500层高3000");
    column.section.topDeduction = 0;
    std::vector<std::unique_ptr<CZhuJin_GangJin>> one;
    one.push_back(Bar(column, false, 25, {50, 50}));
    UpdateConnectionLabels(column, one, 0, nullptr);
    EXPECT_EQ(one[0]->description, L"(1)层高3000");
}

// A dowel continued by a jointless bar tells no stub length; one whose own top end does not
// run on (capped here) is continued by nothing, whatever its link names.
TEST_F(ColumnBars, ADowelTellsItsStubUnlessAJointlessBarRunsOnFromIt) {
    std::unique_ptr<CZhuJin_GangJin> above = Bar(column, false, 25, {50, 50});
    above->barSet.jointType = 0;
    project.document.database.Store(0x7A1, above.get());
    // The link is the same in both rounds and the top hook alone differs. With kTopContinues the
    // jointless bar above counts and 桩长1500 goes; with 0xFFFF the link is passed over and the full
    // label stays.
    for (const std::int32_t topHook : {kTopContinues, 0xFFFF}) {
        std::vector<std::unique_ptr<CZhuJin_GangJin>> bars;
        bars.push_back(Bar(column, true, 25, {50, 50}));
        bars[0]->runs[0].upperBarId = 0x7A1;
        bars[0]->barSet.topHook = topHook;
        UpdateConnectionLabels(column, bars, 1, nullptr);
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_EQ(bars[0]->description, topHook == kTopContinues ? L"(1)下插850层高3000" : L"(1)下插850桩长1500层高3000")
            << topHook;
    }
}

TEST_F(ColumnBars, AConstructionColumnsDowelWithoutStubTellsOnlyItsLap) {
    column.columnType = 1;
    std::vector<std::unique_ptr<CZhuJin_GangJin>> bars;
    bars.push_back(Bar(column, true, 14, {50, 50}));
    // With a joint height of 0 in a column of type 1, depth, stub and storey height all drop out
    // of the label. What it tells is 520, which is 20 more than the bar's jointLength of 500.
    bars[0]->barSet.jointHeight = 0;
    bars[0]->barSet.jointLength = 500;
    UpdateConnectionLabels(column, bars, 1, nullptr);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0]->description, L"(1)上插520");
}

} // namespace
} // namespace pellimor

namespace pellimor {
namespace {

// The lower column's stored continuation bars, as the transaction left them.
std::vector<CZhuJin_GangJin*> StoredContinuationBars(testing::ProjectDatabase& database, const CZhuGouJian& c) {
    // The bars come in the order of the column's ids, and the tests below compare link lists that
    // depend on this order. Ids without an object and dowels are skipped. The pointers are
    // borrowed from the database.
    std::vector<CZhuJin_GangJin*> bars;
    for (std::uint64_t id : c.barRebarIds) {
        auto* bar = static_cast<CZhuJin_GangJin*>(database.GetObject(id));
        if (bar != nullptr && !bar->barSet.isDowel) bars.push_back(bar);
    }
    return bars;
}

// Makes the column's bars and stores them with their links in one go. A lower column must go
// through this before the one above it, so that the upper one finds bars to continue.
void Build(CZhuGouJian& c, testing::InPlaceTransaction& transaction) {
    std::vector<std::unique_ptr<CZhuJin_GangJin>> bars;
    BuildColumnBars(c, &transaction, bars, 0, 1);
    UpdateColumnConnections(c, bars, &transaction);
}

// The links are noted and set to 0 on both sides, so relinking must find the pairs again from the
// bars themselves. The empty list of new bars means that stored bars are edited in place: the ids
// and the number of added objects stay as they were.
TEST_F(ColumnBars, RelinkingWithNoNewBarsRestoresTheLinksAndAddsNothing) {
    testing::InPlaceTransaction transaction(project.document.database);
    Build(below, transaction);
    Build(column, transaction);
    auto& database = project.document.database;
    std::vector<std::uint64_t> linkedUp, linkedDown;
    for (CZhuJin_GangJin* bar : StoredContinuationBars(database, below))
        for (ZhuJinRun& run : bar->runs) {
            linkedUp.push_back(run.upperBarId);
            run.upperBarId = 0;
        }
    for (CZhuJin_GangJin* bar : StoredContinuationBars(database, column))
        for (ZhuJinRun& run : bar->runs) {
            linkedDown.push_back(run.lowerBarId);
            run.lowerBarId = 0;
        }
    ASSERT_EQ(linkedUp.size(), 4u);
    const std::size_t added = transaction.added.size();
    const std::vector<std::uint64_t> lowerIds = below.barRebarIds, upperIds = column.barRebarIds;
    std::vector<std::unique_ptr<CZhuJin_GangJin>> none;
    UpdateColumnConnections(below, none, &transaction);
    UpdateColumnConnections(column, none, &transaction);
    EXPECT_EQ(transaction.added.size(), added) << "nothing new";
    EXPECT_EQ(below.barRebarIds, lowerIds);
    EXPECT_EQ(column.barRebarIds, upperIds);
    std::vector<std::uint64_t> up, down;
    for (CZhuJin_GangJin* bar : StoredContinuationBars(database, below))
        for (const ZhuJinRun& run : bar->runs) up.push_back(run.upperBarId);
    for (CZhuJin_GangJin* bar : StoredContinuationBars(database, column))
        for (const ZhuJinRun& run : bar->runs) down.push_back(run.lowerBarId);
    // The two lists can be compared entry by entry because the ids of both columns, and with them
    // the order of reading, have not changed.
    EXPECT_EQ(up, linkedUp);
    EXPECT_EQ(down, linkedDown);
}

// The stored dowels of a column follow its stored continuation bars again when the column's
// connections are made with no new bars, even when those bars no longer lead down to them:
// each of the four dowels of the lower column links up to its own column's bar at its dot.
TEST_F(ColumnBars, RelinkingWithNoNewBarsLinksTheStoredDowelsUpAgain) {
    testing::InPlaceTransaction transaction(project.document.database);
    Build(below, transaction);
    auto& database = project.document.database;
    std::vector<std::uint64_t> linked;
    for (std::uint64_t id : below.barRebarIds) {
        auto* bar = static_cast<CZhuJin_GangJin*>(database.GetObject(id));
        if (bar == nullptr) continue;
        for (ZhuJinRun& run : bar->runs) {
            // Neither end knows the other: the bars above no longer lead down to the dowels.
            if (!bar->barSet.isDowel) {
                // A link left on either side would let the other be copied from it. With both ends
                // at 0 the dowel and the bar have to be paired anew.
                run.lowerBarId = 0;
                continue;
            }
            linked.push_back(run.upperBarId);
            run.upperBarId = 0;
        }
    }
    ASSERT_EQ(linked.size(), 4u);
    // A dowel that was never linked would note 0 here and 0 again after relinking, and the
    // comparison at the end would pass without any link made.
    for (std::uint64_t up : linked) ASSERT_NE(up, 0u);
    std::vector<std::unique_ptr<CZhuJin_GangJin>> none;
    UpdateColumnConnections(below, none, &transaction);
    std::vector<std::uint64_t> again;
    for (std::uint64_t id : below.barRebarIds) {
        const auto* bar = static_cast<const CZhuJin_GangJin*>(database.GetObject(id));
        if (bar == nullptr || !bar->barSet.isDowel) continue;
        for (const ZhuJinRun& run : bar->runs) again.push_back(run.upperBarId);
    }
    EXPECT_EQ(again, linked);
}

// A joint chosen by bar size follows the bar above: relinked to a larger bar whose size's
// schematic laps, the joint becomes a lap with its lap length; relinked from such a bar to
// one of its own size, it is no lap and its length goes.
TEST_F(ColumnBars, AJointTurningIntoOrOutOfALapGetsItsLengthAnew) {
    testing::InPlaceTransaction transaction(project.document.database);
    Build(below, transaction);
    Build(column, transaction);
    auto& database = project.document.database;
    // With this setting the joint follows a bar size, so the schematic of C32 decides once the bar
    // above is thicker than the C25 below. The floor item's 2 for a lap corresponds to the 3 that
    // JointType() gives for the bar.
    CurrentColumnSettings().barSmallToLarge = true;
    GetOrAddFloorItem(FindSchematicForBar(sys::GradeDiameter(3, 32)), kLower).jointType = 2; // lap
    // These pointers are used again after both relinkings, so the test counts on the bars being
    // changed in place and not replaced.
    const std::vector<CZhuJin_GangJin*> lowerBars = StoredContinuationBars(database, below);
    ASSERT_FALSE(lowerBars.empty());
    for (CZhuJin_GangJin* bar : lowerBars) {
        bar->barSet.jointType = 102; // by size; its own size's joint is a sleeve
        bar->barSet.jointLength = 0;
        bar->barSet.topHook = kTopContinues;
        for (ZhuJinRun& run : bar->runs) run.upperBarId = 0;
    }
    std::vector<DianJin_Base> thicker;
    for (const DianJin_Base& dot : column.sectionBarDots)
        thicker.emplace_back(static_cast<float>(dot.Position().x), static_cast<float>(dot.Position().y), dot.IsHighStub(),
                             sys::GradeDiameter(3, 32));
    const std::vector<DianJin_Base> own = column.sectionBarDots;
    // The column above gets dots at the same places with the same stub flags but of size 32. Its
    // stored bars are left as they are, still C25. The old dots are kept in own for the second
    // half.
    column.sectionBarDots = thicker;
    std::vector<std::unique_ptr<CZhuJin_GangJin>> none;
    UpdateColumnConnections(below, none, &transaction);
    for (const CZhuJin_GangJin* bar : lowerBars) {
        EXPECT_EQ(bar->JointType(), 3) << "a lap by the bar above";
        EXPECT_GT(bar->barSet.jointLength, 0) << "with its lap length";
    }

    // The links now lead to a larger bar of a column elsewhere; the column above is of the
    // lower bars' own size again.
    column.sectionBarDots = own;
    CZhuGouJian elsewhere;
    elsewhere.sectionOutlines = column.sectionOutlines;
    elsewhere.sectionBarDots = thicker;
    elsewhere.SetBlockHandle(kUpper);
    // This column is stored but not entered in the floor's entities, so it is reached through the
    // links set below and not by a walk over the floor.
    database.Store(0x7001, &elsewhere);
    CZhuJin_GangJin stale(elsewhere);
    stale.SetOwnerId(0x7001);
    stale.barSet.isDowel = false;
    stale.barSet.gradeDiameter = sys::GradeDiameter(3, 32);
    for (const DianJin_Base& dot : thicker) {
        ZhuJinRun run;
        run.position = dot.Position();
        stale.runs.push_back(run);
    }
    database.Store(0x7002, &stale);
    for (CZhuJin_GangJin* bar : lowerBars)
        for (ZhuJinRun& run : bar->runs) run.upperBarId = 0x7002;
    // Checked before relinking, so that the change to 2 below is known to come from the next call
    // and not from the swapped links or dots.
    for (const CZhuJin_GangJin* bar : lowerBars) ASSERT_EQ(bar->JointType(), 3);
    UpdateColumnConnections(below, none, &transaction);
    for (const CZhuJin_GangJin* bar : lowerBars) {
        EXPECT_EQ(bar->JointType(), 2) << "its own size's sleeve";
        EXPECT_EQ(bar->barSet.jointLength, 0) << "no lap length";
        for (const ZhuJinRun& run : bar->runs) EXPECT_NE(run.upperBarId, 0x7002u) << "relinked to the column above";
    }
}

} // namespace
} // namespace pellimor
