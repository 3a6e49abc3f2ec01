// Bitmaps: device-dependent (monochrome or 32-bit), DIB sections, and copying their pixels
// in and out as device-independent rows.
#pragma once

#include "platform/types.h"

#define BI_RGB 0L
#define BI_BITFIELDS 3L
#define DIB_RGB_COLORS 0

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
// Only 32-bit BI_RGB sections: *ppvBits receives the rows (top-down for a negative biHeight,
// bottom-up otherwise), which are the very pixels that drawing into a DC holding the
// bitmap changes. The memory belongs to the bitmap and goes with DeleteObject. File
// mappings (hSection) are not offered.
PLATFORM_API HBITMAP WINAPI CreateDIBSection(HDC hdc, const BITMAPINFO* pbmi, UINT usage, void** ppvBits,
                                             HANDLE hSection, DWORD offset);
// Copies rows of the bitmap as 24- or 32-bit BI_RGB rows (rows padded to 4 bytes), in the
// order the header's biHeight gives; scan line 0 is the bottom row for a bottom-up header.
// With lpvBits null, fills in the header (size, bit count when 0, image size). Answers the
// number of rows copied, 0 on failure.
PLATFORM_API int WINAPI GetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT cLines, LPVOID lpvBits,
                                  LPBITMAPINFO lpbmi, UINT usage);
// The reverse: rows of a 24- or 32-bit BI_RGB image into the bitmap.
PLATFORM_API int WINAPI SetDIBits(HDC hdc, HBITMAP hbm, UINT start, UINT cLines, const void* lpBits,
                                  const BITMAPINFO* lpbmi, UINT ColorUse);
}
