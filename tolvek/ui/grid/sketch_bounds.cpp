// ui::SketchBounds: a sketch's box through the measuring sink.
#include "tolvek/ui/grid/sketch_bounds.h"

#include <memory>

#include "tolvek/ui/draw/gdi_plus_helper.h"
#include "tolvek/ui/grid/data_grid_view.h"
#include "tolvek/ui/grid/in_sketch_draw2.h"
#include "tolvek/ui/grid/window_dc.h"
#include "tolvek/ui/sketch/measure_composite.h"

namespace ui {

// Runs one Draw of the measuring sink over a composite tied to the grid window's device context,
// then copies out the box. The sink ignores fontIndex and, given no formula or accumulator,
// computes no length.
void SketchBounds(DataGridView* grid, const SketchVertex* vertices, int count, int fontIndex, int decimals,
                  float box[4]) {
    WindowDc dc(grid != nullptr ? grid->Hwnd() : nullptr);
    std::unique_ptr<GdiPlusHelper> graphics;
    if (grid != nullptr && dc.Get() != nullptr) graphics = std::make_unique<GdiPlusHelper>(dc.Get());
    SketchContext::Measure_Composite composite(graphics.get());
    InSketchDraw2 sink(grid, &composite, nullptr, nullptr, 0, nullptr);
    sink.Draw(vertices, count, 0, 2.0f, fontIndex, decimals, 0);
    graphics.reset(); // before the device context goes
    // Both minima come first here, unlike the extent of MeasureRebarSketch, which pairs minimum
    // and maximum per axis. The helper is gone by now, so the composite may only be read, not
    // drawn into.
    box[0] = composite.minX;
    box[1] = composite.minY;
    box[2] = composite.maxX;
    box[3] = composite.maxY;
}

} // namespace ui
