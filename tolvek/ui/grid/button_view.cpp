// ui::DataGridView::ButtonView: the drop-down button of the pressed cell and its list in the
// grid's pop-up; the grid's handlers of the pop-up's Load and the list's choice.
#include "tolvek/ui/grid/button_view.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "tolvek/ui/draw/gdi_plus_helper.h"
#include "tolvek/ui/grid/data_grid_document.h"

namespace ui {

// Shows a drop-down button in the pressed cell, opens a list under the cell and writes the chosen
// entry back through the grid. Painting, hit-testing and the pop-up's position all rest on the
// grid's pressed_ cell and the rectangle last given to SetArea, so a rectangle must be recorded
// before the button can appear. A hit fills the list and then shows the pop-up; the Load handler
// gives both their final size, and a choice stores the text and closes the pop-up.
void DataGridView::ButtonView::SetArea(float x, float y, float width, float height) {
    x_ = x;
    y_ = y;
    width_ = width;
    height_ = height;
}

bool DataGridView::ButtonView::IsShown() const {
    if (grid_->pressed_.IsNone() || width_ <= 0) return false;
    const int kind = grid_->GetCellKind(grid_->pressed_.column, grid_->pressed_.row);
    return kind == 4 || kind == -4;
}

float DataGridView::ButtonView::ButtonSize() const {
    const float byRow = static_cast<float>(grid_->GetRowHeight(grid_->pressed_.row) / 3);
    // The zoom can shrink the button but not grow it past 16, and the row's third is not scaled: a
    // row height of 24 gives 8 at zoom 1 and still 8 at zoom 2.
    return std::min({16 * grid_->zoom_, 16.0f, byRow});
}

bool DataGridView::ButtonView::OnMouseDown(int x, int y, int button) {
    if (!IsShown() || button != 1) return false;
    const float s = ButtonSize();
    // Paint uses the same 2-pixel inset, so the two must change together. With x_ 100, width_ 80
    // and a side of 8, bx0 is 170 and x from 170 to 178 hits, both ends included.
    const int bx0 = static_cast<int>(x_ + width_ - s) - 2;
    const int by0 = static_cast<int>(y_ + height_ - s) - 2;
    const int side = static_cast<int>(s);
    if (x < bx0 || x > bx0 + side || y < by0 || y > by0 + side) return false;
    // From here on the press counts as taken even if no list opens, so the grid repaints and asks
    // no view behind this one.
    grid_->activeView_ = this;
    if (grid_->document_ == nullptr) return true;

    const CellPos cell = grid_->pressed_;
    const int itemHeight = DropDownItemHeight();

    ListBox& list = grid_->list_;
    list.Clear();
    grid_->document_->FillDropDown(cell.column, cell.row, &list);
    const int count = list.GetCount();
    if (count <= 0) return true;

    // Preselecting the cell's own entry is not a choice.
    list.SelectedIndexChanged = EventHandler();
    list.SelectText(grid_->CellText(cell.column, cell.row, kLongText).c_str());
    list.SelectedIndexChanged = MakeEventHandler(grid_, &DataGridView::OnListItemChosen);

    int sx = static_cast<int>(x_);
    int sy = static_cast<int>(y_ + height_);
    grid_->ClientToScreen(&sx, &sy);
    // A first height only: 5 entries of 18 pixels ask for 94, and OnDropDownLoad replaces it once
    // the items have their real height.
    grid_->holder_.ShowAt(grid_, sx, sy, static_cast<int>(width_), count * itemHeight + 4);
    return true;
}

int DataGridView::ButtonView::DropDownItemHeight() const {
    const Gdiplus::Font* font =
        grid_->GetFont(grid_->GetCellFontIndex(grid_->pressed_.column, grid_->pressed_.row));
    int dpi = 96;
    if (HDC screen = GetDC(nullptr)) {
        dpi = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
    }
    const float points = font != nullptr ? font->GetSize() : 0.0f;
    // The zoomed size loses its fraction before the conversion: 9 points at zoom 1.5 become 13,
    // which at 96 DPI is 17 pixels, plus 1 is 18. Without a font the result is 1.
    return MulDiv(static_cast<int>(points * grid_->zoom_), dpi, 72) + 1;
}

void DataGridView::ButtonView::OnMouseMove(int, int, int) {}

void DataGridView::ButtonView::OnDoubleClick(int, int, int) {}

void DataGridView::ButtonView::Paint(GdiPlusHelper* graphics) {
    if (!IsShown()) return;
    const float s = ButtonSize();
    graphics->DrawDropDownButton(x_ + width_ - s - 2, y_ + height_ - s - 2, s, s);
}

void DataGridView::OnDropDownLoad(Control*, void*) {
    const Gdiplus::Font* font = GetFont(GetCellFontIndex(pressed_.column, pressed_.row));
    if (font != nullptr)
        list_.SetFont(font->Family().Name().c_str(), static_cast<int>(font->GetSize() * zoom_ + 0.5f));
    const int count = list_.GetCount();
    int h = list_.GetItemHeight(0);
    // Item 0 sets the height for the whole list; the fraction is dropped, so 18 becomes 19.
    const int taller = static_cast<int>(static_cast<float>(h) * 1.1f);
    for (int i = 0; i < count; ++i)
        list_.SetItemHeight(i, taller);
    h = list_.GetItemHeight(0);
    int width = 0;
    int height = 0;
    holder_.GetSize(&width, &height);
    list_.SetBounds(0, 0, width, height);
    // The pop-up keeps its width and takes the height of the enlarged items: 5 items of 19 pixels
    // make 96. The list is then set to the same size.
    holder_.SetSize(width, count * h + 1);
    list_.SetBounds(0, 0, width, count * h + 1);
}

void DataGridView::OnListItemChosen(Control*, void* value) {
    const auto index = static_cast<int>(reinterpret_cast<std::intptr_t>(value));
    // The handler's value carries the index itself, not an address; a negative one, such as the
    // list box's "no selection", ends here.
    if (index < 0 || index >= list_.GetCount()) return;
    // The list window reports the choice; the buffer is sized from the item itself, as the
    // model filled the list.
    HWND hwnd = list_.Hwnd();
    if (hwnd == nullptr || !IsWindow(hwnd)) return;
    const LRESULT textLength = SendMessageW(hwnd, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (textLength < 0) return;
    const auto length = static_cast<std::size_t>(textLength);
    std::vector<wchar_t> buffer(length + 1, L'\0');
    const int got = list_.GetItemText(index, buffer.data());
    if (got < 0) return;
    // Keeps the terminator out of the cell: an entry of 3 characters has a buffer of 4, and at
    // most 3 are passed on.
    const int n = std::min(got, static_cast<int>(length));
    SetCellText(pressed_.column, pressed_.row, buffer.data(), n);
    holder_.CloseWithResult(1);
    InvalidateCells();
}

} // namespace ui
