/*
 * Copies a grid table cell by cell into a new sheet of the same size. The table is asked first for
 * the merged block, then for the text and font of each cell. The text alone decides between a
 * number cell and a text cell. A table without rows or columns leaves the workbook with the two
 * fonts but no sheet.
 */
#include "host/quantity/statistics_workbook.h"

#include <charconv>
#include <cmath>
#include <cwchar>
#include <system_error>

#include "host/quantity/xlsx_workbook.h"

namespace {

constexpr int kCellText = 5536; // what a text cell may hold, terminator included
constexpr float kColumnWidth = 16.0f;
constexpr float kWrittenRowHeight = 20.0f;
constexpr int kCentred = 5;

// A cell that begins with a digit is a number only when it is one whole decimal number:
// "3000+2*375" is a length formula, which a number cell would cut to 3000, and "0x10" a
// text, not 16. Read without the locale (a sheet asks for every cell).
bool WholeNumber(const wchar_t* text, double& value) {
    if (text[0] < L'0' || text[0] > L'9') return false;
    // The 257th character makes the text a non-number, so the loop never writes past the buffer.
    constexpr std::size_t kLongest = 256;
    char digits[kLongest];
    std::size_t n = 0;
    for (; text[n] != 0; ++n) {
        const wchar_t c = text[n];
        const bool numeric = (c >= L'0' && c <= L'9') || c == L'.' || c == L'e' || c == L'E' || c == L'+' || c == L'-';
        if (!numeric || n == kLongest) return false;
        digits[n] = static_cast<char>(c);
    }
    // Parsing must use up all n characters: "12-3" passes the character filter, but from_chars
    // stops at "-", so it stays text. "1e999" is out of range and stays text too.
    const auto [end, error] = std::from_chars(digits, digits + n, value);
    return error == std::errc() && end == digits + n && std::isfinite(value);
}

} // namespace

void FillStatisticsWorkbook(XlsxWorkbook& workbook, ui::DataGridView::Document& table,
                            StatisticsFonts fonts) {
    const int symbolFont = workbook.AddFont(L"DODI", 9, 0, 0);
    const int boldFont = workbook.AddFont(L"宋体", 9, 1, 0);
    const int rows = table.GetRowCount();
    const int columns = table.GetColumnCount();
    if (rows <= 0 || columns <= 0) return;
    XlsxSheet* sheet =
        workbook.AddSheet(static_cast<std::uint32_t>(columns), static_cast<std::uint32_t>(rows));
    std::vector<wchar_t> text(kCellText);
    for (int r = 0; r < rows; ++r) {
        const auto row = static_cast<std::uint32_t>(r);
        for (int c = 0; c < columns; ++c) {
            const auto column = static_cast<std::uint32_t>(c);
            ui::DataGridView::Range block;
            if (table.GetMergedRange(c, r, &block)) {
                // Only the top-left cell of a block merges and writes; its other cells are
                // skipped, so the block is merged once.
                if (block.firstRow != r || block.firstColumn != c) continue;
                sheet->MergeCells(column, row, static_cast<std::uint32_t>(block.columnCount),
                                  static_cast<std::uint32_t>(block.rowCount));
            }
            // One buffer serves all cells, so it is emptied first; otherwise a cell that writes
            // nothing would repeat the previous text.
            text[0] = 0;
            table.GetCellText(c, r, text.data());
            text.back() = 0;
            if (text[0] == 0) continue;
            const int index = table.GetCellFont(c, r);
            int font = 0;
            if (index == fonts.symbol)
                font = symbolFont;
            else if (index == fonts.bold)
                font = boldFont;
            double number = 0.0;
            if (WholeNumber(text.data(), number))
                sheet->SetNumber(column, row, number, font, kCentred);
            else
                sheet->SetText(column, row, text.data(), font, kCentred);
            // Reached only for a written cell, so a row of empty cells keeps the sheet's own
            // height.
            sheet->SetRowHeight(row, kWrittenRowHeight);
        }
    }
    for (int c = 0; c < columns; ++c)
        sheet->SetColumnWidth(static_cast<std::uint32_t>(c), kColumnWidth);
}
