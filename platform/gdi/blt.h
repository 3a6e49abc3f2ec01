// Block transfers between DCs with ternary raster operations, and pattern fills.
#pragma once

#include "platform/types.h"

#define SRCCOPY 0x00CC0020
#define SRCPAINT 0x00EE0086
#define SRCAND 0x008800C6
#define SRCINVERT 0x00660046
#define SRCERASE 0x00440328
#define NOTSRCCOPY 0x00330008
#define NOTSRCERASE 0x001100A6
#define MERGECOPY 0x00C000CA
#define MERGEPAINT 0x00BB0226
#define PATCOPY 0x00F00021
#define PATPAINT 0x00FB0A09
#define PATINVERT 0x005A0049
#define DSTINVERT 0x00550009
#define BLACKNESS 0x00000042
#define WHITENESS 0x00FF0062

extern "C" {
// Any of the 256 ternary operations (bits 16-23 of rop): for each bit of each pixel the
// result is bit (P << 2 | S << 1 | D) of that byte, P being the DC's brush, S the source and
// D the destination. Coordinates are logical; the destination's clipping applies; source
// pixels outside the source bitmap read as black. A monochrome source paints its black in
// the destination's text colour and its white in its background colour; a colour source
// copied to a monochrome bitmap turns white where it equals the source DC's background colour.
PLATFORM_API BOOL WINAPI BitBlt(HDC hdc, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1, DWORD rop);
// The same with scaling by nearest pixels; a negative width or height mirrors.
PLATFORM_API BOOL WINAPI StretchBlt(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc,
                                    int xSrc, int ySrc, int wSrc, int hSrc, DWORD rop);
// A raster operation that needs no source (PATCOPY, PATINVERT, DSTINVERT, BLACKNESS, ...);
// negative sizes extend left or up from (x, y).
PLATFORM_API BOOL WINAPI PatBlt(HDC hdc, int x, int y, int w, int h, DWORD rop);
// Scaled copy that leaves the destination unchanged where the source has the colour crTransparent.
PLATFORM_API BOOL WINAPI TransparentBlt(HDC hdcDest, int xoriginDest, int yoriginDest, int wDest, int hDest,
                                        HDC hdcSrc, int xoriginSrc, int yoriginSrc, int wSrc, int hSrc,
                                        UINT crTransparent);
}
