// The grid's header views: the corner (ui::DataGridView::LeftTopView), the column-header
// strip (ColHeaderView) and the row-header strip (RowHeaderView). A press on a header selects
// whole columns or rows, a drag extends that selection, a double click is offered to the
// table model.
#pragma once

#include "tolvek/ui/grid/data_grid_view.h"

namespace ui {

class DataGridView::LeftTopView final : public DataGridView::ViewObject {
public:
    explicit LeftTopView(DataGridView* grid) : grid_(grid) {}
    // Declines.
    bool OnMouseDown(int x, int y, int button) override;
    void OnMouseMove(int x, int y, int keys) override;
    void OnDoubleClick(int x, int y, int button) override;
    // The corner with its shaded triangle.
    void Paint(GdiPlusHelper* graphics) override;

private:
    DataGridView* grid_;
};

class DataGridView::ColHeaderView final : public DataGridView::ViewObject {
public:
    explicit ColHeaderView(DataGridView* grid) : grid_(grid) {}
    // Selects the column (only its row 0 in single-cell mode).
    bool OnMouseDown(int x, int y, int button) override;
    // Extends the selection over the columns dragged across.
    void OnMouseMove(int x, int y, int keys) override;
    // Offers (column, -1) to the table model.
    void OnDoubleClick(int x, int y, int button) override;
    void Paint(GdiPlusHelper* graphics) override;

private:
    DataGridView* grid_;
};

class DataGridView::RowHeaderView final : public DataGridView::ViewObject {
public:
    explicit RowHeaderView(DataGridView* grid) : grid_(grid) {}
    // Selects the row (only its column 0 in single-cell mode).
    bool OnMouseDown(int x, int y, int button) override;
    void OnMouseMove(int x, int y, int keys) override;
    // Offers (-1, row) to the table model.
    void OnDoubleClick(int x, int y, int button) override;
    void Paint(GdiPlusHelper* graphics) override;

private:
    DataGridView* grid_;
};

} // namespace ui
