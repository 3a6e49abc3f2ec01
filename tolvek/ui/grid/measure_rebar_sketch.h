// sys::MeasureRebarSketch: the width of everything a sketch draws, texts included, in 96-DPI
// units of the drawing object it is measured on.
#pragma once

#include "tolvek/ui/sketch/sketch_composite.h"
#include "tolvek/ui/sketch/sketch_vertex.h"

namespace ui {
class GdiPlusHelper;
}

namespace sys {

// Texts measured on graphics with font, no decimals. extent, when given, holds four floats and
// receives the box's minimum and maximum x, then its minimum and maximum y, in sketch units
// (FLT_MAX and -FLT_MAX when nothing was drawn). 0 when
// nothing was drawn; without a drawing object the texts are left out and the resolution
// taken as 96.
int MeasureRebarSketch(const ui::SketchVertex* vertices, int count, ui::GdiPlusHelper* graphics,
                       ui::SketchFont font, float* extent);

} // namespace sys
