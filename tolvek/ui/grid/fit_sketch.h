// ui::FitSketch: squeezes a sketch whose box is wider (or taller) than allowed by moving its
// vertices closer together, every gap between neighbours along the axis in proportion to its
// size. Used on a sketch the sketch editor handed back, so that it fits its table cell.
#pragma once

#include "tolvek/ui/sketch/sketch_vertex.h"

namespace ui {

class DataGridView;

// The box is SketchBounds (grid, vertices, count, 0, 0). When maxWidth is not 0 and below the
// box's width W (truncated), the vertices' x spread shrinks by W - maxWidth in all: in order
// of x (the array keeps its order) each gap g takes (W - maxWidth) * (g / W) * (W / spread)
// off every vertex after it. The same for y with maxHeight. Texts move with their vertices
// but are not measured again. Nothing for fewer than 2 vertices; an axis stays as it is when
// all vertices share one coordinate on it or one is not a finite number.
void FitSketch(DataGridView* grid, SketchVertex* vertices, int count, int maxWidth, int maxHeight);

} // namespace ui
