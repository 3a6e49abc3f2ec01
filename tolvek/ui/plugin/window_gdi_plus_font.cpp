/*
 * Makes a GDI+ font from the window's handle, and falls back to 宋体 also when GDI+ cannot use that
 * handle, as IsAvailable tells.
 */
#include "tolvek/ui/plugin/window_gdi_plus_font.h"

namespace ui {

std::unique_ptr<Gdiplus::Font> WindowGdiPlusFont(HDC dc, HFONT windowFont, float fallbackPoints) {
    std::unique_ptr<Gdiplus::Font> font;
    if (windowFont != nullptr) font = std::make_unique<Gdiplus::Font>(dc, windowFont);
    if (!font || !font->IsAvailable())
        font = std::make_unique<Gdiplus::Font>(L"宋体", fallbackPoints, Gdiplus::FontStyleRegular, Gdiplus::UnitPoint);
    return font;
}

} // namespace ui
