// sys::DataGridView: the painting pass and the selection overlay.
#include <algorithm>

#include "tolvek/sys/datagrid/adjustment_width.h"
#include "tolvek/sys/datagrid/col_header_view.h"
#include "tolvek/sys/datagrid/data_grid_d2d_renderer.h"
#include "tolvek/sys/datagrid/data_view.h"
#include "tolvek/sys/datagrid/edit_view.h"
#include "tolvek/sys/datagrid/edit_view2.h"
#include "tolvek/sys/datagrid/grid_document.h"
#include "tolvek/sys/datagrid/left_top_view.h"
#include "tolvek/sys/datagrid/row_header_view.h"
#include "tolvek/sys/datagrid/scroll_thumbs.h"
#include "tolvek/sys/datagrid/title_row.h"

namespace sys {

void DataGridView::Refresh() {
    // A document or an editor that asks for a repaint while the grid paints would paint
    // inside the frame being drawn.
    if (!renderer_ || painting_) return;
    painting_ = true;
    DataGridViewD2DRenderer* r = renderer_.get();
    r->BeginFrame(zoom_);
    lastPainted_ = CellPos::None();
    lastInView_ = CellPos::None();
    if (document_ && document_->GetColumnCount() > 0) {
        // Each part over the previous one.
        titleRow_->Paint(r);
        leftTopView_->Paint(r);
        colHeaderView_->Paint(r);
        rowHeaderView_->Paint(r);
        dataView_->Paint(r);
        PaintSelection();
        editView_->Paint(r);
        editView2_->Paint(r);
        scrollV_->Paint(r);
        scrollH_->Paint(r);
        if (activeView_ == adjustmentWidth_.get()) adjustmentWidth_->Paint(r);
    }
    r->EndFrame();
    painting_ = false;
}

void DataGridView::PaintSelection() {
    DataGridViewD2DRenderer* r = renderer_.get();
    if (!r || selection_.IsEmpty()) return;
    D2D1_RECT_F s{};
    RangeRect(selection_, s);
    if (s.left == s.right) return;
    D2D1_RECT_F c{};
    RangeRect(current_.IsNone() ? NoRange() : BlockOf(current_.column, current_.row), c);
    r->SetColor(0x500078D7);
    if (c.left == c.right || c.left >= s.right || c.right <= s.left || c.top >= s.bottom ||
        s.top >= c.bottom) {
        r->FillRect(s.left, s.top, s.right - s.left, s.bottom - s.top);
    } else {
        // The current cell (or its block) keeps its own background inside the tint.
        const auto band = [r](float left, float top, float right, float bottom) {
            if (right > left && bottom > top) r->FillRect(left, top, right - left, bottom - top);
        };
        band(s.left, s.top, std::max(s.left, c.left), s.bottom);
        band(c.left, s.top, c.right, std::max(s.top, c.top));
        band(c.left, std::min(s.bottom, c.bottom), c.right, s.bottom);
        band(std::min(s.right, c.right), s.top, s.right, s.bottom);
    }
    r->SetColor(0x0078D7);
    r->DrawRectangle(s.left, s.top, s.right - s.left, s.bottom - s.top, -2.0f);
}

} // namespace sys
