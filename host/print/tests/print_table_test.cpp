// The print form's table over print rows of stub members: columns, merged header blocks,
// measured rows with their length and weight, edits of stored rows only; and a picture of
// the table in a grid (QUARNEL_PRINT_SCREENSHOT names it; run under an X display).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "host/print/print_table.h"
#include "host/quantity/tests/list_fixture.h"
#include "platform/controls/tests/golden_support/window_golden.h"
#include "tolvek/sys/rebarrows/rebar_row.h"
#include "tolvek/sys/rebarrows/rebar_row_map.h"
#include "tolvek/ui/sketch/sketch_vertex.h"

namespace {

using host::print::PrintRowKind;
using host::print::PrintRowSet;
using host::print::PrintTable;
using listtest::ListBar;

void PrintTablePump() {
    MSG msg;
    for (int i = 0; i < 500 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

class PrintTableTest : public listtest::ListFixture {
protected:
    std::wstring Text(PrintTable& table, int column, int row) {
        std::wstring buffer(ui::DataGridView::kCellText, L'\0');
        const int n = table.GetCellText(column, row, buffer.data());
        return buffer.substr(0, static_cast<std::size_t>(n));
    }
};

TEST_F(PrintTableTest, HeaderBlocksMeasuredRowsAndStoredEdits) {
    const std::uint64_t a = AddMember(L"KL1", {ListBar(0, L"C25", 4, 6000, L"")});
    const std::uint64_t b = AddMember(L"KL1", {ListBar(0, L"C25", 4, 6000, L"")});
    for (std::uint64_t id : {a, b})
        Db().RebarRows().AddRebarRow(id, L"*", sys::GradeDiameter::FromText(L"C20"), 3, nullptr);
    PrintRowSet set;
    set.memberIds = {a, b};
    set.CollectMembers(&Db());
    PrintTable table(set, nullptr);
    ASSERT_EQ(table.GetRowCount(), 3);
    EXPECT_EQ(table.GetColumnCount(), 7);
    EXPECT_EQ(Text(table, 1, -1), L"简  图");
    EXPECT_EQ(Text(table, -1, 2), L"3");
    EXPECT_EQ(table.GetRowHeight(-1), 35);
    EXPECT_EQ(table.GetRowHeight(0), 50);
    ui::DataGridView::Range range{};
    ASSERT_TRUE(table.GetMergedRange(3, 0, &range));
    EXPECT_EQ(range.columnCount, 7);
    EXPECT_FALSE(table.GetMergedRange(3, 1, &range));
    EXPECT_EQ(Text(table, 0, 0), L"KL1(2个)");
    EXPECT_EQ(table.GetCellKind(1, 1), 2);
    EXPECT_EQ(table.GetCellKind(2, 1), 1);

    // Measuring the bar row fills its cut length and weight.
    EXPECT_GE(table.GetRowHeight(1), 50);
    EXPECT_EQ(Text(table, 2, 1), L"6000");
    EXPECT_EQ(Text(table, 5, 1), L"185.100"); // 25² × 0.00617 × 6000 × 4 × 2 pieces
    EXPECT_EQ(Text(table, 3, 1), L"4*2");
    EXPECT_EQ(Text(table, 4, 1), L"8");

    // Only the stored row takes edits; "c" sets the grade, "0" and "120" are refused.
    ASSERT_EQ(set.rows[2].kind, PrintRowKind::StoredRow);
    EXPECT_FALSE(table.SetCellText(0, 1, L"C20", 3));
    EXPECT_TRUE(table.SetCellText(0, 2, L"b", 1));
    EXPECT_EQ(set.rows[2].storedRow->gradeDiameter.grade, 2);
    EXPECT_FALSE(table.SetCellText(0, 2, L"0", 1));
    EXPECT_FALSE(table.SetCellText(0, 2, L"120", 3));
    EXPECT_TRUE(table.SetCellText(3, 2, L"5", 1));
    EXPECT_EQ(Text(table, 4, 2), L"10");
    EXPECT_FALSE(table.SetCellText(3, 2, L"0", 1));
    // A refused count keeps the row's 5 (5 × 2 pieces = 10) without a word; a count and a
    // diameter are the whole numbers their texts start with.
    app_.prompts.clear();
    EXPECT_FALSE(table.SetCellText(3, 2, L"abc", 3));
    EXPECT_EQ(Text(table, 4, 2), L"10");
    EXPECT_TRUE(table.SetCellText(3, 2, L"3x", 2));
    EXPECT_EQ(Text(table, 4, 2), L"6");
    EXPECT_TRUE(table.SetCellText(0, 2, L"12ab", 4));
    EXPECT_EQ(set.rows[2].storedRow->gradeDiameter.diameter, 12);
    EXPECT_TRUE(app_.prompts.empty());
    EXPECT_TRUE(table.SetCellText(6, 2, L"附加", 2));
    EXPECT_EQ(Text(table, 6, 2), L"附加");
    EXPECT_FALSE(table.SetCellText(2, 2, L"100", 3));
}

TEST_F(PrintTableTest, OnlyAStoredRowsSketchTakesValuesAndOpensTheEditor) {
    const std::uint64_t a = AddMember(L"KL1", {ListBar(0, L"C25", 4, 6000, L"")});
    sys::RebarRow* stored = Db().RebarRows().AddRebarRow(a, L"*", sys::GradeDiameter::FromText(L"C20"), 3, nullptr);
    ASSERT_NE(stored, nullptr);
    stored->shape.resize(2);
    stored->shape[0].length = 1000;
    stored->shape[1].x = 100;
    PrintRowSet set;
    set.memberIds = {a};
    set.CollectMembers(&Db());
    PrintTable table(set, nullptr);
    // The vertex record is packed: its length is read by value.
    auto length = [&](std::size_t i) -> std::int64_t { return stored->shape[i].length; };
    ASSERT_EQ(set.rows.at(2).kind, PrintRowKind::StoredRow);
    set.rows[1].lengthText = L"6000";
    set.rows[2].lengthText = L"1000";

    // A length typed into the first vertex of the stored sketch; the row measures again.
    table.SetSketchValue(L"2500", 1, 2, ui::kTagValue | 0);
    EXPECT_EQ(length(0), 2500);
    EXPECT_TRUE(set.rows[2].lengthText.empty());
    // An angle outside 0..179 is refused; 90 is taken.
    set.rows[2].lengthText = L"2500";
    table.SetSketchValue(L"200", 1, 2, ui::kTagAngle | 1);
    EXPECT_EQ(stored->shape[1].angle, 0);
    EXPECT_EQ(set.rows[2].lengthText, L"2500");
    table.SetSketchValue(L"90", 1, 2, ui::kTagAngle | 1);
    EXPECT_EQ(stored->shape[1].angle, 90);
    // The printed list reads an angle as the pane does: the integer part of the number at the
    // start of the text, taken from 0 to 179, without a word.
    app_.prompts.clear();
    const std::pair<const wchar_t*, int> angles[] = {{L"30ab", 30}, {L"179.5", 179}, {L"-0.5", 0},
                                                     {L"181", 0},   {L"44.5", 44}};
    for (const auto& [typed, angle] : angles) {
        table.SetSketchValue(typed, 1, 2, ui::kTagAngle | 1);
        EXPECT_EQ(stored->shape[1].angle, angle) << angle;
    }
    EXPECT_TRUE(app_.prompts.empty());
    // Another column, a bar row or a vertex past the shape take nothing.
    table.SetSketchValue(L"777", 2, 2, ui::kTagValue | 0);
    table.SetSketchValue(L"777", 1, 2, ui::kTagValue | 5);
    table.SetSketchValue(L"777", 1, 1, ui::kTagValue | 0);
    EXPECT_EQ(length(0), 2500);
    EXPECT_EQ(set.rows[1].lengthText, L"6000");

    // The editor is the stored row's sketch cell's only, below the first row.
    EXPECT_TRUE(table.OnCellDoubleClick(1, 2));
    EXPECT_FALSE(table.OnCellDoubleClick(0, 2));
    EXPECT_FALSE(table.OnCellDoubleClick(1, 1));
    EXPECT_FALSE(table.OnCellDoubleClick(1, 0));
}

TEST_F(PrintTableTest, Screenshot) {
    const char* path = std::getenv("QUARNEL_PRINT_SCREENSHOT");
    if (!path) GTEST_SKIP() << "QUARNEL_PRINT_SCREENSHOT names no picture";
    std::vector<std::uint64_t> ids;
    ids.push_back(AddMember(L"KZ1", {ListBar(0, L"C25", 12, 3600, L""), ListBar(0, L"C25", 12, 1200, L"插筋")},
                            L"柱:框架柱"));
    for (int i = 0; i < 2; ++i) {
        ListBar stirrup(0, L"A8", 42, 1680, L"");
        stirrup.remark = L"@100/200";
        ids.push_back(AddMember(L"KL1", {ListBar(0, L"C22", 4, 6250, L""), stirrup}));
    }
    ids.push_back(AddMember(L"KL10", {ListBar(0, L"C20", 2, 4200, L"")}));
    ids.push_back(AddMember(L"KL2", {ListBar(0, L"C18", 3, 5100, L"")}));
    PrintRowSet set;
    set.memberIds = ids;
    set.CollectMembers(&Db());

    HWND frame = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 0, 0, 900, 600, nullptr, nullptr,
                                 nullptr, nullptr);
    ASSERT_NE(frame, nullptr);
    {
        ui::DataGridView grid;
        grid.CreateWindowIn(frame);
        ::SetWindowPos(grid.Hwnd(), nullptr, 0, 0, 900, 600, SWP_NOZORDER | SWP_SHOWWINDOW);
        PrintTable table(set, &grid);
        table.symbolFont = grid.AddFont(L"DODI", 12.0f, 0);
        table.textFont = grid.AddFont(L"宋体", 12.0f, 0);
        table.boldFont = grid.AddFont(L"宋体", 14.0f, 1);
        grid.SetDocument(&table);
        PrintTablePump();
        InvalidateRect(grid.Hwnd(), nullptr, TRUE);
        UpdateWindow(grid.Hwnd());
        PrintTablePump();
        windowgolden::Picture picture(900, 600);
        ASSERT_TRUE(picture.Valid());
        windowgolden::Composite(picture, frame, POINT{0, 0});
        EXPECT_TRUE(windowgolden::SavePng(picture, std::filesystem::path(path)));
        grid.SetDocument(nullptr);
        DestroyWindow(grid.Hwnd());
    }
    DestroyWindow(frame);
}

} // namespace
