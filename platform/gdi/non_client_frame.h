// The frame of a captioned window, drawn by GDI for the window manager's WM_NCPAINT default.
// Internal to the layer.
#pragma once

#include "platform/types.h"

namespace platform::gdi {

// Draws the frame (WS_THICKFRAME or the dialog frame, raised in the 3D colours), the caption
// bar with the window's text, icon and buttons, and the static and client edges of a window with
// WS_CAPTION, on a DC of the whole window, where the window manager reserved room for them.
// Nothing for other windows (the standard controls draw their borders) or when a display
// driver decorates the window itself.
void PaintNonClientFrame(HWND hwnd, HDC dc);

} // namespace platform::gdi
