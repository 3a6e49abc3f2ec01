// "将下层封头，本层插筋" over three storeys of 600x600 KZ: d20 bars of the top floor stand on
// d25 bars of the column below, which stand on the d25 bars of the bottom column. The chosen
// pair 25→20 caps the d25 bars at the top of their column and gives the d20 bars dowels.
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/commands/bar_cap_rule.h"
#include "plugins/pellimor/commands/diameter_change_capping.h"
#include "plugins/pellimor/common/tests/in_place_transaction.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/entity/color.h"

namespace pellimor {
namespace {

// Calls CapLowerAndDowel on the top column and checks what happens to the bars of all three
// storeys. The runs are linked downward by id, from the top bar to the one below and on to the
// bottom one, and the capping travels along these links. The fixture builds the three columns and
// their bars; a test adjusts options or bars, calls Run and looks the results up by section point,
// because the columns' id lists may name new bar objects afterwards. The column settings are
// shared state and are put back around each test.
constexpr sys::Point2d kCorner{50, 50}, kInner{300, 50}, kSide{550, 300};

// Levels have two origins. A bottom, and the top of a dowel, count up from the bottom of the
// storey; the top of any other bar counts from its column's upper end, so 0 ends level with it and
// -50 lies 50 below.
ZhuJinRun MakeRun(const sys::Point2d& p, double bottom, double top, std::uint64_t below) {
    ZhuJinRun run;
    run.position = p;
    run.bottom = bottom;
    run.top = top;
    run.lowerBarId = below;
    return run;
}

class CapAndDowel : public ::testing::Test {
protected:
    CapAndDowel() : project(L"/tmp") {
        auto& database = project.document.database;
        const std::uint64_t floorIds[] = {kFloor1, kFloor2, kFloor3};
        testing::ProjectFloor* floorsOf[] = {&floor1, &floor2, &floor3};
        for (int i = 0; i < 3; ++i) {
            // Floors at 0, 3000 and 6000 make each of the lower two storeys 3000 high, the number
            // behind the 2960 and 2950 used further down.
            floorsOf[i]->bottomElevation = 3000 * i;
            database.Store(floorIds[i], floorsOf[i]);
        }
        database.buildings[0]->floors = {kFloor1, kFloor2, kFloor3};
        database.currentFloor = kFloor3;
        database.transaction = &transaction;
        const sys::PolyVertex v[] = {{0, 0}, {600, 0}, {600, 600}, {0, 600}};
        CZhuGouJian* columns[] = {&under, &lowerColumn, &column};
        const std::uint64_t columnIds[] = {kUnder, kLowerColumn, kColumn};
        // The arrays are parallel, from the bottom column up: d25, d25 and d20. The only change of
        // diameter is between the upper two columns, so 25→20 can match just there.
        const int diameters[] = {25, 25, 20};
        for (int i = 0; i < 3; ++i) {
            columns[i]->columnType = 3;
            columns[i]->section.name = L"KZ1";
            columns[i]->sectionOutlines = {BianKuang_Base(v, 4)};
            for (const sys::Point2d& p : {kCorner, kInner, kSide})
                columns[i]->sectionBarDots.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y), false,
                                                        sys::GradeDiameter(3, diameters[i]));
            columns[i]->SetBlockHandle(floorIds[i]);
            database.Store(columnIds[i], columns[i]);
            floorsOf[i]->entities.push_back(columnIds[i]);
        }
        // The bars have to be built with the ids their upper neighbours name: both runs of the top
        // bar point to kLowerBar, whose runs point to kUnderBar. A broken link would leave the
        // command no bar below to compare diameters with.
        underBar = Bar(under, kUnderBar, 25, {MakeRun(kCorner, 500, 0, 0), MakeRun(kInner, 500, 0, 0)});
        lowerBar = Bar(lowerColumn, kLowerBar, 25,
                       {MakeRun(kCorner, 500, 0, kUnderBar), MakeRun(kInner, 500, 0, kUnderBar)});
        // A dowel and a bar of the column below that no bar of the top floor stands on; the
        // dowel is listed first, at the bar's point.
        sideDowel = Bar(lowerColumn, kSideDowel, 25, {MakeRun(kSide, -500, 500, 0)});
        sideDowel->barSet.isDowel = true;
        sideBar = Bar(lowerColumn, kSideBar, 25, {MakeRun(kSide, 500, 0, 0)});
        body = Bar(column, kBody, 20, {MakeRun(kCorner, 500, 0, kLowerBar), MakeRun(kInner, 500, 0, kLowerBar)});
        // A joint the new dowels must not inherit: the first test expects type 0 and length 0 on
        // them.
        body->barSet.jointType = 3;
        body->barSet.jointLength = 700;
        under.barRebarIds = {kUnderBar};
        lowerColumn.barRebarIds = {kSideDowel, kLowerBar, kSideBar};
        column.barRebarIds = {kBody};
        options.cover = 50;
        // Evaluated with the diameter of the capped bar, so 12 x 25 = 300 is the hook expected on
        // the lower bars.
        options.hookText = L"12*d";
    }
    std::unique_ptr<CZhuJin_GangJin> Bar(const CZhuGouJian& owner, std::uint64_t id, int d,
                                         std::vector<ZhuJinRun> runs) {
        // The caller owns the bar; the database gets only its address. The returned pointer must
        // therefore be kept for as long as the id is looked up, which is why the fixture holds all
        // five as members.
        auto bar = std::make_unique<CZhuJin_GangJin>(owner);
        bar->barSet.isDowel = false;
        bar->barSet.gradeDiameter = sys::GradeDiameter(3, d);
        bar->barSet.jointType = 0;
        bar->barSet.jointLength = 0;
        bar->runs = std::move(runs);
        project.document.database.Store(id, bar.get());
        return bar;
    }
    // One test lowers a threshold in the shared settings, so the defaults are restored before and
    // after each test.
    void SetUp() override { InitProjectColumnDefaults(CurrentColumnSettings()); }
    void TearDown() override { InitProjectColumnDefaults(CurrentColumnSettings()); }

    // 1.2 Lae of the d25 bars below, with Lae = factor x d.
    void CapLength(int capLength) { project.document.laeFactor = capLength * 10 / 12 / 25; }
    // A pair is written lower diameter first. Only the top column is passed in; the columns below
    // are reached through the bars' links.
    void Run(std::vector<DiameterPair> chosen = {{25, 20}}) {
        CapLowerAndDowel({&column}, chosen, options, lastCover);
    }

    // The dowel flag is part of the search because a dowel and a bar may share a section point in
    // the same column. The result is null when no listed bar fits, and bar is written only on a
    // hit.
    const ZhuJinRun* RunOf(const CZhuGouJian& c, const sys::Point2d& p, bool dowel,
                           const CZhuJin_GangJin** bar = nullptr) {
        for (const std::uint64_t id : c.barRebarIds) {
            const auto* b = dynamic_cast<const CZhuJin_GangJin*>(project.document.database.GetObject(id));
            if (b == nullptr || b->barSet.isDowel != dowel) continue;
            for (const ZhuJinRun& r : b->runs)
                if (r.position.x == p.x && r.position.y == p.y) {
                    if (bar != nullptr) *bar = b;
                    return &r;
                }
        }
        return nullptr;
    }
    // Gives -1 when no bar other than a dowel has a run there, so a lost bar shows up as a failed
    // comparison and not as a null access.
    int EndMarkAt(const CZhuGouJian& c, const sys::Point2d& p) {
        const CZhuJin_GangJin* bar = nullptr;
        return RunOf(c, p, false, &bar) != nullptr ? bar->barSet.topHook : -1;
    }

    static constexpr std::uint64_t kFloor1 = 0x201, kFloor2 = 0x202, kFloor3 = 0x203, kUnder = 0x401,
                                   kLowerColumn = 0x402, kColumn = 0x403, kUnderBar = 0x501, kLowerBar = 0x502,
                                   kSideDowel = 0x503, kSideBar = 0x504, kBody = 0x505;
    testing::OpenProject project;
    testing::InPlaceTransaction transaction{project.document.database};
    testing::ProjectFloor floor1, floor2, floor3;
    CZhuGouJian under, lowerColumn, column;
    std::unique_ptr<CZhuJin_GangJin> underBar, lowerBar, sideDowel, sideBar, body;
    CapAndDowelOptions options;
    int lastCover = 0;
};

TEST_F(CapAndDowel, TheBarsBelowAreCappedAndThisFloorsBarsGetDowelsIntoTheColumnBelow) {
    project.document.laeFactor = 25; // 变截面插筋 1.2Lae = 600 for d20
    body->runs[0].crankOffset = {20, 0}; // the corner bar below stands 20 further out
    // The crank of (20, 0) leads from the top bar's (50, 50) to (70, 50), so the lower run is
    // moved there. The loop below looks for the capped piece at that point and for the dowel at
    // the upper bar's own point.
    lowerBar->runs[0].position = {70, 50};
    options.lock = true;
    options.markRed = true;
    Run();
    EXPECT_EQ(transaction.commits, 2) << "this floor, then the column below; nothing handed further down";
    for (const auto& [p, belowAt] : {std::pair{kCorner, sys::Point2d{70, 50}}, std::pair{kInner, kInner}}) {
        SCOPED_TRACE(p.x);
        const CZhuJin_GangJin* capped = nullptr;
        const ZhuJinRun* run = RunOf(lowerColumn, belowAt, false, &capped);
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(run->top, -50) << "one cover below the lower column's top";
        EXPECT_EQ(capped->barSet.topHook, 300) << "the 12d hook of the d25 bar";
        const CZhuJin_GangJin* dowel = nullptr;
        const ZhuJinRun* d = RunOf(column, p, true, &dowel);
        ASSERT_NE(d, nullptr) << "a dowel in place of the joint";
        EXPECT_EQ(dowel->barSet.gradeDiameter.DiameterInt(), 20);
        EXPECT_EQ(dowel->barSet.jointHeight, 500);
        EXPECT_EQ(dowel->barSet.dowelDepth, 600);
        EXPECT_EQ(d->top, 500);
        // Written out as top minus upper length minus depth: 500 - 500 - 600 = -600, so the dowel
        // reaches 600 into the column below.
        EXPECT_EQ(d->bottom, 500 - 500 - 600);
        EXPECT_EQ(dowel->barSet.dowelBend, kTopStraight);
        EXPECT_EQ(dowel->barSet.jointType, 0);
        EXPECT_EQ(dowel->barSet.jointLength, 0);
        EXPECT_EQ(dowel->barSet.topHook, kTopContinues);
        ASSERT_NE(RunOf(column, p, false), nullptr) << "the bar itself stays";
        EXPECT_EQ(RunOf(column, p, false)->crankOffset.x, 0) << "its crank is gone";
    }
    EXPECT_EQ(lastCover, 50);
    EXPECT_TRUE(column.IsLocked());
    EXPECT_TRUE(lowerColumn.IsLocked());
    EXPECT_EQ(column.GetColor().Value(), sys::Color::FromRgb(255, 0, 0).Value());
    EXPECT_EQ(lowerColumn.GetColor().Value(), sys::Color::FromRgb(255, 0, 0).Value());
    // Locking and colouring stop at the two columns that were rewritten. The bottom column's bars
    // still run through to its top, because the capped bars above kept a positive length.
    EXPECT_FALSE(under.IsLocked()) << "the column under is not rewritten";
    EXPECT_EQ(RunOf(under, kInner, false)->top, 0);
}

// The side dowel is listed before the side bar and stands at the same point, so a search by
// position alone would meet the dowel first. Both have to be there afterwards, and the bar must
// still run on, because nothing in the top column stands on it.
TEST_F(CapAndDowel, ADowelAtTheSamePointDoesNotDisplaceABarOfTheColumnBelow) {
    Run();
    const ZhuJinRun* side = RunOf(lowerColumn, kSide, false);
    ASSERT_NE(side, nullptr) << "only a capped piece replaces a stored bar";
    EXPECT_EQ(side->top, 0);
    EXPECT_EQ(EndMarkAt(lowerColumn, kSide), kEndContinues);
    EXPECT_NE(RunOf(lowerColumn, kSide, true), nullptr);
}

// The member at the column's top is 600 deep and the cover 50. For 720 the end lies at 0 - 600 +
// max(550, 720) = 120, past the column's top; for 480 the 550 wins and the end lies at -50, one
// cover below it. The rule applies to the corner bar as well.
TEST_F(CapAndDowel, WithInnerStraightTheBarBelowReachesItsAnchorageThroughTheBeam) {
    options.innerStraight = true;
    lowerColumn.section.topDeduction = 600;
    const struct {
        int capLength;
        double top;
    } cases[] = {{720, 120}, {480, -50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.capLength);
        CapLength(c.capLength);
        // Each case starts again from the uncapped bars: the previous run has changed both lists,
        // and the top one would otherwise still hold its dowels.
        column.barRebarIds = {kBody};
        lowerColumn.barRebarIds = {kSideDowel, kLowerBar, kSideBar};
        Run();
        for (const sys::Point2d& p : {kCorner, kInner}) {
            ASSERT_NE(RunOf(lowerColumn, p, false), nullptr);
            EXPECT_EQ(RunOf(lowerColumn, p, false)->top, c.top) << "top0 - 600 + max(600 - 50, A)";
            EXPECT_EQ(EndMarkAt(lowerColumn, p), kEndStraight);
        }
    }
}

// The limit is the length divided by 1.2 and compared with 550 - 50 = 500: 720 gives 600, which
// does not fit, so the bar takes the 300 hook; 540 gives 450, which fits, so it ends straight.
// Unlike the inner-straight option, this one changes only the end mark; the level stays one cover
// below the top.
TEST_F(CapAndDowel, WithNonCornerStraightOnlyADeepEnoughMemberEndsANonCornerBarStraight) {
    options.nonCornerStraight = true;
    lowerColumn.section.topDeduction = 550; // D - cover = 500
    const struct {
        int capLength;
        int innerMark;
    } cases[] = {{720, 300}, {540, kEndStraight}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.capLength);
        CapLength(c.capLength);
        column.barRebarIds = {kBody};
        lowerColumn.barRebarIds = {kSideDowel, kLowerBar, kSideBar};
        Run();
        EXPECT_EQ(EndMarkAt(lowerColumn, kInner), c.innerMark) << "limit 600 hooks, 450 ends straight";
        EXPECT_EQ(EndMarkAt(lowerColumn, kCorner), 300) << "a corner bar always takes the hook";
        ASSERT_NE(RunOf(lowerColumn, kInner, false), nullptr);
        EXPECT_EQ(RunOf(lowerColumn, kInner, false)->top, -50);
    }
}

// The sign of the hook length carries the side and its size the hook. The first half has one bar
// of each kind, the second ends both straight, so the flag may change only for the corner bar of
// the first half.
TEST_F(CapAndDowel, ANegativeHookTurnsTheHookSideOnlyOfABarBelowEndingInTheHook) {
    options.hookText = L"-12*d";
    options.nonCornerStraight = true;
    lowerColumn.section.topDeduction = 550; // h − C = 500
    CapLength(540); // trunc(540 / 1.2) = 450 <= 500: a non-corner bar ends straight
    Run();
    const ZhuJinRun* inner = RunOf(lowerColumn, kInner, false);
    const ZhuJinRun* corner = RunOf(lowerColumn, kCorner, false);
    ASSERT_NE(inner, nullptr);
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(EndMarkAt(lowerColumn, kInner), kEndStraight);
    EXPECT_TRUE(inner->topBendPositive) << "a straight end has no hook to turn";
    // The corner bar takes the hook of H: n = trunc(−12 × 25 + 0.5) = −299, the mark |n|.
    EXPECT_EQ(EndMarkAt(lowerColumn, kCorner), 299);
    EXPECT_FALSE(corner->topBendPositive);

    options.nonCornerStraight = false;
    options.innerStraight = true;
    column.barRebarIds = {kBody};
    lowerColumn.barRebarIds = {kSideDowel, kLowerBar, kSideBar};
    // Sets both flags to true before the second run, so a false found afterwards can only come
    // from that run.
    lowerBar->runs[0].topBendPositive = lowerBar->runs[1].topBendPositive = true;
    Run();
    for (const sys::Point2d& p : {kCorner, kInner}) {
        EXPECT_EQ(EndMarkAt(lowerColumn, p), kEndStraight);
        EXPECT_TRUE(RunOf(lowerColumn, p, false)->topBendPositive) << p.x;
    }
}

// The hook of the d25 bar is 12 x 25 = 300, above the threshold of 200 set here, so joint type 2
// turns into 6. The changed threshold is undone in TearDown.
TEST_F(CapAndDowel, ASleeveWithALongEnoughHookBecomesAReverseThreadOne) {
    CurrentColumnSettings().reverseThreadHookAbove = 200;
    lowerBar->barSet.jointType = 2;
    Run();
    const CZhuJin_GangJin* capped = nullptr;
    ASSERT_NE(RunOf(lowerColumn, kCorner, false, &capped), nullptr);
    EXPECT_EQ(capped->barSet.jointType, 6);
}

TEST_F(CapAndDowel, ABarBelowLeftWithoutLengthHandsTheCappingToTheColumnUnderIt) {
    // The capped end would be at 3000 - 50 = 2950, below the start at 2960, so nothing of this run
    // is left and the cap has to go to the bar it stands on.
    lowerBar->runs[1].bottom = 2960; // -50 <= 2960 - 3000
    Run();
    EXPECT_EQ(transaction.commits, 3);
    EXPECT_EQ(RunOf(lowerColumn, kInner, false), nullptr) << "the capped piece goes";
    ASSERT_NE(RunOf(lowerColumn, kCorner, false), nullptr);
    const CZhuJin_GangJin* handedBar = nullptr;
    const ZhuJinRun* handed = RunOf(under, kInner, false, &handedBar);
    ASSERT_NE(handed, nullptr);
    // Measured from the top of the bottom column, which is the level where the storey above
    // begins: 3000 - 50 = 2950. The bar therefore rises past its own column almost to the top of
    // the next one.
    EXPECT_EQ(handed->top, 2950) << "-50 on the storey above";
    EXPECT_EQ(handedBar->barSet.topHook, 300);
    const CZhuJin_GangJin* other = nullptr;
    ASSERT_NE(RunOf(under, kCorner, false, &other), nullptr);
    // The bottom bar held both runs, but only the one at kInner was named by the vanished piece.
    // The corner run keeps its end at 0 and its mark, so the two can no longer share one bar.
    EXPECT_EQ(RunOf(under, kCorner, false)->top, 0) << "only the named run";
    EXPECT_EQ(other->barSet.topHook, kEndContinues);
    EXPECT_NE(RunOf(column, kInner, true), nullptr) << "the bar above still gets its dowel";
}

TEST_F(CapAndDowel, ABarStandingOnItsOwnColumnsDowelHandsTheCappingToThatDowel) {
    // Moves the dowel under the inner run and links that run to it, so the bar below is now in the
    // same column. The capping then stays in this storey, and the bottom column, which the run
    // named before, is left alone.
    sideDowel->runs[0].position = kInner;
    lowerBar->runs[1].bottom = 2960;
    lowerBar->runs[1].lowerBarId = kSideDowel;
    Run();
    EXPECT_EQ(transaction.commits, 2) << "nothing for the column under";
    EXPECT_EQ(RunOf(lowerColumn, kInner, false), nullptr);
    const CZhuJin_GangJin* dowel = nullptr;
    const ZhuJinRun* run = RunOf(lowerColumn, kInner, true, &dowel);
    ASSERT_NE(run, nullptr);
    // The same number as in the hand-over to the column under, by another route: a dowel's top
    // counts from its own storey's bottom, so no change of storey is involved.
    EXPECT_EQ(run->top, 2950) << "-50 measured up from the storey's bottom";
    EXPECT_EQ(dowel->barSet.topHook, 300);
    EXPECT_EQ(RunOf(under, kInner, false)->top, 0);
}

// The bars meet as 25 over 20, so the pair {20, 20} fits none of them. Even so the cover is
// remembered, since that depends on a pair being chosen and not on a bar being found.
TEST_F(CapAndDowel, APairNotChosenChangesNoBar) {
    Run({{20, 20}});
    EXPECT_EQ(transaction.commits, 0);
    EXPECT_EQ(lastCover, 50) << "the cover is kept once a pair is chosen, even when no bar matched";
    EXPECT_EQ(column.barRebarIds, (std::vector<std::uint64_t>{kBody}));
    EXPECT_EQ(lowerColumn.barRebarIds, (std::vector<std::uint64_t>{kSideDowel, kLowerBar, kSideBar}));
    // A different cover makes the second check meaningful: had the empty choice stored it,
    // lastCover would now be 40.
    options.cover = 40;
    Run({});
    EXPECT_EQ(transaction.commits, 0);
    EXPECT_EQ(lastCover, 50) << "no chosen pair: nothing kept";
}

} // namespace
} // namespace pellimor
