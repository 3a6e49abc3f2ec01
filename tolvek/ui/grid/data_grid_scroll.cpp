// ui::DataGridView: scroll ranges and the scroll bars' handlers, scrolling a range into view,
// and invalidating the cell area. Scroll-bar units are cell units (zoom 1). Vertical
// positions come from the rows' tops (row_offsets.h), so a step costs the same at the top
// and at the end of a long table; columns are few and are summed as they come.
#include <algorithm>
#include <climits>

#include "tolvek/ui/grid/data_grid_view.h"

namespace ui {

namespace {

// Heights and widths are summed in long long, while the bars take int; a table too long for int
// ends at the limit instead of wrapping.
int ToInt(long long value) {
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

} // namespace

bool DataGridView::BarShown(const ScrollBar& bar) {
    HWND hwnd = bar.Hwnd();
    // Reads the bar's own style bit. IsWindowVisible would also ask the parents and report false
    // while the grid itself is still hidden, which would spoil the layout made at that time.
    return hwnd != nullptr && IsWindow(hwnd) && (GetWindowLongW(hwnd, GWL_STYLE) & WS_VISIBLE) != 0;
}

const RowOffsets& DataGridView::RowTops() {
    const int rows = GetRowCount();
    // A height that changes while the row count stays the same is not noticed here; code that lets
    // heights change has to call ForgetRowTops.
    if (!rowTops_.IsValidFor(rows)) rowTops_.Build(rows, [this](int row) { return GetRowHeight(row); });
    return rowTops_;
}

void DataGridView::UpdateVScroll() {
    const RowOffsets& tops = RowTops();
    const int rows = tops.Rows();
    const long long total = tops.Total();
    // firstRow_ can lie past the end once the table has lost rows, so the index is held to the row
    // count.
    const long long position = tops.Top(std::min(firstRow_, rows));
    int width = 0;
    int height = 0;
    GetSize(&width, &height);
    const float header = static_cast<float>(GetRowHeight(-1));
    // Sizes are cell units and the height is pixels, so the zoom is applied before comparing:
    // header 20 and rows of 380 in total need 600 pixels at zoom 1.5. When all of it fits, the
    // view also returns to row 0, as no bar is left to scroll back with.
    if (static_cast<double>(height) >= (header + static_cast<double>(total)) * zoom_) {
        vScroll_.SetRange(0, 0, 0, 0);
        vScroll_.Hide();
        firstRow_ = 0;
        return;
    }
    // The pixels below the header, turned back into cell units: height 300, header 20 and zoom 2
    // give (300 - 40) / 2 = 130.
    const int page = static_cast<int>((static_cast<float>(height) - header * zoom_) / zoom_);
    const long long last = tops.Height(rows - 1);
    // Maximum less page is the top of the last row, so that row can be scrolled up to the header.
    // With a total of 1000, a last row of 20 and a page of 130, the maximum is 1110 and 1110 - 130
    // = 980.
    vScroll_.SetRange(0, ToInt(page + total - last), ToInt(position), page);
    vScroll_.Show();
}

void DataGridView::UpdateHScroll() {
    const int columns = GetColumnCount();
    const long long total = ColumnSpan(0, columns);
    const long long position = ColumnSpan(0, std::min(firstColumn_, columns));
    int width = 0;
    GetSize(&width, nullptr);
    const float header = static_cast<float>(GetColumnWidth(-1));
    if (static_cast<double>(width) >= (header + static_cast<double>(total)) * zoom_) {
        hScroll_.SetRange(0, 0, 0, 0);
        hScroll_.Hide();
        firstColumn_ = 0;
        return;
    }
    const int page = static_cast<int>((static_cast<float>(width) - header * zoom_) / zoom_);
    // The bar reaches as far as leaves the last columns that fit in one screen in view.
    float free = static_cast<float>(width) - header * zoom_;
    // Takes columns off the free space from the right end until the next one would use it up; what
    // remains is the gap beside the last columns.
    for (int c = columns - 1; c >= 0; --c) {
        const float w = static_cast<float>(GetColumnWidth(c)) * zoom_;
        if (free - w <= 0) break;
        free -= w;
    }
    // Five columns of 100 in a page of 250 at zoom 1 leave 50 free, so the maximum is 550. Less
    // the page that is 300, the left edge of column 3, from where columns 3 and 4 are both in
    // view.
    const long long maximum = total + static_cast<long long>(free / zoom_);
    hScroll_.SetRange(0, ToInt(maximum), ToInt(position), page);
    hScroll_.Show();
}

void DataGridView::UpdateScrollBars() {
    // The tops go first, because UpdateVScroll gets them through RowTops and would otherwise size
    // the bar from the old heights.
    ForgetRowTops();
    LayOutScrollBars();
}

void DataGridView::LayOutScrollBars() {
    if (!HasWindow()) return;
    // A table without columns paints as a white control, without bars, like no table.
    if (document_ == nullptr || GetColumnCount() <= 0) {
        vScroll_.Hide();
        hScroll_.Hide();
        return;
    }
    UpdateVScroll();
    UpdateHScroll();
    int width = 0;
    int height = 0;
    GetSize(&width, &height);
    // Asked only after both updates, since these show or hide the bars. Each bar leaves the corner
    // free only when the other is shown: in a grid of 400 by 300 with both, the vertical one is
    // 282 high and the horizontal one 382 wide.
    const bool vertical = BarShown(vScroll_);
    const bool horizontal = BarShown(hScroll_);
    vScroll_.SetBounds(width - kBarThickness, 0, kBarThickness, height - (horizontal ? kBarThickness : 0));
    hScroll_.SetBounds(0, height - kBarThickness, width - (vertical ? kBarThickness : 0), kBarThickness);
}

void DataGridView::InvalidateCells() {
    if (!HasWindow()) return;
    if (document_ == nullptr || GetColumnCount() <= 0) {
        InvalidateRect(hwnd_, nullptr, TRUE);
        return;
    }
    int width = 0;
    int height = 0;
    GetSize(&width, &height);
    // Leaves out the strips of the shown bars and asks for no erase, so the old pixels stay until
    // the paint replaces them.
    RECT area{0, 0, width - (BarShown(vScroll_) ? kBarThickness : 0),
              height - (BarShown(hScroll_) ? kBarThickness : 0)};
    InvalidateRect(hwnd_, &area, FALSE);
}

void DataGridView::OnVScroll(Control*, SCROLLINFO* info) {
    if (info == nullptr) return;
    const int rows = GetRowCount();
    // fMask carries the scroll request here (an SB_ code), not the SIF_ flags that the Win32
    // structure normally holds in it.
    switch (info->fMask) {
    case SB_LINEDOWN:
    case SB_LINEUP:
        if (info->fMask == SB_LINEDOWN) {
            // At either end the step returns before EndEdit, so an open editor stays open when
            // nothing can move.
            if (firstRow_ >= rows - 1) return;
            ++firstRow_;
        } else {
            if (firstRow_ <= 0) return;
            --firstRow_;
        }
        vScroll_.SetPos(ToInt(RowTops().Top(firstRow_)));
        // No repaint is asked of EndEdit, since InvalidateCells follows.
        EndEdit(false);
        InvalidateCells();
        break;
    case SB_THUMBTRACK: {
        // Runs before the tops are read: a commit that goes through SetCellText forgets them, and
        // RowTops then works from the new heights.
        EndEdit(false);
        // The first row whose end reaches the track position.
        const int r = RowTops().RowReaching(info->nTrackPos);
        if (r < 0) break;
        if (r != firstRow_) {
            firstRow_ = r;
            InvalidateCells();
        }
        // The thumb stays where it was dragged and does not snap to the row's top. With rows of
        // 20, position 50 shows row 2, whose end is 60, while the thumb remains at 50.
        vScroll_.SetPos(info->nTrackPos);
        return;
    }
    default:
        break;
    }
}

void DataGridView::OnHScroll(Control*, SCROLLINFO* info) {
    if (info == nullptr) return;
    const int columns = GetColumnCount();
    switch (info->fMask) {
    case SB_LINEDOWN:
    case SB_LINEUP:
        if (info->fMask == SB_LINEDOWN) {
            if (firstColumn_ >= columns - 1) return;
            // Past this point the last columns are in view already.
            if (static_cast<long long>(GetColumnWidth(firstColumn_ + 1)) + info->nPos >
                static_cast<long long>(info->nMax) - static_cast<long long>(info->nPage))
                return;
            // With columns of 100, a maximum of 550 and a page of 250, the limit is 300: the step
            // from column 2 at position 200 passes (100 + 200), the one from column 3 at 300 does
            // not.
            ++firstColumn_;
        } else {
            if (firstColumn_ <= 0) return;
            --firstColumn_;
        }
        hScroll_.SetPos(ToInt(ColumnSpan(0, firstColumn_)));
        EndEdit(false);
        InvalidateCells();
        break;
    case SB_THUMBTRACK: {
        EndEdit(false);
        long long end = 0;
        for (int c = 0; c < columns; ++c) {
            end += GetColumnWidth(c);
            // An end equal to the position counts as reached: with columns of 100, position 100
            // still gives column 0 and 101 gives column 1.
            if (end >= info->nTrackPos) {
                if (c != firstColumn_) {
                    firstColumn_ = c;
                    InvalidateCells();
                }
                hScroll_.SetPos(info->nTrackPos);
                return;
            }
        }
        break;
    }
    default:
        break;
    }
}

void DataGridView::SelectAndScroll(const Range& range) {
    // An unchanged selection is not scrolled back into view either.
    if (range.Equals(selection_)) return;
    selection_ = range;
    if (!range.IsEmpty()) {
        int clientHeight = 0;
        GetClientSize(nullptr, &clientHeight);
        float space = static_cast<float>(clientHeight);
        if (BarShown(hScroll_)) {
            int barHeight = 0;
            hScroll_.GetClientSize(nullptr, &barHeight);
            space -= static_cast<float>(barHeight);
        }
        space -= static_cast<float>(GetRowHeight(-1)) * zoom_;
        space -= static_cast<float>(GetRowHeight(range.firstRow)) * zoom_;
        int n = range.firstRow;
        for (; n >= 0; --n) {
            // Walks up from the selected row until the space is used up, and that row becomes the
            // first one. With a client height of 200, no bar, header and rows of 20 and zoom 1,
            // selecting row 30 starts with 160 and stops at row 23; rows 23 to 30 then take 160 of
            // the 180 pixels below the header.
            space -= static_cast<float>(GetRowHeight(n)) * zoom_;
            if (space <= 0) break;
        }
        // The loop ends with n at -1 when everything above the row fits, which means row 0.
        firstRow_ = std::max(n, 0);
        firstColumn_ = std::max(range.firstColumn, 0);
        // Both updates take their positions from the fields just set, and put them back to 0 when
        // the whole table fits. They come before InvalidateCells, which leaves out the bars that
        // are shown.
        UpdateVScroll();
        UpdateHScroll();
    }
    InvalidateCells();
}

} // namespace ui
