// The pixels a DC draws on: a bitmap's, or a window's drawing surface that a driver keeps.
// Internal to the layer.
#pragma once

#include <cstdint>

#include "platform/types.h"

namespace platform::gdi {

// Pixels are 32-bit words 0xXXRRGGBB (bytes B, G, R, X in memory, as 32-bit DIBs hold them).
// Drawing reads only the colour bytes and writes XByte() into the fourth: 0 in bitmaps, as
// GDI leaves it, 0xFF in window surfaces, which are opaque ARGB.
class PixelSurface {
public:
    virtual ~PixelSurface() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Row y, 0 <= y < Height(), from the top.
    virtual std::uint32_t* Row(int y) = 0;
    virtual bool Monochrome() const { return false; }
    virtual std::uint32_t XByte() const { return 0; }
    // Before the pixels of r (surface coordinates, within the surface) are read or changed: a
    // surface whose pixels live elsewhere (a window the display draws into) brings them in.
    virtual void Prepare(const RECT& r) { (void)r; }
    // Instead of Prepare when drawing writes every pixel of r before it reads any: what r held
    // is not needed. A window surface then skips the read from the window.
    virtual void PrepareToOverwrite(const RECT& r) { Prepare(r); }
    // After drawing changed the pixels of r: a window surface shows them.
    virtual void Changed(const RECT& r) { (void)r; }
};

// Pixel words from and to COLORREF 0x00BBGGRR.
inline std::uint32_t PixelFromColor(COLORREF c) {
    return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}
inline COLORREF ColorFromPixel(std::uint32_t p) {
    return ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >> 16) & 0xFF);
}

} // namespace platform::gdi
