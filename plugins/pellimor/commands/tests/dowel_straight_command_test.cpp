// The command "非角直锚" over a column standing on a foundation member of its floor: the
// non-corner dowels end straight when the member is deep enough for their anchorage, and
// the column's bars are rebuilt from single-run pieces in one committed transaction.
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/column/support_lookup.h"
#include "plugins/pellimor/columncalc/tests/stub_member.h"
#include "plugins/pellimor/commands/dowel_straight_command.h"
#include "plugins/pellimor/commands/tests/column_selection_editor.h"
#include "plugins/pellimor/common/tests/in_place_transaction.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/geometry/point3d.h"

namespace pellimor {
namespace {

// Runs AnchorNonCornerDowelsStraight over a column with one corner and one middle dowel above a
// raft, and checks which of them ends straight and how deep. A test sets the anchorage expression
// and the raft's depth, calls Run, and finds the resulting bars by section point. The command
// depends on state outside the fixture, the support caches and the column settings, so both are
// cleared around each test and the caches also where the raft changes within one.
constexpr sys::Point2d kDowelStraightCommandCorner{50, 50}, kMiddle{300, 50};

// A 600x600 KZ on the upper of two 3000 mm floors (its bottom at 3000) over a raft of the
// same floor; two d20 dowels, one at a corner and one between, each with a 300 bend and
// 500 below the column bottom.
class NonCornerDowels : public ::testing::Test {
protected:
    NonCornerDowels() : project(L"/tmp") {
        upper.bottomElevation = 3000;
        auto& database = project.document.database;
        database.Store(kLower, &lower);
        database.Store(kUpper, &upper);
        database.buildings[0]->floors = {kLower, kUpper};
        database.currentFloor = kUpper;
        database.transaction = &transaction;
        project.document.editor = &editor;
        const sys::PolyVertex v[] = {{0, 0}, {600, 0}, {600, 600}, {0, 600}};
        column.columnType = 3;
        column.sectionOutlines = {BianKuang_Base(v, 4)};
        for (const sys::Point2d& p : {kDowelStraightCommandCorner, kMiddle})
            column.sectionBarDots.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y), false,
                                               sys::GradeDiameter(3, 20));
        column.SetBlockHandle(kUpper);
        database.Store(kColumn, &column);
        upper.entities.push_back(kColumn);
        // Both dowels are runs of a single bar and so share one bend and one depth. Straightening
        // only the middle one is possible only by splitting the bar.
        bar.barSet.isDowel = true;
        bar.barSet.gradeDiameter = sys::GradeDiameter(3, 20);
        bar.barSet.dowelBend = 300;
        bar.barSet.dowelDepth = 500;
        for (const sys::Point2d& p : {kDowelStraightCommandCorner, kMiddle}) {
            ZhuJinRun run;
            run.position = p;
            // Matches the bar's depth of 500, so a test can see that the level and the depth
            // change together.
            run.bottom = -500;
            run.top = 750;
            bar.runs.push_back(run);
        }
        database.Store(kBar, &bar);
        column.barRebarIds = {kBar};
        raft.outlines = {testing::Square(-100, -100, 800)};
        database.Store(kRaft, &raft);
        // Added after the column, so the raft is the last entity of the floor; the test that moves
        // it to the floor below relies on this.
        upper.entities.push_back(kRaft);
    }
    void SetUp() override {
        // Supports found earlier are remembered outside the fixture. Without the clearing, a test
        // could be given the raft of the one before it, with another depth or place.
        ClearSupportCaches();
        InitProjectColumnDefaults(CurrentColumnSettings());
    }
    void TearDown() override {
        ClearSupportCaches();
        InitProjectColumnDefaults(CurrentColumnSettings());
    }
    // The raft's depth under the column bottom (its slab and pit bottoms alike).
    void RaftDepth(double depth) { raft.elevations = sys::Point3d(3000, 3000 - depth, 3000 - depth); }
    void Run() {
        editor.Pick({kColumn});
        AnchorNonCornerDowelsStraight();
    }
    // The column's bar holding a run at the section point, with that run.
    const CZhuJin_GangJin* BarAt(const sys::Point2d& p, const ZhuJinRun** run) {
        for (const std::uint64_t id : column.barRebarIds) {
            const auto* b = dynamic_cast<const CZhuJin_GangJin*>(project.document.database.GetObject(id));
            if (b == nullptr) continue;
            for (const ZhuJinRun& r : b->runs)
                if (r.position.x == p.x && r.position.y == p.y) {
                    *run = &r;
                    return b;
                }
        }
        return nullptr;
    }
    static constexpr std::uint64_t kLower = 0x201, kUpper = 0x202, kColumn = 0x401, kBar = 0x501, kRaft = 0x601;
    testing::OpenProject project;
    testing::InPlaceTransaction transaction{project.document.database};
    testing::ColumnSelectionEditor editor;
    testing::ProjectFloor lower, upper;
    CZhuGouJian column;
    CZhuJin_GangJin bar;
    testing::StubMember raft{"ZrdRaft"};
};

// The setting gives 700, less than the room of 1200 - 150 = 1050, so the middle dowel goes
// straight to -700. The upper end must not move with it, as the bar above still joins there.
TEST_F(NonCornerDowels, ADeepPileCapAnchorsTheMiddleDowelStraightByItsAnchorage) {
    CurrentColumnSettings().hiddenNonCornerAnchor = L"700";
    RaftDepth(1200); // 700 < 1200 - 150
    Run();
    EXPECT_EQ(editor.prompts, (std::vector<std::wstring>{L"选择柱"}));
    EXPECT_EQ(editor.filters[0], "CZhuGouJian");
    EXPECT_EQ(transaction.commits, 1);
    const ZhuJinRun* run = nullptr;
    const CZhuJin_GangJin* middle = BarAt(kMiddle, &run);
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(middle->barSet.dowelBend, kTopStraight);
    EXPECT_EQ(middle->barSet.dowelDepth, 700);
    EXPECT_EQ(run->bottom, -700) << "700 below the column bottom";
    EXPECT_EQ(run->top, 750) << "the upper end stays";
    // Reuses the run pointer for the corner dowel, so the checks on the middle run have to come
    // before this line.
    const CZhuJin_GangJin* corner = BarAt(kDowelStraightCommandCorner, &run);
    ASSERT_NE(corner, nullptr);
    EXPECT_NE(corner, middle) << "one run a piece: the two differ now";
    EXPECT_EQ(corner->barSet.dowelBend, 300) << "a corner dowel is never changed";
    EXPECT_EQ(corner->barSet.dowelDepth, 500);
    EXPECT_EQ(run->bottom, -500);
}

// With d = 20 the expression gives 30 x 20 + 0.5 = 600.5, which becomes 601. The depth of 3000
// leaves far more room than that, so only the rounding is on trial.
TEST_F(NonCornerDowels, TheAnchorageIsTheSettingEvaluatedWithTheDowelsDiameter) {
    CurrentColumnSettings().hiddenNonCornerAnchor = L"30*d+0.5";
    RaftDepth(3000);
    Run();
    const ZhuJinRun* run = nullptr;
    const CZhuJin_GangJin* middle = BarAt(kMiddle, &run);
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(middle->barSet.dowelDepth, 601) << "30 x 20, rounded half up";
    EXPECT_EQ(run->bottom, -601);
}

// The room is 600 - 150 = 450 in the first case and 850 - 150 = 700 in the second. The anchorage
// must be strictly smaller, so 700 in 700 is refused and the dowel keeps its bend.
TEST_F(NonCornerDowels, WhereTheAnchorageDoesNotFitTheDowelStays) {
    CurrentColumnSettings().hiddenNonCornerAnchor = L"700";
    const struct {
        double depth;
        const char* what;
    } cases[] = {{600, "a 600 footing: 700 >= 450"}, {850, "exactly the anchorage plus the cover"}};
    for (const auto& c : cases) {
        // The depth changes between the rounds, and a remembered support would bring the first
        // round's depth into the second.
        ClearSupportCaches();
        RaftDepth(c.depth);
        Run();
        const ZhuJinRun* run = nullptr;
        const CZhuJin_GangJin* middle = BarAt(kMiddle, &run);
        ASSERT_NE(middle, nullptr) << c.what;
        EXPECT_EQ(middle->barSet.dowelBend, 300) << c.what;
        EXPECT_EQ(middle->barSet.dowelDepth, 500) << c.what;
        EXPECT_EQ(run->bottom, -500) << c.what;
    }
}

// The depth alone would be enough, as in the first test; only the raft's place keeps the dowel
// from being changed.
TEST_F(NonCornerDowels, WithoutASupportTheDowelStays) {
    CurrentColumnSettings().hiddenNonCornerAnchor = L"700";
    raft.outlines = {testing::Square(2000, 2000, 100)}; // not under the column
    RaftDepth(1200);
    Run();
    const ZhuJinRun* run = nullptr;
    ASSERT_NE(BarAt(kMiddle, &run), nullptr);
    EXPECT_EQ(run->bottom, -500);
}

TEST_F(NonCornerDowels, ASupportOnTheFloorBelowIsTakenWhenThisFloorHasNone) {
    CurrentColumnSettings().hiddenNonCornerAnchor = L"700";
    RaftDepth(1200);
    // Removes the raft, the last entity added to the upper floor, and lists it on the lower one.
    // Its elevations are absolute and stay the same, so the depth under the column is still 1200
    // and the result still -700.
    upper.entities.pop_back();
    lower.entities.push_back(kRaft);
    Run();
    const ZhuJinRun* run = nullptr;
    ASSERT_NE(BarAt(kMiddle, &run), nullptr);
    EXPECT_EQ(run->bottom, -700);
}

// The raft fits the 700 just as before, but with grade 0 only the bend changes. Depth and level
// both stay at 500, so the bar remains consistent with its run.
TEST_F(NonCornerDowels, ASupportOfSeismicGrade0EndsStraightButKeepsTheAnchorage) {
    CurrentColumnSettings().hiddenNonCornerAnchor = L"700";
    RaftDepth(1200);
    raft.seismic = 0;
    Run();
    const ZhuJinRun* run = nullptr;
    const CZhuJin_GangJin* middle = BarAt(kMiddle, &run);
    ASSERT_NE(middle, nullptr);
    EXPECT_EQ(middle->barSet.dowelBend, kTopStraight);
    EXPECT_EQ(middle->barSet.dowelDepth, 500);
    EXPECT_EQ(run->bottom, -500);
}

// Both ways of doing nothing still commit once each, hence the 2 at the end. A caller cannot take
// a commit as a sign that a dowel was changed.
TEST_F(NonCornerDowels, LockedOrCancelledChangesNothingButTheEmptyTransactionCommits) {
    CurrentColumnSettings().hiddenNonCornerAnchor = L"700";
    RaftDepth(1200);
    column.locked = 1;
    Run();
    EXPECT_EQ(column.barRebarIds, (std::vector<std::uint64_t>{kBar}));
    EXPECT_EQ(bar.barSet.dowelBend, 300);
    // Unlocked again, so that the cancel alone has to keep the bars as they are in the second
    // half.
    column.locked = 0;
    editor.Cancel();
    AnchorNonCornerDowelsStraight();
    EXPECT_EQ(column.barRebarIds, (std::vector<std::uint64_t>{kBar}));
    EXPECT_EQ(transaction.commits, 2);
}

} // namespace
} // namespace pellimor
