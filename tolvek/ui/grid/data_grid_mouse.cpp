// ui::DataGridView: the mouse - presses routed to the views, header border drags that resize
// columns and rows, the resize cursors, the wheel (scrolling, and zoom with Ctrl) and double
// clicks.
//
// Border drag:
//   none --left press within 5 pixels of a border in a header band (OnMouseDown)--> dragging
//   dragging --moves with the left button (OnMouseMove)--> dragging (guides follow)
//   dragging --left release (OnMouseUp): size to the model--> none
//   dragging --WM_SETCURSOR with the button up (UpdateCursor): nothing set--> none
#include <algorithm>

#include "tolvek/ui/grid/button_view.h"
#include "tolvek/ui/grid/data_grid_document.h"
#include "tolvek/ui/grid/data_view.h"
#include "tolvek/ui/grid/edit_view.h"
#include "tolvek/ui/grid/header_views.h"
#include "tolvek/ui/grid/text_box_view.h"

namespace ui {

namespace {

bool Pressed(int virtualKey) {
    return (GetKeyState(virtualKey) & 0x8000) != 0;
}

} // namespace

void DataGridView::OnMouseDown(int button, int x, int y) {
    const bool editing = activeView_ == editView_.get();
    if (editing) EndEdit(false);
    Focus();
    if (button == 1 && !editing) {
        const float hz = static_cast<float>(GetRowHeight(-1)) * zoom_;
        const float wz = static_cast<float>(GetColumnWidth(-1)) * zoom_;
        float edges[2] = {0, 0};
        bool started = false;
        if (static_cast<float>(y) < hz) {
            resizeIndex_ = ColumnBorderAt(static_cast<float>(x), edges);
            if (resizeIndex_ != 0) {
                resizeMode_ = 1;
                started = true;
                borderStart_ = edges[0];
                borderEnd_ = edges[1];
                grabOffset_ = borderEnd_ - static_cast<float>(x);
            }
        } else if (static_cast<float>(x) < wz) {
            resizeIndex_ = RowBorderAt(static_cast<float>(y), edges);
            if (resizeIndex_ != 0) {
                resizeMode_ = 2;
                started = true;
                borderStart_ = edges[0];
                borderEnd_ = edges[1];
                grabOffset_ = borderEnd_ - static_cast<float>(y);
            }
        }
        if (started) {
            InvalidateCells();
            Control::OnMouseDown(button, x, y);
            return;
        }
    }

    ViewObject* const views[] = {textBoxView_.get(),   buttonView_.get(),    leftTopView_.get(),
                                 colHeaderView_.get(), rowHeaderView_.get(), dataView_.get()};
    bool taken = false;
    for (ViewObject* view : views)
        if (view->OnMouseDown(x, y, button)) {
            taken = true;
            break;
        }
    if (taken) {
        InvalidateCells();
    } else {
        if (editing) InvalidateCells();
        activeView_ = nullptr;
    }
    Control::OnMouseDown(button, x, y);
}

void DataGridView::OnMouseMove(int keyState, int x, int y) {
    Control::OnMouseMove(keyState, x, y);
    if (keyState == 1 && resizeMode_ != 0) {
        borderEnd_ = grabOffset_ + static_cast<float>(resizeMode_ == 1 ? x : y);
        InvalidateCells();
        return;
    }
    if (activeView_ != nullptr) activeView_->OnMouseMove(x, y, keyState);
}

void DataGridView::OnMouseUp(int button, int x, int y) {
    Control::OnMouseUp(button, x, y);
    if (button != 1 || resizeMode_ == 0) return;
    if (resizeMode_ == 1) {
        const float size = std::max((grabOffset_ + static_cast<float>(x) - borderStart_) / zoom_, 10.0f);
        if (resizeIndex_ != 0 && size < 5000 &&
            size != static_cast<float>(GetColumnWidth(resizeIndex_ - 1))) {
            SetColumnWidth(resizeIndex_ - 1, static_cast<int>(size));
            GetColumnWidth(resizeIndex_ - 1);
        }
    } else {
        const float size = std::max((grabOffset_ + static_cast<float>(y) - borderStart_) / zoom_, 10.0f);
        if (resizeIndex_ != 0) {
            SetRowHeight(resizeIndex_ - 1, static_cast<int>(size));
            GetRowHeight(resizeIndex_ - 1);
        }
    }
    resizeMode_ = 0;
    // The model may have kept another size than the one dragged; the ranges follow it.
    UpdateScrollBars();
    InvalidateCells();
}

void DataGridView::UpdateCursor(UINT mouseMessage) {
    static const HCURSOR arrow = LoadCursorW(nullptr, IDC_ARROW);
    static const HCURSOR sizeWE = LoadCursorW(nullptr, IDC_SIZEWE);
    static const HCURSOR sizeNS = LoadCursorW(nullptr, IDC_SIZENS);
    POINT p{};
    GetCursorPos(&p);
    ScreenToClient(hwnd_, &p);
    const auto x = static_cast<float>(p.x);
    const auto y = static_cast<float>(p.y);
    // The button as it was before the mouse message that asks for the cursor: the layer may
    // already count the press or release of that very message.
    bool held = Pressed(VK_LBUTTON);
    if (mouseMessage == WM_LBUTTONUP) held = true;
    if (mouseMessage == WM_LBUTTONDOWN || mouseMessage == WM_LBUTTONDBLCLK) held = false;
    if (held) {
        SetCursor(resizeMode_ == 1 ? sizeWE : resizeMode_ == 2 ? sizeNS : arrow);
        return;
    }
    // A drag whose release went elsewhere ends here.
    resizeMode_ = 0;
    if (y > 0 && y < static_cast<float>(GetRowHeight(-1)) * zoom_) {
        SetCursor(ColumnBorderAt(x) != 0 ? sizeWE : arrow);
        return;
    }
    const bool onBorder = x < static_cast<float>(GetColumnWidth(-1)) * zoom_ && RowBorderAt(y) != 0;
    SetCursor(onBorder ? sizeNS : arrow);
}

void DataGridView::OnMouseWheel(int keyState, int delta, int x, int y) {
    Control::OnMouseWheel(keyState, delta, x, y);
    if ((holder_.Hwnd() != nullptr && IsWindow(holder_.Hwnd()) && holder_.IsVisible()) || resizeMode_ != 0)
        return;
    EndEdit(false);
    if (!Pressed(VK_CONTROL)) {
        if (!BarShown(vScroll_)) return;
        const int rows = GetRowCount();
        const int n = rows > 100 ? 3 : 1;
        if (delta > 0)
            firstRow_ = std::max(firstRow_ - n, 0);
        else
            firstRow_ = std::max(std::min(firstRow_ + n, rows - 1), 0);
        InvalidateCells();
        UpdateVScroll();
        return;
    }
    // Single-precision steps: from 1.0 five steps down stop at 0.49999991, thirty-one up
    // at 4.0999985.
    if (delta > 0) {
        if (zoom_ < 4) {
            zoom_ += 0.1f;
            InvalidateCells();
        }
    } else if (zoom_ > 0.5f) {
        zoom_ -= 0.1f;
        InvalidateCells();
    }
    // Cell units do not change with the zoom: the rows' tops stay as they were read.
    LayOutScrollBars();
    if (document_ != nullptr) document_->OnZoomChanged();
    ForgetRowTops();
}

void DataGridView::OnDoubleClick(int button, int x, int y) {
    Control::OnDoubleClick(button, x, y);
    if (button == 1 && activeView_ != nullptr) activeView_->OnDoubleClick(x, y, button);
}

} // namespace ui
