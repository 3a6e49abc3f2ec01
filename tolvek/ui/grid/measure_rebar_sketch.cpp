// sys::MeasureRebarSketch: a sketch's width through the measuring sink.
#include "tolvek/ui/grid/measure_rebar_sketch.h"

#include <algorithm>

#include "tolvek/ui/draw/gdi_plus_helper.h"
#include "tolvek/ui/grid/in_sketch_draw2.h"
#include "tolvek/ui/sketch/measure_composite.h"

namespace sys {

// Draws the sketch into a temporary composite through InSketchDraw2 and turns the resulting box
// into a rounded width. The sink gets no grid and no length outputs, so the box is its only
// result.
int MeasureRebarSketch(const ui::SketchVertex* vertices, int count, ui::GdiPlusHelper* graphics,
                       ui::SketchFont font, float* extent) {
    ui::SketchContext::Measure_Composite composite(graphics);
    ui::InSketchDraw2 sink(nullptr, &composite, nullptr, nullptr, 0, nullptr);
    sink.DrawPlain(vertices, count, font, 0);
    if (extent != nullptr) {
        extent[0] = composite.minX;
        extent[1] = composite.maxX;
        extent[2] = composite.minY;
        extent[3] = composite.maxY;
    }
    const float width = composite.maxX - composite.minX;
    if (!(width > 0)) return 0;
    float dpi = graphics != nullptr ? graphics->GetDpiY() : 96.0f;
    // Keeps a zero, negative or NaN resolution out of the division below. At 144 DPI a box 150
    // wide gives 150 / 1.5 + 0.5 = 100.5, cut to 100.
    if (!(dpi > 0)) dpi = 96.0f;
    // A sketch of hostile coordinates can measure beyond any int.
    return static_cast<int>(std::min(width / (dpi / 96.0f) + 0.5f, 2.0e9f));
}

} // namespace sys
