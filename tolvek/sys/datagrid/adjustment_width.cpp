// sys::DataGridView::AdjustmentWidth: column-width and row-height drags.
#include "tolvek/sys/datagrid/adjustment_width.h"

#include <algorithm>

#include "tolvek/sys/datagrid/data_grid_d2d_renderer.h"
#include "tolvek/sys/datagrid/grid_document.h"

namespace sys {

// Read from the document on each call and not kept from the start of the drag. Without a document
// it is 0, which stops the border from moving left of or above its start.
float DataGridView::AdjustmentWidth::DocumentSize() const {
    Document* document = grid_.document_;
    if (!document) return 0;
    return static_cast<float>(column_ ? document->GetColumnWidth(index_) : document->GetRowHeight(index_));
}

void DataGridView::AdjustmentWidth::Begin(bool column, float border, float mouse, int index) {
    column_ = column;
    startBorder_ = currentBorder_ = border;
    mouseStart_ = mouse;
    index_ = index;
    grid_.activeView_ = this;
    grid_.Refresh();
}

void DataGridView::AdjustmentWidth::OnMouseMove(int, float x, float y) {
    // With a size of 80, a border at 200 and a press at 198, a move to 100 asks for 102 but is
    // held at 120, which is size 0.
    const float moved = (column_ ? x : y) - mouseStart_;
    // The border never passes the size's start edge: no size below 0.
    currentBorder_ = std::max(startBorder_ + moved, startBorder_ - DocumentSize());
    grid_.Refresh();
}

void DataGridView::AdjustmentWidth::End(bool commit) {
    Document* document = grid_.document_;
    if (commit && document && currentBorder_ != startBorder_) {
        // Adding 0.5 before the cast rounds to the nearest whole size, as the sum is not negative:
        // 80 dragged from 200 to 212.6 gives 93.
        const int size = static_cast<int>(currentBorder_ - startBorder_ + DocumentSize() + 0.5f);
        if (column_)
            document->SetColumnWidth(index_, size);
        else
            document->SetRowHeight(index_, size);
    }
    // The drag ends here whether or not the size was committed.
    grid_.activeView_ = nullptr;
    grid_.Refresh();
}

void DataGridView::AdjustmentWidth::Paint(DataGridViewD2DRenderer* renderer) {
    renderer->SetColor(0);
    // The document keeps the old size until End, so this edge stays put during the drag.
    const float edge = startBorder_ - DocumentSize();
    if (column_) {
        const float top = grid_.ShownTitleHeight();
        const float bottom = renderer->ViewHeight();
        renderer->DrawLine(edge, top, edge, bottom, -1.0f);
        renderer->DrawLine(currentBorder_, top, currentBorder_, bottom, -1.0f);
    } else {
        const float right = renderer->ViewWidth();
        renderer->DrawLine(0, edge, right, edge, -1.0f);
        renderer->DrawLine(0, currentBorder_, right, currentBorder_, -1.0f);
    }
}

} // namespace sys
