// The measurement table against the model: two columns of the upper floor over a column below.
// The export lists the continuing bars in dot order with their stub lengths and the columns in
// number order; the import matches the floor's unlocked columns, warns of what does not answer,
// and moves the joints that the measured values move, with the bar below or the own dowel.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dialogs/common_dialogs.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/commands/measurement_table.h"
#include "plugins/pellimor/commands/measurement_table_commands.h"
#include "plugins/pellimor/commands/measurement_table_columns.h"
#include "plugins/pellimor/commands/tests/column_selection_editor.h"
#include "plugins/pellimor/common/tests/in_place_transaction.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/settings/column_settings.h"

namespace pellimor {
namespace {

// Runs the table's whole round against a small model held in memory: build it from columns, match
// it to the current floor, apply the values, then the export and import commands around these
// steps. The fixture registers the addresses of its own floors, columns and bars in the database,
// so an edit to a member is seen by the code under test. A match points into its table, which must
// outlive it and not grow before the values are applied. Applying gives the column new bar ids, so
// results are looked up through those ids and not through the fixture's bar pointers.
constexpr sys::Point2d kA{50, 50}, kB{550, 50};

// At a joint the upper run's bottom and the lower run's top are the same number: a joint moved to
// 900 reads bottom 900 above and top 900 below. A below of 0 links the run to no bar.
ZhuJinRun MeasurementTableColumnsMakeRun(const sys::Point2d& p, double bottom, double top, std::uint64_t below) {
    ZhuJinRun run;
    run.position = p;
    run.bottom = bottom;
    run.top = top;
    run.lowerBarId = below;
    return run;
}

class MeasurementColumns : public ::testing::Test {
protected:
    MeasurementColumns() : project(L"/tmp") {
        auto& database = project.document.database;
        lower.name = L"1F";
        upper.name = L"2F";
        upper.bottomElevation = 3000;
        // The database works on these very objects, so they are fixture members that live as long
        // as the test.
        database.Store(kLowerFloor, &lower);
        database.Store(kUpperFloor, &upper);
        database.buildings[0]->floors = {kLowerFloor, kUpperFloor};
        // The import compares the table's floor name with this floor, so a table for "2F" matches
        // without a warning and one for "3F" does not.
        database.currentFloor = kUpperFloor;
        database.transaction = &transaction;
        const sys::PolyVertex v[] = {{0, 0}, {600, 0}, {600, 600}, {0, 600}};
        const std::pair<CZhuGouJian*, std::uint64_t> all[] = {{&below, kBelow}, {&column, kColumn}, {&other, kOther}};
        for (const auto& [c, id] : all) {
            c->columnType = 3;
            c->section.name = L"KZ1";
            c->sectionOutlines = {BianKuang_Base(v, 4)};
            // kA goes in before kB in each column, and this dot order is the order of the bars in
            // a table entry.
            for (const sys::Point2d& p : {kA, kB})
                c->sectionBarDots.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y), false,
                                               sys::GradeDiameter(3, 25));
            // The block handle and the floor's entity list below must name the same floor for each
            // column.
            c->SetBlockHandle(c == &below ? kLowerFloor : kUpperFloor);
            database.Store(id, c);
            (c == &below ? lower : upper).entities.push_back(id);
        }
        // Moved 6000 aside, so the 600 wide column at the origin lies under "column" and not under
        // this one.
        other.placement = sys::Matrix44::Translation(6000, 0, 0);
        // As plain text "10" would come before "2", so this pair tells number order from text
        // order.
        column.number = L"2";
        other.number = L"10";
        lowerBar = Bar(below, kLowerBar, {MeasurementTableColumnsMakeRun(kA, 500, 0, 0), MeasurementTableColumnsMakeRun(kB, 500, 0, 0)});
        // Listed kB first: the table follows the dots, not the bar list.
        body = Bar(column, kBody, {MeasurementTableColumnsMakeRun(kB, 750, 0, kLowerBar), MeasurementTableColumnsMakeRun(kA, 500, 0, kLowerBar)});
        // Two dots but a single run: this column counts as having one bar when its entry is
        // matched.
        otherBar = Bar(other, kOtherBar, {MeasurementTableColumnsMakeRun(kA, 600, 0, 0)});
        below.barRebarIds = {kLowerBar};
        column.barRebarIds = {kBody};
        other.barRebarIds = {kOtherBar};
    }
    // The database gets the bare pointer while the caller gets the ownership, so the result has to
    // be kept in a member. The id must also be put in the owner's barRebarIds, or RunOf will not
    // find the bar.
    std::unique_ptr<CZhuJin_GangJin> Bar(const CZhuGouJian& owner, std::uint64_t id, std::vector<ZhuJinRun> runs) {
        auto bar = std::make_unique<CZhuJin_GangJin>(owner);
        bar->barSet.isDowel = false;
        bar->barSet.gradeDiameter = sys::GradeDiameter(3, 25);
        bar->runs = std::move(runs);
        project.document.database.Store(id, bar.get());
        return bar;
    }
    void SetUp() override { InitProjectColumnDefaults(CurrentColumnSettings()); }

    // Searches the column's present bar ids, so it also finds bars that replaced the fixture's
    // own. Comparing the coordinates with == works because the dots are whole numbers carried over
    // unchanged. The result points into the bar's run list, and "bar" is set only when a run is
    // found.
    const ZhuJinRun* RunOf(const CZhuGouJian& c, const sys::Point2d& p, bool dowel,
                           const CZhuJin_GangJin** bar = nullptr) {
        for (const std::uint64_t id : c.barRebarIds) {
            // An id that gives no object, or an object of another kind, yields null here and is
            // passed over.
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
    // The table as a user returns it: column "2" with the two measured values.
    MeasurementTable Measured(int atA, int atB) {
        // The bars stand in dot order, atA for (50,50) and atB for (550,50), with the same grade
        // and diameter as the model so that the entry matches. A value of 0 stands for "not
        // measured".
        MeasurementTable table;
        table.floorName = L"2F";
        table.entries.push_back({L"2", L"KZ1", {{sys::GradeDiameter(3, 25), atA}, {sys::GradeDiameter(3, 25), atB}}});
        return table;
    }

    static constexpr std::uint64_t kLowerFloor = 0x201, kUpperFloor = 0x202, kBelow = 0x401, kColumn = 0x402,
                                   kOther = 0x403, kLowerBar = 0x501, kBody = 0x502, kOtherBar = 0x503,
                                   kDowel = 0x504;
    testing::OpenProject project;
    // Takes the project's database, so it has to be declared after the project.
    testing::InPlaceTransaction transaction{project.document.database};
    testing::ProjectFloor lower, upper;
    CZhuGouJian below, column, other;
    std::unique_ptr<CZhuJin_GangJin> lowerBar, body, otherBar, dowel;
};

TEST_F(MeasurementColumns, TheExportListsTheBarsInDotOrderAndTheColumnsInNumberOrder) {
    CZhuGouJian third;
    third.section.name = L"KZ2";
    third.number = L"1A";
    // Stored in the database but put on no floor: the export works from the ids it is given. The
    // column has no bars and still gets an entry.
    project.document.database.Store(0x404, &third);
    MeasurementTable table;
    std::wstring unnumbered;
    // The ids go in as "10", "2", "1A", so the order checked below comes from the sorting.
    ASSERT_TRUE(BuildMeasurementTable({kOther, kColumn, 0x404}, &table, &unnumbered));
    ASSERT_EQ(table.entries.size(), 3u);
    EXPECT_EQ(table.entries[0].number, L"1A");
    EXPECT_EQ(table.entries[1].number, L"2");
    EXPECT_EQ(table.entries[2].number, L"10");
    const MeasurementEntry& two = table.entries[1];
    EXPECT_EQ(two.memberName, L"KZ1");
    ASSERT_EQ(two.bars.size(), 2u);
    // The value exported for a bar is the bottom of its run: 500 at kA and 750 at kB.
    EXPECT_EQ(two.bars[0].value, 500) << "the dot at (50,50) first";
    EXPECT_EQ(two.bars[1].value, 750);
    EXPECT_EQ(two.bars[0].spec.DiameterInt(), 25);

    // One column without a number fails the whole export. Its name is handed back for the message,
    // and the three entries left in the table from the first call are cleared, so no partial table
    // remains.
    column.number.clear();
    EXPECT_FALSE(BuildMeasurementTable({kOther, kColumn}, &table, &unnumbered));
    EXPECT_EQ(unnumbered, L"KZ1");
    EXPECT_TRUE(table.entries.empty());
}

TEST_F(MeasurementColumns, AnExportedTableReadBackUnchangedMovesNoBarButRewritesTheColumns) {
    MeasurementTable table;
    ASSERT_TRUE(BuildMeasurementTable({kColumn, kOther}, &table, nullptr));
    // Has to equal the current floor's name, or the match would add its floor warning and the
    // check for no warnings would fail.
    table.floorName = L"2F";
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "quarnel-col79e-roundtrip.mt";
    const std::string narrow = path.string();
    const std::wstring wide(narrow.begin(), narrow.end());
    ASSERT_TRUE(table.Save(wide.c_str()));
    MeasurementTable read;
    ASSERT_EQ(read.Load(wide.c_str()), MeasurementTable::LoadResult::kRead);
    std::filesystem::remove(path);
    const MeasurementMatch match = MatchMeasurementTable(read);
    EXPECT_EQ(match.warnings, L"");
    ASSERT_EQ(match.columns.size(), 2u);
    EXPECT_EQ(match.columns[0].column, &column) << "floor order";
    // The value changes its meaning on the way through the file: a built table holds stub lengths
    // (500, 750), saved as Length beside a Measure of 0, and loading takes the Measure. So an
    // untouched export comes back as "nothing measured".
    EXPECT_EQ(ApplyMeasurements(match.columns), 0) << "every measured value is 0";
    EXPECT_EQ(transaction.commits, 2) << "the column below, then the matched ones";
    // The bars are replaced even when no joint moves, so the ids differ while the geometry,
    // checked next, stays at 750.
    EXPECT_NE(column.barRebarIds, (std::vector<std::uint64_t>{kBody})) << "rewritten";
    ASSERT_NE(RunOf(column, kB, false), nullptr);
    EXPECT_EQ(RunOf(column, kB, false)->bottom, 750);
}

struct MeasuredCase {
    int measured;
    double bottom; // of the bar at (550,50) afterwards, modelled at 750
};

// The base is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second ::testing::Test base.
class MeasuredValue : public MeasurementColumns, public ::testing::WithParamInterface<MeasuredCase> {};

TEST_P(MeasuredValue, TenOrMoreFromTheModelMovesTheJointAndTheBarBelow) {
    const MeasuredCase c = GetParam();
    const MeasurementTable table = Measured(0, c.measured); // the match points into it
    const MeasurementMatch match = MatchMeasurementTable(table);
    ASSERT_EQ(match.columns.size(), 1u);
    // The result counts the moved joint once, although both the bar above and the bar below it
    // change.
    EXPECT_EQ(ApplyMeasurements(match.columns), c.bottom == 750 ? 0 : 1);
    ASSERT_NE(RunOf(column, kB, false), nullptr);
    EXPECT_EQ(RunOf(column, kB, false)->bottom, c.bottom);
    ASSERT_NE(RunOf(column, kA, false), nullptr);
    EXPECT_EQ(RunOf(column, kA, false)->bottom, 500) << "a measured 0 moves nothing";
    ASSERT_NE(RunOf(below, kB, false), nullptr);
    // The bar below is set to the measured value and not shifted by the difference: at 760 its top
    // goes from 0 to 760, not to 10. Where the joint stays, its top is left at 0 even though the
    // bar above begins at 750.
    EXPECT_EQ(RunOf(below, kB, false)->top, c.bottom == 750 ? 0 : c.bottom) << "the bar below meets it";
    EXPECT_EQ(RunOf(below, kA, false)->top, 0);
}

// Both sides of the limit, upwards and downwards from 750: 759 and 741 are 9 away and move
// nothing, 760 and 740 are exactly 10 away and do.
INSTANTIATE_TEST_SUITE_P(MeasurementColumns, MeasuredValue,
                         ::testing::Values(MeasuredCase{759, 750}, MeasuredCase{741, 750}, MeasuredCase{760, 760},
                                           MeasuredCase{740, 740}));

TEST_F(MeasurementColumns, AValueOf1250Point7InTheFileMovesTheJointTo1250) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "quarnel-col79e-measured.mt";
    {
        std::ofstream out(path, std::ios::binary);
        // Written by hand as a user would return it. The Lengths repeat the model's 500 and 750;
        // the first bar's Measure of 1250.7 is cut to 1250, which is 750 from the modelled 500, so
        // that joint moves.
        out << "{\"Name\":\"2F\",\"Pillars\":[{\"Number\":\"2\",\"Name\":\"KZ1\",\"Rebars\":["
               "{\"Diam\":\"C25\",\"Measure\":1250.7,\"Length\":500},{\"Diam\":\"C25\",\"Measure\":0,\"Length\":750}]}]}";
    }
    const std::string narrow = path.string();
    const std::wstring wide(narrow.begin(), narrow.end());
    MeasurementTable table;
    ASSERT_EQ(table.Load(wide.c_str()), MeasurementTable::LoadResult::kRead);
    std::filesystem::remove(path);
    const MeasurementMatch match = MatchMeasurementTable(table);
    EXPECT_EQ(match.warnings, L"");
    EXPECT_EQ(ApplyMeasurements(match.columns), 1);
    const CZhuJin_GangJin* bar = nullptr;
    ASSERT_NE(RunOf(column, kA, false, &bar), nullptr);
    EXPECT_EQ(RunOf(column, kA, false)->bottom, 1250);
    // The bar set's joint height has to follow the run, so RunOf is also asked for the bar that
    // holds it.
    EXPECT_EQ(bar->barSet.jointHeight, 1250);
    EXPECT_EQ(RunOf(below, kA, false)->top, 1250);
}

TEST_F(MeasurementColumns, TheColumnsOwnDowelAtTheCrankPointFollowsInsteadOfTheBarBelow) {
    // The dowel's top of 750 is where the column's bar at kB begins, so the two meet at the joint
    // that is measured.
    dowel = Bar(column, kDowel, {MeasurementTableColumnsMakeRun(kB, -500, 750, 0)});
    // Bar() makes an ordinary bar, so it is turned into a dowel here and then listed with the
    // column before the match.
    dowel->barSet.isDowel = true;
    column.barRebarIds = {kBody, kDowel};
    MeasurementTable table = Measured(0, 900);
    const MeasurementMatch match = MatchMeasurementTable(table);
    ASSERT_EQ(match.columns.size(), 1u);
    EXPECT_EQ(ApplyMeasurements(match.columns), 1);
    const CZhuJin_GangJin* own = nullptr;
    const ZhuJinRun* run = RunOf(column, kB, true, &own);
    ASSERT_NE(run, nullptr);
    // Dowel and column bar share the joint, so the dowel's top goes from 750 to the measured 900,
    // and its joint height with it.
    EXPECT_EQ(run->top, 900);
    EXPECT_EQ(own->barSet.jointHeight, 900);
    EXPECT_EQ(RunOf(below, kB, false)->top, 0) << "the bar below stays";
}

TEST_F(MeasurementColumns, TheFirstEntryOfANumberAndNameIsTheOneUsed) {
    MeasurementTable table = Measured(0, 900);
    // Same number "2" and name "KZ1" with another value. It is added before the match because a
    // growing vector may move its entries, and the match keeps their addresses.
    table.entries.push_back(Measured(0, 800).entries[0]);
    const MeasurementMatch match = MatchMeasurementTable(table);
    ASSERT_EQ(match.columns.size(), 1u);
    EXPECT_EQ(match.columns[0].entry, &table.entries[0]);
    EXPECT_EQ(ApplyMeasurements(match.columns), 1);
    EXPECT_EQ(RunOf(column, kB, false)->bottom, 900);
}

TEST_F(MeasurementColumns, WhatDoesNotAnswerTheTableIsWarnedOfAndLeftOut) {
    MeasurementTable table = Measured(900, 900);
    // A wrong floor name is a warning and no more: column "2" is still matched below.
    table.floorName = L"3F";
    table.entries.push_back({L"10", L"KZ1", {}}); // the other column has one bar
    MeasurementMatch match = MatchMeasurementTable(table);
    // The floor's warning comes first, then the column's, each closed by its own line break.
    EXPECT_EQ(match.warnings, L"测量表中的楼层与本层不同；\n测量表中的柱10 KZ1,柱筋根数对应不上；\n");
    ASSERT_EQ(match.columns.size(), 1u);
    EXPECT_EQ(match.columns[0].column, &column);

    // Replaces the entries that the earlier match points to; that match is not used again before
    // it is assigned anew.
    table = Measured(900, 900);
    // The bar count still agrees, so the comparison gets as far as the specs. One differing bar,
    // 22 against the model's 25, leaves the whole column out.
    table.entries[0].bars[1].spec = sys::GradeDiameter(3, 22);
    match = MatchMeasurementTable(table);
    EXPECT_EQ(match.warnings, L"测量表中的柱2 KZ1,柱筋等级直径对应不上；\n");
    EXPECT_TRUE(match.columns.empty());

    column.SetLocked(true);
    table = Measured(900, 900);
    match = MatchMeasurementTable(table);
    EXPECT_TRUE(match.columns.empty()) << "a locked column is not matched";
}

// "导出桩长表" under a name that is a file, not a folder: the failed save is told once, naming the
// file, and the export ends there (no folder is opened for a file that is not there).
TEST_F(MeasurementColumns, AnExportThatCannotBeSavedIsToldAndEndsThere) {
    testing::ColumnSelectionEditor editor;
    project.document.editor = &editor;
    editor.Pick({kColumn, kOther});
    // A plain file used as the parent folder makes the save fail whatever rights the user running
    // the test has.
    const std::filesystem::path blocker = std::filesystem::temp_directory_path() / "quarnel-col79e-not-a-folder";
    std::ofstream(blocker) << "x";
    // Static because the hook is a plain function pointer: its lambda can capture nothing, and the
    // single user pointer is taken by the counter.
    static std::wstring kPath;
    kPath = (blocker / "2F.mt").wstring();
    int asked = 0;
    PlatformSetCommonDialogHook(
        [](void* n, UINT kind, void* record) {
            // Only the save dialog is answered and counted; other kinds are passed back with -1.
            if (kind != PLATFORM_CDLG_SAVE) return -1;
            ++*static_cast<int*>(n);
            auto* dialog = static_cast<OPENFILENAMEW*>(record);
            // wstring::copy writes no terminator, so at most nMaxFile - 1 characters are copied
            // and the zero is set by hand at the shorter of the two lengths.
            kPath.copy(dialog->lpstrFile, dialog->nMaxFile - 1);
            dialog->lpstrFile[std::min<std::size_t>(kPath.size(), dialog->nMaxFile - 1)] = L'\0';
            return 1;
        },
        &asked);
    ExportMeasurementTable();
    // The hook holds the address of the local "asked", and the project that of the local editor,
    // so both are taken back before the test ends.
    PlatformSetCommonDialogHook(nullptr, nullptr);
    project.document.editor = nullptr;
    EXPECT_EQ(asked, 1);
    ASSERT_EQ(project.app.messages.size(), 1u);
    EXPECT_EQ(project.app.messages[0].text, L"保存失败：" + kPath);
    EXPECT_EQ(project.app.messages[0].caption, L"导出测量表");
    std::filesystem::remove(blocker);
}

// The import's button after the file is chosen.
class MeasurementImport : public MeasurementColumns {
protected:
    // Each call overwrites the same file. The stream closes on return, so the text is complete on
    // disk before the caller imports it.
    std::wstring WriteFile(const std::string& text) {
        std::ofstream out(path_, std::ios::binary);
        out << text;
        const std::string narrow = path_.string();
        return std::wstring(narrow.begin(), narrow.end());
    }
    void TearDown() override { std::filesystem::remove(path_); }
    std::filesystem::path path_ = std::filesystem::temp_directory_path() / "quarnel-col79e-import.mt";
};

// Told with the file's name and what was wrong; an empty file is empty, not missing.
TEST_F(MeasurementImport, AFileThatDoesNotReadIsReportedAndChangesNothing) {
    struct Case {
        const char* text;
        const wchar_t* lead;
    };
    // Text that breaks off is told as incomplete, a value that does not fit as a wrong format, and
    // an array at the top as a wrong header. An empty file gets a message of its own.
    const Case cases[] = {
        {"{\"Name\":\"2F\",\"Pillars\":[{\"Number\":\"2\",\"Name\":\"KZ1\",\"Rebars\":[{\"Diam\":\"C25\",\"Measure\":900",
         L"quarnel-col79e-import.mt无法读取：文件不完整。"},
        {"{\"x\":[]}", L"quarnel-col79e-import.mt无法读取：文件格式不对。"},
        {"{\"x\":-1}", L"quarnel-col79e-import.mt无法读取：文件格式不对。"},
        {"[]", L"quarnel-col79e-import.mt无法读取：文件头不对。"},
        {"{\"Name\":\"2F", L"quarnel-col79e-import.mt无法读取：文件不完整。"},
        {"", L"quarnel-col79e-import.mt为空或无法读取，未导入。"},
    };
    for (const Case& c : cases) {
        const char* text = c.text;
        SCOPED_TRACE(text);
        // Messages pile up in the project double, so they are cleared for the check that each case
        // gives exactly one.
        project.app.messages.clear();
        const std::wstring path = WriteFile(text);
        ImportMeasurementFile(path);
        ASSERT_EQ(project.app.messages.size(), 1u);
        // rfind with position 0 is a "starts with" test; the full path is looked for separately in
        // the rest of the message.
        EXPECT_EQ(project.app.messages[0].text.rfind(c.lead, 0), 0u);
        EXPECT_NE(project.app.messages[0].text.find(path), std::wstring::npos);
        EXPECT_EQ(project.app.messages[0].caption, L"导入测量表");
        EXPECT_EQ(transaction.commits, 0);
        EXPECT_EQ(column.barRebarIds, (std::vector<std::uint64_t>{kBody}));
    }
}

TEST_F(MeasurementImport, WarningsAreAskedAboutAndOnlyYesGoesOn) {
    // Valid apart from the floor name, so the one warning is about the floor, and the 900 at kB
    // can be applied once the user agrees.
    const std::string text =
        "{\"Name\":\"3F\",\"Pillars\":[{\"Number\":\"2\",\"Name\":\"KZ1\",\"Rebars\":["
        "{\"Diam\":\"C25\",\"Measure\":0,\"Length\":500},{\"Diam\":\"C25\",\"Measure\":900,\"Length\":750}]}]}";
    project.app.messageAnswer = 7; // IDNO
    ImportMeasurementFile(WriteFile(text));
    ASSERT_EQ(project.app.messages.size(), 1u);
    EXPECT_EQ(project.app.messages[0].text, L"测量表中的楼层与本层不同；\n是否继续？");
    EXPECT_EQ(project.app.messages[0].caption, L"警告");
    EXPECT_EQ(transaction.commits, 0);

    project.app.messageAnswer = 6; // IDYES
    project.app.messages.clear();
    ImportMeasurementFile(WriteFile(text));
    // The warning is asked again, as the refused import changed nothing, and the result follows
    // it. Its count of 1 is the joint at kB, moved from 750 to 900.
    ASSERT_EQ(project.app.messages.size(), 2u);
    EXPECT_EQ(project.app.messages[1].text, L"操作完成！\n共修改1根钢筋");
    EXPECT_EQ(project.app.messages[1].caption, L"导入测量表");
    ASSERT_NE(RunOf(column, kB, false), nullptr);
    EXPECT_EQ(RunOf(column, kB, false)->bottom, 900);
}

} // namespace
} // namespace pellimor
