// sys::DataGridView: the mouse cursor over the grid.
#include "tolvek/sys/datagrid/adjustment_width.h"
#include "tolvek/sys/datagrid/col_header_view.h"
#include "tolvek/sys/datagrid/data_grid_view.h"
#include "tolvek/sys/datagrid/edit_view.h"
#include "tolvek/sys/datagrid/edit_view2.h"
#include "tolvek/sys/datagrid/row_header_view.h"

namespace sys {

namespace {

struct Cursors {
    HCURSOR sizeWE = LoadCursorW(nullptr, IDC_SIZEWE);
    HCURSOR sizeNS = LoadCursorW(nullptr, IDC_SIZENS);
    HCURSOR beam = LoadCursorW(nullptr, IDC_IBEAM);
    HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
};

// Loaded once, on first use, and shared by every grid.
const Cursors& SystemCursors() {
    static const Cursors cursors;
    return cursors;
}

bool StrictlyInside(const D2D1_RECT_F& r, float x, float y) {
    return x > r.left && x < r.right && y > r.top && y < r.bottom;
}

} // namespace

void DataGridView::UpdateCursor() {
    const Cursors& cursors = SystemCursors();
    if (!document_) {
        SetCursor(cursors.arrow);
        return;
    }
    POINT p{};
    GetCursorPos(&p);
    ScreenToClient(hwnd_, &p);
    const float x = static_cast<float>(p.x) / zoom_;
    const float y = static_cast<float>(p.y) / zoom_;
    HCURSOR cursor = cursors.arrow;
    if (activeView_ == editView_.get()) {
        D2D1_RECT_F r{};
        RangeRect(editView_->EditRange(), r);
        if (StrictlyInside(r, x, y)) cursor = cursors.beam;
    } else if (activeView_ == editView2_.get()) {
        D2D1_RECT_F r{};
        editView2_->TextRect(r);
        if (StrictlyInside(r, x, y)) cursor = cursors.beam;
    } else if (activeView_ == adjustmentWidth_.get()) {
        cursor = adjustmentWidth_->IsColumn() ? cursors.sizeWE : cursors.sizeNS;
    } else if (hotView_ == colHeaderView_.get() && colHeaderView_->BorderAt(x) >= 0) {
        cursor = cursors.sizeWE;
    } else if (hotView_ == rowHeaderView_.get() && rowHeaderView_->BorderAt(y) >= 0) {
        cursor = cursors.sizeNS;
    }
    SetCursor(cursor);
}

} // namespace sys
