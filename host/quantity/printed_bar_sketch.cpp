/*
 * Draws bar sketches at a place on a surface, or runs the same layout into a measuring composite
 * to learn their extent. In both cases a bar or a ready item list describes itself to a ShapeDraw,
 * which hands the sketch to a sink. The drawing sink replaces the caller's length with each
 * sketch, while the measuring sink adds to it, so a caller that measures must set the length
 * first.
 */
#include "host/quantity/printed_bar_sketch.h"

#include <cmath>

#include "host/quantity/in_sketch_draw.h"
#include "host/quantity/in_sketch_draw2.h"
#include "host/quantity/shape_draw.h"
#include "tolvek/sys/rebar/zr_rebar_base.h"
#include "tolvek/ui/draw/gdi_plus_helper.h"
#include "tolvek/ui/sketch/measure_composite.h"

namespace {

// The surface's origin moves to the cell for the drawing and comes back after it.
template <typename Describe>
void DrawAt(ui::GdiPlusHelper* surface, ui::SketchFont font, float x, float y, int width, int height,
            float diameter, std::wstring* lengthText, int* length, Describe describe) {
    InSketchDraw sink(surface, font, diameter, lengthText, length);
    ShapeDraw shape(&sink, width, height, true);
    // Without a surface the shape is still described, because the sink can produce the length text
    // and length without painting.
    if (surface == nullptr) {
        describe(shape);
        return;
    }
    // Saved before the move, so that restoring takes the shift away again.
    const Gdiplus::GraphicsState state = surface->SaveState();
    surface->Translate(x, y);
    try {
        describe(shape);
    } catch (...) {
        // A description that throws must not leave the surface shifted for whatever is drawn next.
        surface->RestoreState(state);
        throw;
    }
    surface->RestoreState(state);
}

} // namespace

void DrawBarSketch(const sys::ZrRebarBase& bar, ui::GdiPlusHelper* surface, ui::SketchFont font, float x, float y,
                   int width, int height, float diameter, std::wstring* lengthText, int* length,
                   const sys::PartitionObj* partition) {
    DrawAt(surface, font, x, y, width, height, diameter, lengthText, length,
           [&](ShapeDraw& shape) { bar.DescribeShapeIn(&shape, width, height, partition); });
}

void DrawAddedRowSketch(const sys::RebarShapeVertex* items, int count, ui::GdiPlusHelper* surface,
                        ui::SketchFont font, float x, float y, int width, int height, float diameter,
                        std::wstring* lengthText, int* length) {
    DrawAt(surface, font, x, y, width, height, diameter, lengthText, length,
           [&](ShapeDraw& shape) { shape.FreeShape(items, count, 0, 2); });
}

int MeasureBarSketchHeight(const sys::ZrRebarBase& bar, ui::GdiPlusHelper* surface, ui::SketchFont font,
                           int width, int height, float diameter, std::wstring* lengthText, int* length,
                           const sys::PartitionObj* partition) {
    ui::SketchContext::Measure_Composite composite(surface);
    InSketchDraw2 sink(&composite, surface, font, diameter, lengthText, length);
    ShapeDraw shape(&sink, width, height, true);
    bar.DescribeShapeIn(&shape, width, height, partition);
    // Asked after the description, which is what gives the layout its shape. The lengths are
    // written by then too, so the early return below does not lose them.
    const int kind = shape.ShapeKind();
    if (kind == ShapeDraw::kShapeStirrup || kind == ShapeDraw::kShapeStraight || kind == ShapeDraw::kShapeCircle)
        return height;
    // Rounds to the nearest whole unit: an extent of 41.5 gives 42 and 41.4 gives 41. An empty
    // extent counts as 0, so the given height wins below.
    const int measured =
        composite.maxY > composite.minY ? static_cast<int>(std::floor(composite.maxY - composite.minY + 0.5f)) : 0;
    // With 42 measured, a given height of 30 yields 42 and one of 60 yields 60.
    return measured > height ? measured : height;
}

SketchExtent MeasureAddedRowSketch(const sys::RebarShapeVertex* items, int count, ui::GdiPlusHelper* surface,
                                   ui::SketchFont font, int width, int height, float diameter,
                                   std::wstring* lengthText, int* length) {
    ui::SketchContext::Measure_Composite composite(surface);
    InSketchDraw2 sink(&composite, surface, font, diameter, lengthText, length);
    ShapeDraw shape(&sink, width, height, true);
    shape.FreeShape(items, count, 0, 1);
    // The extent is returned as gathered, without rounding or a minimum height.
    return SketchExtent{composite.minX, composite.minY, composite.maxX, composite.maxY};
}
