// What LockWindowUpdate asks of the DCs of windows. Internal to the window manager.
#pragma once

#include <vector>

#include "platform/wm/wm_state.h"

namespace platform::wm {

// Lock held: true when w's drawing is held back by LockWindowUpdate (w is the locked window
// or lies in it); the DC's `visible` rectangles (DC coordinates, `dcOrigin` their origin on
// the screen) are then remembered for the repaint at the lock's end, and the DC must draw
// nothing.
bool HoldBackDrawingLocked(const Window& w, POINT dcOrigin, const std::vector<RECT>& visible);

} // namespace platform::wm
