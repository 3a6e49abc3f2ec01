// The level mark of the bar layout's floor bands (the connection schematic has its own, with a
// longer leader in its own colour): a V whose tip stands s below P, with a
// leader to the left at the height of P.
#pragma once

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/quick/quick_render.h"

namespace pellimor {

void DrawZjpbtElevationMark(const sys::Point2d& P, double s, sys::QuickDraw::IRender* renderer);

} // namespace pellimor
