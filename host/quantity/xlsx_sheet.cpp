// One sheet of an xlsx workbook.

#include "host/quantity/xlsx_sheet.h"

#include <cmath>

#include "host/quantity/xlsx_workbook.h"

XlsxSheet::XlsxSheet(XlsxWorkbook& workbook, std::uint32_t columns, std::uint32_t rows) : workbook_(workbook) {
    if (columns == 0 || rows == 0) return;
    columns_ = columns;
    rowCount_ = rows;
    rows_.resize(rows);
    for (XlsxRow& row : rows_) row.cells.resize(columns);
    widths_.assign(columns, 0.0f);
}

XlsxCell* XlsxSheet::CellAt(std::uint32_t column, std::uint32_t row) {
    if (column >= columns_ || row >= rowCount_) return nullptr;
    return &rows_[row].cells[column];
}

void XlsxSheet::MergeCells(std::uint32_t column, std::uint32_t row, std::uint32_t columnCount, std::uint32_t rowCount) {
    if (columnCount == 0 || rowCount == 0) return;
    if (columnCount <= 1 && rowCount <= 1) return;
    if (column >= columns_ || row >= rowCount_) return;
    // Summed in 64 bits so that a huge count cannot wrap into range.
    if (std::uint64_t{column} + columnCount > columns_ || std::uint64_t{row} + rowCount > rowCount_) return;
    merged_.push_back(XlsxMergeRange{column, row, columnCount, rowCount});
}

void XlsxSheet::SetColumnWidth(std::uint32_t column, float width) {
    // NaN is refused with the negative widths: it would be written as a width.
    if (column >= columns_ || !(width >= 0.0f) || std::isinf(width)) return;
    widths_[column] = width;
}

void XlsxSheet::SetRowHeight(std::uint32_t row, float height) {
    if (row >= rowCount_) return;
    const float tenths = height * 10.0f;
    // A negative, NaN or huge height has no unsigned value in tenths; it is refused.
    if (!(tenths >= 0.0f) || tenths >= 4294967296.0f) return;
    rows_[row].height = static_cast<unsigned>(tenths);
}

void XlsxSheet::SetNumber(std::uint32_t column, std::uint32_t row, double value, int font, int alignment) {
    XlsxCell* cell = CellAt(column, row);
    if (!cell) return;
    cell->number = value;
    cell->kind = XlsxCell::kNumber;
    cell->font = font;
    cell->alignment = alignment;
}

void XlsxSheet::SetText(std::uint32_t column, std::uint32_t row, const wchar_t* text, int font, int alignment) {
    XlsxCell* cell = CellAt(column, row);
    if (!cell) return;
    cell->stringIndex = workbook_.SharedStringIndex(text ? text : L"");
    cell->kind = XlsxCell::kText;
    cell->font = font;
    cell->alignment = alignment;
}
