// The batch column-top capping over three storeys of 600x600 KZ columns, one over another:
// the middle column is capped; its bars end by the capping rule, a bar that would end below
// its own start hands the capping to the bar below it, and the column above gets dowels
// where its bars lost the bar below.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dialogs/message_box.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/commands/bar_cap_rule.h"
#include "plugins/pellimor/commands/batch_cap_columns.h"
#include "plugins/pellimor/commands/batch_cap_command.h"
#include "plugins/pellimor/commands/tests/column_selection_editor.h"
#include "plugins/pellimor/forms/from_feng_ding.h"
#include "plugins/pellimor/common/tests/in_place_transaction.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/common/member_properties.h"
#include "plugins/pellimor/settings/column_settings.h"

namespace pellimor {
namespace {

// Plan positions in the 600 square section: one at a corner, the other half-way along the bottom
// edge. The rules treat them differently, and the tests find bars again by these exact
// coordinates.
constexpr sys::Point2d kCorner{50, 50}, kInner{300, 50};

// For a continuing bar the bottom is measured up from the storey's bottom and the top from the
// storey's top, so a top of 0 ends level with the storey and -50 ends 50 under it. A dowel's top
// is measured from the bottom instead. A below of 0 means no linked bar.
ZhuJinRun MakeRun(const sys::Point2d& p, double bottom, double top, std::uint64_t below) {
    ZhuJinRun run;
    run.position = p;
    run.bottom = bottom;
    run.top = top;
    run.lowerBarId = below;
    return run;
}

// A roof member of another module over the column: its outline (key 4) and its level at a
// plan point (z of key 9).
class Roof final : public sys::Entity {
public:
    const sys::ClassDescriptor* GetClassDesc() const override { return &descriptor_; }
    // The key decides what type the out pointer must have: an OutlineList for 4 and a Point3d for
    // 9. Other keys return false and leave the output untouched.
    bool GetProperty(int key, void* out) const override {
        if (key == 4) {
            *static_cast<OutlineList*>(out) = {{{-1000, -1000}, {2000, -1000}, {2000, 2000}, {-1000, 2000}}};
            return true;
        }
        if (key == 9) {
            // Only z is written, so the plan point that the caller put in x and y survives.
            static_cast<sys::Point3d*>(out)->z = 2900;
            return true;
        }
        return false;
    }

private:
    sys::ClassDescriptor descriptor_{"ZrdRoof", &sys::Entity::ClassDesc, nullptr};
};

// Three stacked columns whose bars are chained by lowerBarId: the above bar names the own bar,
// which names the lower bar. Capping the middle column can therefore affect either neighbour, and
// the tests read the outcome back from the columns' stored ids. The entities belong to the
// fixture; the database is given plain pointers to them.
class BatchCapping : public ::testing::Test {
protected:
    BatchCapping() : project(L"/tmp") {
        auto& database = project.document.database;
        const std::uint64_t floorIds[] = {kFloor1, kFloor2, kFloor3};
        testing::ProjectFloor* floorsOf[] = {&floor1, &floor2, &floor3};
        for (int i = 0; i < 3; ++i) {
            // Puts the floors at 0, 3000 and 6000, so a height of 2950 in one storey is the same
            // level as -50 from the top of that storey.
            floorsOf[i]->bottomElevation = 3000 * i;
            database.Store(floorIds[i], floorsOf[i]);
        }
        // The floors are listed from the bottom up, and the middle one is made current because its
        // column is the one being capped.
        database.buildings[0]->floors = {kFloor1, kFloor2, kFloor3};
        database.currentFloor = kFloor2;
        database.transaction = &transaction;
        project.document.editor = &editor;
        const sys::PolyVertex v[] = {{0, 0}, {600, 0}, {600, 600}, {0, 600}};
        CZhuGouJian* columns[] = {&below, &column, &above};
        const std::uint64_t columnIds[] = {kBelow, kColumn, kAbove};
        for (int i = 0; i < 3; ++i) {
            columns[i]->columnType = 3;
            columns[i]->section.name = L"KZ1";
            columns[i]->sectionOutlines = {BianKuang_Base(v, 4)};
            // The section's bar dots stand at the same points as the runs created below, so
            // section and bars describe the same layout.
            for (const sys::Point2d& p : {kCorner, kInner})
                columns[i]->sectionBarDots.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y), false,
                                                        sys::GradeDiameter(3, 25));
            // A column has to be tied to its floor in both directions: the block handle leads from
            // column to floor, and the entity list from floor to column.
            columns[i]->SetBlockHandle(floorIds[i]);
            database.Store(columnIds[i], columns[i]);
            floorsOf[i]->entities.push_back(columnIds[i]);
        }
        // Both runs share one bar entity and therefore one top hook and one joint. When a rule
        // treats the two points differently, the runs have to end up in separate bars.
        lowerBar = Bar(below, kLowerBar, {MakeRun(kCorner, 500, 0, 0), MakeRun(kInner, 500, 0, 0)});
        ownBar = Bar(column, kOwnBar, {MakeRun(kCorner, 500, 0, kLowerBar), MakeRun(kInner, 500, 0, kLowerBar)});
        // A coupler joint, needed by the reverse-thread test, which expects this 2 to become 6.
        ownBar->barSet.jointType = 2;
        // The dowel reaches from 500 below the column's bottom to 500 above it, at a point where
        // no continuing bar stands. It has no bar below, so tests can tell whether capping leaves
        // dowels alone.
        ownDowel = Bar(column, kOwnDowel, {MakeRun({300, 550}, -500, 500, 0)});
        ownDowel->barSet.isDowel = true;
        ownDowel->barSet.dowelDepth = 500;
        aboveBar = Bar(above, kAboveBar, {MakeRun(kCorner, 500, 0, kOwnBar), MakeRun(kInner, 500, 0, kOwnBar)});
        below.barRebarIds = {kLowerBar};
        column.barRebarIds = {kOwnBar, kOwnDowel};
        above.barRebarIds = {kAboveBar};
        // The options are switched off one by one so that each test turns on only what it
        // examines.
        settings.onlyUnconnected = false;
        settings.innerStraight = false;
        settings.nonCornerStraight = false;
        settings.cover = 50;
        // With the 25 bars used here this evaluates to 12 x 25 = 300, the top hook expected in
        // most of the tests.
        settings.hookLength = L"12*d";
    }
    // The database keeps only the raw pointer, so the caller must hold on to the returned bar for
    // as long as the database may look it up. The bar is built on its owner column but is not
    // entered in that column's id list; the constructor does this separately.
    std::unique_ptr<CZhuJin_GangJin> Bar(const CZhuGouJian& owner, std::uint64_t id, std::vector<ZhuJinRun> runs) {
        auto bar = std::make_unique<CZhuJin_GangJin>(owner);
        bar->barSet.isDowel = false;
        bar->barSet.gradeDiameter = sys::GradeDiameter(3, 25);
        bar->barSet.jointType = 0;
        bar->barSet.jointLength = 0;
        bar->runs = std::move(runs);
        project.document.database.Store(id, bar.get());
        return bar;
    }
    void SetUp() override {
        // The column settings and the last cover outlive a single test. They are reset before and
        // after each one so that neither a changed limit nor a remembered cover leaks into the
        // next.
        InitProjectColumnDefaults(CurrentColumnSettings());
        LastBatchCapCover() = 0;
    }
    void TearDown() override {
        InitProjectColumnDefaults(CurrentColumnSettings());
        LastBatchCapCover() = 0;
    }
    // 1.2 Lae with Lae = factor x d (d 25).
    void CapLength(int capLength) { project.document.laeFactor = capLength * 10 / 12 / 25; }
    void Cap() { CapSelectedColumns({kColumn}, settings); }

    // The run at the point of the column's stored bars, continuing or dowel, with its bar.
    const ZhuJinRun* RunOf(const CZhuGouJian& c, const sys::Point2d& p, bool dowel,
                           const CZhuJin_GangJin** bar = nullptr) {
        for (const std::uint64_t id : c.barRebarIds) {
            const auto* b = dynamic_cast<const CZhuJin_GangJin*>(project.document.database.GetObject(id));
            // A dowel and a continuing bar can stand at the same point, so the kind has to match
            // before the position counts.
            if (b == nullptr || b->barSet.isDowel != dowel) continue;
            for (const ZhuJinRun& r : b->runs)
                if (r.position.x == p.x && r.position.y == p.y) {
                    if (bar != nullptr) *bar = b;
                    return &r;
                }
        }
        return nullptr;
    }

    static constexpr std::uint64_t kFloor1 = 0x201, kFloor2 = 0x202, kFloor3 = 0x203, kBelow = 0x401,
                                   kColumn = 0x402, kAbove = 0x403, kLowerBar = 0x501, kOwnBar = 0x502,
                                   kOwnDowel = 0x503, kAboveBar = 0x504;
    // The order of these members matters. The transaction is initialised from the project's
    // database, so the project comes first; the bars come after the columns they were built on and
    // are therefore destroyed before them.
    testing::OpenProject project;
    testing::InPlaceTransaction transaction{project.document.database};
    testing::ColumnSelectionEditor editor;
    testing::ProjectFloor floor1, floor2, floor3;
    CZhuGouJian below, column, above;
    std::unique_ptr<CZhuJin_GangJin> lowerBar, ownBar, ownDowel, aboveBar;
    BatchCapSettings settings;
};

TEST_F(BatchCapping, WithTheAnchorPlateEveryContinuingBarEndsOneCoverBelowTheTop) {
    // The two straight options are switched on as well, to show that the plate overrides them for
    // the corner and the inner point alike.
    settings.useAnchorPlate = true;
    settings.innerStraight = true;
    settings.nonCornerStraight = true;
    Cap();
    for (const sys::Point2d& p : {kCorner, kInner}) {
        const CZhuJin_GangJin* bar = nullptr;
        const ZhuJinRun* run = RunOf(column, p, false, &bar);
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(run->top, -50);
        EXPECT_EQ(bar->barSet.topHook, kEndAnchorPlate);
        EXPECT_TRUE(run->topBendPositive);
    }
    const ZhuJinRun* dowel = RunOf(column, {300, 550}, true);
    ASSERT_NE(dowel, nullptr);
    EXPECT_EQ(dowel->bottom, -500) << "dowels are kept as they are";
    // The cover used is remembered after the run; a later capping under a roof depends on it.
    EXPECT_EQ(LastBatchCapCover(), 50);
}

TEST_F(BatchCapping, AnInnerBarUnderABeamReachesItsAnchorageIntoTheColumnAbove) {
    settings.innerStraight = true;
    // Gives the column a 600 deep member at its top. With column top 0 and cover 50, a cap length
    // of 720 ends at -600 + 720 = 120, while 480 is shorter than 600 - 50 = 550 and ends at -600 +
    // 550 = -50.
    column.section.topDeduction = 600;
    const struct {
        int capLength;
        double top;
    } cases[] = {{720, 120}, {480, -50}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.capLength);
        CapLength(c.capLength);
        // The previous pass exchanged the column's bars for capped ones, so the original ids and
        // tops are put back before the next case.
        column.barRebarIds = {kOwnBar, kOwnDowel};
        ownBar->runs[0].top = ownBar->runs[1].top = 0;
        Cap();
        const CZhuJin_GangJin* bar = nullptr;
        const ZhuJinRun* run = RunOf(column, kInner, false, &bar);
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(bar->barSet.topHook, kEndStraight);
        EXPECT_EQ(run->top, c.top) << "top0 - 600 + max(600 - 50, capLen)";
    }
}

TEST_F(BatchCapping, ANonCornerBarEndsStraightWhenTheMemberIsDeepEnough) {
    settings.nonCornerStraight = true;
    // The limit compared with this 500 is the cap length divided by 1.2: 720 gives 600, which does
    // not fit, and 540 gives 450, which does.
    column.section.topDeduction = 550; // D - cover = 500
    const struct {
        int capLength;
        int innerMark;
    } cases[] = {{720, 300}, {540, kEndStraight}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.capLength);
        CapLength(c.capLength);
        column.barRebarIds = {kOwnBar, kOwnDowel};
        Cap();
        const CZhuJin_GangJin* inner = nullptr;
        const CZhuJin_GangJin* corner = nullptr;
        ASSERT_NE(RunOf(column, kInner, false, &inner), nullptr);
        ASSERT_NE(RunOf(column, kCorner, false, &corner), nullptr);
        EXPECT_EQ(inner->barSet.topHook, c.innerMark) << "limit 600 takes the 12d hook, 450 ends straight";
        EXPECT_EQ(corner->barSet.topHook, 300) << "a corner bar always takes the hook";
        // Hook or straight end, the top stays one cover below the column top; this option changes
        // only the end mark.
        EXPECT_EQ(RunOf(column, kInner, false)->top, -50);
    }
}

TEST_F(BatchCapping, AHookFromTheLimitOnTurnsTheCouplerIntoAReverseThreadOne) {
    // The hook evaluates to 300, which is at or over this limit, so the coupler of type 2 set up
    // in the fixture becomes type 6.
    CurrentColumnSettings().reverseThreadHookAbove = 200;
    Cap();
    const CZhuJin_GangJin* bar = nullptr;
    ASSERT_NE(RunOf(column, kCorner, false, &bar), nullptr);
    EXPECT_EQ(bar->barSet.topHook, 300);
    EXPECT_EQ(bar->barSet.jointType, 6);
}

TEST_F(BatchCapping, ANegativeHookIsTakenWholeAndTurnsTheHookSide) {
    settings.hookLength = L"-12*d";
    Cap();
    const CZhuJin_GangJin* bar = nullptr;
    const ZhuJinRun* run = RunOf(column, kCorner, false, &bar);
    ASSERT_NE(run, nullptr);
    // -300 + 0.5 = -299.5, cut toward zero to -299, and the sign then goes into the hook side. A
    // positive 300 becomes 300.5 and is cut to 300, so the two signs differ by one.
    EXPECT_EQ(bar->barSet.topHook, 299) << "-300 evaluated (half added, truncated) and taken whole";
    EXPECT_FALSE(run->topBendPositive);
}

TEST_F(BatchCapping, ANegativeHookTurnsTheHookSideOfAStraightEndToo) {
    // The batch turns the side before it chooses the end: an inner bar anchored straight into
    // the column above has its side turned as well.
    settings.hookLength = L"-12*d";
    settings.innerStraight = true;
    column.section.topDeduction = 600;
    // With the 600 deep member, a cap length of 720 exceeds 550, so this bar really runs on into
    // the column above and has no hook for the side to apply to.
    CapLength(720);
    Cap();
    const CZhuJin_GangJin* bar = nullptr;
    const ZhuJinRun* run = RunOf(column, kInner, false, &bar);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(bar->barSet.topHook, kEndStraight);
    EXPECT_FALSE(run->topBendPositive);
}

TEST_F(BatchCapping, WithOnlyUnconnectedABarLinkedAboveIsLeftAlone) {
    settings.onlyUnconnected = true;
    // Only the corner run gets a link upward, so the two runs of one bar must be treated
    // differently.
    ownBar->runs[0].upperBarId = kAboveBar;
    // 400 is neither the starting top nor the capped one, so an unintended change to the linked
    // run would show.
    ownBar->runs[0].top = 400;
    Cap();
    const CZhuJin_GangJin* bar = nullptr;
    const ZhuJinRun* linked = RunOf(column, kCorner, false, &bar);
    ASSERT_NE(linked, nullptr);
    EXPECT_EQ(linked->top, 400);
    // The linked run still has the continuing mark although its former neighbour is now hooked,
    // which needs two separate bars.
    EXPECT_EQ(bar->barSet.topHook, kEndContinues);
    EXPECT_EQ(RunOf(column, kInner, false)->top, -50) << "the unlinked run is capped";
}

TEST_F(BatchCapping, ABarThatWouldEndBelowItsStartHandsItsCappingToTheBarBelow) {
    // The start lies 40 under the storey's top and the capped end 50 under it, so nothing of the
    // piece would remain. The bar named by lowerBarId is then capped at the same level.
    ownBar->runs[1].bottom = 2960; // -50 <= 2960 - 3000
    Cap();
    EXPECT_EQ(RunOf(column, kInner, false), nullptr) << "the piece goes";
    ASSERT_NE(RunOf(column, kCorner, false), nullptr);
    const CZhuJin_GangJin* lower = nullptr;
    const ZhuJinRun* handed = RunOf(below, kInner, false, &lower);
    ASSERT_NE(handed, nullptr);
    // The lower column's top is the bottom of the capped storey. From there, a level 50 under that
    // storey's top is 3000 - 50 = 2950 up.
    EXPECT_EQ(handed->top, 2950) << "-50 on the storey above";
    EXPECT_EQ(lower->barSet.topHook, 300);
    const ZhuJinRun* other = RunOf(below, kCorner, false, &lower);
    ASSERT_NE(other, nullptr);
    // The lower bar also held a corner run. It has to keep its top and its continuing mark, so the
    // hook of the handed run must not reach it through a shared bar.
    EXPECT_EQ(other->top, 0) << "only the named run";
    EXPECT_EQ(lower->barSet.topHook, kEndContinues);
    // One commit more than an ordinary capping, because the column below is rewritten in a
    // transaction of its own.
    EXPECT_EQ(transaction.commits, 3) << "the columns below, the capped ones, the columns above";
}

TEST_F(BatchCapping, ABarStandingOnItsOwnColumnsDowelHandsTheCappingToThatDowel) {
    // Moves the dowel under the inner bar and links the bar to it, so the bar to receive the
    // capping belongs to the same column.
    ownDowel->runs[0].position = kInner;
    ownBar->runs[1].bottom = 2960;
    ownBar->runs[1].lowerBarId = kOwnDowel;
    Cap();
    EXPECT_EQ(RunOf(column, kInner, false), nullptr) << "the piece goes";
    const CZhuJin_GangJin* dowel = nullptr;
    const ZhuJinRun* run = RunOf(column, kInner, true, &dowel);
    ASSERT_NE(run, nullptr);
    // A dowel's top counts from the storey's bottom, so the -50 of the continuing bar has to be
    // converted: 3000 - 50 = 2950. Stored unconverted, it would end the dowel under the floor.
    EXPECT_EQ(run->top, 2950) << "-50 measured up from the storey's bottom";
    EXPECT_EQ(dowel->barSet.topHook, 300);
    EXPECT_EQ(transaction.commits, 2) << "no transfer to a column below";
    // The lower column has a bar at the same point, but the link names the dowel, and the link
    // decides.
    EXPECT_EQ(RunOf(below, kInner, false)->top, 0) << "the column below is not touched";
}

TEST_F(BatchCapping, TheColumnAboveGetsADowelWhereItsBarLostTheBarBelow) {
    // Sets up a cranked bar that starts 700 above the floor. Its link names the own bar, which
    // stops continuing once it is capped, so the crank has nothing left to lead to.
    aboveBar->runs[0].crankOffset = {20, 0};
    aboveBar->runs[0].bottom = 700;
    project.document.laeFactor = 25; // 变截面插筋 1.2Lae = 750 for d25
    Cap();
    EXPECT_EQ(transaction.commits, 2);
    const ZhuJinRun* dowel = RunOf(above, kCorner, true);
    ASSERT_NE(dowel, nullptr) << "the capped bar below no longer continues";
    const CZhuJin_GangJin* bar = nullptr;
    dowel = RunOf(above, kCorner, true, &bar);
    EXPECT_EQ(dowel->top, 700);
    EXPECT_EQ(bar->barSet.jointHeight, 700);
    EXPECT_EQ(bar->barSet.dowelDepth, 750);
    // The dowel meets the bar at 700 and goes 750 below the floor: 700 less the joint height 700
    // less the depth 750 gives -750.
    EXPECT_EQ(dowel->bottom, 700 - 700 - 750);
    EXPECT_EQ(bar->barSet.dowelBend, kTopStraight);
    EXPECT_EQ(bar->barSet.jointType, 0);
    const ZhuJinRun* body = RunOf(above, kCorner, false);
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->crankOffset.x, 0) << "its crank is gone";
}

TEST_F(BatchCapping, LockedColumnsAndAnEmptyPickChangeNothing) {
    // An empty selection ends before a transaction is opened, and so does a selection in which the
    // only column is locked; the commit count stays 0 for both.
    CapSelectedColumns({}, settings);
    EXPECT_EQ(transaction.commits, 0);
    column.SetLocked(true);
    Cap();
    EXPECT_EQ(transaction.commits, 0);
    EXPECT_EQ(column.barRebarIds, (std::vector<std::uint64_t>{kOwnBar, kOwnDowel}));
    EXPECT_EQ(ownBar->runs[0].top, 0);
}

TEST_F(BatchCapping, TheCommandCapsOnlyAfterTheWindowIsConfirmedAndKeepsWhatItChanged) {
    editor.Pick({kColumn});
    // The editor double has not been told to accept the window, so this first call must stop after
    // the dialog, before it asks for columns.
    CapColumnTops(settings);
    EXPECT_EQ(editor.dialogs, 1);
    EXPECT_TRUE(editor.prompts.empty()) << "not confirmed: no columns are asked for";
    EXPECT_EQ(transaction.commits, 0);

    editor.dialogAnswer = 1;
    // Runs while the command has the window open and plays the user: load, read the initial
    // values, tick the plate, try a refused cover and then an accepted one.
    editor.onDialog = [](ui::Control& form) {
        auto* window = dynamic_cast<From_FengDing*>(&form);
        ASSERT_NE(window, nullptr);
        window->OnLoad();
        EXPECT_EQ(window->GetElementText(From_FengDing::kTopCover), L"50");
        EXPECT_EQ(window->GetElementText(From_FengDing::kHookLength), L"12*d");
        EXPECT_FALSE(window->IsChecked(From_FengDing::kAnchorPlate));
        window->OnCommand(From_FengDing::kAnchorPlate, 0);
        // Counts the confirmations raised by the window, so a refused OK can be told from an
        // accepted one.
        struct Heard {
            int count = 0;
            void On(ui::Control*, void*) { ++count; }
        } heard;
        window->options.Confirmed = ui::MakeEventHandler(&heard, &Heard::On);
        // A cover no int holds is refused on the prompt line, no box: the window stays on its 50.
        int boxes = 0;
        // The hook is global and points at the local counter, so it has to be removed before this
        // function returns.
        PlatformSetMessageBoxHook(
            [](void* n, HWND, LPCWSTR, LPCWSTR, UINT) {
                ++*static_cast<int*>(n);
                return IDOK;
            },
            &boxes);
        // The value is larger than 2147483647, the largest int. The window must then restore its
        // old text and must not confirm.
        window->SetElementText(From_FengDing::kTopCover, L"9999999999");
        window->OnCommand(From_FengDing::kOk, 0);
        EXPECT_EQ(boxes, 0);
        EXPECT_EQ(heard.count, 0) << "a refused cover does not confirm";
        EXPECT_EQ(window->GetElementText(From_FengDing::kTopCover), L"50");
        window->SetElementText(From_FengDing::kTopCover, L"40.7");
        window->OnCommand(From_FengDing::kOk, 0);
        PlatformSetMessageBoxHook(nullptr, nullptr);
        EXPECT_EQ(boxes, 0) << "a cover taken is not said";
        EXPECT_EQ(heard.count, 1) << "确定 answers through the options' Confirmed";
    };
    CapColumnTops(settings);
    // Only one prompt has been recorded over both calls, which shows that the first, unconfirmed
    // call never reached the selection.
    EXPECT_EQ(editor.prompts, (std::vector<std::wstring>{L"选择柱"}));
    EXPECT_EQ(editor.filters[0], "CZhuGouJian");
    EXPECT_EQ(editor.uiRuns, 1) << "the capping runs on the UI thread";
    // The command writes the window's choices back into the caller's settings object, so the next
    // opening can start from them.
    EXPECT_TRUE(settings.useAnchorPlate);
    EXPECT_EQ(settings.cover, 40) << "the typed cover, cut to the whole mm";
    const CZhuJin_GangJin* bar = nullptr;
    const ZhuJinRun* run = RunOf(column, kCorner, false, &bar);
    ASSERT_NE(run, nullptr);
    EXPECT_EQ(bar->barSet.topHook, kEndAnchorPlate);
    EXPECT_EQ(run->top, -40);
    // The single message comes from the refused cover; the accepted 40.7 adds nothing.
    EXPECT_EQ(
        project.app.prompts,
        std::vector<std::wstring>{L"柱顶保护层 9999999999 不在 -2147483648～2147483647 之间，请重新输入"});
}

TEST_F(BatchCapping, UnderARoofASecondRunWithTheSameCoverGivesTheSameTops) {
    Roof roof;
    project.document.database.Store(0x601, &roof);
    // Storing the roof makes it loadable by handle, but it also has to be listed among the
    // entities of the column's floor to count as standing over the column.
    floor2.entities.push_back(0x601);
    // Guards the test itself: without a recognised roof, the tops below could agree without the
    // roof case being exercised.
    ASSERT_TRUE(lowerBar->OwnerUnderRoof() || ownBar->OwnerUnderRoof()) << "the roof is found";
    Cap();
    const ZhuJinRun* first = RunOf(column, kCorner, false);
    ASSERT_NE(first, nullptr);
    // The value is copied before the second capping, which replaces the bars that the earlier
    // pointer leads into.
    const double top = first->top;
    EXPECT_EQ(top, -50);
    Cap();
    const CZhuJin_GangJin* bar = nullptr;
    const ZhuJinRun* second = RunOf(column, kCorner, false, &bar);
    ASSERT_NE(second, nullptr);
    // The second run starts from the stored -50, adds the remembered 50 and takes 50 off again.
    // Without the remembered cover it would end at -100.
    EXPECT_EQ(second->top, top) << "the previous cover is added back before it is taken off again";
    EXPECT_EQ(bar->barSet.topHook, 300);
}

// The cover is the number its text begins with, cut toward zero, 0 for none, nothing said: a
// negative cover as typed too. Only a number no int holds is refused on the prompt line, the
// cover kept.
TEST(CapCoverText, TheCoverIsTheLeadingNumberCutTowardZero) {
    // A refused cover is reported on the application's prompt line, so an open project is needed
    // even though no column takes part.
    testing::OpenProject project(L"");
    // The cut comes before the range check: 2147483647.9 becomes the largest int and is taken.
    // Exponents are read too, so 1e2 is 100 and 9e99 is out of range, while text without a leading
    // number counts as 0.
    const struct {
        const wchar_t* text;
        bool taken;
        int cover;
        const wchar_t* said;
    } cases[] = {
        {L"50", true, 50, nullptr},
        {L"0", true, 0, nullptr},
        {L"50.9", true, 50, nullptr},
        {L"40.5", true, 40, nullptr},
        {L"-3.9", true, -3, nullptr},
        {L"-5", true, -5, nullptr},
        {L"", true, 0, nullptr},
        {L"abc", true, 0, nullptr},
        {L"35mm", true, 35, nullptr},
        {L" 25", true, 25, nullptr},
        {L"1e2", true, 100, nullptr},
        {L"1234567890", true, 1234567890, nullptr},
        {L"2147483647.9", true, 2147483647, nullptr},
        {L"9999999999", false, 77, L"柱顶保护层 9999999999 不在 -2147483648～2147483647 之间，请重新输入"},
        {L"9e99", false, 77, L"柱顶保护层 9e99 不在 -2147483648～2147483647 之间，请重新输入"},
    };
    for (const auto& c : cases) {
        // Clearing here ties a message to its own case; otherwise the refused ones would pile up.
        project.app.prompts.clear();
        // 77 occurs in none of the accepted results, so finding it afterwards shows that a refusal
        // left the caller's cover alone.
        int cover = 77;
        EXPECT_EQ(TakeCapCover(c.text, &cover), c.taken) << ::testing::PrintToString(c.text);
        EXPECT_EQ(cover, c.cover) << ::testing::PrintToString(c.text);
        EXPECT_EQ(project.app.prompts,
                  c.said != nullptr ? std::vector<std::wstring>{c.said} : std::vector<std::wstring>{})
            << ::testing::PrintToString(c.text);
    }
}

} // namespace
} // namespace pellimor
