/*
 * Takes bar lines through their whole course: collected from linked column bars, merged into
 * stacks, laid out and edited on a canvas, and written back into the columns. The tests share a
 * fixture whose floors, columns and bars are stored in the project's database and refer to each
 * other by id, so a test changes these objects before it collects from them. Before a write-back a
 * test puts a transaction on the database, whose commit count can show how many columns were
 * written. The window tests replace the message box and the host's editor with scripted ones, so
 * questions and dialogs are recorded without a display.
 */
#include <cstdint>
#include <deque>
#include <vector>

#include <gtest/gtest.h>

#include "platform/windows.h"

#include "plugins/korvath/common/tests/null_editor.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/common/tests/in_place_transaction.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/layout/form_zjpb.h"
#include "plugins/pellimor/layout/zjpb_appliers.h"
#include "plugins/pellimor/layout/czong_jin_pai_bu_tu.h"
#include "plugins/pellimor/layout/zhu_zjpbt.h"
#include "plugins/pellimor/layout/zjpbt_lines.h"
#include "plugins/pellimor/layout/zjpbt_write_back.h"
#include "plugins/pellimor/rules/column_formulas.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"

namespace pellimor {
namespace {

// The ids have to be distinct, and the bars' links use the same values as the Store calls: a link
// to an id that is not stored would end the walk early.
constexpr std::uint64_t kLowerFloor = 0x200, kUpperFloor = 0x201;
constexpr std::uint64_t kZjpbtLinesColumn = 0x500, kUpperColumn = 0x510;
constexpr std::uint64_t kDowel = 0x600, kBar = 0x610, kUpperBar = 0x620;

// For a body bar, bottom counts from the storey's bottom and top from the storey's top; for a
// dowel both count from the column's bottom. Every run starts at the same point (40, 40), which
// lets a walk find the matching point in the next bar.
ZhuJinRun BarRun(double bottom, double top, std::uint64_t upper, std::uint64_t lower) {
    ZhuJinRun r;
    r.position = {40, 40};
    r.bottom = bottom;
    r.top = top;
    r.upperBarId = upper;
    r.lowerBarId = lower;
    return r;
}

// Two floors of 3000 (bottoms 0 and 3000), a column on each at (1000, 0); one bar line runs
// from a dowel of the lower column through its body bar into the upper column's bar.
class ZjpbtLines : public ::testing::Test {
protected:
    ZjpbtLines() : project(L"/tmp") {
        // Only the bottoms are set; the expected levels take the storey height that ProjectFloor
        // starts with as 3000.
        lower.bottomElevation = 0;
        upper.bottomElevation = 3000;
        auto& db = project.document.database;
        db.Store(kLowerFloor, &lower);
        db.Store(kUpperFloor, &upper);
        db.buildings[0]->floors = {kLowerFloor, kUpperFloor};
        db.currentFloor = kLowerFloor;
        // The block handle ties a column to its floor, from which the levels of its bars and the
        // floors listed for a line follow.
        column.SetBlockHandle(kLowerFloor);
        upperColumn.SetBlockHandle(kUpperFloor);
        // Both columns stand at the same place in plan. The offset of 1000 also tells section from
        // plan coordinates: a point at 40 would be at 1040 in plan.
        column.placement = upperColumn.placement = sys::Matrix44::Translation(1000, 0, 0);
        db.Store(kZjpbtLinesColumn, &column);
        db.Store(kUpperColumn, &upperColumn);
        for (CZhuJin_GangJin* b : {&dowel, &bar, &upperBar}) {
            b->barSet.gradeDiameter = sys::GradeDiameter(3, 25);
            b->barSet.jointType = kJointSleeve;
        }
        dowel.SetOwnerId(kZjpbtLinesColumn);
        // A link of 0 means none: nothing lies below the dowel, and above it comes the body bar.
        // Its isDowel is left as constructed, while the other two bars are set to false.
        dowel.runs = {BarRun(-600, 500, kBar, 0)};
        bar.SetOwnerId(kZjpbtLinesColumn);
        bar.barSet.isDowel = false;
        // Linked in both directions, so the same line can be found from the lower column and from
        // the upper one.
        bar.runs = {BarRun(500, 500, kUpperBar, kDowel)};
        upperBar.SetOwnerId(kUpperColumn);
        upperBar.barSet.isDowel = false;
        upperBar.runs = {BarRun(500, 500, 0, kBar)};
        db.Store(kDowel, &dowel);
        db.Store(kBar, &bar);
        db.Store(kUpperBar, &upperBar);
        column.barRebarIds = {kDowel, kBar};
        upperColumn.barRebarIds = {kUpperBar};
    }
    // The column settings are reached through a free function and not through the project, so they
    // are reset on both sides of a test to keep one test's values out of the next.
    void SetUp() override { InitProjectColumnDefaults(CurrentColumnSettings()); }
    void TearDown() override { InitProjectColumnDefaults(CurrentColumnSettings()); }

    testing::OpenProject project;
    testing::ProjectFloor lower, upper;
    CZhuGouJian column, upperColumn;
    CZhuJin_GangJin dowel, bar, upperBar;
};

TEST_F(ZjpbtLines, ABarLineRunsFromItsDowelUpToTheHighestFloor) {
    // Only the lower column is picked; the piece in the upper column is reached through the bar's
    // upward link.
    const auto lines = CollectZjpbtLines({&column});
    ASSERT_EQ(lines.size(), 1u) << "the dowel starts no line of its own";
    const auto& line = lines[0];
    ASSERT_EQ(line.size(), 3u);
    EXPECT_TRUE(line[0].dowel);
    EXPECT_EQ(line[0].bottom, -600);
    EXPECT_EQ(line[0].top, 500);
    EXPECT_EQ(line[0].columnTop, line[0].columnBottom) << "a dowel's column top is its column bottom";
    EXPECT_FALSE(line[1].dowel);
    EXPECT_EQ(line[1].bottom, 500);
    // Storey top 3000 plus 500. The upper bar starts at 3000 + 500, the same level, so the pieces
    // meet, and it ends at 6000 + 500 = 6500.
    EXPECT_EQ(line[1].top, 3500);
    EXPECT_EQ(line[2].bottom, 3500);
    EXPECT_EQ(line[2].top, 6500);
    EXPECT_EQ(line[2].columnTop, 6000);
    const std::vector<std::uint64_t> owners{line[0].columnIds[0], line[1].columnIds[0], line[2].columnIds[0]};
    EXPECT_EQ(owners, (std::vector<std::uint64_t>{kZjpbtLinesColumn, kZjpbtLinesColumn, kUpperColumn}));
    EXPECT_EQ(line[2].sectionPositions[0].x, 40) << "section, not plan, coordinates";
    // One floor for each piece in order, with repeats kept: the dowel and the body bar both belong
    // to the lower floor.
    EXPECT_EQ(ZjpbtFloors(lines), (std::vector<std::uint64_t>{kLowerFloor, kLowerFloor, kUpperFloor}));
}

TEST_F(ZjpbtLines, BothColumnsPickedShowTheLineOnceListingEachColumnTwice) {
    auto lines = CollectZjpbtLines({&column, &upperColumn});
    ASSERT_EQ(lines.size(), 2u) << "found once from each column";
    MergeEqualStacks(lines);
    ASSERT_EQ(lines.size(), 1u);
    // Merging appends the ids of the equal line to the first one, so a column can be named more
    // than once in a piece and the write-back has to cope with that.
    EXPECT_EQ(lines[0][1].columnIds, (std::vector<std::uint64_t>{kZjpbtLinesColumn, kZjpbtLinesColumn}));
    EXPECT_EQ(lines[0][2].columnIds, (std::vector<std::uint64_t>{kUpperColumn, kUpperColumn}));
}

// The walk asks for the columns and bars a few picks ahead of the one it reads: a long pick with
// gaps (no column) and a column picked again gives each pick's line in pick order, the last
// picks as the first.
TEST_F(ZjpbtLines, ALongPickWithGapsGivesEachPicksLineInOrder) {
    // Thirteen picks: the lower column at 0 and 12, the upper one at 10, and null in between.
    std::vector<const CZhuGouJian*> picked{&column};
    picked.insert(picked.end(), 9, nullptr);
    picked.push_back(&upperColumn);
    picked.push_back(nullptr);
    picked.push_back(&column);
    picked.shrink_to_fit(); // a look past the last pick reads outside the array
    const auto lines = CollectZjpbtLines(picked);
    ASSERT_EQ(lines.size(), 3u);
    const auto both = CollectZjpbtLines({&column, &upperColumn});
    ASSERT_EQ(both.size(), 2u);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The picks alternate lower, upper, lower, so line i has to equal the line at i % 2 of the
        // two-column pick.
        ASSERT_EQ(lines[i].size(), both[i % 2].size()) << i;
        for (std::size_t k = 0; k < lines[i].size(); ++k)
            EXPECT_EQ(lines[i][k].columnIds, both[i % 2][k].columnIds) << i << " " << k;
    }
}

TEST_F(ZjpbtLines, AWalkEndsAtALinkedBarWithNoPointThere) {
    // The link still names this bar, but its point is now 160 away from the line's (40, 40), so
    // the walk stops after the dowel and the body bar.
    upperBar.runs[0].position = {200, 40};
    auto lines = CollectZjpbtLines({&column});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].size(), 2u);

    bar.runs[0].lowerBarId = 0;
    bar.runs[0].upperBarId = 0;
    // The dowel is left out of the list too, so nothing but the unlinked body bar can give a line.
    column.barRebarIds = {0x9999, kBar};
    lines = CollectZjpbtLines({&column});
    ASSERT_EQ(lines.size(), 1u) << "an id that does not resolve is skipped";
    EXPECT_EQ(lines[0].size(), 1u) << "no links: a one-piece stack";
    EXPECT_TRUE(ZjpbtFloors({}).empty());
}

TEST_F(ZjpbtLines, HooksTakeTheirDirectionFromThePointsFlags) {
    // A code outside 50 to 5000 gives no hook, whatever the flag says; inside that range the code
    // is the length and the flag gives the sign, so 50 with false becomes -50.
    struct Case {
        int code;
        bool positive;
        int hook;
    } cases[] = {{30, true, 0}, {6000, true, 0}, {50, false, -50}, {5000, true, 5000}};
    for (const auto& c : cases) {
        bar.barSet.dowelBend = c.code;
        bar.runs[0].bottomBendPositive = c.positive;
        EXPECT_EQ(ZjpbtSegmentOf(bar, 0, kZjpbtLinesColumn, {}).bottomHook, c.hook) << c.code;
    }
    upperBar.barSet.topHook = 300;
    upperBar.runs[0].topBendPositive = false;
    EXPECT_EQ(ZjpbtSegmentOf(upperBar, 0, kUpperColumn, {}).topHook, -300);
    // This value marks a straight end and is not a length, so it has to come out as 0 and not as a
    // hook of that size.
    upperBar.barSet.topHook = kTopStraight;
    EXPECT_EQ(ZjpbtSegmentOf(upperBar, 0, kUpperColumn, {}).topHook, 0) << "a straight end is no bend";
}

// The column's bars after a write-back, through the ids it now holds.
std::vector<const CZhuJin_GangJin*> BarsOf(const CZhuGouJian& column, testing::ProjectDatabase& db) {
    std::vector<const CZhuJin_GangJin*> bars;
    // The cast gives null both for an id that resolves to nothing and for an object of another
    // type, and either is left out.
    for (std::uint64_t id : column.barRebarIds)
        if (const auto* b = dynamic_cast<const CZhuJin_GangJin*>(db.GetObject(id))) bars.push_back(b);
    return bars;
}

// Returns the first bar that is not a dowel, or null when the column has none left, as after a
// topped-out piece.
const CZhuJin_GangJin* BodyBar(const std::vector<const CZhuJin_GangJin*>& bars) {
    for (const auto* b : bars)
        if (!b->barSet.isDowel) return b;
    return nullptr;
}

TEST_F(ZjpbtLines, SavingWritesThePiecesIntoEveryNamedColumn) {
    testing::InPlaceTransaction transaction{project.document.database};
    project.document.database.transaction = &transaction;
    // Set before collecting: the piece then shows a hook of 0, and writing that 0 back must
    // restore the straight end and not store a bend.
    upperBar.barSet.topHook = kTopStraight;
    auto lines = CollectZjpbtLines({&column});
    MergeEqualStacks(lines);
    ASSERT_EQ(lines.size(), 1u);
    // Index 1 is the body bar in the lower column; index 0 is its dowel.
    lines[0][1].topHook = -200;
    lines[0][1].lapLength = 700;
    lines[0][1].jointKind = 3;
    // Collecting turned an offset into a level, and writing turns it back: 3400 less the storey
    // top of 3000 is stored as 400.
    lines[0][1].top = 3400;
    WriteLayoutToColumns(lines, project.document.database);
    EXPECT_EQ(transaction.commits, 2) << "one transaction per column, edited or not";

    const auto* body = BodyBar(BarsOf(column, project.document.database));
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->runs.front().top, 400) << "above the storey top";
    EXPECT_EQ(body->runs.front().bottom, 500);
    // The signed hook of -200 is split again, into a size of 200 and a false direction flag.
    EXPECT_EQ(body->barSet.MarkValue(), 200);
    EXPECT_FALSE(body->runs.front().topBendPositive);
    EXPECT_EQ(body->barSet.jointLength, 700);
    EXPECT_EQ(body->barSet.jointType, 3);

    const auto* top = BodyBar(BarsOf(upperColumn, project.document.database));
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->barSet.topHook, kTopStraight) << "an unedited straight top stays straight";
}

// The write-back asks for the columns and bars a few entries ahead of the one it writes: every
// column named is still written once, however often and wherever it is named, and ids that name
// no column (none stored, a bar) are passed over, near the end of the order as elsewhere.
TEST_F(ZjpbtLines, TheWriteBackWritesEveryNamedColumnOnceWhateverNamesIt) {
    // Builds a body piece from 0 to top. Positions run parallel to the ids, one for each, and are
    // counted from s.columnIds because ids has already been moved from.
    const auto piece = [](std::int32_t top, std::vector<std::uint64_t> ids) {
        Zjpbt_Segment s;
        s.bar = sys::GradeDiameter(3, 25);
        s.bottom = 0;
        s.top = top;
        s.columnBottom = 0;
        s.columnTop = top;
        s.columnIds = std::move(ids);
        s.sectionPositions.assign(s.columnIds.size(), sys::Point2d{40, 40});
        return s;
    };
    // Ids 0x9000.. are stored nowhere; they fill the order around the columns.
    const auto absent = [&piece](std::uint64_t from, std::uint64_t n) {
        // One stack of one piece for each id, with tops from 100 upwards, so these come before the
        // columns, whose tops are 3000 and more, in the order of writing.
        std::vector<ZjpbtSegmentList> lists;
        for (std::uint64_t i = 0; i < n; ++i) lists.push_back({piece(static_cast<std::int32_t>(100 + i), {from + i})});
        return lists;
    };
    // The expected commits are the number of different columns named, not of times they are named.
    struct Case {
        const char* name;
        std::vector<ZjpbtSegmentList> lists;
        int commits;
    };
    std::vector<Case> cases;
    cases.push_back({"nothing picked", {}, 0});
    cases.push_back({"one column", {{piece(3000, {kZjpbtLinesColumn})}}, 1});
    cases.push_back({"one column named thrice in a piece", {{piece(3000, {kZjpbtLinesColumn, kZjpbtLinesColumn, kZjpbtLinesColumn})}}, 1});
    {
        // Named first, then again twenty stacks on, beside the other column.
        auto lists = absent(0x9000, 20);
        // Put in front of the absent ids, so the column's first and last mentions lie twenty
        // stacks apart.
        lists.insert(lists.begin(), {piece(3000, {kZjpbtLinesColumn})});
        lists.push_back({piece(6000, {kUpperColumn, kZjpbtLinesColumn})});
        cases.push_back({"a column named again later", std::move(lists), 2});
    }
    {
        // The columns last in the order, a bar and an absent id among the ones ahead of them.
        auto lists = absent(0x9000, 12);
        // Tops from 90000 put these three after the twelve absent ids. The bar resolves to an
        // object that is no column, and it comes just before the real columns.
        lists.push_back({piece(90000, {kBar, 0x9999})});
        lists.push_back({piece(90001, {kUpperColumn})});
        lists.push_back({piece(90002, {kZjpbtLinesColumn})});
        cases.push_back({"no column among the ids ahead", std::move(lists), 2});
    }
    // Each case writes over the bars the one before it wrote, which its transaction holds.
    std::deque<testing::InPlaceTransaction> transactions;
    for (Case& c : cases) {
        // A deque keeps its elements in place when it grows at the end, so the transactions of
        // earlier cases, and the bars they hold, stay valid while later cases run.
        testing::InPlaceTransaction& transaction = transactions.emplace_back(project.document.database);
        project.document.database.transaction = &transaction;
        c.lists.shrink_to_fit(); // a look past the last stack reads outside the array
        WriteLayoutToColumns(c.lists, project.document.database);
        EXPECT_EQ(transaction.commits, c.commits) << c.name;
    }
    // The transactions are locals and go before the fixture does, so the database must not keep
    // pointing at the last one.
    project.document.database.transaction = nullptr;
}

TEST_F(ZjpbtLines, AToppedOutPieceDropsThatBarFromItsColumn) {
    testing::InPlaceTransaction transaction{project.document.database};
    project.document.database.transaction = &transaction;
    auto lines = CollectZjpbtLines({&column});
    // A piece whose top equals its bottom has no length, which the write-back takes as the bar
    // being gone.
    lines[0][1].top = lines[0][1].bottom;
    // Writes one named column only, so the upper column is not touched although the line runs
    // through it.
    WriteLayoutToColumn(lines, project.document.database, kZjpbtLinesColumn);
    const auto bars = BarsOf(column, project.document.database);
    EXPECT_EQ(BodyBar(bars), nullptr);
    ASSERT_FALSE(bars.empty()) << "the dowel, matched by its own flag, stays";
    EXPECT_TRUE(bars.front()->barSet.isDowel);
}

TEST_F(ZjpbtLines, TheCanvasPlacesOneStackPerLineAndUndoesAnEditOfAllStacksAtOnce) {
    CZongJinPaiBuTu canvas;
    canvas.BuildLayout({&column, &upperColumn});
    auto stacks = canvas.Stacks();
    ASSERT_EQ(stacks.size(), 1u) << "the line found from both columns is one stack";
    EXPECT_EQ(stacks[0]->x, 100);
    // The floors are those of the pieces in the stack, the lower floor twice for its dowel and
    // body bar.
    EXPECT_EQ(canvas.floors, (std::vector<std::uint64_t>{kLowerFloor, kLowerFloor, kUpperFloor}));
    EXPECT_FALSE(canvas.Undo()) << "building records nothing";

    // A second point of the body bar without links is a line of its own, 400 to the right.
    bar.runs.push_back(BarRun(500, 500, 0, 0));
    bar.runs.back().position = {200, 40};
    CZongJinPaiBuTu two;
    two.BuildLayout({&column});
    stacks = two.Stacks();
    ASSERT_EQ(stacks.size(), 2u);
    EXPECT_EQ(stacks[1]->x, 500);
    ASSERT_EQ(stacks[1]->segments.size(), 1u);

    const std::wstring typed = L"=300"; // top extension of the body piece (index 1)
    // 100 is piece index 1 times 100. The leading "=" carries the edit to each piece with the same
    // top and column top, and an extension of 300 over the column top of 3000 gives 3300.
    stacks[0]->SetText(100 + kZjpbtTopExtension, typed.c_str(), static_cast<unsigned>(typed.size()), &two);
    const auto edited = two.StackSegments();
    EXPECT_EQ(edited[0][1].top, 3300);
    EXPECT_EQ(edited[1][0].top, 3300) << "the same top and column top: reached by '='";
    EXPECT_EQ(edited[0][2].bottom, 3300) << "the next piece's bottom follows";
    // One edit counts once, although it changed two stacks.
    EXPECT_EQ(two.changeCount, 1);
    ASSERT_TRUE(two.UndoEdit());
    EXPECT_EQ(two.changeCount, 0) << "every edit undone: nothing to save";
    const auto undone = two.StackSegments();
    EXPECT_EQ(undone[0][1].top, 3500);
    EXPECT_EQ(undone[1][0].top, 3500) << "one record holds both stacks";
    // With nothing left to undo the call returns false and the count stays at 0 instead of going
    // below it.
    EXPECT_FALSE(two.UndoEdit());
    EXPECT_EQ(two.changeCount, 0);

    two.RemoveShape(stacks[0]);
    EXPECT_EQ(two.StackSegments().size(), 1u) << "a removed stack is not written back";
}

// Kept outside the test because the message hook is a plain function pointer and cannot carry
// captured state.
std::vector<std::wstring> closingQuestions;
int closingAnswer = IDNO;
int AnswerClosing(HWND, const wchar_t* text, const wchar_t*, UINT) {
    closingQuestions.push_back(text);
    return closingAnswer;
}

// The layout window without a display: its canvas built from the picked columns, edited, and
// the question on closing.
TEST_F(ZjpbtLines, ClosingAsksOnlyAfterAnEditNotUndoneAndOnlyYesWrites) {
    testing::InPlaceTransaction transaction{project.document.database};
    project.document.database.transaction = &transaction;
    // The hook is shared by all windows, so the former one is kept and put back at the end of the
    // test.
    const auto saved = Form_Zjpb::Messages();
    Form_Zjpb::Messages() = &AnswerClosing;
    closingQuestions.clear();
    const auto hookAt = [&](Form_Zjpb& window) {
        auto stacks = window.canvas.Stacks();
        // The rectangle encloses the top of the line at (100, 6500), the stack standing at x 100.
        // For a bar of diameter 25, "12d" gives a hook of 12 * 25 = 300.
        return ZjpbApplyHook(stacks, sys::Bound2d({0, 6400}, {200, 6600}), window.canvas, L"12d");
    };
    {
        Form_Zjpb window;
        window.columns = {&column};
        window.canvas.BuildLayout(window.columns);
        ASSERT_TRUE(hookAt(window));
        // Undoing brings the count of changes back to 0, and closing then has nothing to ask
        // about.
        window.OnUndo();
        window.OnClosing(0);
        EXPECT_TRUE(closingQuestions.empty()) << "an edit undone again asks nothing";
    }
    {
        Form_Zjpb window;
        window.columns = {&column};
        window.canvas.BuildLayout(window.columns);
        ASSERT_TRUE(hookAt(window));
        closingAnswer = IDNO;
        window.OnClosing(0);
        ASSERT_EQ(closingQuestions, (std::vector<std::wstring>{L"保存修改？"}));
        EXPECT_EQ(transaction.commits, 0) << "No leaves the columns as they were";
        EXPECT_EQ(BodyBar(BarsOf(upperColumn, project.document.database))->barSet.MarkValue(), 0);
    }
    {
        Form_Zjpb window;
        window.columns = {&column};
        window.canvas.BuildLayout(window.columns);
        // The same edit again: after the answer No the columns still hold no hook, so this window
        // starts from the unchanged bars.
        ASSERT_TRUE(hookAt(window));
        closingAnswer = IDYES;
        window.OnClosing(0);
        EXPECT_EQ(closingQuestions.size(), 2u);
        EXPECT_EQ(transaction.commits, 2) << "both columns the line runs through";
        EXPECT_EQ(BodyBar(BarsOf(upperColumn, project.document.database))->barSet.MarkValue(), 300)
            << "the hook at the top of the line";
        // A nonzero argument stands for a close that follows saving, so the edit still counted on
        // the canvas raises no second question.
        window.OnClosing(1);
        EXPECT_EQ(closingQuestions.size(), 2u) << "closed by saving: not asked again";
    }
    Form_Zjpb::Messages() = saved;
}

// The host's editor for "ZongJinPaiBu": the column picks answered from a script, and the
// dialog recorded instead of shown.
class PickingEditor final : public korvath::testing::NullEditor {
public:
    // One entry answers one call for a pick and is then removed; once the script is empty, a call
    // gets a default result with nothing picked.
    std::deque<std::vector<std::uint64_t>> picks;
    std::vector<std::vector<const CZhuGouJian*>> shown;
    sys::PromptEntitysResult& GetEntities(sys::PromptEntitysResult& out, const wchar_t*,
                                          sys::PromptFilter) override {
        if (picks.empty()) return out = sys::PromptEntitysResult();
        out = sys::PromptEntitysResult(1, nullptr, 0, picks.front(), sys::Bound3d());
        picks.pop_front();
        return out;
    }
    LRESULT ShowDialog(ui::Control* control) override {
        // The columns are copied, since the window may be gone when the test looks. Returning 0 at
        // once keeps the command from waiting for a user.
        if (auto* window = dynamic_cast<Form_Zjpb*>(control)) shown.push_back(window->columns);
        return 0;
    }
};

TEST_F(ZjpbtLines, TheCommandOpensTheWindowOnThePickedColumnsOnly) {
    PickingEditor editor;
    project.document.editor = &editor;
    OpenBarLayoutWindow();
    EXPECT_TRUE(editor.shown.empty()) << "nothing picked: no window";
    // Two answers for two calls: first an empty pick, then one in which the dowel's id resolves to
    // a bar and has to be left out.
    editor.picks = {{}, {kUpperColumn, kDowel, kZjpbtLinesColumn}};
    OpenBarLayoutWindow();
    EXPECT_TRUE(editor.shown.empty()) << "an empty pick: no window";
    OpenBarLayoutWindow();
    ASSERT_EQ(editor.shown.size(), 1u);
    EXPECT_EQ(editor.shown[0], (std::vector<const CZhuGouJian*>{&upperColumn, &column}))
        << "the columns in pick order, nothing else";
    // The editor is a local of this test and goes before the project does, so the document must
    // not keep its address.
    project.document.editor = nullptr;
}

} // namespace
} // namespace pellimor
