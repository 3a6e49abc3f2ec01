// DrawRuler: the span ruler on the editor canvas: a horizontal dimension line with end ticks
// and arrows, its length, and for a bar the length in diameters (36d+12). ExportRuler writes
// the same ruler into the layout drawing, on "标尺", without the diameter text.
#pragma once

#include "tolvek/sys/quick/quick_render.h"
#include "tolvek/sys/quick/vector_image.h"

namespace korvath {

void DrawRuler(sys::QuickDraw::IRender& render, double x1, double x2, double y, double textHeight,
               double textOffset, bool noArrows, int colour, int diameter);

void ExportRuler(sys::VectorImage& image, double x1, double x2, double y, double textHeight, double textOffset,
                 bool noArrows, int colour);

} // namespace korvath
