// The tread lines of a flight's section view: one line down across the width w at
// x = origin.x + first + j · step for each j from `from` to `to`.
#pragma once

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/quick/quick_draw.h"

namespace mirvale {

void DrawTreadLineRun(sys::QuickDraw::IRender* render, const sys::Point2d& origin, int w, double first, double step,
                      int from, int to);

} // namespace mirvale
