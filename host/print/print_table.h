#pragma once
// The rebar list print form's table: the grid's document over the form's print rows. Seven
// columns (直径, 简图, 料长, 根*件, 总根数, 重量, 备注); each row is measured once, which also
// fills its cut length and weight; member headers are one merged block; only stored rows
// accept edits, in their cells, their sketch values and the sketch editor; layout rows show
// their members' drawings. The printed pages and the exchange document read the same cell
// texts.

#include <functional>

#include "host/print/print_rows.h"
#include "tolvek/ui/grid/data_grid_document.h"
#include "tolvek/ui/grid/data_grid_view.h"

namespace host::print {

class PrintTable final : public ui::DataGridView::Document {
public:
    // The rows stay the form's; grid may be null (measured without a window, in tests).
    PrintTable(PrintRowSet& rows, ui::DataGridView* grid);

    int GetColumnCount() override;
    int GetRowCount() override;
    int GetColumnWidth(int column) override;
    int GetRowHeight(int row) override;
    void SetColumnWidth(int, int) override {}
    void SetRowHeight(int, int) override {}
    int GetCellKind(int column, int row) override;
    bool GetMergedRange(int column, int row, ui::DataGridView::Range* out) override;
    int GetCellText(int column, int row, wchar_t* buffer) override;
    bool SetCellText(int column, int row, const wchar_t* text, int length) override;
    int GetCellFont(int column, int row) override;
    int GetCellBackColor(int column, int row) override;
    // Column 1 of a stored row below the first row: the sketch editor on the row's shape;
    // true (handled) for such a cell.
    bool OnCellDoubleClick(int column, int row) override;
    void DrawSketch(ui::SketchDraw* sink, int column, int row, int width, int height) override;
    // A length or angle typed into a stored row's sketch; other rows take none.
    void SetSketchValue(const wchar_t* text, int column, int row, int tag) override;
    void OnZoomChanged() override;
    // A layout row's drawing, at the largest scale that leaves 5 units all round, centred.
    bool PaintCell(ui::GdiPlusHelper* graphics, int column, int row, int width, int height) override;

    int textFont = 0, boldFont = 0, symbolFont = 0; // the grid's font indices
    // Told after each zoom step of the grid (the form places its header canvas).
    std::function<void()> zoomChanged;

private:
    PrintRow* RowAt(int row);
    void Measure(PrintRow& row, int index);

    PrintRowSet& rows_;
    ui::DataGridView* grid_;
};

} // namespace host::print
