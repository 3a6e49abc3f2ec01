// ui::DataGridView: screen positions of columns, rows, header borders, cells and ranges.
// Every screen position is recomputed from the first visible row and column with the table
// model's sizes, one model call per column or row passed (the rows in view, as a rule).
#include <algorithm>

#include "tolvek/ui/grid/data_grid_view.h"

namespace ui {

// Converts between table positions and screen pixels by walking from the first visible column or
// row and adding each size times the zoom to the header's. Nothing is cached, so a new size,
// scroll position or zoom counts from the next call. Point and border searches answer an index,
// while the rectangle methods answer false when they can place nothing. GetRangeRect also cuts at
// paintWidth_ and paintHeight_, which Paint must have set before.
int DataGridView::GetContentWidth() const {
    double x = static_cast<double>(GetColumnWidth(-1)) * zoom_;
    const int columns = GetColumnCount();
    for (int c = firstColumn_; c < columns; ++c)
        x += static_cast<double>(GetColumnWidth(c)) * zoom_;
    int width = 0;
    GetSize(&width, nullptr);
    // Rounded to the nearest pixel and capped at the control: a header of 40 and three columns of
    // 100 at zoom 1.5 give 510, or 400 in a control 400 wide.
    return std::min(static_cast<int>(x + 0.5), width);
}

// Answers -1 on the header strip or left of it, and -2 past the last column. left receives the
// found column's left edge; on -2 it holds the header's right edge, and for a negative x it is not
// written. With a header of 40, columns of 100, zoom 1 and firstColumn_ 2, x 150 gives column 3
// and left 140.
int DataGridView::ColumnAtX(float x, float* left) const {
    if (x < 0) return -1;
    float b = static_cast<float>(GetColumnWidth(-1)) * zoom_;
    if (left != nullptr) *left = b;
    if (x < b) return -1;
    const int columns = GetColumnCount();
    for (int c = firstColumn_; c < columns; ++c) {
        const float d = b + static_cast<float>(GetColumnWidth(c)) * zoom_;
        if (x < d) {
            if (left != nullptr) *left = b;
            return c;
        }
        b = d;
    }
    return -2;
}

int DataGridView::RowAtY(float y, float* top) const {
    if (y < 0) return -1;
    float b = static_cast<float>(GetRowHeight(-1)) * zoom_;
    if (top != nullptr) *top = b;
    if (y < b) return -1;
    const int rows = GetRowCount();
    for (int r = firstRow_; r < rows; ++r) {
        const float d = b + static_cast<float>(GetRowHeight(r)) * zoom_;
        // A y exactly on a border belongs to the row below it, and a row of height 0 can never be
        // hit.
        if (y < d) {
            if (top != nullptr) *top = b;
            return r;
        }
        b = d;
    }
    return -2;
}

// Answers the column's index plus 1, so that 0 can mean "no border"; callers subtract 1 again.
// With a header of 40 and a first column of 100 at zoom 1, x 136 to 144 gives 1 and the edges 40
// and 140. The reach stays under 5 pixels at every zoom, and the header strip's own edge is not
// tested.
int DataGridView::ColumnBorderAt(float x, float* edges) const {
    float b = static_cast<float>(GetColumnWidth(-1)) * zoom_;
    const int columns = GetColumnCount();
    for (int c = firstColumn_; c < columns; ++c) {
        const float d = b + static_cast<float>(GetColumnWidth(c)) * zoom_;
        if (x > d - 5 && x < d + 5) {
            if (edges != nullptr) {
                edges[0] = b;
                edges[1] = d;
            }
            return c + 1;
        }
        // Later borders lie even further right, so the search can stop. Where two narrow columns'
        // borders are both in reach, the left one wins.
        if (d > x) return 0;
        b = d;
    }
    return 0;
}

int DataGridView::RowBorderAt(float y, float* edges) const {
    float b = static_cast<float>(GetRowHeight(-1)) * zoom_;
    const int rows = GetRowCount();
    for (int r = firstRow_; r < rows; ++r) {
        const float d = b + static_cast<float>(GetRowHeight(r)) * zoom_;
        if (y > d - 5 && y < d + 5) {
            if (edges != nullptr) {
                edges[0] = b;
                edges[1] = d;
            }
            // Plus 1 as for columns: the mouse code stores this in resizeIndex_, where 0 means no
            // drag.
            return r + 1;
        }
        if (d > y) return 0;
        b = d;
    }
    return 0;
}

bool DataGridView::GetCellRect(int column, int row, Gdiplus::RectF* out) const {
    Range block;
    block.firstRow = row;
    block.rowCount = 1;
    block.firstColumn = column;
    block.columnCount = 1;
    Range merged;
    if (GetMergedRange(column, row, &merged)) block = merged;
    // The sums below start at the first visible cell and cannot go back, so a merged block whose
    // first row or column is scrolled away fails even if part of it is in view. A cell beyond the
    // right or bottom edge still gets its rectangle.
    if (block.firstRow < firstRow_ || block.firstColumn < firstColumn_) return false;

    float x = static_cast<float>(GetColumnWidth(-1)) * zoom_;
    for (int c = firstColumn_; c < block.firstColumn; ++c)
        x += static_cast<float>(GetColumnWidth(c)) * zoom_;
    float y = static_cast<float>(GetRowHeight(-1)) * zoom_;
    for (int r = firstRow_; r < block.firstRow; ++r)
        y += static_cast<float>(GetRowHeight(r)) * zoom_;
    float width = 0;
    for (int c = block.firstColumn; c <= block.LastColumn(); ++c)
        width += static_cast<float>(GetColumnWidth(c)) * zoom_;
    float height = 0;
    for (int r = block.firstRow; r <= block.LastRow(); ++r)
        height += static_cast<float>(GetRowHeight(r)) * zoom_;
    if (out != nullptr) *out = Gdiplus::RectF(x, y, width, height);
    return true;
}

bool DataGridView::GetRangeRect(const Range& range, Gdiplus::RectF* out) const {
    if (range.LastRow() < firstRow_ || range.LastColumn() < firstColumn_) return false;

    // Horizontal extent, cut after the first column that passes the paint width.
    float left = 0;
    float right = 0;
    const float headerWidth = static_cast<float>(GetColumnWidth(-1)) * zoom_;
    if (range.firstColumn < firstColumn_) {
        // A range starting left of the view is drawn from 0 and so spans the header strip: with a
        // header of 40, columns of 100, firstColumn_ 3 and a range of columns 1 to 4, it reaches
        // from 0 to 240.
        left = 0;
        right = headerWidth;
        for (int c = firstColumn_; c <= range.LastColumn(); ++c) {
            right += static_cast<float>(GetColumnWidth(c)) * zoom_;
            if (right > paintWidth_) break;
        }
    } else {
        float s = headerWidth;
        for (int c = firstColumn_; c < range.firstColumn; ++c) {
            s += static_cast<float>(GetColumnWidth(c)) * zoom_;
            if (s > paintWidth_) return false;
        }
        left = s;
        right = s;
        for (int c = range.firstColumn; c <= range.LastColumn(); ++c) {
            right += static_cast<float>(GetColumnWidth(c)) * zoom_;
            if (right > paintWidth_) break;
        }
    }
    // Columns that are all 0 wide leave nothing to frame.
    if (left == right) return false;

    // Vertical extent: rows stop (and a start beyond the view fails) on reaching the height.
    float top = 0;
    float bottom = 0;
    const float headerHeight = static_cast<float>(GetRowHeight(-1)) * zoom_;
    if (range.firstRow < firstRow_) {
        top = 0;
        bottom = headerHeight;
        for (int r = firstRow_; r <= range.LastRow(); ++r) {
            bottom += static_cast<float>(GetRowHeight(r)) * zoom_;
            if (bottom >= paintHeight_) break;
        }
    } else {
        float s = headerHeight;
        for (int r = firstRow_; r < range.firstRow; ++r) {
            s += static_cast<float>(GetRowHeight(r)) * zoom_;
            if (s >= paintHeight_) return false;
        }
        top = s;
        bottom = s;
        for (int r = range.firstRow; r <= range.LastRow(); ++r) {
            bottom += static_cast<float>(GetRowHeight(r)) * zoom_;
            if (bottom >= paintHeight_) break;
        }
    }
    if (out != nullptr) *out = Gdiplus::RectF(left, top, right - left, bottom - top);
    return true;
}

long long DataGridView::ColumnSpan(int from, int to) const {
    long long sum = 0;
    // The column to is not counted, and a negative from starts at column 0, so the header is left
    // out: -1 to 2 with widths 100 and 80 gives 180, without the zoom.
    for (int c = std::max(from, 0); c < to; ++c)
        sum += GetColumnWidth(c);
    return sum;
}

} // namespace ui
