// What scrolling a window's pixels asks of the window manager. Internal to the layer.
#pragma once

#include "platform/types.h"

namespace platform::wm {

// The part of the window's update region inside `source` (client coordinates) moves with
// the pixels by (dx, dy): that part, offset and cut to `clip`, is added to the update region
// (what it covered before stays invalid too). Nothing for a hidden window.
void ScrollUpdateRegion(HWND hwnd, const RECT& source, int dx, int dy, const RECT& clip);

} // namespace platform::wm
