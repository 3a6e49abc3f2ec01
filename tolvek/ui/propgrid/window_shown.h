// Whether a part of the grid is shown, as far as its own window is concerned.
#pragma once

#include "tolvek/ui/control/control.h"

namespace ui::propgrid {

// The window's own WS_VISIBLE bit: a part counts as shown whether or not the grid itself is
// on the screen.
inline bool IsShown(const Control& control) {
    HWND hwnd = control.Hwnd();
    return hwnd != nullptr && IsWindow(hwnd) && (GetWindowLongW(hwnd, GWL_STYLE) & WS_VISIBLE) != 0;
}

} // namespace ui::propgrid
