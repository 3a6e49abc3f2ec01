// ui::DataGridView::DataView: the cell area of the grid. A press selects a cell (a merged
// block as one), opens a sketch value or toggles a check box; a drag extends the selection
// and grows it over merged blocks; a double click is offered to the table model and else
// edits the cell; painting draws the rows, merged blocks and cell kinds.
#pragma once

#include "tolvek/ui/grid/data_grid_view.h"

namespace ui {

class DataGridView::DataView final : public DataGridView::ViewObject {
public:
    explicit DataView(DataGridView* grid) : grid_(grid) {}

    bool OnMouseDown(int x, int y, int button) override;
    void OnMouseMove(int x, int y, int keys) override;
    void OnDoubleClick(int x, int y, int button) override;
    // Clips to the cell area (the clip stays for the views painted after it).
    void Paint(GdiPlusHelper* graphics) override;

    // One row from the first visible column, at screen (x0, y), hz screen pixels high.
    void PaintRow(GdiPlusHelper* graphics, int row, float x0, float y, float hz);
    // One cell (a merged block's anchor) at screen (x, y), its size in cell units.
    void PaintCell(GdiPlusHelper* graphics, int column, int row, float x, float y, int width, int height);
    // A kind-2 cell: the table model draws its sketch into the helper (already moved to the
    // cell and scaled); the value editor open on this cell learns where the cell is.
    void PaintSketchCell(GdiPlusHelper* graphics, int column, int row, float x, float y, int width,
                         int height);

private:
    DataGridView* grid_;
};

} // namespace ui
