// ui::DataGridView: measuring sketch cells for the table models that size their sketch
// column.
#include <algorithm>

#include "tolvek/ui/draw/gdi_plus_helper.h"
#include "tolvek/ui/grid/data_grid_document.h"
#include "tolvek/ui/grid/data_grid_view.h"
#include "tolvek/ui/grid/in_sketch_draw2.h"
#include "tolvek/ui/grid/window_dc.h"
#include "tolvek/ui/sketch/measure_composite.h"

namespace ui {

int DataGridView::MeasureSketchCell(int column, int row, int cellWidth, float diameter, const float* bendTable,
                                    int fontIndex, std::wstring* formula, int* accumulator, float* xExtent) {
    if (document_ == nullptr) return 0;
    WindowDc dc(Hwnd());
    if (dc.Get() == nullptr) return 0;
    GdiPlusHelper graphics(dc.Get());
    SketchContext::Measure_Composite composite(&graphics);
    InSketchDraw2 sink(this, &composite, formula, accumulator, diameter, bendTable);
    // The model draws into the sink, and the extents are then read from composite; the formula
    // text is likewise complete only after this call.
    document_->DrawSketch(&sink, column, row, cellWidth, 0);

    float width = std::max(0.0f, composite.maxX - composite.minX);
    if (xExtent != nullptr) {
        xExtent[0] = composite.minX;
        xExtent[1] = composite.maxX;
    }
    float scale = graphics.GetDpiY() / 96.0f;
    // Written as a negated test so that a NaN scale also falls back to 1.
    if (!(scale > 0)) scale = 1.0f;
    if (formula != nullptr && !formula->empty()) {
        float w = 0;
        float h = 0;
        graphics.MeasureText(formula->c_str(), static_cast<int>(formula->size()), GetFont(fontIndex), &w, &h);
        // The text width is multiplied by the scale because the return divides the larger width by
        // it again. At 144 DPI the scale is 1.5: a sketch 150 wide gives 100, and a formula
        // measuring 120 becomes 180 here and gives 120.
        width = std::max(width, w * scale);
    }
    // A sketch of hostile coordinates can measure beyond any int.
    return static_cast<int>(std::min(width / scale + 0.5f, 2.0e9f));
}

} // namespace ui
