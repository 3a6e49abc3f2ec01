#include "host/quantity/list_bar_sketch.h"

#include "host/quantity/shape_draw.h"
#include "host/quantity/shape_weight_draw.h"
#include "tolvek/sys/rebar/zr_rebar_base.h"

void DrawBarSketch(ui::SketchDraw* sink, const sys::ZrRebarBase& bar, int width, int height) {
    ShapeDraw layout(sink, width, height, false);
    bar.DescribeShape(&layout, width, height);
}

std::uint32_t BarCutLength(const sys::ZrRebarBase& bar) {
    ShapeWeightDraw sink(nullptr);
    DrawBarSketch(&sink, bar, 10000, 10000);
    return sink.TakeTotal();
}
