// Bitmaps: device-dependent (monochrome or 32-bit), DIB sections, and copying their pixels
// in and out as device-independent rows.
#pragma once

#include "platform/types.h"

#define BI_RGB 0L
#define BI_BITFIELDS 3L
#define DIB_RGB_COLORS 0
#define DIB_PAL_COLORS 1

struct BITMAP {
    LONG bmType;
    LONG bmWidth;
    LONG bmHeight;
    LONG bmWidthBytes;
    WORD bmPlanes;
    WORD bmBitsPixel;
    LPVOID bmBits;
};
using LPBITMAP = BITMAP*;

struct BITMAPINFOHEADER {
    DWORD biSize;
    LONG biWidth;
    LONG biHeight; // positive: rows from the bottom up; negative: from the top down
    WORD biPlanes;
    WORD biBitCount;
    DWORD biCompression;
    DWORD biSizeImage;
    LONG biXPelsPerMeter;
    LONG biYPelsPerMeter;
    DWORD biClrUsed;
    DWORD biClrImportant;
};
using LPBITMAPINFOHEADER = BITMAPINFOHEADER*;

struct RGBQUAD {
    BYTE rgbBlue;
    BYTE rgbGreen;
    BYTE rgbRed;
    BYTE rgbReserved;
};

struct BITMAPINFO {
    BITMAPINFOHEADER bmiHeader;
    RGBQUAD bmiColors[1];
};
using LPBITMAPINFO = BITMAPINFO*;

struct DIBSECTION {
    BITMAP dsBm;
    BITMAPINFOHEADER dsBmih;
    DWORD dsBitfields[3];
    HANDLE dshSection;
    DWORD dsOffset;
};

extern "C" {
// Planes must be 1; 1 bit per pixel makes a monochrome bitmap (rows padded to 16 bits, a set
// bit is white), 32 a colour bitmap (BGRX rows). Other depths fail with null. The bits may
// be null (the bitmap starts black).
PLATFORM_API HBITMAP WINAPI CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitCount,
                                         const void* lpBits);
// A colour bitmap, or a monochrome one when hdc is a memory DC that holds a monochrome
// bitmap (a fresh memory DC holds the stock 1 x 1 monochrome bitmap), as GDI does. A width or
// height of 0 gives the 1 x 1 monochrome stock bitmap.
PLATFORM_API HBITMAP WINAPI CreateCompatibleBitmap(HDC hdc, int cx, int cy);
// BI_RGB sections of 8, 24 or 32 bits (DIB_RGB_COLORS only; an 8-bit section takes its colour
// table from pbmi): *ppvBits receives the rows (top-down for a negative biHeight, bottom-up
// otherwise, each padded to 4 bytes), which are the very pixels that drawing into a DC holding
// the bitmap changes; drawing into an 8-bit section stores the nearest colour of its table.
// The memory belongs to the bitmap and goes with DeleteObject. File mappings (hSection) are
// not offered.
PLATFORM_API HBITMAP WINAPI CreateDIBSection(HDC hdc, const BITMAPINFO* pbmi, UINT usage, void** ppvBits,
                                             HANDLE hSection, DWORD offset);
// Copies rows of the bitmap as 8-, 24- or 32-bit BI_RGB rows (rows padded to 4 bytes), in the
// order the header's biHeight gives; scan line 0 is the bottom row for a bottom-up header.
// 32-bit rows carry the fourth byte of 32-bit bitmaps. 8-bit rows come with a colour table
// written after the header: an 8-bit section's own (its indices unchanged), else a fixed
// palette of 256 colours (colour cube and greys). With lpvBits null, fills in the header (size,
// bit count when 0, image size; the colour table too when 8 bits are asked). Answers the
// number of rows copied, 0 on failure.
PLATFORM_API int WINAPI GetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT cLines, LPVOID lpvBits,
                                  LPBITMAPINFO lpbmi, UINT usage);
// The reverse: rows of an 8-, 24- or 32-bit BI_RGB image into the bitmap.
PLATFORM_API int WINAPI SetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT cLines, const void* lpBits,
                                  const BITMAPINFO* lpbmi, UINT ColorUse);
// The colour table of the 8-bit DIB section selected into a memory DC: entries iStart ..
// iStart + cEntries - 1 (as far as the table goes). Setting them recolours the pixels that
// use them. Both answer the number of entries, 0 when the DC holds no 8-bit section.
PLATFORM_API UINT WINAPI SetDIBColorTable(HDC hdc, UINT iStart, UINT cEntries, const RGBQUAD* prgbq);
PLATFORM_API UINT WINAPI GetDIBColorTable(HDC hdc, UINT iStart, UINT cEntries, RGBQUAD* prgbq);
// Draws the rectangle (xSrc, ySrc, SrcWidth, SrcHeight) of a DIB, stretched to the destination
// rectangle, with a ternary raster operation (as StretchBlt). For a bottom-up DIB ySrc counts
// from the bottom row up to the lower edge of the rectangle; for a top-down DIB from the top.
// Answers the number of scan lines drawn, 0 on failure.
PLATFORM_API int WINAPI StretchDIBits(HDC hdc, int xDest, int yDest, int DestWidth, int DestHeight, int xSrc,
                                      int ySrc, int SrcWidth, int SrcHeight, const void* lpBits,
                                      const BITMAPINFO* lpbmi, UINT iUsage, DWORD rop);
// Copies w x h pixels of a DIB unscaled, with the lower-left corner of the source rectangle at
// (xSrc, ySrc) counted from the lower-left corner of the image. lpvBits holds only the scan
// lines StartScan .. StartScan + cLines - 1 (counted from the bottom of a bottom-up DIB);
// pixels on other lines are not drawn. Answers the number of scan lines given, 0 on failure.
PLATFORM_API int WINAPI SetDIBitsToDevice(HDC hdc, int xDest, int yDest, DWORD w, DWORD h, int xSrc, int ySrc,
                                          UINT StartScan, UINT cLines, const void* lpvBits,
                                          const BITMAPINFO* lpbmi, UINT ColorUse);
}
