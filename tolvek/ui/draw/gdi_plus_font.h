// The toolkit's GDI+ font functions: fonts by family name (the rebar-symbol family "DODI"
// obtained from the host program), and font families made from font bytes in memory.
#pragma once

#include <memory>

#include "platform/windows.h"

namespace ui {

// The host's main window answers this message (wParam 1, lParam 3) with a pointer to its
// font family of the rebar-symbol font, or 0.
constexpr UINT kHostServiceMessage = 0x414;

// A new font of the family at the size, in the GDI+ style bits and unit (2 pixel, 3 point);
// the caller frees it with DeleteGdiPlusFont. "DODI" (any case) comes from the host and is
// always sized in points. A family that is not installed, or that cannot give the style,
// falls back to the generic sans-serif family. Null only when memory runs out.
Gdiplus::Font* CreateGdiPlusFont(const wchar_t* family, float size, int style, int unit);
// Null is allowed.
void DeleteGdiPlusFont(Gdiplus::Font* font);

// The first family of the font held in the bytes, or null when they hold no usable font.
std::unique_ptr<Gdiplus::FontFamily> LoadPrivateFontFamily(const void* bytes, int length);

} // namespace ui
