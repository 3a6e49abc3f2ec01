// DrawRuler: the span ruler on the editor canvas: a horizontal dimension line with end ticks
// and arrows, its length, and for a bar the length in diameters (36d+12).
#pragma once

#include "tolvek/sys/quick/quick_render.h"

namespace korvath {

void DrawRuler(sys::QuickDraw::IRender& render, double x1, double x2, double y, double textHeight,
               double textOffset, bool noArrows, int colour, int diameter);

} // namespace korvath
