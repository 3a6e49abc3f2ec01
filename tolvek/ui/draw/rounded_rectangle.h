// ui::AddRoundedRectangle: one closed figure of a rectangle with quarter-circle corners.
#pragma once

#include "platform/windows.h"

namespace ui {

// Corner bits: 1 top-left, 2 top-right, 4 bottom-right, 8 bottom-left; a corner whose bit is
// clear stays square. The figure runs clockwise from the top edge and is closed.
void AddRoundedRectangle(float x, float y, float width, float height, float radius, int corners,
                         Gdiplus::GraphicsPath* path);

} // namespace ui
