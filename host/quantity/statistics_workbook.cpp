#include "host/quantity/statistics_workbook.h"

#include <cwchar>

#include "host/quantity/xlsx_workbook.h"

namespace {

constexpr int kCellText = 5536; // what a text cell may hold, terminator included
constexpr float kColumnWidth = 16.0f;
constexpr float kWrittenRowHeight = 20.0f;
constexpr int kCentred = 5;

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
                if (block.firstRow != r || block.firstColumn != c) continue;
                sheet->MergeCells(column, row, static_cast<std::uint32_t>(block.columnCount),
                                  static_cast<std::uint32_t>(block.rowCount));
            }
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
            if (text[0] >= L'0' && text[0] <= L'9')
                sheet->SetNumber(column, row, std::wcstod(text.data(), nullptr), font, kCentred);
            else
                sheet->SetText(column, row, text.data(), font, kCentred);
            sheet->SetRowHeight(row, kWrittenRowHeight);
        }
    }
    for (int c = 0; c < columns; ++c)
        sheet->SetColumnWidth(static_cast<std::uint32_t>(c), kColumnWidth);
}
