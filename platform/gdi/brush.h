// Brushes: solid, hatched, patterned from a bitmap, and the null brush.
#pragma once

#include "platform/types.h"

#define BS_SOLID 0
#define BS_NULL 1
#define BS_HOLLOW BS_NULL
#define BS_HATCHED 2
#define BS_PATTERN 3

#define HS_HORIZONTAL 0
#define HS_VERTICAL 1
#define HS_FDIAGONAL 2
#define HS_BDIAGONAL 3
#define HS_CROSS 4
#define HS_DIAGCROSS 5

struct LOGBRUSH {
    UINT lbStyle;
    COLORREF lbColor;
    ULONG_PTR lbHatch; // the hatch style, or the HBITMAP of a pattern brush
};
using LPLOGBRUSH = LOGBRUSH*;

extern "C" {
PLATFORM_API HBRUSH WINAPI CreateSolidBrush(COLORREF color);
// Hatch lines in the brush colour over the DC's background colour (opaque mode) or over
// what is there (transparent mode).
PLATFORM_API HBRUSH WINAPI CreateHatchBrush(int iHatch, COLORREF color);
// Copies the bitmap, which may be deleted afterwards. A monochrome bitmap paints its 0 bits
// in the DC's text colour and its 1 bits in the DC's background colour.
PLATFORM_API HBRUSH WINAPI CreatePatternBrush(HBITMAP hbm);
PLATFORM_API HBRUSH WINAPI CreateBrushIndirect(const LOGBRUSH* plbrush);
// Where (in device pixels) the brush patterns of the DC begin; answers the old origin.
PLATFORM_API BOOL WINAPI SetBrushOrgEx(HDC hdc, int x, int y, LPPOINT lppt);
PLATFORM_API BOOL WINAPI GetBrushOrgEx(HDC hdc, LPPOINT lppt);
}
