// The elevation mark of the stair detail drawings: a triangle standing on its apex.
#pragma once

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/quick/quick_draw.h"

namespace mirvale {

// Three lines in the renderer's current colour, apex at `at`, size high and wide; the third
// argument carries nothing.
void DrawLevelMark(const sys::Point2d& at, int size, int, sys::QuickDraw::IRender* render);

} // namespace mirvale
