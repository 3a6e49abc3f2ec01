// Pens: style, width and colour of lines and outlines.
#pragma once

#include "platform/types.h"

#define PS_SOLID 0
#define PS_DASH 1
#define PS_DOT 2
#define PS_DASHDOT 3
#define PS_DASHDOTDOT 4
#define PS_NULL 5
#define PS_INSIDEFRAME 6
#define PS_STYLE_MASK 0x0000000F
#define PS_ENDCAP_ROUND 0x00000000
#define PS_ENDCAP_SQUARE 0x00000100
#define PS_ENDCAP_FLAT 0x00000200
#define PS_ENDCAP_MASK 0x00000F00
#define PS_JOIN_ROUND 0x00000000
#define PS_JOIN_BEVEL 0x00001000
#define PS_JOIN_MITER 0x00002000
#define PS_JOIN_MASK 0x0000F000

struct LOGPEN {
    UINT lopnStyle;
    POINT lopnWidth;
    COLORREF lopnColor;
};
using LPLOGPEN = LOGPEN*;

extern "C" {
// Widths above 1 draw geometric lines with round ends and joins; dashed and dotted styles
// apply to width 0 and 1 only (wider styled pens draw solid), as GDI does. Unknown styles
// fail with null.
PLATFORM_API HPEN WINAPI CreatePen(int iStyle, int cWidth, COLORREF color);
PLATFORM_API HPEN WINAPI CreatePenIndirect(const LOGPEN* plpen);
}
