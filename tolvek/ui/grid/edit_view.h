// ui::DataGridView::EditView: the grid's in-place text editor (its ui::EditText) laid over
// one cell; the changed text goes to the table model's SetCellText when it commits.
#pragma once

#include "tolvek/ui/grid/data_grid_view.h"

namespace ui {

class DataGridView::EditView final : public DataGridView::ViewObject {
public:
    explicit EditView(DataGridView* grid) : grid_(grid) {}

    // Opens the editor on the cell (a merged block's rectangle); firstCharacter 0 keeps the
    // cell's text, another replaces it (Ctrl+V: the clipboard text). Nothing opens on a cell
    // without a rectangle on the screen (scrolled above or left of the view).
    void BeginEdit(int column, int row, int firstCharacter);
    bool IsEditingCell(int column, int row) const;
    // Ends the editor and writes a changed text. A text typed before Esc is dropped: Esc is
    // the user's cancel, and the cell already shows the model's text again.
    void Commit();

    // Declines.
    bool OnMouseDown(int x, int y, int button) override;
    void OnMouseMove(int x, int y, int keys) override;
    void OnDoubleClick(int x, int y, int button) override;
    // The editor paints itself.
    void Paint(GdiPlusHelper* graphics) override;

    int Column() const { return column_; }
    int Row() const { return row_; }

private:
    DataGridView* grid_;
    EditText* editor_ = nullptr; // the grid's editor while editing
    int column_ = 0;
    int row_ = 0;
};

} // namespace ui
