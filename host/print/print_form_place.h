// Where a print form opens: over the middle two thirds of the main window (screen
// coordinates), or at a fixed place without one.
#pragma once

#include "platform/windows.h"

namespace host::print {

RECT PrintFormPlace(HWND mainWindow);

} // namespace host::print
