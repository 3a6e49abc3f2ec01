// ui::SketchBounds: the box of everything a sketch draws, texts included, measured with the
// grid's font 0 on the grid window's device context, in sketch units.
#pragma once

#include "tolvek/ui/sketch/sketch_vertex.h"

namespace ui {

class DataGridView;

// box = {minX, minY, maxX, maxY}; a sketch that draws nothing leaves the empty box {FLT_MAX,
// FLT_MAX, -FLT_MAX, -FLT_MAX}. Without a grid the texts are left out.
void SketchBounds(DataGridView* grid, const SketchVertex* vertices, int count, int fontIndex, int decimals,
                  float box[4]);

} // namespace ui
