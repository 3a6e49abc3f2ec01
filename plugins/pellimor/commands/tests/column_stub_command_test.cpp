// The command "修改桩长" over a column stored in a project database: its continuing bars start
// at the high or low stub (or move by an expression) and its own dowel under a moved bar
// follows the bar's new start.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/commands/column_stub_command.h"
#include "plugins/pellimor/commands/tests/column_selection_editor.h"
#include "plugins/pellimor/common/tests/in_place_transaction.h"
#include "plugins/pellimor/common/tests/project_doubles.h"

namespace pellimor {
namespace {

// Runs ModifyStubLengths over one column kept in a test project database and reads the bars back
// through the column's id list. The fixture builds the floors, the column, its dowel and its body
// bar; a test then queues the editor's answers, calls the command and looks at what the column
// lists. Answers are used in the order they are queued, so a typed text goes in before the pick
// that completes the selection. The low/high pair is module state that outlives a command run, so
// it is shared between tests unless it is reset.
constexpr sys::Point2d kHigh{50, 50}, kLow{300, 50};

// A 600x600 KZ (bottom offset 0) on the upper of two 3000 mm floors: a high-stub and a
// low-stub bar point, one body bar with a run at each starting 100 above the column bottom,
// and a dowel under the low run that reaches up to it.
class StubLengthCommand : public ::testing::Test {
protected:
    StubLengthCommand() : project(L"/tmp") {
        upper.bottomElevation = 3000;
        auto& database = project.document.database;
        // The database is given plain pointers to fixture members, so the ids resolve to the very
        // objects the tests inspect.
        database.Store(kLower, &lower);
        database.Store(kUpper, &upper);
        database.buildings[0]->floors = {kLower, kUpper};
        database.currentFloor = kUpper;
        database.transaction = &transaction;
        project.document.editor = &editor;
        const sys::PolyVertex v[] = {{0, 0}, {600, 0}, {600, 600}, {0, 600}};
        column.columnType = 3;
        column.sectionOutlines = {BianKuang_Base(v, 4)};
        for (const sys::Point2d& p : {kHigh, kLow})
            column.sectionBarDots.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y), false,
                                               sys::GradeDiameter(3, 20));
        // Index 0 is the dot at kHigh and index 1 the one at kLow, by the order of the loop above.
        // Swapping them would swap the 1500 and 750 the tests expect.
        column.sectionBarDots[0].SetHighStub(true);
        column.sectionBarDots[1].SetHighStub(false);
        column.SetBlockHandle(kUpper);
        database.Store(kColumn, &column);
        upper.entities.push_back(kColumn);

        dowelBar = std::make_unique<CZhuJin_GangJin>(column);
        bodyBar = std::make_unique<CZhuJin_GangJin>(column);
        dowel = dowelBar.get();
        body = bodyBar.get();
        dowel->barSet.isDowel = true;
        dowel->barSet.gradeDiameter = sys::GradeDiameter(3, 20);
        // The bar's measures agree with its run: the upper length 100 is the run's top and the
        // depth 500 its bottom at -500. A test can therefore check that the command moves both
        // together.
        dowel->barSet.jointHeight = 100;
        dowel->barSet.dowelDepth = 500;
        dowel->runs.push_back(Run(kLow, -500, 100, 0));
        database.Store(kDowel, dowel);
        body->barSet.isDowel = false;
        body->barSet.gradeDiameter = sys::GradeDiameter(3, 20);
        body->runs.push_back(Run(kHigh, 100, 0, 0));
        // Only the low run names a bar below it. The link by id is what lets the dowel follow this
        // run, while the high run, with 0, has nothing under it to move.
        body->runs.push_back(Run(kLow, 100, 0, kDowel));
        database.Store(kBody, body);
        column.barRebarIds = {kDowel, kBody};
    }
    // A typed pair would otherwise leak into the next test: after "1000,500" the default starts
    // would no longer be 750 and 1500. Resetting on both sides also protects tests outside this
    // fixture.
    void SetUp() override { ModuleStubLengths() = StubLengths(); }
    void TearDown() override { ModuleStubLengths() = StubLengths(); }
    static ZhuJinRun Run(const sys::Point2d& p, double bottom, double top, std::uint64_t below) {
        ZhuJinRun run;
        run.position = p;
        run.bottom = bottom;
        run.top = top;
        run.lowerBarId = below;
        return run;
    }
    // Queues an answer that carries text and no picked ids, so the command has to ask again before
    // it gets a column.
    void Type(const wchar_t* text) { editor.selections.emplace_back(2, text, 0, std::vector<std::uint64_t>{}, sys::Bound3d()); }
    // The column's run at the section point, of a dowel or of a continuing bar.
    const ZhuJinRun* RunAt(const sys::Point2d& p, bool ofDowel, const CZhuJin_GangJin** owner = nullptr) {
        // Goes through the ids the column lists now instead of the fixture's own pointers, because
        // the command may put new bar objects in the list. The first match wins, and owner is
        // written only on a hit. Comparing doubles with == works here because 50 and 300 are held
        // exactly and the command does not move a run sideways.
        for (const std::uint64_t id : column.barRebarIds) {
            const auto* b = dynamic_cast<const CZhuJin_GangJin*>(project.document.database.GetObject(id));
            if (b == nullptr || b->barSet.isDowel != ofDowel) continue;
            for (const ZhuJinRun& r : b->runs)
                if (r.position.x == p.x && r.position.y == p.y) {
                    if (owner != nullptr) *owner = b;
                    return &r;
                }
        }
        return nullptr;
    }
    static constexpr std::uint64_t kLower = 0x201, kUpper = 0x202, kColumn = 0x401, kDowel = 0x501, kBody = 0x502,
                                   kBelow = 0x402, kLowerBar = 0x503;
    testing::OpenProject project;
    // Has to stay below project: members are built in declaration order and this one is given
    // project's database.
    testing::InPlaceTransaction transaction{project.document.database};
    testing::ColumnSelectionEditor editor;
    testing::ProjectFloor lower, upper;
    CZhuGouJian column;
    std::unique_ptr<CZhuJin_GangJin> dowelBar, bodyBar; // owned by the column
    CZhuJin_GangJin* dowel = nullptr;
    CZhuJin_GangJin* body = nullptr;
};

// With a bare pick the starts go from 100 to the absolute stub values, not up by them. The
// column's bottom offset is 0, so the level 750 of the dowel's top and its upper length are the
// same number. Its lower end stays at -500, since only the part above the column bottom follows
// the stub.
TEST_F(StubLengthCommand, WithoutTypingTheBarsStartAt1500And750AndTheDowelFollows) {
    editor.Pick({kColumn});
    ModifyStubLengths();
    EXPECT_EQ(editor.prompts, (std::vector<std::wstring>{L"选择钢筋750,1500"}));
    EXPECT_EQ(editor.filters[0], "CZhuGouJian");
    ASSERT_NE(RunAt(kHigh, false), nullptr);
    EXPECT_EQ(RunAt(kHigh, false)->bottom, 1500);
    ASSERT_NE(RunAt(kLow, false), nullptr);
    EXPECT_EQ(RunAt(kLow, false)->bottom, 750);
    const CZhuJin_GangJin* joined = nullptr;
    const ZhuJinRun* d = RunAt(kLow, true, &joined);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->top, 750) << "the dowel reaches the moved start";
    EXPECT_EQ(joined->barSet.jointHeight, 750) << "its upper length is the stub";
    EXPECT_EQ(d->bottom, -500);
    EXPECT_EQ(transaction.commits, 1) << "no column below: only the picked columns' transaction";
}

// The low value is deliberately the larger one: 1000 for low and 500 for high shows that the place
// in the text decides, not the size.
TEST_F(StubLengthCommand, ATypedPairSetsLowThenHighAndIsRemembered) {
    Type(L"1000,500");
    editor.Pick({kColumn});
    ModifyStubLengths();
    EXPECT_EQ(RunAt(kLow, false)->bottom, 1000) << "the first number is the low stub";
    EXPECT_EQ(RunAt(kHigh, false)->bottom, 500);
    // The second run is cancelled at once, yet its prompt is recorded first, which is how the
    // remembered pair becomes visible.
    editor.Cancel();
    ModifyStubLengths();
    EXPECT_EQ(editor.prompts, (std::vector<std::wstring>{L"选择钢筋750,1500", L"1000,500", L"选择钢筋1000,500"}))
        << "the typed text is the next prompt; the next run shows the new pair";
}

// A single value is a change added to the present start, unlike a pair, which sets it. All three
// texts come to 200 here (H counts as 100 in the second), so 100 + 200 = 300 for both runs,
// whatever their stub.
TEST_F(StubLengthCommand, AnExpressionMovesEveryContinuingBarByItsValue) {
    const wchar_t* const texts[] = {L"200", L"H+100", L"200+0*B"};
    for (const wchar_t* text : texts) {
        // Puts the starting state back before each text, the id list included, because the list
        // may name the bars of the previous round. Without this the second text would add its 200
        // to starts already at 300 and give 500.
        body->runs[0].bottom = 100;
        body->runs[1].bottom = 100;
        dowel->barSet.jointHeight = 100;
        dowel->runs[0].top = 100;
        column.barRebarIds = {kDowel, kBody};
        Type(text);
        editor.Pick({kColumn});
        ModifyStubLengths();
        ASSERT_NE(RunAt(kHigh, false), nullptr);
        // The message is the length of the text, which is enough to tell the cases apart: 3, 5 or
        // 7 characters.
        EXPECT_EQ(RunAt(kHigh, false)->bottom, 300) << std::wstring(text).size();
        EXPECT_EQ(RunAt(kLow, false)->bottom, 300);
        const CZhuJin_GangJin* joined = nullptr;
        const ZhuJinRun* d = RunAt(kLow, true, &joined);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->top, 300);
        EXPECT_EQ(joined->barSet.jointHeight, 300) << "the change is added to the upper length";
    }
    EXPECT_EQ(ModuleStubLengths().low, 750) << "an expression keeps the pair";
}

TEST_F(StubLengthCommand, AnExpressionPastAnIntMovesTheBarsUpByTheLargestInt) {
    // 1000000*1000000 = 10^12 mm is past the int a length is taken in: the change is held at
    // 2147483647, so the starts at 100 go to 100 + 2147483647 = 2147483747 and the dowel's
    // upper length 100 + 2147483647 is held at 2147483647 (not wrapped below the column).
    Type(L"1000000*1000000");
    editor.Pick({kColumn});
    ModifyStubLengths();
    ASSERT_NE(RunAt(kHigh, false), nullptr);
    // A double holds this level exactly although it lies 100 above the largest int. Had the sum
    // been taken in 32 bits and wrapped, it would be -2147483549.
    EXPECT_EQ(RunAt(kHigh, false)->bottom, 2147483747.0);
    ASSERT_NE(RunAt(kLow, false), nullptr);
    EXPECT_EQ(RunAt(kLow, false)->bottom, 2147483747.0);
    const CZhuJin_GangJin* joined = nullptr;
    const ZhuJinRun* d = RunAt(kLow, true, &joined);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->top, 2147483747.0);
    // Here the level and the length part ways: the top follows the bar's start beyond the int
    // range, while the upper length stops at its limit.
    EXPECT_EQ(joined->barSet.jointHeight, 2147483647);
}

// Covers the other kind of joint: the moved run stands on a bar that belongs to the column one
// floor down, so a second column has to be rewritten.
TEST_F(StubLengthCommand, WithoutADowelTheBarBelowInTheLowerColumnIsJoined) {
    const sys::PolyVertex v[] = {{0, 0}, {600, 0}, {600, 600}, {0, 600}};
    CZhuGouJian below;
    below.columnType = 3;
    below.sectionOutlines = {BianKuang_Base(v, 4)};
    below.SetBlockHandle(kLower);
    project.document.database.Store(kBelow, &below);
    lower.entities.push_back(kBelow);
    auto lowerBar = std::make_unique<CZhuJin_GangJin>(below);
    lowerBar->barSet.isDowel = false;
    lowerBar->runs.push_back(Run(kLow, 100, 100, 0));
    lowerBar->runs.push_back(Run(kHigh, 100, 100, 0)); // not under the moved bar
    project.document.database.Store(kLowerBar, lowerBar.get());
    below.barRebarIds = {kLowerBar};
    // Takes the column's own dowel out of play and points the low run at the bar of the column
    // below instead.
    column.barRebarIds = {kBody};
    body->runs[1].lowerBarId = kLowerBar;
    editor.Pick({kColumn});
    ModifyStubLengths();
    EXPECT_EQ(transaction.commits, 2) << "the column below, then the picked one";
    // One stored bar with two runs has become two bars, since after the change the runs no longer
    // share the same end.
    ASSERT_EQ(below.barRebarIds.size(), 2u);
    std::vector<double> tops;
    for (const std::uint64_t id : below.barRebarIds) {
        const auto* b = dynamic_cast<const CZhuJin_GangJin*>(project.document.database.GetObject(id));
        ASSERT_NE(b, nullptr);
        // The sign encodes the position: a run at kLow adds its top, the other one its negated
        // top. So {750, -100} proves both that the low run was raised from 100 to 750 and that the
        // one at kHigh kept 100. The comparison also fixes the order in which the pieces are
        // listed.
        for (const ZhuJinRun& r : b->runs) tops.push_back(r.position.x == kLow.x ? r.top : -r.top);
    }
    EXPECT_EQ(tops, (std::vector<double>{750, -100})) << "only the run under the moved bar reaches its start";
}

// Two separate ways out: the first run ends at the prompt, the second has a valid pick but a text
// that breaks off after the operator. Neither may open the way to a commit, and the unchanged id
// list means the body bar checked at the end is still the one in use.
TEST_F(StubLengthCommand, ACancelOrAnExpressionThatDoesNotEvaluateChangesNothing) {
    editor.Cancel();
    ModifyStubLengths();
    Type(L"H+");
    editor.Pick({kColumn});
    ModifyStubLengths();
    EXPECT_EQ(transaction.commits, 0);
    EXPECT_EQ(column.barRebarIds, (std::vector<std::uint64_t>{kDowel, kBody}));
    EXPECT_EQ(body->runs[1].bottom, 100);
}

// Unlocked, the same pick would lift runs[0], the one at kHigh, from 100 to 1500. The lock is
// tested on the column and not on the selection, so the pick itself still succeeds.
TEST_F(StubLengthCommand, ALockedColumnKeepsItsBars) {
    column.locked = 1;
    editor.Pick({kColumn});
    ModifyStubLengths();
    EXPECT_EQ(column.barRebarIds, (std::vector<std::uint64_t>{kDowel, kBody}));
    EXPECT_EQ(body->runs[0].bottom, 100);
}

} // namespace
} // namespace pellimor
