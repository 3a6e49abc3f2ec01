// The small dialogs of the detail windows paint their one label themselves, black and centred in
// its box, in the form's font, else 宋体 10.
#pragma once

#include "platform/windows.h"

namespace pellimor {

// Paints on WM_PAINT; the box is in 96-DPI pixels and scaled by the UI scale factor.
void PaintCentredLabel(HWND hwnd, HFONT formFont, const wchar_t* text, int x, int y, int width, int height);

} // namespace pellimor
