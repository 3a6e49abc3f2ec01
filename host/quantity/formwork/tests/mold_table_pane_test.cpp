// The formwork pane "模板量": rows per stored entry and per polyline, the total row, partition
// labels, in-place edits of member and polyline formulas, the copied HTML, and rows that
// outlive the floor records they came from.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/windows.h"

#include "host/quantity/formwork/floor_mold_data.h"
#include "host/quantity/formwork/mold_data_store.h"
#include "host/quantity/formwork/mold_table.h"
#include "host/quantity/formwork/tests/mold_test_support.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/formwork/zr_mold_polyline.h"

namespace {

using moldtest::MoldTest;
using moldtest::Spec;

// Stores formulas in the current floor's FloorMoldData, hands members and polylines to a MoldTable
// through Select, and reads the result back cell by cell. The floor record is shared by test and
// pane: a member's cell edited in the pane is checked in the record, and a change made in the
// record is checked in the pane. Polylines carry their own formula on the entity, so those rows
// are compared with AreaText instead. The last test alone gives the pane a window; the others call
// its cell functions without one.
class MoldPaneTest : public MoldTest {
protected:
    // The cast is unchecked, so the id must belong to an entity that is still in the database.
    sys::Entity* Object(std::uint64_t id) { return static_cast<sys::Entity*>(Database().GetObject(id)); }
    // Rows are expected in the order of the ids. The pointer array lives only until this returns.
    void Select(MoldTable& pane, const std::vector<std::uint64_t>& ids) {
        std::vector<sys::Entity*> objects;
        for (std::uint64_t id : ids) objects.push_back(Object(id));
        pane.SetSelection(objects.data(), static_cast<int>(objects.size()));
    }
    // Reads the formula from the entity, not from the pane, so it shows whether an edit reached
    // the polyline. The id must be a polyline's, as the cast is unchecked.
    std::wstring AreaText(std::uint64_t polyline) {
        std::wstring text;
        static_cast<sys::ZrMoldPolyline*>(Database().GetObject(polyline))->AreaFormulaText(text);
        return text;
    }
    // The four columns in order: label, area formula, area, volume. CellText takes the column
    // first, then the row.
    std::vector<std::wstring> Row(MoldTable& pane, int r) {
        std::vector<std::wstring> out;
        for (int c = 0; c < 4; ++c) out.push_back(pane.CellText(c, r));
        return out;
    }
};

TEST_F(MoldPaneTest, RowsPerPartitionAndPolylineWithATotalRow) {
    const std::uint64_t beam = AddMember(Spec().Label(L"KL1"));
    const std::uint64_t bare = AddMember(Spec().Label(L"KL2"));
    const std::uint64_t plate = AddPolyline(L"补模", L"", 2000, 500);
    // The first path has no name and so is labelled by its number, 分区1; the second shows its own
    // name.
    Partition({{0, 1}, {1, 2}}, {L"", L"西区"});
    FloorMoldData& data = GetFloorMoldData(Database().CurrentFloorId());
    data.SetAreaFormula(beam, 1, L"1+2");
    data.SetVolumeFormula(beam, 1, L"0.5");
    // Not a number: the row reads 错误 and adds 0 to the total, which is 3 + 0 + 4 = 7.
    data.SetAreaFormula(beam, 2, L"x");
    // Partition 5 has no path among the two above, yet its entry still gets a row and counts in
    // the total.
    data.SetAreaFormula(beam, 5, L"4");
    MoldTable pane;

    Select(pane, {beam});
    EXPECT_EQ(pane.GetRowCount(), 4) << "three entries and the total";
    EXPECT_EQ(Row(pane, 0), (std::vector<std::wstring>{L"KL1(分区1)", L"1+2", L"3", L"0.500"}));
    EXPECT_EQ(Row(pane, 1), (std::vector<std::wstring>{L"KL1(西区)", L"x", L"错误", L"0"}));
    EXPECT_EQ(pane.CellText(0, 2), L"KL1") << "no fifth path: no parenthesis";
    EXPECT_EQ(Row(pane, 3), (std::vector<std::wstring>{L"总计", L"", L"7", L"0.500"}));
    EXPECT_EQ(pane.GetCellBackColor(2, 3), 0xB0C4DEu) << "LightSteelBlue; a top byte of 0 paints opaque";
    EXPECT_EQ(pane.GetCellFlags(1, 3), 0x8001) << "the total row is read-only";

    // One row: no total row. A member never calculated and other objects give none.
    Select(pane, {plate, bare});
    EXPECT_EQ(pane.GetRowCount(), 1);
    // 2000 × 500 in millimetres is 1 m². Whole values print without decimals, others with three.
    EXPECT_EQ(Row(pane, 0), (std::vector<std::wstring>{L"补模", AreaText(plate), L"1", L"0.500"}));
}

TEST_F(MoldPaneTest, EditsChangeTheStoreForMembersAndOnlyTheRowForPolylines) {
    const std::uint64_t beam = AddMember(Spec().Label(L"KL1"));
    const std::uint64_t failing = AddMember(Spec().Label(L"KL2"));
    const std::uint64_t plate = AddPolyline(L"补模", L"", 2000, 500);
    FloorMoldData& data = GetFloorMoldData(Database().CurrentFloorId());
    data.SetAreaFormula(beam, 0, L"1");
    data.SetAreaFormula(failing, 0, L"(");
    MoldTable pane;
    Select(pane, {beam, failing, plate});
    // 1 for KL1, 0 for the formula that fails and 1 for the plate.
    EXPECT_EQ(pane.CellText(2, 3), L"2") << "the failed row counts 0";

    // A member's edit goes through to the floor record and marks it modified; the total follows at
    // once: 2.5 + 0 + 1 = 3.5.
    pane.SetCellText(1, 0, L"2.5");
    EXPECT_EQ(data.Find(beam)->front().areaFormula, L"2.5");
    EXPECT_TRUE(data.modified);
    EXPECT_EQ(pane.CellText(2, 3), L"3.500");

    // Row 2 is the plate. The total takes the typed 10 (2.5 + 0 + 10 = 12.5), but selecting the
    // plate again brings back the entity's formula, so the edit lasts only as long as the row.
    pane.SetCellText(1, 2, L"10");
    EXPECT_EQ(pane.CellText(2, 2), L"10");
    EXPECT_EQ(pane.CellText(2, 3), L"12.500");
    Select(pane, {plate});
    EXPECT_EQ(pane.CellText(1, 0), AreaText(plate)) << "the polyline keeps its own formula";

    pane.SetCellText(1, 0, L"oops(");
    EXPECT_EQ(pane.CellText(2, 0), L"0") << "after an edit a failing formula shows 0";
    // 49 is not taken and the width reads 600; 50 is accepted.
    pane.SetColumnWidth(1, 49);
    EXPECT_EQ(pane.GetColumnWidth(1), 600);
    pane.SetColumnWidth(1, 50);
    EXPECT_EQ(pane.GetColumnWidth(1), 50);
}

TEST_F(MoldPaneTest, TheCopiedTableHasEveryRowAndNoHeader) {
    const std::uint64_t beam = AddMember(Spec().Label(L"KL1"));
    FloorMoldData& data = GetFloorMoldData(Database().CurrentFloorId());
    data.SetAreaFormula(beam, 0, L"1");
    data.SetAreaFormula(beam, 1, L"2");
    MoldTable pane;
    Select(pane, {beam});
    const std::string html = pane.TableHtml();
    // rfind from position 0 returning 0 means the text starts with this. Partition 0 gives the
    // plain label, without parentheses.
    EXPECT_EQ(html.rfind("<table border=\"1\" cellspacing=\"0\" cellpadding=\"0\" style=\"border-collapse: "
                         "collapse; border: medium none\">\n<tr>\n<td align=\"center\">KL1</td>\r\n"
                         "<td align=\"left\">1</td>\r\n",
                         0),
              0u)
        << html;
    std::size_t rows = 0;
    for (std::size_t at = html.find("<tr>"); at != std::string::npos; at = html.find("<tr>", at + 1)) ++rows;
    // Two entries and the total.
    EXPECT_EQ(rows, 3u);
    EXPECT_EQ(html.find("模板量计算式"), std::string::npos);
    EXPECT_NE(html.find("总计"), std::string::npos);
    // The closing tag is 8 characters and the line end 2.
    EXPECT_EQ(html.substr(html.size() - 10), "</table>\r\n");
}

// A calculation refills the floor's lists and opening a project deletes the records; the
// pane's rows never reach into what was freed.
TEST_F(MoldPaneTest, RowsNeverOutliveTheRecordsTheyShow) {
    const std::uint64_t beam = AddMember(Spec().Label(L"KL1"));
    FloorMoldData& data = GetFloorMoldData(Database().CurrentFloorId());
    data.SetAreaFormula(beam, 0, L"1");
    MoldTable pane;
    Select(pane, {beam});
    ASSERT_EQ(pane.GetRowCount(), 1);

    // Clearing and setting again replaces the entry behind a row already on show, with no new
    // Select in between.
    data.ClearMember(beam);
    data.SetAreaFormula(beam, 0, L"7");
    EXPECT_EQ(pane.CellText(1, 0), L"7") << "the entry is looked up again";
    data.ClearMember(beam);
    EXPECT_EQ(pane.CellText(1, 0), L"");
    pane.SetCellText(1, 0, L"9"); // its entry is gone: nothing to change
    // Find still returns a list for a cleared member, an empty one; the edit must not put an entry
    // back into it.
    EXPECT_TRUE(data.Find(beam)->empty());

    data.SetAreaFormula(beam, 0, L"1");
    // The records are deleted here, so data dangles from this line on and only the pane may be
    // used.
    ClearMoldData();
    EXPECT_EQ(pane.GetRowCount(), 0);
    EXPECT_EQ(pane.CellText(1, 0), L"");
}

} // namespace

namespace {

LRESULT CALLBACK PlainProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(hwnd, msg, wParam, lParam);
}

// The pane as the main frame makes it: a window with the grid inside, whose "复制表" puts the
// rows on the clipboard in the "HTML Format" (the header first) next to what is there.
TEST_F(MoldPaneTest, CopyTablePutsTheRowsOnTheClipboardAsHtml) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = &PlainProc;
    wc.lpszClassName = L"MoldPaneTestParent";
    RegisterClassW(&wc);
    HWND parent = CreateWindowExW(0, L"MoldPaneTestParent", L"模板量测试", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0,
                                  800, 300, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(parent, nullptr);
    MoldTable pane;
    ASSERT_TRUE(pane.Create(L"模板量", CWnd::FromHandle(parent), RECT{0, 0, 800, 200}, TRUE, 305,
                            WS_CHILD | WS_VISIBLE | CBRS_BOTTOM));
    pane.MoveWindow(0, 0, 800, 200);
    // Lets the pending window messages run before the grid is looked at.
    moldtest::Pump();
    EXPECT_EQ(pane.Grid().GetDocument(), &pane);

    const std::uint64_t beam = AddMember(Spec().Label(L"KL1"));
    FloorMoldData& data = GetFloorMoldData(Database().CurrentFloorId());
    data.SetAreaFormula(beam, 0, L"1");
    data.SetAreaFormula(beam, 1, L"2");
    Select(pane, {beam});
    EXPECT_GE(pane.GetRowHeight(0), 40) << "measured in the grid's window";

    // The clipboard is opened for a real window because EmptyClipboard makes that window the
    // owner; with a null one, SetClipboardData would fail.
    ASSERT_TRUE(OpenClipboard(parent));
    EmptyClipboard();
    const char text[] = "kept";
    // SetClipboardData needs movable memory. Once it succeeds the system owns the block, so the
    // test does not free it.
    HGLOBAL kept = GlobalAlloc(GMEM_MOVEABLE, sizeof text);
    std::memcpy(GlobalLock(kept), text, sizeof text);
    GlobalUnlock(kept);
    SetClipboardData(CF_TEXT, kept);
    // Closed before the command is sent: the pane could not open the clipboard while the parent
    // window holds it.
    CloseClipboard();

    // SendMessage returns after the command has been handled, so the clipboard can be read
    // straight away.
    pane.SendMessage(WM_COMMAND, MoldTable::kCopyTableCommand, 0);
    ASSERT_TRUE(OpenClipboard(parent));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_TEXT)) << "the clipboard is not emptied first";
    HANDLE html = GetClipboardData(RegisterClipboardFormatW(L"HTML Format"));
    ASSERT_NE(html, nullptr);
    // The handle belongs to the clipboard, so the text is copied out before it is closed and the
    // handle is not freed.
    const std::string copied(static_cast<const char*>(GlobalLock(html)));
    GlobalUnlock(html);
    CloseClipboard();
    EXPECT_EQ(copied.rfind("Version:1.0\r\n", 0), 0u) << copied;
    EXPECT_NE(copied.find(pane.TableHtml()), std::string::npos) << copied;

    // The pane's window goes before its parent, while the pane object still exists.
    pane.DestroyWindow();
    DestroyWindow(parent);
}

} // namespace
