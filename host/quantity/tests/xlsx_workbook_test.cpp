// The in-memory workbook: fonts, shared strings, cell formats and the sheet setters.

#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "host/quantity/xlsx_workbook.h"

// Checks the numbering, sharing and refusal rules of the workbook model in memory, without saving
// a file. Each test fills a fresh workbook or style table and reads the result through the const
// accessors. Expected indices follow from the order of the calls, since each new font, text or
// format is appended, so inserting a call in the middle shifts the numbers after it.
TEST(XlsxWorkbookFonts, DefaultFontIsZeroAndEqualFontsShareAnIndex) {
    XlsxWorkbook book;
    EXPECT_EQ(book.AddFont(L"宋体", 0, 0, 0), 0);
    EXPECT_EQ(book.AddFont(L"宋体", 9, 0, 0), 1);
    EXPECT_EQ(book.AddFont(L"宋体", 9, 0, 0), 1);
    EXPECT_EQ(book.AddFont(L"ARIAL", 10, 1, 0), 2);
    EXPECT_EQ(book.AddFont(L"arial", 10, 1, 0), 2) << "names compare without case";
    EXPECT_EQ(book.AddFont(L"Arial", 10, 3, 0), 3) << "other style, other font";
    // AddFont masks the style with 0xF, so 0x13 becomes 3 and finds the font added just before.
    EXPECT_EQ(book.AddFont(L"Arial", 10, 0x13, 0), 3) << "style bits above bit 3 are dropped";
    EXPECT_EQ(book.AddFont(L"Arial", 10, 8, 0), 4) << "bit 3 tells fonts apart";
    // Indices 0 to 4 were handed out, but the default font behind index 0 is never listed, which
    // leaves four.
    EXPECT_EQ(book.Styles().Fonts().size(), 4u);
}

TEST(XlsxWorkbookFonts, ColoursAreOpaqueAndBlackIsTheThemeColour) {
    XlsxWorkbook book;
    const int plain = book.AddFont(L"Arial", 10, 0, 0);
    // Opaque black is turned into colour 0 before the lookup, so it meets the plain font.
    EXPECT_EQ(book.AddFont(L"Arial", 10, 0, 0xFF000000u), plain);
    const int red = book.AddFont(L"Arial", 10, 0, 0x00FF0000u);
    EXPECT_NE(red, plain);
    // A listed font with index i sits at position i - 1, because 0 stands for the default.
    EXPECT_EQ(book.Styles().Fonts()[red - 1].colour, 0xFFFF0000u);
    EXPECT_EQ(book.AddFont(L"Arial", 10, 0, 0xFFFF0000u), red);
    // Alpha 0x80 is not zero, so the colour is left as given; it matches no listed font and takes
    // the next index.
    EXPECT_EQ(book.AddFont(L"Arial", 10, 0, 0x80FF0000u), red + 1) << "a given alpha is kept";
}

TEST(XlsxWorkbookFonts, NamesOfFiftyOrMoreCharactersFallBackToTheDefault) {
    XlsxWorkbook book;
    EXPECT_EQ(book.AddFont(std::wstring(49, L'a').c_str(), 10, 0, 0), 1);
    // The name is refused before anything is stored, so the list still holds just the 49-character
    // font.
    EXPECT_EQ(book.AddFont(std::wstring(50, L'a').c_str(), 10, 0, 0), 0);
    EXPECT_EQ(book.Styles().Fonts().size(), 1u);
}

TEST(XlsxWorkbookStrings, SameTextSharesOnePositionAndCaseMatters) {
    XlsxWorkbook book;
    // The workbook owns the sheet through a unique_ptr, so this pointer stays good for as long as
    // the workbook lives.
    XlsxSheet* sheet = book.AddSheet(3, 2);
    sheet->SetText(0, 0, L"Beam", 0, 4);
    sheet->SetText(1, 0, L"beam", 0, 4);
    sheet->SetText(2, 0, L"Beam", 0, 4);
    sheet->SetText(0, 1, L"Beam", 0, 4);
    // Four cells were set but there are two distinct texts: "Beam" took position 0 and "beam"
    // position 1, whatever row or column asked.
    ASSERT_EQ(book.SharedStrings().size(), 2u);
    const auto& row0 = sheet->Rows()[0].cells;
    EXPECT_EQ(row0[0].stringIndex, 0);
    EXPECT_EQ(row0[1].stringIndex, 1);
    EXPECT_EQ(row0[2].stringIndex, 0);
    EXPECT_EQ(sheet->Rows()[1].cells[0].stringIndex, 0);
    EXPECT_EQ(row0[1].kind, XlsxCell::kText);
}

TEST(XlsxWorkbookStrings, CellsOutsideTheSheetChangeNothing) {
    XlsxWorkbook book;
    XlsxSheet* sheet = book.AddSheet(2, 2);
    // Row 2 is the first one outside a sheet of two rows. SetText checks the cell before it asks
    // for a string position, so a refused text must not leave an entry in the shared strings.
    sheet->SetText(0, 2, L"below", 0, 4);
    sheet->SetText(2, 0, L"right", 0, 4);
    sheet->SetNumber(2, 1, 5.0, 0, 4);
    sheet->SetNumber(0, 2, 5.0, 0, 4);
    EXPECT_TRUE(book.SharedStrings().empty());
    for (const XlsxRow& row : sheet->Rows()) {
        for (const XlsxCell& cell : row.cells) EXPECT_EQ(cell.kind, XlsxCell::kEmpty);
    }
}

TEST(XlsxWorkbookSheets, SettersStoreKindFontAndAlignment) {
    XlsxWorkbook book;
    XlsxSheet* sheet = book.AddSheet(2, 1);
    sheet->SetNumber(1, 0, 12.5, 3, 0x11);
    // The grid gets its full size in the constructor and is not resized by the setters, so this
    // reference stays valid and shows what the later SetText does.
    const XlsxCell& cell = sheet->Rows()[0].cells[1];
    EXPECT_EQ(cell.kind, XlsxCell::kNumber);
    EXPECT_EQ(cell.number, 12.5);
    EXPECT_EQ(cell.font, 3);
    EXPECT_EQ(cell.alignment, 0x11);
    sheet->SetText(1, 0, L"x", 0, 4);
    EXPECT_EQ(cell.kind, XlsxCell::kText) << "a later setter replaces the cell";
}

TEST(XlsxWorkbookSheets, EmptySizeGivesAnEmptySheet) {
    XlsxWorkbook book;
    // One size of 0 must clear both sizes; otherwise the bounds checks could let an index through
    // to vectors that hold nothing.
    for (auto [columns, rows] : {std::pair{0u, 5u}, std::pair{5u, 0u}}) {
        XlsxSheet* sheet = book.AddSheet(columns, rows);
        EXPECT_EQ(sheet->ColumnCount(), 0u);
        EXPECT_EQ(sheet->RowCount(), 0u);
        EXPECT_TRUE(sheet->Rows().empty());
        EXPECT_TRUE(sheet->ColumnWidths().empty());
        // With both sizes 0, even index 0 is out of range, so these calls must return without
        // touching the empty vectors.
        sheet->SetNumber(0, 0, 1.0, 0, 4);
        sheet->SetColumnWidth(0, 10);
        sheet->SetRowHeight(0, 10);
    }
    // An empty sheet is still added to the workbook and takes its place among the sheets.
    EXPECT_EQ(book.Sheets().size(), 2u);
}

TEST(XlsxWorkbookSheets, MergeCellsKeepsOnlyBlocksInsideTheSheet) {
    struct Case {
        std::uint32_t column, row, columns, rows;
        bool kept;
    };
    // The grid is 3 by 3 and a block must end inside it: column 0 with 3 columns ends at 3 and is
    // kept, column 1 with 3 ends at 4 and is refused. In 32 bits 1 + 0xFFFFFFFF would wrap to 0
    // and pass, which the last two cases guard against.
    const Case cases[] = {
        {0, 0, 1, 1, false},          // a single cell
        {0, 0, 0, 2, false},          // no columns
        {0, 0, 2, 0, false},          // no rows
        {0, 0, 3, 1, true},           // the whole first row
        {1, 0, 3, 1, false},          // one column too far
        {0, 1, 1, 2, true},           // two rows
        {0, 2, 1, 2, false},          // one row too far
        {3, 0, 1, 2, false},          // starts outside
        {1, 0, 0xFFFFFFFFu, 1, false}, // a count that would wrap
        {1, 1, 2, 0xFFFFFFFFu, false},
    };
    for (const Case& c : cases) {
        // A new workbook for each case keeps the count of merged blocks to 0 or 1.
        XlsxWorkbook book;
        XlsxSheet* sheet = book.AddSheet(3, 3);
        sheet->MergeCells(c.column, c.row, c.columns, c.rows);
        EXPECT_EQ(sheet->MergedBlocks().size(), c.kept ? 1u : 0u)
            << c.column << "," << c.row << " " << c.columns << "x" << c.rows;
    }
}

TEST(XlsxWorkbookSheets, RowHeightsAreStoredInTenths) {
    struct Case {
        float points;
        unsigned tenths;
    };
    // Heights are cut, not rounded: 13.25 gives 132.5 tenths and is stored as 132. The cases
    // expecting 7 are refused ones, where the earlier height must survive.
    const Case cases[] = {{20.0f, 200}, {22.5f, 225}, {0.0f, 0}, {13.25f, 132}, {-4.0f, 7}, {NAN, 7}};
    for (const Case& c : cases) {
        XlsxWorkbook book;
        XlsxSheet* sheet = book.AddSheet(1, 2);
        // 0.7f lies just below 0.7, but its float product with 10 rounds to 7, so the cut still
        // gives 7.
        sheet->SetRowHeight(1, 0.7f); // a height of 7 tenths that refused heights leave alone
        sheet->SetRowHeight(1, c.points);
        EXPECT_EQ(sheet->Rows()[1].height, c.tenths) << c.points;
        // Row 2 lies outside the two rows; row 0 must keep its default height of 0.
        sheet->SetRowHeight(2, 30.0f);
        EXPECT_EQ(sheet->Rows()[0].height, 0u);
    }
}

TEST(XlsxWorkbookSheets, ColumnWidthsOutsideOrNegativeAreIgnored) {
    XlsxWorkbook book;
    XlsxSheet* sheet = book.AddSheet(3, 1);
    sheet->SetColumnWidth(2, 16.0f);
    // Column 3 equals the column count and is the first one refused, while column 2 above is the
    // last one accepted.
    sheet->SetColumnWidth(3, 8.0f);
    sheet->SetColumnWidth(0, -1.0f);
    sheet->SetColumnWidth(1, NAN);
    EXPECT_EQ(sheet->ColumnWidths(), (std::vector<float>{0.0f, 0.0f, 16.0f}));
}

TEST(XlsxStyleTable, CellFormatsAreNumberedInTheOrderTheyAreMet) {
    XlsxStyleTable styles;
    // Alignment 4 with font 0, no border and no fill is the one combination that gives 0;
    // alignment 5 alone already needs a listed format.
    EXPECT_EQ(styles.CellFormatIndex(0, 4, 0, 0), 0) << "the built-in format";
    EXPECT_EQ(styles.CellFormatIndex(0, 5, 0, 0), 1);
    EXPECT_EQ(styles.CellFormatIndex(0, 5, 0, 0), 1);
    // The font index is stored as given, so the table needs no font with index 2 for this.
    EXPECT_EQ(styles.CellFormatIndex(2, 4, 0, 0), 2);
    EXPECT_EQ(styles.CellFormatIndex(0, 4, 0x13, 0), 3) << "border bits are masked to 4";
    EXPECT_EQ(styles.CellFormatIndex(0, 4, 0x3, 0), 3);
    EXPECT_EQ(styles.CellFormatIndex(0, 4, 0, 0x00112233u), 4);
    EXPECT_EQ(styles.CellFormatIndex(0, 4, 0, 0xFF112233u), 4) << "a fill without alpha is opaque";
    // Format index i is at position i - 1, so position 0 below is the format that was returned as
    // 1.
    ASSERT_EQ(styles.CellFormats().size(), 4u);
    const XlsxCellFormat& first = styles.CellFormats()[0];
    EXPECT_EQ(first.font, 0);
    EXPECT_EQ(first.alignment, 5);
    EXPECT_EQ(first.border, 0);
    EXPECT_EQ(first.fill, 0);
    EXPECT_EQ(styles.CellFormats()[2].border, 1);
    EXPECT_EQ(styles.CellFormats()[3].fill, 2) << "fills follow the two built-in ones";
    // 0x13 and 0x3 both reduce to border bits 3, so one border set is listed for the two calls.
    EXPECT_EQ(styles.Borders(), (std::vector<std::uint32_t>{3}));
    EXPECT_EQ(styles.Fills(), (std::vector<std::uint32_t>{0xFF112233u}));
}
