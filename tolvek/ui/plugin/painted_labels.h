// The plug-ins' small pop-ups paint their labels themselves: black, centred in their boxes, in
// the window's font, else 宋体 10.
#pragma once

#include <span>

#include "platform/windows.h"

namespace ui {

struct PaintedLabel {
    const wchar_t* text;
    int x, y, width, height; // 96-DPI pixels, scaled by the UI scale factor
};

// For WM_PAINT: begins and ends the paint of hwnd, so all labels of a window go in one call.
void PaintCentredLabels(HWND hwnd, HFONT windowFont, std::span<const PaintedLabel> labels);

} // namespace ui
