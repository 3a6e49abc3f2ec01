// DrawCapLabel: how the cap editor's shapes put a text along a line: at the line's middle,
// 20 off it (above for alignment 1, below for 9), never upside down, editable in place under
// its id when the id is not 0. Texts are whole strings, so a long anchorage text shows whole.
#pragma once

#include <cstdint>
#include <string>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/quick/quick_render.h"

namespace pellimor {

void DrawCapLabel(sys::QuickDraw::IRender* renderer, const std::wstring& text, const sys::Point2d& a,
                  const sys::Point2d& b, int alignment, std::intptr_t id, double height = 100.0);

} // namespace pellimor
