// sys::DataGridView: routing of presses, double clicks, moves and releases to the views, and
// the wheel (rows, or the zoom with Ctrl).
#include "tolvek/sys/datagrid/adjustment_width.h"
#include "tolvek/sys/datagrid/data_grid_view.h"
#include "tolvek/sys/datagrid/edit_view.h"
#include "tolvek/sys/datagrid/edit_view2.h"
#include "tolvek/sys/datagrid/grid_document.h"
#include "tolvek/sys/datagrid/scroll_thumbs.h"

#include <algorithm>

namespace sys {

void DataGridView::OnMouseDown(int button, int px, int py) {
    if (!document_) return;
    SetCapture(hwnd_);
    const float x = static_cast<float>(px) / zoom_;
    const float y = static_cast<float>(py) / zoom_;
    if (editView_->IsEditing()) {
        editView_->OnMouseDown(button, x, y);
    } else if (editView2_->IsEditing()) {
        editView2_->OnMouseDown(button, x, y);
    } else if (ViewObject* view = ViewAt(static_cast<float>(px), static_cast<float>(py))) {
        view->OnMouseDown(button, x, y);
    }
}

void DataGridView::OnDoubleClick(int button, int px, int py) {
    if (!document_) return;
    SetCapture(hwnd_);
    const float x = static_cast<float>(px) / zoom_;
    const float y = static_cast<float>(py) / zoom_;
    if (editView_->IsEditing()) {
        editView_->OnDoubleClick(button, x, y);
    } else if (editView2_->IsEditing()) {
        editView2_->OnDoubleClick(button, x, y);
    } else if (ViewObject* view = ViewAt(static_cast<float>(px), static_cast<float>(py))) {
        view->OnDoubleClick(button, x, y);
    }
}

void DataGridView::OnMouseMove(int keyFlags, int px, int py) {
    if (!document_) return;
    if ((keyFlags & MK_LBUTTON) && activeView_) {
        activeView_->OnMouseMove(keyFlags, static_cast<float>(px) / zoom_, static_cast<float>(py) / zoom_);
        return;
    }
    if (keyFlags & MK_LBUTTON) return; // the hot view stays while the button is held
    ViewObject* hot = ViewAt(static_cast<float>(px), static_cast<float>(py));
    if (hot == hotView_) return;
    hotView_ = hot;
    Refresh();
}

void DataGridView::OnMouseUp(int /*button*/, int /*px*/, int /*py*/) {
    if (!document_) return;
    ReleaseCapture();
    if (activeView_ == adjustmentWidth_.get()) {
        adjustmentWidth_->End(true);
    } else if (activeView_ == scrollV_.get() || activeView_ == scrollH_.get()) {
        activeView_ = nullptr;
        Refresh();
    }
}

void DataGridView::OnMouseWheel(int /*keyFlags*/, int delta) {
    if (!document_ || activeView_ == editView2_.get()) return;
    const bool control = GetKeyState(VK_CONTROL) < 0;
    if (!control) {
        const int rows = document_->GetRowCount();
        const int step = rows > 100 ? 3 : 1;
        if (delta <= 0)
            first_.row = std::max(0, std::min(first_.row + step, rows - 1));
        else
            first_.row = std::max(first_.row - step, 0);
        Refresh();
        // The caret follows the rows the paint just laid out.
        if (activeView_ == editView_.get()) editView_->UpdateCaret();
        return;
    }
    if (activeView_ == editView_.get() || activeView_ == scrollV_.get() || activeView_ == scrollH_.get())
        return;
    const float before = zoom_;
    if (delta <= 0 && zoom_ > 0.5f)
        zoom_ -= 0.1f;
    else if (delta > 0 && zoom_ < 4.0f)
        zoom_ += 0.1f;
    if (zoom_ != before) Refresh();
}

} // namespace sys
