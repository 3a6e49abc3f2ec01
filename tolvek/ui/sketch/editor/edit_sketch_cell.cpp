// ui::EditSketchCell (edit_sketch_cell.h).
#include "tolvek/ui/sketch/editor/edit_sketch_cell.h"

#include "tolvek/ui/grid/data_grid_document.h"
#include "tolvek/ui/grid/data_grid_view.h"
#include "tolvek/ui/sketch/editor/in_sketch_out_data_draw.h"
#include "tolvek/ui/sketch/editor/sketch_edit_form.h"

namespace ui {

namespace {

// The dialog's editor is this many units wide; the cell's drawing is scaled to fill it.
constexpr float kEditorWidth = 800;

} // namespace

int EditSketchCell(DataGridView* grid, int column, int row, std::vector<SketchVertex>* vertices) {
    if (grid == nullptr) return 0;
    SketchEditForm form;
    InSketchOutDataDraw sink(grid, &form.editor);
    const int width = grid->GetColumnWidth(column);
    if (DataGridView::Document* document = grid->GetDocument())
        document->DrawSketch(&sink, column, row, width, grid->GetRowHeight(row));
    // A column without width would give an infinite scale; the sketch is then shown as it is.
    const float scale = width > 0 ? kEditorWidth / static_cast<float>(width) : 1.0f;
    form.editor.SetView(sink.Offset().x * scale, sink.Offset().y * scale, scale);
    const int result = form.ShowDialog(grid->Hwnd());
    if (result == 1 && vertices != nullptr) form.editor.GetSketch(vertices);
    return result;
}

} // namespace ui
