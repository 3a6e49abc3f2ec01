// Answering WM_PAINT without flicker: the whole client area is painted into a memory bitmap
// and copied to the window in one piece.
#pragma once

#include <functional>

#include "platform/windows.h"

namespace ui {

// Begins and ends the window's paint; `paint` draws the client area (width x height) into
// the DC it is given: the memory bitmap's, or the window's own when no bitmap can be had.
void PaintBuffered(HWND window, const std::function<void(HDC dc, int width, int height)>& paint);

} // namespace ui
