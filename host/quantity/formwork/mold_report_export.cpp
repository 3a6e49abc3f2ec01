// Exporting the formwork report as an xlsx workbook: the title in a merged first row, the
// report's notice of members out of date or not measured (when it has one) in red in a
// merged row under it, then every table row below them, merged blocks kept, every quantity a
// number cell.
#include <algorithm>
#include <cmath>
#include <cwchar>

#include "host/quantity/formwork/mold_report_table.h"
#include "host/quantity/formwork/mold_table_form.h"
#include "host/quantity/save_xlsx_workbook.h"
#include "host/quantity/xlsx_workbook.h"
#include "host/shell/app_f.h"
#include "platform/dialogs/common_dialogs.h"
#include "platform/dialogs/message_box.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/ui/text/text_string.h"

namespace {

// A figure of the report as a number cell, from the text the report shows (three decimals),
// so that the sheet's figure is the one on screen; "错误" becomes 0.
double Figure(const std::wstring& text) { return std::wcstod(text.c_str(), nullptr); }

// The lines a text takes in a cell `width` characters wide: a Chinese character takes two.
int LinesOf(const std::wstring& text, float width) {
    float units = 0;
    for (wchar_t c : text) units += c < 0x80 ? 1.0f : 2.0f;
    return std::max(1, static_cast<int>(std::ceil(units / std::max(width, 1.0f))));
}

} // namespace

bool MoldTableForm::WriteWorkbook(const wchar_t* path) {
    MTable& table = *table_;
    const int rows = table.GetRowCount();
    const int columns = table.GetColumnCount();
    const float widths[2][4] = {{20, 70, 16, 0}, {40, 20, 30, 16}};
    const float* columnWidths = widths[table.mode == MTable::kConcrete ? 1 : 0];
    XlsxWorkbook book;
    const int titleFont = book.AddFont(L"宋体", 14, 1, 0);
    const int boldFont = book.AddFont(L"宋体", 9, 1, 0);
    // The notice stands where the report shows it, under the title, and the rows one lower.
    const bool notice = !table.notice.empty();
    const std::uint32_t first = notice ? 2 : 1;
    XlsxSheet* sheet = book.AddSheet(static_cast<std::uint32_t>(columns), static_cast<std::uint32_t>(rows) + first);
    sheet->MergeCells(0, 0, static_cast<std::uint32_t>(columns), 1);
    sheet->SetText(0, 0, table.title.c_str(), titleFont, 5);
    sheet->SetRowHeight(0, 30);
    if (notice) {
        const int noticeFont = book.AddFont(L"宋体", 9, 0, 0xFF0000);
        sheet->MergeCells(0, 1, static_cast<std::uint32_t>(columns), 1);
        sheet->SetText(0, 1, table.notice.c_str(), noticeFont, 4 | 0x10);
        float width = 0;
        for (int j = 0; j < columns; ++j) width += columnWidths[j];
        const int lines = LinesOf(table.notice, width);
        sheet->SetRowHeight(1, lines <= 1 ? 20.0f : 15.0f * static_cast<float>(lines));
    }

    const int formulaColumn = table.FormulaColumn();
    const int valueColumn = table.ValueColumn();
    for (int i = 0; i < rows; ++i) {
        const int kind = table.rows[static_cast<std::size_t>(i)].kind;
        const bool detail = kind == kMoldRowDetail;
        const auto sheetRow = static_cast<std::uint32_t>(i) + first;
        bool columnOneWritten = false;
        std::size_t columnOneLength = 0;
        for (int j = 0; j < columns; ++j) {
            sys::DataGridView::Range range = sys::DataGridView::MergeQueryStart();
            table.GetMergedRange(j, i, &range);
            const bool merged = range.rowCount > 0 && range.columnCount > 0;
            if (merged) {
                if (range.firstColumn != j || range.firstRow != i) continue;
                sheet->MergeCells(static_cast<std::uint32_t>(range.firstColumn),
                                  static_cast<std::uint32_t>(range.firstRow) + first,
                                  static_cast<std::uint32_t>(range.columnCount),
                                  static_cast<std::uint32_t>(range.rowCount));
            }
            const std::wstring text = table.CellText(j, i);
            if (text.empty()) continue;
            int alignment = 5;
            if (j == formulaColumn && (detail || kind == kMoldRowSummary)) alignment = detail ? 4 | 0x10 : 4;
            const int font = detail ? 0 : boldFont;
            // Every quantity is a number, the summaries' and the partitions' as the members':
            // as text they would not add up in the sheet.
            const bool figure = ((detail || kind == kMoldRowHeading) && j == valueColumn) ||
                                (kind == kMoldRowSummary && j == 1);
            if (figure)
                sheet->SetNumber(static_cast<std::uint32_t>(j), sheetRow, Figure(text), font, alignment);
            else
                sheet->SetText(static_cast<std::uint32_t>(j), sheetRow, text.c_str(), font, alignment);
            if (j == 1) {
                columnOneWritten = true;
                columnOneLength = text.size();
            }
        }
        if (!detail) {
            sheet->SetRowHeight(sheetRow, 20);
        } else if (columnOneWritten) {
            const auto lines = static_cast<int>((columnOneLength + 64) / 65);
            sheet->SetRowHeight(sheetRow, lines <= 1 ? 20.0f : 15.0f * static_cast<float>(lines));
        }
    }
    for (int j = 0; j < columns; ++j) sheet->SetColumnWidth(static_cast<std::uint32_t>(j), columnWidths[j]);
    return SaveXlsxWorkbook(book, path);
}

void MoldTableForm::ExportExcel() {
    if (table_->GetRowCount() <= 2) return;
    const std::wstring folder = theAppF.document ? theAppF.document->ProjectFolder() : std::wstring();
    wchar_t path[MAX_PATH] = {};
    const std::wstring proposed = table_->DocumentName();
    std::wcsncpy(path, proposed.c_str(), MAX_PATH - 1);

    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = GetSafeHwnd();
    ofn.lpstrFilter = L"Excel文件 (*.xlsx)\0*.xlsx\0";
    ofn.lpstrFile = path;
    ofn.nMaxFile = MAX_PATH;
    ofn.lpstrDefExt = L"xlsx";
    ofn.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
    const ui::String folderText(folder.c_str());
    if (!folder.empty() && !folderText.StartsWith(L"IP:", true)) ofn.lpstrInitialDir = folder.c_str();
    if (!GetSaveFileNameW(&ofn)) return;

    std::wstring chosen = path;
    if (ui::String(chosen.c_str()).LastIndexOfText(L".xlsx") < 0) chosen += L".xlsx";
    // A failed export is said, rather than left for the user to find missing.
    if (!WriteWorkbook(chosen.c_str()))
        MessageBoxW(GetSafeHwnd(), (L"保存文件失败!\n" + chosen).c_str(), L"导出Excel文件", MB_ICONWARNING | MB_OK);
}
