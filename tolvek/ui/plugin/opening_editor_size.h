// The size a module's editing window opens at the first time: 60 % of the width and 70 % of
// the height of the main window's client area, and of 1000 by 700 without a main window.
#pragma once

#include "platform/windows.h"

namespace ui {

SIZE OpeningEditorSize(HWND mainWindow);

} // namespace ui
