// The default handling of the non-client mouse (presses on the caption, its buttons and the
// sizing borders) and the modal loop that moves or sizes a window. Internal to the layer.
//
// Press on                  what the default procedure does
//   HTCAPTION               WM_SYSCOMMAND SC_MOVE | HTCAPTION
//   HTLEFT..HTBOTTOMRIGHT   WM_SYSCOMMAND SC_SIZE | WMSZ_* of that edge (WS_THICKFRAME only)
//   HTCLOSE, HTMINBUTTON,   the button is drawn pushed while the pointer stays on it; released
//   HTMAXBUTTON             there: WM_SYSCOMMAND SC_CLOSE, SC_MINIMIZE, SC_MAXIMIZE or
//                           SC_RESTORE (a maximized window's maximize box)
//   HTSYSMENU               WM_SYSCOMMAND SC_MOUSEMENU | HTSYSMENU
// Double click on HTCAPTION: SC_MAXIMIZE | HTCAPTION, or SC_RESTORE | HTCAPTION for a maximized
// or minimized window (WS_MAXIMIZEBOX windows only); on HTSYSMENU: SC_CLOSE.
//
// The loop (SC_MOVE, SC_SIZE), as a state machine:
//   start   capture taken; WM_GETMINMAXINFO (sizing); WM_ENTERSIZEMOVE       -> tracking
//   tracking  pointer moves or arrow keys: the proposed rectangle (kept within the track
//           limits) goes through WM_MOVING / WM_SIZING, then SetWindowPos    -> tracking
//           left button released (mouse start), Enter, a click (keyboard start),
//           the capture taken away or WM_QUIT                                 -> accepted
//           Esc                                                               -> cancelled
//   cancelled  the window goes back to its first rectangle                    -> end
//   end     capture released (WM_CAPTURECHANGED); WM_EXITSIZEMOVE
// Other messages (paints, timers, posted and sent messages) are dispatched meanwhile; input
// belongs to the loop.
#pragma once

#include "platform/types.h"
#include "platform/user/message.h"
#include "platform/user/window.h"

namespace platform::wm {

// The track limits a window is offered in WM_GETMINMAXINFO before it changes them.
MINMAXINFO DefaultMinMaxInfo(const RECT& workArea, DWORD style, DWORD exStyle);

// WM_SYSCOMMAND SC_MOVE or SC_SIZE: runs the loop until it ends. `screenPoint` is the
// pointer when a press started it.
void RunMoveSizeLoop(HWND hwnd, WPARAM command, LPARAM screenPoint);

// WM_NCLBUTTONDOWN and WM_NCLBUTTONDBLCLK for the caption, its buttons and the borders;
// false for other hit codes (left to the rest of the default procedure).
bool NonClientPress(HWND hwnd, WPARAM hit, LPARAM screenPoint);
bool NonClientDoubleClick(HWND hwnd, WPARAM hit, LPARAM screenPoint);

// The next message of the calling thread for a loop that tracks the mouse with `capture`
// holding it; waits as long as needed. False when the loop must end: the window is gone,
// the capture was taken away, or WM_QUIT came (it is posted again for the loops around).
bool NextTrackingMessage(HWND capture, MSG* msg);
// Mouse messages, client or non-client.
bool IsMouseMessage(UINT message);

} // namespace platform::wm
