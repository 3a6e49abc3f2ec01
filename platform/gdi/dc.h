// Device contexts: memory DCs, their saved states, drawing attributes, the logical-to-device
// mapping and the device's capabilities.
#pragma once

#include "platform/types.h"

// GetDeviceCaps indices.
#define TECHNOLOGY 2
#define HORZSIZE 4
#define VERTSIZE 6
#define HORZRES 8
#define VERTRES 10
#define BITSPIXEL 12
#define PLANES 14
#define NUMCOLORS 24
#define RASTERCAPS 38
#define LOGPIXELSX 88
#define LOGPIXELSY 90
#define DESKTOPVERTRES 117
#define DESKTOPHORZRES 118
#define DT_RASDISPLAY 1
#define DT_RASPRINTER 2
#define RC_BITBLT 1
#define RC_DI_BITMAP 0x0080
#define RC_STRETCHBLT 0x0800

// Background modes.
#define TRANSPARENT 1
#define OPAQUE 2

// Binary raster operations of pens and brushes.
#define R2_BLACK 1
#define R2_NOTMERGEPEN 2
#define R2_MASKNOTPEN 3
#define R2_NOTCOPYPEN 4
#define R2_MASKPENNOT 5
#define R2_NOT 6
#define R2_XORPEN 7
#define R2_NOTMASKPEN 8
#define R2_MASKPEN 9
#define R2_NOTXORPEN 10
#define R2_NOP 11
#define R2_MERGENOTPEN 12
#define R2_COPYPEN 13
#define R2_MERGEPENNOT 14
#define R2_MERGEPEN 15
#define R2_WHITE 16

// Polygon fill modes.
#define ALTERNATE 1
#define WINDING 2

// Mapping modes: logical units are device pixels.
#define MM_TEXT 1

// Graphics modes: GM_ADVANCED allows a world transform, and rectangles drawn in it include their
// right and bottom edges.
#define GM_COMPATIBLE 1
#define GM_ADVANCED 2

// ModifyWorldTransform modes.
#define MWT_IDENTITY 1
#define MWT_LEFTMULTIPLY 2
#define MWT_RIGHTMULTIPLY 3

// The world transform: x' = x * eM11 + y * eM21 + eDx, y' = x * eM12 + y * eM22 + eDy. It maps
// logical (world) coordinates to page coordinates, which the window and viewport origins then
// move to device coordinates.
struct XFORM {
    FLOAT eM11;
    FLOAT eM12;
    FLOAT eM21;
    FLOAT eM22;
    FLOAT eDx;
    FLOAT eDy;
};
using LPXFORM = XFORM*;

extern "C" {
// A DC over a bitmap, compatible with hdc (null: the screen). It starts with the stock
// 1 x 1 monochrome bitmap, the black pen, the white brush and the system font.
PLATFORM_API HDC WINAPI CreateCompatibleDC(HDC hdc);
// Frees a memory DC and deselects what it held. Window DCs go back with ReleaseDC.
PLATFORM_API BOOL WINAPI DeleteDC(HDC hdc);
// Pushes the DC's state (objects, attributes, mapping, clip region, current position);
// answers the new depth, 0 on failure.
PLATFORM_API int WINAPI SaveDC(HDC hdc);
// nSavedDC > 0 restores that state (and drops it and every later one); < 0 restores the
// state that many levels up. FALSE when there is no such state.
PLATFORM_API BOOL WINAPI RestoreDC(HDC hdc, int nSavedDC);
PLATFORM_API int WINAPI GetDeviceCaps(HDC hdc, int index);

PLATFORM_API int WINAPI SetBkMode(HDC hdc, int mode);
PLATFORM_API int WINAPI GetBkMode(HDC hdc);
PLATFORM_API COLORREF WINAPI SetBkColor(HDC hdc, COLORREF color);
PLATFORM_API COLORREF WINAPI GetBkColor(HDC hdc);
PLATFORM_API COLORREF WINAPI SetTextColor(HDC hdc, COLORREF color);
PLATFORM_API COLORREF WINAPI GetTextColor(HDC hdc);
// Binary raster operation of pens and brush fills (not of text); answers the old one.
PLATFORM_API int WINAPI SetROP2(HDC hdc, int rop2);
PLATFORM_API int WINAPI GetROP2(HDC hdc);
PLATFORM_API int WINAPI SetPolyFillMode(HDC hdc, int mode);
PLATFORM_API int WINAPI GetPolyFillMode(HDC hdc);

// Answers the old mode, 0 on failure; going back to GM_COMPATIBLE fails unless the world
// transform is the identity.
PLATFORM_API int WINAPI SetGraphicsMode(HDC hdc, int iMode);
PLATFORM_API int WINAPI GetGraphicsMode(HDC hdc);
// Fail in GM_COMPATIBLE and for a transform that cannot be inverted (or is not finite).
// Lines, shapes, paths, text, blits and clip rectangles all follow the transform.
PLATFORM_API BOOL WINAPI SetWorldTransform(HDC hdc, const XFORM* lpxf);
PLATFORM_API BOOL WINAPI GetWorldTransform(HDC hdc, LPXFORM lpxf);
// MWT_IDENTITY resets it; MWT_LEFTMULTIPLY applies lpxf before the current transform,
// MWT_RIGHTMULTIPLY after it.
PLATFORM_API BOOL WINAPI ModifyWorldTransform(HDC hdc, const XFORM* lpxf, DWORD mode);
// Only MM_TEXT is offered: other modes fail with 0 and change nothing.
PLATFORM_API int WINAPI SetMapMode(HDC hdc, int iMode);
PLATFORM_API int WINAPI GetMapMode(HDC hdc);
// Device point = world transform of the logical point - window origin + viewport origin.
PLATFORM_API BOOL WINAPI SetViewportOrgEx(HDC hdc, int x, int y, LPPOINT lppt);
PLATFORM_API BOOL WINAPI GetViewportOrgEx(HDC hdc, LPPOINT lppoint);
PLATFORM_API BOOL WINAPI OffsetViewportOrgEx(HDC hdc, int x, int y, LPPOINT lppt);
PLATFORM_API BOOL WINAPI SetWindowOrgEx(HDC hdc, int x, int y, LPPOINT lppt);
PLATFORM_API BOOL WINAPI GetWindowOrgEx(HDC hdc, LPPOINT lppoint);
PLATFORM_API BOOL WINAPI OffsetWindowOrgEx(HDC hdc, int x, int y, LPPOINT lppt);
PLATFORM_API BOOL WINAPI LPtoDP(HDC hdc, LPPOINT lppt, int c);
PLATFORM_API BOOL WINAPI DPtoLP(HDC hdc, LPPOINT lppt, int c);
// Waits for nothing: drawing is done when the call that draws returns.
PLATFORM_API BOOL WINAPI GdiFlush();
}
