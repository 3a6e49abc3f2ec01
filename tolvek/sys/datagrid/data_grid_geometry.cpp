// sys::DataGridView: the header band, spans of columns and rows, the rectangle of a range,
// the column, row and view under a point, and merged blocks.
#include <algorithm>

#include "tolvek/sys/datagrid/col_header_view.h"
#include "tolvek/sys/datagrid/data_grid_d2d_renderer.h"
#include "tolvek/sys/datagrid/data_grid_view.h"
#include "tolvek/sys/datagrid/data_view.h"
#include "tolvek/sys/datagrid/grid_document.h"
#include "tolvek/sys/datagrid/left_top_view.h"
#include "tolvek/sys/datagrid/row_header_view.h"
#include "tolvek/sys/datagrid/scroll_thumbs.h"
#include "tolvek/sys/datagrid/title_row.h"

namespace sys {

float DataGridView::ShownTitleHeight() const {
    if (!document_ || first_.row != 0) return 0;
    return static_cast<float>(std::max(0, document_->GetTitleHeight()));
}

float DataGridView::HeaderBandHeight() const {
    if (!document_) return 0;
    return static_cast<float>(document_->GetRowHeight(-1)) + ShownTitleHeight();
}

float DataGridView::RowHeaderWidth() const {
    return document_ ? static_cast<float>(document_->GetColumnWidth(-1)) : 0.0f;
}

float DataGridView::ColumnSpan(int from, int to) const {
    float sum = 0;
    if (!document_) return sum;
    for (int column = std::max(0, from); column < to; ++column)
        sum += static_cast<float>(document_->GetColumnWidth(column));
    return sum;
}

float DataGridView::RowSpan(int from, int to) const {
    float sum = 0;
    if (!document_) return sum;
    for (int row = std::max(0, from); row < to; ++row)
        sum += static_cast<float>(document_->GetRowHeight(row));
    return sum;
}

void DataGridView::RangeRect(const Range& range, D2D1_RECT_F& rect) const {
    rect = {0, 0, 0, 0};
    if (!document_) return;
    const float w0 = RowHeaderWidth();
    if (range.firstColumn == -1 && range.firstRow == -2) {
        rect.left = -ColumnSpan(0, first_.column);
        rect.top = 0;
        rect.right = w0 + ColumnSpan(first_.column, document_->GetColumnCount());
        rect.bottom = static_cast<float>(document_->GetTitleHeight());
        return;
    }
    const float cellsTop = HeaderBandHeight();
    rect = {w0, cellsTop, w0, cellsTop};
    if (range.LastRow() < first_.row || lastPainted_.row < range.firstRow ||
        range.LastColumn() < first_.column || lastPainted_.column < range.firstColumn)
        return;
    const int topRow = std::max(range.firstRow, first_.row);
    const int bottomRow = std::min(range.LastRow(), lastPainted_.row);
    const int leftColumn = std::max(range.firstColumn, first_.column);
    const int rightColumn = std::min(range.LastColumn(), lastPainted_.column);
    rect.top = cellsTop + RowSpan(first_.row, topRow);
    rect.left = w0 + ColumnSpan(first_.column, leftColumn);
    rect.bottom = rect.top + RowSpan(topRow, bottomRow + 1);
    rect.right = rect.left + ColumnSpan(leftColumn, rightColumn + 1);
}

int DataGridView::ColumnAt(float x) const {
    const float w0 = RowHeaderWidth();
    if (x < w0) return -1;
    float right = w0;
    const int columns = document_ ? document_->GetColumnCount() : 0;
    for (int column = std::max(0, first_.column); column < columns; ++column) {
        right += static_cast<float>(document_->GetColumnWidth(column));
        if (right > x) return column;
    }
    return -2;
}

int DataGridView::RowAt(float y) const {
    const float top = HeaderBandHeight();
    if (y < top) return -1;
    float bottom = top;
    const int rows = document_ ? document_->GetRowCount() : 0;
    for (int row = std::max(0, first_.row); row < rows; ++row) {
        bottom += static_cast<float>(document_->GetRowHeight(row));
        if (bottom > y) return row;
    }
    return -2;
}

DataGridView::ViewObject* DataGridView::ViewAt(float px, float py) {
    if (!document_) return nullptr;
    const ScrollV& v = *scrollV_;
    if (v.width > 0 && px >= v.left && py >= v.top && py <= v.top + v.height) return scrollV_.get();
    const ScrollH& h = *scrollH_;
    if (h.width > 0 && px >= h.left && px <= h.left + h.width && py >= h.top) return scrollH_.get();
    const float x = px / zoom_;
    const float y = py / zoom_;
    if (first_.row == 0 && y < static_cast<float>(document_->GetTitleHeight())) return titleRow_.get();
    const float w0 = RowHeaderWidth();
    const float band = HeaderBandHeight();
    if (x < w0 && y < band) return leftTopView_.get();
    if (y < band) return colHeaderView_.get();
    if (x < w0) return rowHeaderView_.get();
    return dataView_.get();
}

bool DataGridView::MergedBlock(int column, int row, Range& block) const {
    if (!document_) return false;
    Range answer = MergeQueryStart();
    document_->GetMergedRange(column, row, &answer);
    if (answer.IsEmpty()) return false;
    // A block reaching past the table is cut at its edges: every walk over a block's rows and
    // columns then stays inside the table, and its last row and column fit an int.
    const long long lastRow = static_cast<long long>(answer.firstRow) + answer.rowCount - 1;
    const long long lastColumn = static_cast<long long>(answer.firstColumn) + answer.columnCount - 1;
    const int firstRow = std::max(answer.firstRow, 0);
    const int firstColumn = std::max(answer.firstColumn, 0);
    const long long endRow = std::min<long long>(lastRow, document_->GetRowCount() - 1LL);
    const long long endColumn = std::min<long long>(lastColumn, document_->GetColumnCount() - 1LL);
    if (endRow < firstRow || endColumn < firstColumn) return false;
    block = MakeRange(firstColumn, firstRow, static_cast<int>(endColumn - firstColumn + 1),
                      static_cast<int>(endRow - firstRow + 1));
    return true;
}

DataGridView::Range DataGridView::BlockOf(int column, int row) const {
    Range block = MakeRange(column, row, 1, 1);
    MergedBlock(column, row, block);
    return block;
}

} // namespace sys
