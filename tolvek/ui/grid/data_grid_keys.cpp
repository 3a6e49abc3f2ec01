// ui::DataGridView: the keyboard - Enter and Tab move the current cell (Tab also opens a
// sketch cell's first value), Ctrl+C and Ctrl+X copy the current cell's text, and typing on a
// text cell starts in-place editing. Navigation neither scrolls nor skips merged blocks.
#include <cwctype>

#include "tolvek/ui/grid/data_grid_document.h"
#include "tolvek/ui/grid/edit_view.h"
#include "tolvek/ui/grid/text_box_view.h"

namespace ui {

namespace {

constexpr int kCtrlC = 3;
constexpr int kCtrlX = 24;
constexpr int kCtrlV = 22;
constexpr int kEscape = 27;

} // namespace

bool DataGridView::OnNavigateKey(int key) {
    const bool valueEditor = activeView_ == textBoxView_.get();
    if (key == VK_RETURN) {
        if (valueEditor && textBoxView_->OnKeyDown(VK_RETURN)) return true;
        if (current_.IsNone()) return false;
        if (current_.row < GetRowCount() - 1)
            MoveCurrentCell(current_.row + 1, current_.column);
        else if (current_.column < GetColumnCount() - 1)
            MoveCurrentCell(0, current_.column + 1);
        EndEdit(false);
        InvalidateCells();
        return true;
    }
    if (key == VK_TAB) {
        if (valueEditor && textBoxView_->OnKeyDown(VK_TAB)) return true;
        if (current_.IsNone()) return false;
        if (current_.column < GetColumnCount() - 1)
            MoveCurrentCell(current_.row, current_.column + 1);
        else if (current_.row < GetRowCount() - 1)
            MoveCurrentCell(current_.row + 1, 0);
        EndEdit(false);
        if (GetCellKind(current_.column, current_.row) == 2 &&
            textBoxView_->OpenByTag(current_.column, current_.row, 256))
            activeView_ = textBoxView_.get();
        InvalidateCells();
        return true;
    }
    if (valueEditor) textBoxView_->OnKeyDown(key);
    return false;
}

bool DataGridView::OnChar(int character) {
    if (activeView_ == textBoxView_.get()) return textBoxView_->OnChar(character);
    if (activeView_ == editView_.get() && editor_.IsActive()) return false;
    if (current_.IsNone()) return false;
    if (character == kCtrlC || character == kCtrlX) {
        const std::wstring text = CellText(current_.column, current_.row, kLongText);
        if (!text.empty()) CopyTextToClipboard(text.c_str(), static_cast<int>(text.size()));
        if (character == kCtrlX) {
            SetCellText(current_.column, current_.row, L"", 0);
            InvalidateCells();
        }
        return true;
    }
    const bool otherWhiteSpace = character != L' ' && std::iswspace(static_cast<wint_t>(character));
    // Backspace and the Ctrl+letter keys are no text: an editor opened with one would write the
    // invisible character into the cell. Ctrl+V opens with the clipboard's text.
    const bool control = (character < 32 && character != kCtrlV) || character == 127;
    if (GetCellKind(current_.column, current_.row) == 1 && character != kEscape && !otherWhiteSpace &&
        !control) {
        editView_->BeginEdit(current_.column, current_.row, character);
        return true;
    }
    return false;
}

} // namespace ui
