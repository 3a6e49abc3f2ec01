// The GDI+ font that a plug-in's self-painted window writes its labels in: the window's own
// font, else 宋体 at the size its layout was drawn for.
#pragma once

#include <memory>

#include "platform/gdiplus/gdiplus.h"
#include "platform/windows.h"

namespace ui {

std::unique_ptr<Gdiplus::Font> WindowGdiPlusFont(HDC dc, HFONT windowFont, float fallbackPoints);

} // namespace ui
