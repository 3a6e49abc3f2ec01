// ui::FitSketch: shrinking a sketch's vertex spread to a width or height.
#include "tolvek/ui/grid/fit_sketch.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "tolvek/ui/grid/sketch_bounds.h"
#include "tolvek/ui/sketch/draw_rebar_sketch.h"

namespace ui {

namespace {

// The vertex record is packed, so its coordinates are read and written by value.
float Coordinate(const SketchVertex& v, bool y) {
    return y ? v.y : v.x;
}
void Move(SketchVertex& v, bool y, float by) {
    if (y)
        v.y -= by;
    else
        v.x -= by;
}

// Shrinks one axis when the box's extent on it is over the limit.
void ShrinkAxis(SketchVertex* vertices, int count, float boxMin, float boxMax, int limit, bool y) {
    if (limit == 0) return;
    const float extent = std::trunc(boxMax - boxMin);
    if (!std::isfinite(extent) || !(static_cast<float>(limit) < extent)) return;
    for (int i = 0; i < count; ++i)
        if (!std::isfinite(Coordinate(vertices[i], y))) return;
    std::vector<int> order(static_cast<std::size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return Coordinate(vertices[a], y) < Coordinate(vertices[b], y); });
    const float first = Coordinate(vertices[order.front()], y);
    const float last = Coordinate(vertices[order.back()], y);
    if (!(last > first)) return;
    const float excess = extent - static_cast<float>(limit);
    // Step i takes its share off vertex i and every later one, so a vertex moves by the sum
    // of the shares up to its own; the gaps are those before any move.
    std::vector<float> sorted(order.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        sorted[i] = Coordinate(vertices[order[i]], y);
    float shift = 0;
    for (std::size_t i = 1; i < order.size(); ++i) {
        const float gap = sorted[i] - sorted[i - 1];
        shift += excess * (gap / extent) * (extent / (last - first));
        Move(vertices[order[i]], y, shift);
    }
}

} // namespace

void FitSketch(DataGridView* grid, SketchVertex* vertices, int count, int maxWidth, int maxHeight) {
    if (vertices == nullptr || count < 2) return;
    count = std::min(count, kMaxSketchVertices);
    float box[4];
    SketchBounds(grid, vertices, count, 0, 0, box);
    ShrinkAxis(vertices, count, box[0], box[2], maxWidth, false);
    ShrinkAxis(vertices, count, box[1], box[3], maxHeight, true);
}

} // namespace ui
