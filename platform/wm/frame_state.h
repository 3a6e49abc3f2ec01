// What the drawing of a window's frame needs from the core, and its redraw outside WM_NCPAINT.
// Internal to the layer.
//
// As on Windows, the caption shows the state of the last WM_NCACTIVATE that reached the
// default window procedure, and the default procedure redraws the frame at once for
// WM_NCACTIVATE and WM_SETTEXT, without a WM_NCPAINT message.
#pragma once

#include <string>

#include "platform/types.h"

namespace platform::wm {

// WM_NCACTIVATE's default: records the state and redraws the frame in it.
void SetFrameActive(HWND hwnd, bool active);
// Whether the caption is drawn active.
bool FrameActive(HWND hwnd);
// The text a caption shows: the window's own text, read without asking its procedure.
std::wstring CaptionText(HWND hwnd);
// Draws a captioned window's frame now, as WM_NCPAINT's default would; nothing for other
// windows.
void RedrawCaption(HWND hwnd);

} // namespace platform::wm
