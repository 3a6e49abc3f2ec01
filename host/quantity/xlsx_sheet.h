// One sheet of an xlsx workbook: a grid of fixed size with merged blocks, column widths and
// row heights. Setters outside the grid are ignored.
#pragma once

#include <cstdint>
#include <vector>

#include "host/quantity/xlsx_merge_range.h"
#include "host/quantity/xlsx_row.h"

class XlsxWorkbook;

class XlsxSheet {
public:
    // A sheet with either size 0 holds nothing and has both sizes 0.
    XlsxSheet(XlsxWorkbook& workbook, std::uint32_t columns, std::uint32_t rows);
    XlsxSheet(const XlsxSheet&) = delete;
    XlsxSheet& operator=(const XlsxSheet&) = delete;

    void MergeCells(std::uint32_t column, std::uint32_t row, std::uint32_t columnCount, std::uint32_t rowCount);
    void SetColumnWidth(std::uint32_t column, float width); // character units
    void SetRowHeight(std::uint32_t row, float height);     // points
    void SetNumber(std::uint32_t column, std::uint32_t row, double value, int font, int alignment);
    void SetText(std::uint32_t column, std::uint32_t row, const wchar_t* text, int font, int alignment);

    std::uint32_t ColumnCount() const { return columns_; }
    std::uint32_t RowCount() const { return rowCount_; }
    const std::vector<XlsxRow>& Rows() const { return rows_; }
    const std::vector<float>& ColumnWidths() const { return widths_; }
    int DefaultRowHeight() const { return defaultRowHeight_; }
    const std::vector<XlsxMergeRange>& MergedBlocks() const { return merged_; }

private:
    XlsxCell* CellAt(std::uint32_t column, std::uint32_t row);

    std::uint32_t columns_ = 0;
    std::uint32_t rowCount_ = 0;
    std::vector<XlsxRow> rows_;
    std::vector<float> widths_;
    int defaultRowHeight_ = 15;
    XlsxWorkbook& workbook_;
    std::vector<XlsxMergeRange> merged_;
};
