// The status bar along the foot of a module's editing window (a canvas between its tool bar
// and the status bar): made once the window exists, and its height for the layout.
#pragma once

#include "platform/windows.h"

namespace ui {

// A new status bar on the window; null without a window.
HWND CreateFormStatusBar(HWND window);

// The status bar laid out along its window's foot again, and its height; 0 without one.
int LaidOutStatusBarHeight(HWND statusBar);

} // namespace ui
