// ui::DataGridView::Range: blocks of cells (spans, bounds, union with a merged block).
#include <algorithm>
#include <climits>

#include "tolvek/ui/grid/data_grid_view.h"

namespace ui {

namespace {

// Table models answer blocks as they like: the last index is computed wide and held to int.
int LastOf(int first, int count) {
    // With a count of 0 the last index falls one before the first: first 5, count 0 gives 4. A
    // block from INT_MAX with a count of 2 is held at INT_MAX instead of wrapping to a negative
    // index.
    const long long last = static_cast<long long>(first) + count - 1;
    return static_cast<int>(std::clamp<long long>(last, INT_MIN, INT_MAX));
}

} // namespace

DataGridView::Range DataGridView::Range::Span(CellPos a, CellPos b) {
    Range r;
    r.firstRow = std::min(a.row, b.row);
    // Both ends count, hence the + 1: rows 7 and 3 give firstRow 3 and rowCount 5, whichever
    // position comes first.
    r.rowCount = static_cast<std::int32_t>(std::max(a.row, b.row) - static_cast<long long>(r.firstRow) + 1);
    r.firstColumn = std::min(a.column, b.column);
    r.columnCount =
        static_cast<std::int32_t>(std::max(a.column, b.column) - static_cast<long long>(r.firstColumn) + 1);
    return r;
}

int DataGridView::Range::LastRow() const {
    return LastOf(firstRow, rowCount);
}

int DataGridView::Range::LastColumn() const {
    return LastOf(firstColumn, columnCount);
}

bool DataGridView::Range::Equals(const Range& other) const {
    return firstRow == other.firstRow && rowCount == other.rowCount && firstColumn == other.firstColumn &&
           columnCount == other.columnCount;
}

bool DataGridView::Range::Contains(int column, int row) const {
    // A cleared range has first -1 and last -2, so no position passes.
    return column >= firstColumn && column <= LastColumn() && row >= firstRow && row <= LastRow();
}

bool DataGridView::Range::IsEmpty() const {
    return rowCount <= 0 || columnCount <= 0;
}

void DataGridView::Range::Clear() {
    firstRow = -1;
    firstColumn = -1;
    rowCount = 0;
    columnCount = 0;
}

bool DataGridView::Range::Extend(int column, int row, int blockColumns, int blockRows) {
    if (blockColumns <= 0 || blockRows <= 0) return false;
    const int top = std::min(firstRow, row);
    const int left = std::min(firstColumn, column);
    const int bottom = std::max(LastRow(), LastOf(row, blockRows));
    const int right = std::max(LastColumn(), LastOf(column, blockColumns));
    Range grown;
    grown.firstRow = top;
    // From top 0 to bottom INT_MAX there is one row more than an int can hold, so the count is cut
    // to INT_MAX.
    grown.rowCount =
        static_cast<std::int32_t>(std::min<long long>(static_cast<long long>(bottom) - top + 1, INT_MAX));
    grown.firstColumn = left;
    grown.columnCount =
        static_cast<std::int32_t>(std::min<long long>(static_cast<long long>(right) - left + 1, INT_MAX));
    // The comparison sees the cut counts, so repeating a block that hit the limit reports false
    // and not growth once more.
    if (grown.Equals(*this)) return false;
    *this = grown;
    return true;
}

} // namespace ui
