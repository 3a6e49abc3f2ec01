/*
 * Passes a bar's own shape description through a ShapeDraw layout into a sink; the cut length
 * takes the same path with a totalling sink.
 */
#include "host/quantity/list_bar_sketch.h"

#include "host/quantity/shape_draw.h"
#include "host/quantity/shape_weight_draw.h"
#include "tolvek/sys/rebar/zr_rebar_base.h"

void DrawBarSketch(ui::SketchDraw* sink, const sys::ZrRebarBase& bar, int width, int height,
                   const sys::PartitionObj* partition) {
    ShapeDraw layout(sink, width, height, false);
    bar.DescribeShapeIn(&layout, width, height, partition);
}

std::uint32_t BarCutLength(const sys::ZrRebarBase& bar, const sys::PartitionObj* partition) {
    ShapeWeightDraw sink(nullptr);
    // The total is complete only after this call has described the whole bar.
    DrawBarSketch(&sink, bar, 10000, 10000, partition);
    return sink.TakeTotal();
}
