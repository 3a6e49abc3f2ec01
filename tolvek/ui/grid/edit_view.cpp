// ui::DataGridView::EditView: the in-place text editor over a cell, and the grid's EndEdit.
#include "tolvek/ui/grid/edit_view.h"

#include "tolvek/ui/grid/data_grid_document.h"

namespace ui {

void DataGridView::EndEdit(bool repaint) {
    if (activeView_ != editView_.get()) return;
    editView_->Commit();
    if (repaint) InvalidateCells();
}

void DataGridView::EditView::BeginEdit(int column, int row, int firstCharacter) {
    Gdiplus::RectF rect;
    // A cell scrolled above or left of the view has no place for the editor.
    if (grid_->document_ == nullptr || !grid_->GetCellRect(column, row, &rect)) return;
    column_ = column;
    row_ = row;
    editor_ = &grid_->editor_;
    const std::wstring text = grid_->CellText(column, row, kLongText);
    Gdiplus::Font* font = grid_->GetFont(grid_->GetCellFontIndex(column, row));
    const int format = grid_->document_->GetCellTextFormat(column, row);
    const int colour = grid_->GetCellTextColor(column, row);
    const float zoom = grid_->zoom_;
    if ((format & 3) == 0) {
        const auto margin = static_cast<float>(static_cast<int>(4 * zoom));
        rect.X += margin;
        rect.Width -= margin;
    }
    editor_->Begin(grid_->Hwnd(), text.c_str(), static_cast<int>(text.size()), colour, font, format, rect.X,
                   rect.Y, rect.Width / zoom, rect.Height / zoom, zoom, firstCharacter);
    grid_->activeView_ = this;
    grid_->InvalidateCells();
}

bool DataGridView::EditView::IsEditingCell(int column, int row) const {
    return editor_ != nullptr && column == column_ && row == row_ && editor_->IsActive();
}

void DataGridView::EditView::Commit() {
    if (editor_ != nullptr) {
        const bool cancelled = !editor_->IsActive();
        const std::wstring* changed = editor_->End();
        if (changed != nullptr && !cancelled)
            grid_->SetCellText(column_, row_, changed->c_str(), static_cast<int>(changed->size()));
    }
    grid_->activeView_ = nullptr;
    column_ = 0;
    row_ = 0;
    editor_ = nullptr;
}

bool DataGridView::EditView::OnMouseDown(int, int, int) {
    return false;
}

void DataGridView::EditView::OnMouseMove(int, int, int) {}

void DataGridView::EditView::OnDoubleClick(int, int, int) {}

void DataGridView::EditView::Paint(GdiPlusHelper* graphics) {
    if (editor_ != nullptr) editor_->Paint(graphics);
}

} // namespace ui
