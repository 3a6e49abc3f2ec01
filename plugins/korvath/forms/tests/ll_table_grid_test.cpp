/*
 * Drives the coupling beam grid through its document, without a window: text is typed and read by
 * cell, then compared with the rows of the LL_Table behind it. Grid row 0 is the heading, so grid
 * row n shows table.rows[n - 1], and the last grid row is an empty one that takes a new beam.
 */
#include "plugins/korvath/forms/ll_table_grid.h"

#include <gtest/gtest.h>

#include <string>

#include "plugins/korvath/forms/ui_beam_table.h"

namespace korvath {
namespace {

bool Type(UIBeamTable& doc, int column, int row, const std::wstring& text)
{
    return doc.SetCellText(column, row, text.c_str(), static_cast<int>(text.size()));
}

// The returned count sets the string's length, so nothing here relies on a closing null. The text
// has to fit the 256 characters.
std::wstring LlTableGridCell(UIBeamTable& doc, int column, int row)
{
    wchar_t buffer[256];
    const int n = doc.GetCellText(column, row, buffer);
    return std::wstring(buffer, static_cast<std::size_t>(n));
}

LLRow LlTableGridRow(const wchar_t* name, const wchar_t* text)
{
    notation::BeamNotation parsed;
    notation::ParseBeamNotation(text, &parsed);
    return LLRow::Make(name, parsed);
}

TEST(CouplingBeamGrid, ShapeKindsAndFormats)
{
    LL_Table table;
    table.ResetDefaults();
    table.enabled = true;
    LLTableGrid grid(table);
    UIBeamTable doc(&grid, kTableFloorLL, true);
    EXPECT_TRUE(doc.enabled);
    EXPECT_EQ(doc.GetColumnCount(), 2) << "no extra column";
    EXPECT_EQ(doc.GetRowCount(), 5) << "header, three beams, the empty row";
    EXPECT_EQ(LlTableGridCell(doc, 0, 0), L"名称");
    EXPECT_EQ(LlTableGridCell(doc, 1, 0), L"配筋");
    EXPECT_EQ(doc.GetColumnWidth(0), 80);
    EXPECT_EQ(doc.GetColumnWidth(1), 300);
    EXPECT_EQ(LlTableGridCell(doc, 0, 3), L"LL3");
    const std::wstring line = LlTableGridCell(doc, 1, 3);
    // rfind from position 0 matches only at the start, so this checks that the section leads the
    // line.
    EXPECT_EQ(line.rfind(L"200x1000 ", 0), 0u) << line;
    EXPECT_NE(line.find(L"3C16;3C18"), std::wstring::npos) << line;
    EXPECT_EQ(line.find_first_of(L"\r\n"), std::wstring::npos) << "one line";
    EXPECT_EQ(line.find(L"未知"), std::wstring::npos);
    EXPECT_EQ(doc.GetCellKind(0, 0), -1);
    EXPECT_EQ(doc.GetCellKind(1, 0), -1);
    EXPECT_EQ(doc.GetCellKind(0, 1), 1);
    EXPECT_EQ(doc.GetCellTextFormat(1, 1), 4);
    EXPECT_EQ(doc.GetCellTextFormat(0, 1), 5);
    EXPECT_EQ(doc.GetCellTextFormat(1, 0), 5);
}

TEST(CouplingBeamGrid, DiagonalBarsShowOnlyUnderACouplingBeamName)
{
    LL_Table table;
    // Both rows get the same text, which carries no name, so any difference between the cells
    // comes from the row names LL4 and KL4.
    const wchar_t* text = L"250x800;4C20;4C20;C10@100(2);DX 2C22x2";
    table.rows = {LlTableGridRow(L"LL4", text), LlTableGridRow(L"KL4", text)};
    // Without parsed diagonal bars the KL4 check below would pass for the wrong reason.
    ASSERT_FALSE(table.rows[0].notation.Diagonal.IsEmpty());
    LLTableGrid grid(table);
    UIBeamTable doc(&grid, kTableFloorLL, true);
    EXPECT_NE(LlTableGridCell(doc, 1, 1).find(L"DX"), std::wstring::npos) << LlTableGridCell(doc, 1, 1);
    EXPECT_EQ(LlTableGridCell(doc, 1, 2).find(L"DX"), std::wstring::npos) << LlTableGridCell(doc, 1, 2);
    EXPECT_EQ(table.rows[0].notation.Kind, kBeamKindLL) << "the name's kind is stored into the row";
    EXPECT_EQ(table.rows[1].notation.Kind, kBeamKindKL);
}

TEST(CouplingBeamGrid, TypedNotationsAreRewrittenOrRefused)
{
    LL_Table table;
    table.ResetDefaults();
    LLTableGrid grid(table);
    UIBeamTable doc(&grid, kTableFloorLL, true);

    // Full-width digits, the star and the full-width semicolon are all read, then written back in
    // the plain form. The trailing LL8 is dropped and the row stays LL1.
    ASSERT_TRUE(Type(doc, 1, 1, L"３００*600；2C20;2C22 LL8"));
    EXPECT_EQ(LlTableGridCell(doc, 1, 1), L"300x600 2C20;2C22");
    EXPECT_EQ(table.rows[0].name, L"LL1");
    EXPECT_EQ(table.rows[0].notation.Section.width, 300);
    EXPECT_EQ(table.rows[0].notation.BottomBars, L"2C22");
    EXPECT_EQ(table.rows[0].notation.Name(), L"") << "a typed name is not kept";

    // True means the cell changed, not that the text was understood.
    ASSERT_TRUE(Type(doc, 1, 2, L"-0.100")) << "a refused notation empties its cell";
    EXPECT_EQ(LlTableGridCell(doc, 1, 2), L"");
    EXPECT_TRUE(table.rows[1].notation.IsEmpty());

    ASSERT_TRUE(Type(doc, 0, 2, L"LL2A"));
    EXPECT_EQ(table.rows[1].name, L"LL2A");

    // A name typed into the empty last row starts a beam with the notation of the row above.
    ASSERT_TRUE(Type(doc, 0, 4, L"LL9"));
    // Grid row 4 was the empty one, so the new beam is rows[3]; its 3C18 comes from LL3 above. The
    // empty row is now row 5, which refuses a notation.
    ASSERT_EQ(table.rows.size(), 4u);
    EXPECT_EQ(table.rows[3].name, L"LL9");
    EXPECT_EQ(table.rows[3].notation.BottomBars, L"3C18");
    EXPECT_FALSE(Type(doc, 1, 5, L"300x600 2C20;2C22")) << "a new row starts with its name";
}

TEST(CouplingBeamGrid, ClearAndDefaultCommands)
{
    LL_Table table;
    table.ResetDefaults();
    LLTableGrid grid(table);
    UIBeamTable doc(&grid, kTableFloorLL, true);
    ui::DataGridView::Range all;
    all.firstRow = 1;
    all.rowCount = 3;
    all.firstColumn = 0;
    all.columnCount = 2;
    // Clearing whole rows removes the beams themselves and keeps the heading.
    doc.RunCommand(all, UIBeamTable::kClear);
    EXPECT_TRUE(table.rows.empty());
    EXPECT_EQ(doc.GetRowCount(), 2) << "the header and the empty row";
    EXPECT_EQ(LlTableGridCell(doc, 1, 0), L"配筋");
    // The same range now reaches past the two rows left, and the three default beams still come
    // back.
    doc.RunCommand(all, UIBeamTable::kDefaults);
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_EQ(LlTableGridCell(doc, 0, 2), L"LL2");
}

} // namespace
} // namespace korvath
