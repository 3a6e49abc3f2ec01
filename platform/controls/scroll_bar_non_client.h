// What the window manager's default procedure hands to the standard controls for the
// non-client area of any window: the borders of child and frameless windows and the
// WS_HSCROLL / WS_VSCROLL scroll bars (WM_NCPAINT), and presses on those bars
// (WM_NCLBUTTONDOWN, WM_NCLBUTTONDBLCLK).
#pragma once

#include "platform/types.h"

namespace platform::controls {

// Paints the window's borders (WS_BORDER, WS_DLGFRAME, WS_THICKFRAME, WS_EX_DLGMODALFRAME,
// WS_EX_STATICEDGE, WS_EX_CLIENTEDGE) where the window manager reserved them and no display
// driver decorates the window, then its scroll bars, on a DC of the whole window.
void PaintNonClient(HWND hwnd, HDC windowDC);

// A press of the left button with hit-test code `hit` at the screen point in lParam: a press
// on an enabled scroll bar is tracked until the button is released. Answers whether it was.
bool NonClientButtonDown(HWND hwnd, WPARAM hit, LPARAM lParam);

} // namespace platform::controls
