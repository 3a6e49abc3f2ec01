// The rebar list pane over a real document: the rows a fill makes, the cells it shows, edits
// of bars and of added rows, the rows users add and delete, the selection, and rows that
// outlive the bars they were made from (a recalculation, an undo, bars a member replaced).
#include <gtest/gtest.h>

#include <cwchar>
#include <filesystem>
#include <string>
#include <vector>

#include "host/quantity/table_view_pane.h"
#include "host/quantity/tests/list_fixture.h"
#include "platform/afx/dock_styles.h"
#include "platform/controls/tests/golden_support/window_golden.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/rebarrows/rebar_row_map.h"
#include "tolvek/ui/sketch/editor/sketch_edit_form.h"

namespace {

using listtest::ListBar;
using listtest::ListMember;

void Pump() {
    MSG msg;
    for (int i = 0; i < 500 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

class TableViewPaneTest : public listtest::ListFixture {
protected:
    void SetUp() override {
        ListFixture::SetUp();
        ASSERT_TRUE(
            frame_.CreateEx(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 900, 700, nullptr, nullptr));
        ASSERT_TRUE(pane_.Create(L"钢筋料表", &frame_, RECT{0, 0, 860, 660}, TRUE, 1200,
                                 WS_CHILD | WS_VISIBLE | CBRS_RIGHT));
        ::SetWindowPos(pane_.GetSafeHwnd(), nullptr, 0, 0, 860, 660, SWP_NOZORDER | SWP_SHOWWINDOW);
        pane_.AdjustLayout();
        Pump();
    }
    void TearDown() override {
        if (pane_.GetSafeHwnd()) pane_.DestroyWindow();
        if (frame_.GetSafeHwnd()) frame_.DestroyWindow();
        ListFixture::TearDown();
    }

    // The members' entries as the rebar view command collects them.
    RebarMemberList Entries(std::initializer_list<std::uint64_t> members) {
        RebarMemberList list;
        for (std::uint64_t id : members) {
            auto entry = std::make_unique<RebarMember>();
            entry->owner = Member(id);
            Member(id)->CollectRebar(entry.get(), 0, nullptr);
            list.push_back(std::move(entry));
        }
        return list;
    }
    std::wstring Text(int column, int row) {
        std::vector<wchar_t> buffer(ui::DataGridView::kLongText);
        const int n = pane_.GetCellText(column, row, buffer.data());
        return std::wstring(buffer.data(), static_cast<std::size_t>(n));
    }
    // Every cell read and every row measured, as a paint does.
    void ReadEverything() {
        const int rows = pane_.GetRowCount();
        for (int row = 0; row < rows; ++row) {
            pane_.GetRowHeight(row);
            for (int column = -1; column < 6; ++column)
                Text(column, row);
        }
        if (pane_.Grid().Hwnd()) {
            InvalidateRect(pane_.Grid().Hwnd(), nullptr, TRUE);
            UpdateWindow(pane_.Grid().Hwnd());
        }
    }
    void Select(int row) {
        ui::DataGridView::Range range;
        range.firstRow = row;
        range.rowCount = 1;
        range.firstColumn = 0;
        range.columnCount = 1;
        pane_.Grid().SetSelection(range);
    }

    CWnd frame_;
    TableViewPane pane_;
};

TEST_F(TableViewPaneTest, AFillListsMembersByCategoryThenTheSharedGroups) {
    const std::uint64_t kl1 = AddMember(
        L"KL1(2) 300x600", {ListBar(0, L"C20", 2, 5000, L"Top"), ListBar(0, L"C20", 2, 5200, L"top"),
                            ListBar(0, L"A8", 30, 1600, L"箍筋"), ListBar(0, L"C12", 4, 800, L"&01A")});
    const std::uint64_t l2 = AddMember(L"L2", {ListBar(0, L"B16", 3, 4000, L"")});
    // Bars only in a shared group: the member gets no rows and is not listed.
    const std::uint64_t slab = AddMember(L"B1", {ListBar(0, L"C10", 9, 3000, L"&01A")}, L"板:现浇板");
    std::vector<std::unique_ptr<ListBar>> loose;
    loose.push_back(std::make_unique<ListBar>(l2, L"C8", 6, 600, L"&03C拉筋"));
    Member(l2)->SetLoose(std::move(loose));

    EXPECT_EQ(pane_.FillFromEntries(Entries({kl1, l2, slab})), 3 + 1 + 3);
    struct Expect {
        int kind;
        const wchar_t* column0;
        bool closes;
    };
    const Expect rows[] = {
        {TableViewPane::kHeaderRow, L"KL1(2) 300x600  Top", false},
        {TableViewPane::kBarRow, L"C20", false},
        {TableViewPane::kBarRow, L"C20", true}, // "top" stays under "Top"
        {TableViewPane::kHeaderRow, L"KL1(2) 300x600  箍筋", false},
        {TableViewPane::kBarRow, L"A8", true},
        {TableViewPane::kHeaderRow, L"L2  *", false}, // no category
        {TableViewPane::kBarRow, L"B16", true},
        {TableViewPane::kHeaderRow, L"现浇板  ", false}, // group &01A: its first bar's member
        {TableViewPane::kBarRow, L"C10", false},         // longest first
        {TableViewPane::kBarRow, L"C12", false},
        {TableViewPane::kHeaderRow, L"梁  拉筋", false}, // group &03C of a bar the member keeps
        {TableViewPane::kBarRow, L"C8", false},
    };
    ASSERT_EQ(pane_.GetRowCount(), static_cast<int>(std::size(rows)));
    for (int i = 0; i < static_cast<int>(std::size(rows)); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pane_.Rows()[static_cast<std::size_t>(i)].kind, rows[i].kind);
        EXPECT_EQ(Text(0, i), rows[i].column0);
        EXPECT_EQ(pane_.Rows()[static_cast<std::size_t>(i)].closesCategory, rows[i].closes);
    }
    // The slab's group bar: its header names the slab after the colon of its display name.
    EXPECT_EQ(pane_.Rows()[7].member, slab);
    // Listed members are skipped by later fills; the group-only member is not listed.
    EXPECT_EQ(pane_.FillFromEntries(Entries({kl1, l2})), 0);
    EXPECT_EQ(pane_.GetRowCount(), static_cast<int>(std::size(rows)));
    pane_.Clear();
    EXPECT_EQ(pane_.GetRowCount(), 0);
    EXPECT_EQ(pane_.FillFromEntries(Entries({l2})), 2);
}

TEST_F(TableViewPaneTest, CellsShowSpecificationCountRemarkLengthAndWeight) {
    ListBar top(0, L"C20", 2, 5000, L"上部筋");
    top.remark = L"@200";
    ListBar twice(0, L"C16", 3, 2000, L"上部筋", 2);
    const std::uint64_t kl1 = AddMember(L"KL1", {top, twice});
    ASSERT_EQ(pane_.FillFromEntries(Entries({kl1})), 2);
    ReadEverything();

    const wchar_t* headers[] = {L"直径", L"简  图", L"料长", L"数量", L"备注", L"重量"};
    const int widths[] = {50, 280, 0, 80, 200, 120};
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(Text(c, -1), headers[c]);
        EXPECT_EQ(pane_.GetColumnWidth(c), widths[c]);
    }
    EXPECT_EQ(pane_.GetColumnWidth(-1), 50);
    EXPECT_EQ(pane_.GetColumnWidth(9), 120);
    EXPECT_EQ(Text(-1, 1), L"2");
    EXPECT_EQ(pane_.GetRowHeight(-1), 35);
    EXPECT_EQ(pane_.GetRowHeight(0), 50);

    EXPECT_EQ(Text(0, 1), L"C20");
    EXPECT_EQ(Text(3, 1), L"2");
    EXPECT_EQ(Text(4, 1), L"@200");
    EXPECT_EQ(Text(2, 1), L"5000"); // the hidden column that sizes the row
    EXPECT_EQ(Text(5, 1), L"24.680");
    EXPECT_EQ(Text(3, 2), L"3*2");
    EXPECT_EQ(Text(5, 2), L"18.954"); // 0.00617 x 256 x 3 x 2000 x 2 / 1000
    for (int row : {1, 2})
        EXPECT_GE(pane_.GetRowHeight(row), 60);
    // A header row spans the table and shows its text in its first cell alone.
    ui::DataGridView::Range range;
    ASSERT_TRUE(pane_.GetMergedRange(3, 0, &range));
    EXPECT_EQ(range.firstRow, 0);
    EXPECT_EQ(range.columnCount, 6);
    EXPECT_FALSE(pane_.GetMergedRange(0, 1, &range));
    EXPECT_EQ(Text(3, 0), L"");
    EXPECT_EQ(static_cast<std::uint32_t>(pane_.GetCellBackColor(2, 0)), 0x14FF00FFu);
    EXPECT_EQ(pane_.GetCellBackColor(2, 1), 0);
    EXPECT_EQ(pane_.GetCellKind(1, 1), 2);
    EXPECT_EQ(pane_.GetCellKind(3, 1), 1);
    EXPECT_NE(pane_.GetCellFont(0, 1), pane_.GetCellFont(3, 1)); // the symbol font
    EXPECT_NE(pane_.GetCellFont(0, 0), pane_.GetCellFont(3, 1)); // the header font
}

TEST_F(TableViewPaneTest, RowHeightsGrowPastTheSketchAndNeverFallBelowSixty) {
    struct Case {
        int sketch;
        int row;
    };
    const Case cases[] = {{20, 60}, {37, 60}, {38, 60}, {49, 60}, {50, 60}, {55, 65}, {120, 130}};
    std::vector<ListBar> bars;
    for (const Case& c : cases) {
        // A vertical stroke of the case's height with no value text.
        ListBar bar(0, L"C12", 1, 0, L"竖筋");
        bar.shape.resize(2);
        bar.shape[0].flags = 3 << 1;
        bar.shape[0].x = 10;
        bar.shape[1].x = 10;
        bar.shape[1].y = static_cast<float>(c.sketch);
        bars.push_back(bar);
    }
    const std::uint64_t member = AddMember(L"Z1", bars);
    ASSERT_EQ(pane_.FillFromEntries(Entries({member})), static_cast<int>(std::size(cases)));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(pane_.GetRowHeight(static_cast<int>(i) + 1), cases[i].row) << cases[i].sketch;
}

TEST_F(TableViewPaneTest, TypingIntoABarRowGoesToTheBar) {
    const std::uint64_t kl1 = AddMember(L"KL1", {ListBar(0, L"A20", 2, 5000, L"上部筋")});
    ASSERT_EQ(pane_.FillFromEntries(Entries({kl1})), 1);
    ListBar* bar = Bar(Member(kl1)->bars[0]);
    struct Case {
        int column;
        const wchar_t* text;
        bool taken;
        int code;
        const wchar_t* sent;
    };
    const Case cases[] = {
        {0, L"c", true, 0x400, L"C20"},  // the grade alone
        {0, L"c", false, 0, L""},        // the same grade again
        {0, L"18", true, 0x400, L"C18"}, // the diameter alone
        {0, L"0", false, 0, L""},           {0, L"100", false, 0, L""},  {3, L"7", true, 0x600, L"7"},
        {4, L"@150", true, 0x500, L"@150"}, {2, L"3000", false, 0, L""}, {5, L"1", false, 0, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.column << " " << c.code);
        bar->lastCode = 0;
        bar->lastText.clear();
        EXPECT_EQ(pane_.SetCellText(c.column, 1, c.text, static_cast<int>(std::wcslen(c.text))), c.taken);
        EXPECT_EQ(bar->lastCode, c.code);
        EXPECT_EQ(bar->lastText, c.sent);
    }
    EXPECT_EQ(Text(0, 1), L"C18");
    EXPECT_EQ(bar->grade, 3);
    EXPECT_EQ(bar->diameter, 18);
    EXPECT_FALSE(pane_.SetCellText(0, 0, L"C8", 2)); // a header row
    pane_.SetSketchValue(L"4500", 1, 1, 0x100);
    EXPECT_EQ(bar->lastCode, 0x100);
    EXPECT_EQ(bar->lastText, L"4500");
}

// A specification the parse takes is measured again: the row's height goes back to 0 once
// the text is handed to the bar, whatever the bar answers, and only then. The first
// specification found in the text counts: "2C22" is C22 (the leading 2 belongs to no
// specification).
TEST_F(TableViewPaneTest, ATakenSpecificationMeasuresTheRowAgain) {
    const std::uint64_t kl1 = AddMember(L"KL1", {ListBar(0, L"A20", 2, 5000, L"上部筋")});
    ASSERT_EQ(pane_.FillFromEntries(Entries({kl1})), 1);
    ListBar* bar = Bar(Member(kl1)->bars[0]);
    ASSERT_GT(pane_.GetRowHeight(1), 0);
    ASSERT_NE(pane_.Rows()[1].height, 0);

    bar->refuseEdits = true;
    EXPECT_FALSE(pane_.SetCellText(0, 1, L"2C22", 4)) << "the bar refused it";
    EXPECT_EQ(bar->lastCode, 0x400);
    EXPECT_EQ(bar->lastText, L"C22");
    EXPECT_EQ(pane_.Rows()[1].height, 0);

    ASSERT_GT(pane_.GetRowHeight(1), 0);
    bar->lastCode = 0;
    EXPECT_FALSE(pane_.SetCellText(0, 1, L"A20", 3)) << "the same specification";
    EXPECT_EQ(bar->lastCode, 0);
    EXPECT_NE(pane_.Rows()[1].height, 0) << "a text the parse refuses leaves the row as measured";

    bar->refuseEdits = false;
    EXPECT_TRUE(pane_.SetCellText(0, 1, L"2C22", 4));
    EXPECT_EQ(bar->grade, 3);
    EXPECT_EQ(bar->diameter, 22);
    EXPECT_EQ(pane_.Rows()[1].height, 0);
}

TEST_F(TableViewPaneTest, RowsAddedBelowAreKeptByTheDatabase) {
    const std::uint64_t kl1 =
        AddMember(L"KL1", {ListBar(0, L"C20", 2, 5000, L"上部筋"), ListBar(0, L"C22", 2, 5000, L"上部筋"),
                           ListBar(0, L"A8", 30, 1600, L"箍筋")});
    ASSERT_EQ(pane_.FillFromEntries(Entries({kl1})), 3);
    // Only the category's last bar row and added rows open the pop-up.
    EXPECT_EQ(pane_.MenuStateOfRow(0), 0);
    EXPECT_EQ(pane_.MenuStateOfRow(1), 0);
    EXPECT_EQ(pane_.MenuStateOfRow(2), 1);
    EXPECT_EQ(pane_.MenuStateOfRow(4), 1);
    Select(1);
    pane_.AddRowBelow();
    EXPECT_EQ(pane_.GetRowCount(), 5);

    Select(2);
    pane_.AddRowBelow();
    ASSERT_EQ(pane_.GetRowCount(), 6);
    EXPECT_EQ(pane_.Rows()[3].kind, TableViewPane::kAddedRow);
    EXPECT_EQ(pane_.MenuStateOfRow(3), 2);
    ReadEverything();
    EXPECT_EQ(Text(0, 3), L"C8");
    EXPECT_EQ(Text(3, 3), L"1");
    EXPECT_EQ(Text(2, 3), L"1000");
    EXPECT_EQ(Text(5, 3), L"0.395");
    EXPECT_EQ(static_cast<std::uint32_t>(pane_.GetCellBackColor(-1, 3)), 0xFFC8C8FFu);
    sys::RebarRowTable* table = Db().RebarRows().FindRowTable(kl1, L"上部筋");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rows.size(), 1u);

    // Below an added row: right after its record. The typed values go to the record.
    Select(3);
    pane_.AddRowBelow();
    ASSERT_EQ(table->rows.size(), 2u);
    EXPECT_EQ(pane_.Rows()[4].added, table->rows[1].get());
    EXPECT_TRUE(pane_.SetCellText(3, 4, L"12", 2));
    EXPECT_TRUE(pane_.SetCellText(0, 4, L"18", 2));
    EXPECT_TRUE(pane_.SetCellText(4, 4, L"加筋", 2));
    EXPECT_EQ(table->rows[1]->count, 12);
    EXPECT_EQ(table->rows[1]->gradeDiameter.diameter, 18);
    EXPECT_EQ(Text(4, 4), L"加筋");
    pane_.SetSketchValue(L"2500", 1, 4, 0x100);
    const std::int64_t typed = table->rows[1]->shape[0].length; // packed: copied out
    EXPECT_EQ(typed, 2500);
    EXPECT_EQ(Text(0, 4), L"C18");

    // A new fill shows the added rows under their category.
    pane_.Clear();
    ASSERT_EQ(pane_.FillFromEntries(Entries({kl1})), 3);
    ASSERT_EQ(pane_.GetRowCount(), 7);
    EXPECT_EQ(pane_.Rows()[3].kind, TableViewPane::kAddedRow);
    EXPECT_EQ(pane_.Rows()[4].kind, TableViewPane::kAddedRow);
    EXPECT_EQ(Text(3, 4), L"12");

    // Deleting takes the record out of the database.
    Select(3);
    pane_.DeleteRow();
    EXPECT_EQ(pane_.GetRowCount(), 6);
    EXPECT_EQ(table->rows.size(), 1u);
    // A bar row is not deleted.
    Select(2);
    pane_.DeleteRow();
    EXPECT_EQ(pane_.GetRowCount(), 6);
}

// An added row's count is the leading whole number of the text, refused below 1 without a
// word, the row keeping its count; a count beyond the record's int would wrap, and is refused
// too.
TEST_F(TableViewPaneTest, AnAddedRowsCountIsItsLeadingWholeNumber) {
    const std::uint64_t kl1 = AddMember(L"KL1", {ListBar(0, L"C20", 2, 5000, L"上部筋")});
    ASSERT_EQ(pane_.FillFromEntries(Entries({kl1})), 1);
    Select(1);
    pane_.AddRowBelow();
    ASSERT_EQ(pane_.Rows()[2].kind, TableViewPane::kAddedRow);
    sys::RebarRowTable* table = Db().RebarRows().FindRowTable(kl1, L"上部筋");
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rows.size(), 1u);
    const struct {
        const wchar_t* typed;
        int count; // 0: refused, the 7 kept
    } cases[] = {
        {L"0", 0},  {L"-3", 0},     {L"2147483648", 0}, {L"", 0},          {L"abc", 0},
        {L"12根", 12}, {L"3.7", 3}, {L" 5", 5},         {L"2147483647", 2147483647},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(pane_.SetCellText(3, 2, L"7", 1));
        app_.prompts.clear();
        EXPECT_EQ(pane_.SetCellText(3, 2, c.typed, static_cast<int>(std::wcslen(c.typed))), c.count != 0) << c.typed;
        EXPECT_TRUE(app_.prompts.empty()) << c.typed;
        EXPECT_EQ(table->rows[0]->count, c.count != 0 ? c.count : 7) << c.typed;
    }
}

// Closes the sketch editor once it is up, with OK (1) or Cancel (2), from a thread timer
// while the editor's modal loop runs; gives up after a while so that no test can hang.
class CloseEditor {
public:
    explicit CloseEditor(int result) {
        Result() = result;
        Ticks() = 0;
        timer_ = SetTimer(nullptr, 0, 10, &CloseEditor::Tick);
    }
    ~CloseEditor() { KillTimer(nullptr, timer_); }

private:
    static int& Result() {
        static int result = 0;
        return result;
    }
    static int& Ticks() {
        static int ticks = 0;
        return ticks;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        for (HWND w : {GetActiveWindow(), GetForegroundWindow()}) {
            if (auto* form = dynamic_cast<ui::SketchEditForm*>(ui::Control::FromHwnd(w))) {
                form->CloseWithResult(Result());
                return;
            }
        }
        if (++Ticks() > 500) PostQuitMessage(0);
    }
    UINT_PTR timer_ = 0;
};

TEST_F(TableViewPaneTest, DoubleClickingAnAddedRowsSketchEditsItsShape) {
    const std::uint64_t kl1 = AddMember(L"KL1", {ListBar(0, L"C20", 2, 5000, L"上部筋")});
    ASSERT_EQ(pane_.FillFromEntries(Entries({kl1})), 1);
    Select(1);
    pane_.AddRowBelow();
    ReadEverything();
    sys::RebarRow* record = Db().RebarRows().FindRowTable(kl1, L"上部筋")->rows[0].get();
    record->shape[1].x = 600; // drawn far wider than its cell allows
    // Only the sketch cell of an added row opens the editor.
    EXPECT_FALSE(pane_.OnCellDoubleClick(0, 2));
    EXPECT_FALSE(pane_.OnCellDoubleClick(1, 1));
    {
        CloseEditor cancel(2);
        EXPECT_TRUE(pane_.OnCellDoubleClick(1, 2));
    }
    EXPECT_FLOAT_EQ(+record->shape[1].x, 600.0f);
    {
        CloseEditor ok(1);
        EXPECT_TRUE(pane_.OnCellDoubleClick(1, 2));
    }
    ASSERT_EQ(record->shape.size(), 2u);
    // Squeezed to 190 units at most, the length kept.
    EXPECT_LE(record->shape[1].x - record->shape[0].x, 190.0f);
    EXPECT_GT(record->shape[1].x - record->shape[0].x, 50.0f);
    const std::int64_t length = record->shape[0].length;
    EXPECT_EQ(length, 1000);
    EXPECT_EQ(pane_.Rows()[2].height, 0);
}

TEST_F(TableViewPaneTest, AnAddedRowWhoseRecordIsGoneIsDroppedWithoutTouchingIt) {
    const std::uint64_t kl1 = AddMember(L"KL1", {ListBar(0, L"C20", 2, 5000, L"上部筋")});
    ASSERT_EQ(pane_.FillFromEntries(Entries({kl1})), 1);
    Select(1);
    pane_.AddRowBelow();
    ASSERT_EQ(pane_.GetRowCount(), 3);
    // The project's rows were cleared behind the pane's back (another project's rows read).
    Db().RebarRows().ClearRebarRows();
    ReadEverything();
    EXPECT_EQ(Text(0, 2), L"");
    EXPECT_FALSE(pane_.SetCellText(3, 2, L"5", 1));
    Select(2);
    pane_.DeleteRow();
    EXPECT_EQ(pane_.GetRowCount(), 2);
}

TEST_F(TableViewPaneTest, RecalculationAndUndoNeverReachFreedBars) {
    const std::uint64_t kl1 = AddMember(L"KL1", {});
    Compute(kl1);
    Compute(kl1); // the second run's bars are listed
    ASSERT_EQ(pane_.FillFromEntries(Entries({kl1})), 2);
    ReadEverything();
    EXPECT_EQ(Text(2, 1), L"5200");
    const std::uint64_t listed = pane_.Rows()[1].bar.id;

    // Undo takes the listed bars away and brings back the first run's; once the undo
    // records go (a change of floor empties them) the listed bars are freed.
    ASSERT_TRUE(Db().Undo());
    ReadEverything();
    EXPECT_EQ(Text(0, 1), L""); // a bar that is gone shows nothing
    Db().ClearUndo();
    ASSERT_EQ(Db().Lookup(listed), nullptr);
    ReadEverything();
    EXPECT_EQ(Text(0, 1), L"");
    EXPECT_EQ(Text(3, 1), L"");

    // The rows follow the model once it says it changed.
    pane_.OnModelChanged();
    ReadEverything();
    ASSERT_EQ(pane_.GetRowCount(), 4);
    EXPECT_EQ(Text(2, 1), L"5100");
    Compute(kl1);
    pane_.OnModelChanged();
    ReadEverything();
    EXPECT_EQ(Text(2, 1), L"5200");
    EXPECT_EQ(Text(0, 3), L"A8");
}

TEST_F(TableViewPaneTest, BarsAMemberKeepsAreAskedForAgain) {
    const std::uint64_t kl1 = AddMember(L"KL1", {});
    std::vector<std::unique_ptr<ListBar>> loose;
    loose.push_back(std::make_unique<ListBar>(kl1, L"C12", 4, 800, L"&01A"));
    Member(kl1)->SetLoose(std::move(loose));
    ASSERT_EQ(pane_.FillFromEntries(Entries({kl1})), 1);
    ReadEverything();
    EXPECT_EQ(Text(0, 1), L"C12");
    // The member replaces (frees) the bars it keeps; the row reads the new one.
    std::vector<std::unique_ptr<ListBar>> replaced;
    replaced.push_back(std::make_unique<ListBar>(kl1, L"C14", 4, 800, L"&01A"));
    Member(kl1)->SetLoose(std::move(replaced));
    ReadEverything();
    EXPECT_EQ(Text(0, 1), L"C14");
    Member(kl1)->SetLoose({});
    ReadEverything();
    EXPECT_EQ(Text(0, 1), L"");
}

TEST_F(TableViewPaneTest, TheViewsSelectionSelectsTheBarsRow) {
    const std::uint64_t kl1 =
        AddMember(L"KL1", {ListBar(0, L"C20", 2, 5000, L"上部筋"), ListBar(0, L"A8", 30, 1600, L"箍筋"),
                           ListBar(0, L"C12", 4, 800, L"&01A")});
    ASSERT_EQ(pane_.FillFromEntries(Entries({kl1})), 3);
    const std::uint64_t stirrup = Member(kl1)->bars[1];
    // The member and its bar are shown on the floor, where the view selects them.
    sys::InBlockTable* floor = static_cast<sys::InBlockTable*>(Db().Lookup(Db().CurrentFloorId()));
    ASSERT_NE(floor, nullptr);
    for (std::uint64_t id : {kl1, stirrup}) {
        floor->AppendEntity(static_cast<sys::Entity*>(Db().Lookup(id)));
        floor->SetEntryFlags(id, 2, false);
    }
    document_->SelectEntities(&stirrup, 1);
    pane_.SelectRowOfEntity(1, 0);
    ui::DataGridView::Range range;
    pane_.Grid().GetSelection(&range);
    EXPECT_EQ(range.firstRow, 3);
    EXPECT_EQ(range.columnCount, 6);
    // Choosing a bar row in the grid highlights the bar in the view.
    Select(1);
    auto flagsOf = [&](std::uint64_t id) {
        sys::EntityTable* entry = floor->FindEntry(id);
        return entry ? entry->flags : -1;
    };
    Select(3);
    EXPECT_NE(flagsOf(stirrup) & 4, 0);
    // The member itself finds its bar in the shared group.
    document_->SelectEntities(&kl1, 1);
    pane_.SelectRowOfEntity(1, 0);
    pane_.Grid().GetSelection(&range);
    EXPECT_EQ(range.firstRow, 5);
    // A flag, or nothing selected, leaves the selection.
    document_->SelectEntities(&stirrup, 1);
    pane_.SelectRowOfEntity(1, 1);
    pane_.Grid().GetSelection(&range);
    EXPECT_EQ(range.firstRow, 5);
}

TEST_F(TableViewPaneTest, WithoutADocumentNothingIsListed) {
    const std::uint64_t kl1 = AddMember(L"KL1", {ListBar(0, L"C20", 2, 5000, L"上部筋")});
    RebarMemberList entries = Entries({kl1});
    ASSERT_EQ(pane_.FillFromEntries(entries), 1);
    app_.document = nullptr;
    // Rows of a database that is no longer open are dropped.
    EXPECT_EQ(pane_.GetRowCount(), 0);
    EXPECT_EQ(pane_.FillFromEntries(entries), 0);
    app_.document = document_.get();
}

// The pane as it paints a member, its categories, an added row and a shared group: sketches,
// symbols, merged headers and colours compared with the picture kept in golden/ (also written
// where QUARNEL_LIST_SCREENSHOT says).
TEST_F(TableViewPaneTest, PaintsAsItsGoldenPicture) {
    ListBar top(0, L"C22", 4, 6250, L"上部通长筋");
    top.remark = L"贯通";
    ListBar bottom(0, L"C25", 3, 5980, L"下部筋");
    ListBar stirrup(0, L"A8", 42, 1680, L"箍筋");
    stirrup.remark = L"@100/200";
    const std::uint64_t kl1 =
        AddMember(L"KL1(2) 300x600", {top, bottom, stirrup, ListBar(0, L"C12", 6, 900, L"&01A")});
    const std::uint64_t l3 = AddMember(L"L3(1) 250x500", {ListBar(0, L"C18", 2, 4200, L"上部筋")});
    ASSERT_EQ(pane_.FillFromEntries(Entries({kl1, l3})), 5);
    Select(5);
    pane_.AddRowBelow();
    ReadEverything();
    Pump();
    RECT window{};
    GetWindowRect(pane_.GetSafeHwnd(), &window);
    windowgolden::Picture picture(window.right - window.left, window.bottom - window.top);
    ASSERT_TRUE(picture.Valid());
    windowgolden::Composite(picture, pane_.GetSafeHwnd(), POINT{0, 0});
    if (const char* path = listtest::ScreenshotPath())
        EXPECT_TRUE(windowgolden::SavePng(picture, std::filesystem::path(path)));
    windowgolden::ExpectMatchesGolden(picture, windowgolden::GoldenDirBeside(__FILE__),
                                      std::filesystem::temp_directory_path() / "quarnel-golden-actual",
                                      "table_view_pane", 24, 40);
}

} // namespace
