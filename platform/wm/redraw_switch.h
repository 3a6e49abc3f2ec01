// WM_SETREDRAW's default: switching a window's redrawing off and on. Internal to the layer.
//
// As on Windows, redrawing off takes WS_VISIBLE from the window without hiding it: the display
// keeps showing what it shows, but neither the window nor its descendants collect invalid
// areas, get WM_PAINT or draw through their DCs, and WindowFromPoint passes over them.
// Redrawing on gives WS_VISIBLE back (also to a window that was hidden, which then shows);
// what was invalid before is painted again, but what changed meanwhile is not redrawn until
// the window is invalidated (RedrawWindow with RDW_INVALIDATE | RDW_ERASE | RDW_FRAME |
// RDW_ALLCHILDREN, as Windows asks of its callers).
#pragma once

#include "platform/types.h"

namespace platform::wm {

void SetRedraw(HWND hwnd, bool on);

} // namespace platform::wm
