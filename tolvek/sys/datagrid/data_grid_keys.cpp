// sys::DataGridView: keys, typing, moves of the current cell, scrolling a range into view and
// growing a range over merged blocks.
#include <algorithm>

#include "tolvek/sys/datagrid/adjustment_width.h"
#include "tolvek/sys/datagrid/data_grid_view.h"
#include "tolvek/sys/datagrid/data_view.h"
#include "tolvek/sys/datagrid/edit_view.h"
#include "tolvek/sys/datagrid/edit_view2.h"
#include "tolvek/sys/datagrid/grid_document.h"

namespace sys {

void DataGridView::OnKeyDown(int key, LPARAM lParam) {
    if (!document_) return;
    if (key == VK_RETURN && (lParam & (1 << 29))) { // Alt+Enter types a line break
        OnChar(L'\n');
        return;
    }
    switch (key) {
    case VK_TAB:
        MoveCurrentCell(Direction::Right);
        break;
    case VK_RETURN:
        MoveCurrentCell(Direction::Down);
        break;
    case VK_ESCAPE:
        if (!activeView_) break;
        if (activeView_ == editView_.get())
            editView_->End(false);
        else if (activeView_ == editView2_.get())
            editView2_->End(false);
        else if (activeView_ == adjustmentWidth_.get())
            adjustmentWidth_->End(false);
        if (!activeView_) UpdateCursor();
        break;
    case VK_LEFT:
    case VK_RIGHT:
        if (activeView_ == editView_.get())
            editView_->OnKey(key);
        else if (activeView_ == editView2_.get())
            editView2_->OnKey(key);
        else
            MoveCurrentCell(key == VK_LEFT ? Direction::Left : Direction::Right);
        break;
    case VK_UP:
    case VK_DOWN:
        if (!IsEditorActive()) MoveCurrentCell(key == VK_UP ? Direction::Up : Direction::Down);
        break;
    case VK_DELETE:
        if (activeView_ == editView_.get())
            editView_->OnKey(key);
        else if (activeView_ == editView2_.get())
            editView2_->OnKey(key);
        break;
    default:
        break;
    }
}

void DataGridView::OnChar(wchar_t character) {
    if (!document_) return;
    if (activeView_ == dataView_.get() && !current_.IsNone() && character >= 32) {
        if ((document_->GetCellFlags(current_.column, current_.row) & (kReadOnly | kTextCell)) == kTextCell) {
            // Typing replaces the old text: the edit starts with the whole text selected.
            editView_->Begin(BlockOf(current_.column, current_.row));
            editView_->InsertText(&character, 1);
            return;
        }
    }
    if (activeView_ == editView_.get())
        editView_->InsertText(&character, 1);
    else if (activeView_ == editView2_.get())
        editView2_->InsertText(&character, 1);
}

void DataGridView::MoveCurrentCell(Direction direction) {
    if (!document_ || current_.IsNone()) return;
    if (editView_->IsEditing()) editView_->End(true);
    int column = current_.column;
    int row = current_.row;
    Range block;
    if ((direction == Direction::Right || direction == Direction::Down) && MergedBlock(column, row, block)) {
        column = block.LastColumn(); // the move leaves the block
        row = block.LastRow();
    }
    CellPos next = current_;
    switch (direction) {
    case Direction::Left:
        if (current_.column > 0) --next.column;
        break;
    case Direction::Right:
        if (column + 1 < document_->GetColumnCount()) next.column = column + 1;
        break;
    case Direction::Up:
        if (current_.row > 0) --next.row;
        break;
    case Direction::Down:
        if (row + 1 < document_->GetRowCount()) next.row = row + 1;
        break;
    }
    if (next == current_) return;
    current_ = next;
    selection_ = MakeRange(next.column, next.row, 1, 1);
    if (MergedBlock(next.column, next.row, block)) {
        current_ = CellPos::At(block.firstColumn, block.firstRow);
        selection_ = block;
    }
    ScrollIntoView(selection_);
    Refresh();
}

void DataGridView::ScrollIntoView(const Range& range) {
    if (!document_) return;
    if (range.firstRow < first_.row) {
        first_.row = range.firstRow;
    } else if (lastInView_.row < range.LastRow()) {
        int n = range.LastRow() - lastInView_.row;
        const int rows = document_->GetRowCount();
        while (n > 0 && first_.row + n >= rows)
            --n;
        first_.row += n;
    }
    if (range.firstColumn < first_.column) {
        first_.column = range.firstColumn;
    } else if (lastInView_.column < range.LastColumn()) {
        int n = range.LastColumn() - lastInView_.column;
        const int columns = document_->GetColumnCount();
        while (n > 0 && first_.column + n >= columns)
            --n;
        first_.column += n;
    }
    first_.row = std::max(0, first_.row);
    first_.column = std::max(0, first_.column);
}

void DataGridView::ExtendToMergedBlocks(Range& range) const {
    if (!document_ || range.IsEmpty()) return;
    bool grown = true;
    while (grown) {
        grown = false;
        for (int row = range.firstRow; row <= range.LastRow() && !grown; ++row) {
            for (int column = range.firstColumn; column <= range.LastColumn() && !grown; ++column) {
                Range block;
                if (!MergedBlock(column, row, block)) continue;
                if (block.firstRow >= range.firstRow && block.LastRow() <= range.LastRow() &&
                    block.firstColumn >= range.firstColumn && block.LastColumn() <= range.LastColumn())
                    continue;
                // A block reaching past the table grows the range only up to the table's edge,
                // so that a model's stray answer cannot make the walk endless.
                const int top =
                    std::max(std::min(range.firstRow, block.firstRow), std::min(range.firstRow, 0));
                const int left =
                    std::max(std::min(range.firstColumn, block.firstColumn), std::min(range.firstColumn, 0));
                const int bottom = std::min(std::max(range.LastRow(), block.LastRow()),
                                            std::max(range.LastRow(), document_->GetRowCount() - 1));
                const int right = std::min(std::max(range.LastColumn(), block.LastColumn()),
                                           std::max(range.LastColumn(), document_->GetColumnCount() - 1));
                const Range next = MakeRange(left, top, right - left + 1, bottom - top + 1);
                if (next.Equals(range)) continue;
                range = next;
                grown = true; // visit the grown range from its start
            }
        }
    }
}

} // namespace sys
