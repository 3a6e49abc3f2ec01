// The per-floor column settings page without a window: the default record shown for a floor
// without its own, the rows' texts and edits, the working copy stored only on apply (cleaned
// up), the grid shown for "箍筋数量调整", and the stirrup-count table with its menu.
#include <string>

#include <gtest/gtest.h>

#include "plugins/pellimor/forms/settings_pages.h"
#include "plugins/pellimor/forms/zhu_lc_setting.h"

namespace pellimor {
namespace {

using Property = ui::PropertyGrid::Property;

// Drives the page in the order a dialog would: GetPage, LoadPage, edits through the rows or the
// table, then ApplyPage. Edits land in form.working, while the floor's stored record is read back
// through GetFloorSettings or CurrentFloorSettingsTable. That table is shared by the whole
// process, so the fixture empties it around each test. Load hands back the one form inside the
// fixture's page, so a reference taken earlier in a test sees what a later Load does. Name and
// Value return what a row displays, which can be shorter than what is stored.
std::wstring Name(Property& row) {
    wchar_t buffer[ui::PropertyGrid::kTextCapacity] = {};
    row.GetName(buffer);
    return buffer;
}

std::wstring Value(Property& row) {
    wchar_t buffer[ui::PropertyGrid::kTextCapacity] = {};
    row.GetValue(buffer);
    return buffer;
}

// Must not be 0: GetPage offers nothing for floor 0, even when the first argument is 1.
constexpr std::uint64_t kFloor = 0x5101;

class FloorColumnPage : public ::testing::Test {
protected:
    void SetUp() override { CurrentFloorSettingsTable().clear(); }
    // Clearing afterwards too keeps a record applied here from reaching other suites that run in
    // the same process.
    void TearDown() override { CurrentFloorSettingsTable().clear(); }

    // ASSERT_EQ cannot be used in a function that returns a value, so a wrong form is recorded as
    // a failure and the load still goes on.
    ZhuLCSetting::SettingLCForm& Load(std::uint64_t floor = kFloor) {
        ui::Form* form = page.GetPage(1, floor);
        EXPECT_EQ(form, &page.form);
        page.LoadPage(form);
        return page.form;
    }

    ZhuLCSetting page;
};

TEST_F(FloorColumnPage, IsOfferedOnlyForAFloorAndKeepsItsFloorAfterwards) {
    EXPECT_EQ(page.GetPage(0, 0), nullptr);
    EXPECT_EQ(page.GetPage(1, 0), nullptr);
    EXPECT_EQ(page.GetPage(1, kFloor), &page.form);
    // This refusal comes after a page was given out, and it must not wipe the floor the form
    // already holds.
    EXPECT_EQ(page.GetPage(0, 0), nullptr);
    EXPECT_EQ(page.form.floor, kFloor);
    wchar_t caption[8] = {};
    page.form.GetText(caption, 8);
    EXPECT_STREQ(caption, L"柱");
    EXPECT_EQ(&ZhuLCSettingPage(), &ZhuLCSettingPage());
}

TEST_F(FloorColumnPage, TheGridHoldsTwoCollapsedGroupsThenTheSwitch) {
    auto& form = Load();
    // Collapsed groups still count their children: 1 + 2 rows for 加密区, 1 + 1 for 高低桩 and the
    // switch make 6.
    ASSERT_EQ(form.grid.RowCount(), 6);
    const wchar_t* const names[6] = {L"加密区", L"上加密区长度", L"下加密区长度", L"高低桩", L"高低桩", L"箍筋数量调整"};
    const int flags[6] = {0, 3, 3, 0, 4, 2};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(Name(*form.grid.RowProperty(i)), names[i]) << i;
        EXPECT_EQ(form.grid.RowProperty(i)->GetEditFlags(), flags[i]) << i;
    }
    EXPECT_TRUE(form.JiaMiQu_Pty.IsCollapsed());
    EXPECT_TRUE(form.GDZhuang_Pty.IsCollapsed());
    // The row refuses typed text; what the load must have given it is the floor id, checked next.
    EXPECT_FALSE(form.GDZhuang_Pty.row.SetValue(L"高桩1,低桩2"));
    EXPECT_EQ(form.GDZhuang_Pty.row.floor, kFloor);
}

TEST_F(FloorColumnPage, AFloorWithoutItsRecordShowsTheDefaultsAndGetsThemOnConfirm) {
    auto& form = Load();
    EXPECT_EQ(Value(form.JiaMiQu_Pty.rows[0]), L"max(Hc, Hn / 6, 500)");
    EXPECT_EQ(Value(form.JiaMiQu_Pty.rows[1]), L"max(Hc, Hn / 6, 500)");
    EXPECT_EQ(Value(form.LouCengBg_Pty), L"是");
    EXPECT_EQ(form.countTable.GetRowCount(), 1) << "an empty list shows only the empty row";
    // Showing defaults must not create a record. The entry appears only when ApplyPage writes the
    // working copy.
    EXPECT_EQ(CurrentFloorSettingsTable().count(kFloor), 0u);
    page.ApplyPage(&page.form);
    ASSERT_EQ(CurrentFloorSettingsTable().count(kFloor), 1u);
    // at() throws for an absent key, which is why the count above is an ASSERT and not an EXPECT.
    const ColumnFloorSettings& stored = CurrentFloorSettingsTable().at(kFloor);
    EXPECT_EQ(stored.topDenseZone, L"max(Hc, Hn / 6, 500)");
    EXPECT_TRUE(stored.adjustStirrupCount);
    EXPECT_TRUE(stored.stirrupCounts.empty());
}

TEST_F(FloorColumnPage, ZoneTextsAreStoredAsTypedAndShownCut) {
    auto& form = Load();
    EXPECT_TRUE(form.JiaMiQu_Pty.rows[0].SetValue(L"Hn / 3"));
    EXPECT_EQ(form.working.topDenseZone, L"Hn / 3");
    // A zone row does not check its text as a formula, so even this is stored as it stands.
    EXPECT_TRUE(form.JiaMiQu_Pty.rows[1].SetValue(L"abc"));
    EXPECT_EQ(form.working.bottomDenseZone, L"abc");
    const std::wstring longText = L"max(Hc, Hn / 6, 500, 600, 700, 800)";
    EXPECT_TRUE(form.JiaMiQu_Pty.rows[1].SetValue(longText.c_str()));
    EXPECT_EQ(form.working.bottomDenseZone, longText);
    // The text has 35 characters; the row shows the first 29, ending in "700", while the working
    // copy keeps them all.
    EXPECT_EQ(Value(form.JiaMiQu_Pty.rows[1]), longText.substr(0, 29));

    EXPECT_TRUE(form.LouCengBg_Pty.SetValue(L"否"));
    EXPECT_FALSE(form.working.adjustStirrupCount);
    EXPECT_TRUE(form.LouCengBg_Pty.SetValue(L"不")) << "accepted, though nothing changes";
    EXPECT_EQ(Value(form.LouCengBg_Pty), L"否");

    page.ApplyPage(&page.form);
    EXPECT_EQ(GetFloorSettings(kFloor).topDenseZone, L"Hn / 3");
    EXPECT_FALSE(GetFloorSettings(kFloor).adjustStirrupCount);
}

TEST_F(FloorColumnPage, LoadingAgainDiscardsUnappliedEditsAndReadsTheFloorsRecord) {
    ColumnFloorSettings own;
    own.topDenseZone = L"Hc";
    // The last three fields are amount 2, sign 1 for "=", and spacing 100, so the entry reads @100
    // =2. With the empty row at the end the table has two rows.
    own.stirrupCounts = {{0, 2, 1, 100}};
    SetFloorSettings(kFloor, own);
    auto& form = Load();
    EXPECT_EQ(Value(form.JiaMiQu_Pty.rows[0]), L"Hc");
    EXPECT_EQ(form.countTable.GetRowCount(), 2);
    form.JiaMiQu_Pty.rows[0].SetValue(L"500");
    form.countTable.RunCommand(Document_GuJinBiao::kClearCommand, 0);
    // A cancelled dialog: no apply, the floor's record is unchanged and the next load rereads it.
    EXPECT_EQ(GetFloorSettings(kFloor).topDenseZone, L"Hc");
    // form still refers to the page's only form, so this load replaces the edited working copy it
    // shows.
    Load();
    EXPECT_EQ(form.working.topDenseZone, L"Hc");
    ASSERT_EQ(form.working.stirrupCounts.size(), 1u);
    // Another floor without a record starts from the default again.
    Load(kFloor + 1);
    // Neither the formula nor the list of the floor loaded before may carry over to this one.
    EXPECT_EQ(form.working.topDenseZone, L"max(Hc, Hn / 6, 500)");
    EXPECT_TRUE(form.working.stirrupCounts.empty());
}

TEST_F(FloorColumnPage, ConfirmingCleansTheStirrupCountList) {
    auto& form = Load();
    // Typed through the grid's table: [@150 =3, @150 +2].
    auto& table = form.countTable;
    // Arguments run column, then row: column 0 takes the spacing, column 1 the change. Typing a
    // spacing into the empty last row adds an entry, so row 1 can be typed into after row 0 is
    // filled.
    EXPECT_TRUE(table.SetCellText(0, 0, L"@150", -1));
    EXPECT_TRUE(table.SetCellText(1, 0, L"=3", -1));
    EXPECT_TRUE(table.SetCellText(0, 1, L"@150", -1));
    EXPECT_TRUE(table.SetCellText(1, 1, L"+2", -1));
    ASSERT_EQ(form.working.stirrupCounts.size(), 2u);
    page.ApplyPage(&page.form);
    const StirrupCountList& stored = GetFloorSettings(kFloor).stirrupCounts;
    // Both entries are for @150; the "=" entry comes first and stays, and the +2 after it goes
    // when the page is applied.
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0], (StirrupCountEntry{0, 3, 1, 150}));
}

TEST_F(FloorColumnPage, TheSwitchRowShowsOnlyTheGridAnyOtherRowTheCanvas) {
    auto& form = Load();
    // 100 gives the whole inner split to the canvas and 0 gives it to the count table.
    EXPECT_EQ(form.inner.SplitPercent(), 100);
    form.OnPropertySelected(&form.grid, static_cast<Property*>(&form.LouCengBg_Pty));
    EXPECT_EQ(form.inner.SplitPercent(), 0);
    form.OnPropertySelected(&form.grid, static_cast<Property*>(&form.JiaMiQu_Pty.rows[0]));
    EXPECT_EQ(form.inner.SplitPercent(), 100);
    // Puts the split back to 0 first, so that the 100 after the null selection cannot be left over
    // from an earlier step.
    form.OnPropertySelected(&form.grid, static_cast<Property*>(&form.LouCengBg_Pty));
    form.OnPropertySelected(&form.grid, nullptr);
    EXPECT_EQ(form.inner.SplitPercent(), 100);
    EXPECT_EQ(form.outer.SplitPercent(), 50);
}

TEST_F(FloorColumnPage, TheCountTableIsBoundToTheWorkingListWithItsWidthsAndMenu) {
    auto& form = Load();
    auto& table = form.countTable;
    EXPECT_EQ(form.counts.GetDocument(), &table);
    EXPECT_EQ(table.GetColumnWidth(-1), 50);
    EXPECT_EQ(table.GetColumnWidth(0), 150);
    EXPECT_EQ(table.GetColumnWidth(1), 150);
    // 150 is the width the page sets; a document made on its own starts at 200.
    EXPECT_EQ(Document_GuJinBiao().GetColumnWidth(0), 200);
    // Column -1 keeps its 50 whatever is set, while a data column takes the new width.
    table.SetColumnWidth(-1, 80);
    table.SetColumnWidth(1, 90);
    EXPECT_EQ(table.GetColumnWidth(-1), 50);
    EXPECT_EQ(table.GetColumnWidth(1), 90);
    EXPECT_EQ(table.GetRowHeight(-1), 30);
    EXPECT_EQ(table.GetCellKind(0, 0), 1);
    EXPECT_EQ(table.GetCellTextFormat(1, 0), 5);

    wchar_t text[256] = {};
    // Row -1 is the heading, and the result is the length of the text, 4 characters.
    EXPECT_EQ(table.GetCellText(0, -1, text), 4);
    EXPECT_STREQ(text, L"箍筋间距");

    struct Case {
        int y;
        std::vector<int> commands;
        std::vector<std::wstring> texts;
    };
    // The heading is 30 high and y = 30 still belongs to it, so deleting a single row is offered
    // from 31 on.
    for (const Case& c : {Case{31, {1, 2}, {L"添加", L"删除"}}, Case{30, {3, 1}, {L"全部删除", L"添加"}},
                          Case{5, {3, 1}, {L"全部删除", L"添加"}}}) {
        const auto items = table.MenuItems(c.y);
        ASSERT_EQ(items.size(), 2u) << c.y;
        for (std::size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(items[i].command, c.commands[i]) << c.y;
            EXPECT_EQ(items[i].text, c.texts[i]) << c.y;
        }
    }

    // The menu's commands through the form, on the grid's selection (its first row, 0).
    form.OnMenuCommand(1);
    form.OnMenuCommand(1);
    ASSERT_EQ(form.working.stirrupCounts.size(), 2u);
    // A new entry is @200 +0: amount 0, sign 2 for "+", spacing 200. It stays in the working list
    // although it changes nothing yet.
    EXPECT_EQ(form.working.stirrupCounts[0], (StirrupCountEntry{0, 0, 2, 200}));
    EXPECT_EQ(table.GetCellText(1, 0, text), 2);
    EXPECT_STREQ(text, L"+0");
    form.OnMenuCommand(2);
    EXPECT_EQ(form.working.stirrupCounts.size(), 1u);
    EXPECT_FALSE(table.RunCommand(4, 0));
    form.OnMenuCommand(3);
    EXPECT_TRUE(form.working.stirrupCounts.empty());
    form.OnMenuCommand(2);
    EXPECT_TRUE(form.working.stirrupCounts.empty()) << "删除 on the empty row changes nothing";
}

} // namespace
} // namespace pellimor
