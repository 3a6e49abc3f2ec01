// Regions (sets of rectangles) and the clip region of DCs.
#pragma once

#include "platform/types.h"

// Region complexities.
#define RGN_ERROR 0
#define NULLREGION 1
#define SIMPLEREGION 2
#define COMPLEXREGION 3

// CombineRgn modes.
#define RGN_AND 1
#define RGN_OR 2
#define RGN_XOR 3
#define RGN_DIFF 4
#define RGN_COPY 5

extern "C" {
// Coordinates are kept within +-2^27; an empty or inverted rectangle gives an empty region.
PLATFORM_API HRGN WINAPI CreateRectRgn(int x1, int y1, int x2, int y2);
PLATFORM_API HRGN WINAPI CreateRectRgnIndirect(const RECT* lprect);
PLATFORM_API BOOL WINAPI SetRectRgn(HRGN hrgn, int left, int top, int right, int bottom);
// The pixels whose centres lie inside the polygon (vertices on pixel corners), by the fill
// mode ALTERNATE or WINDING; so a rectangle's polygon gives the same region as CreateRectRgn.
// Fewer than 3 points give an empty region; PolyPolygon counts below 2 fail.
PLATFORM_API HRGN WINAPI CreatePolygonRgn(const POINT* pptl, int cPoint, int iMode);
PLATFORM_API HRGN WINAPI CreatePolyPolygonRgn(const POINT* pptl, const INT* pc, int cPoly, int iMode);
// The ellipse inscribed in [x1, x2) x [y1, y2): the pixels Ellipse fills there without a pen.
PLATFORM_API HRGN WINAPI CreateEllipticRgn(int x1, int y1, int x2, int y2);
PLATFORM_API HRGN WINAPI CreateEllipticRgnIndirect(const RECT* lprect);
// [x1, x2) x [y1, y2) with corners rounded by an ellipse of w x h.
PLATFORM_API HRGN WINAPI CreateRoundRectRgn(int x1, int y1, int x2, int y2, int w, int h);
// hrgnDst may be one of the sources. Answers the complexity of the result, RGN_ERROR on failure.
PLATFORM_API int WINAPI CombineRgn(HRGN hrgnDst, HRGN hrgnSrc1, HRGN hrgnSrc2, int iMode);
PLATFORM_API int WINAPI OffsetRgn(HRGN hrgn, int x, int y);
PLATFORM_API int WINAPI GetRgnBox(HRGN hrgn, LPRECT lprc);
PLATFORM_API BOOL WINAPI PtInRegion(HRGN hrgn, int x, int y);
PLATFORM_API BOOL WINAPI RectInRegion(HRGN hrgn, const RECT* lprect);
PLATFORM_API BOOL WINAPI EqualRgn(HRGN hrgn1, HRGN hrgn2);
// Fills the region (logical coordinates) with the brush.
PLATFORM_API BOOL WINAPI FillRgn(HDC hdc, HRGN hrgn, HBRUSH hbr);
// A frame just inside the region's edges (holes included): the pixels of the region that have
// a pixel outside it within w columns to either side and h rows above and below.
PLATFORM_API BOOL WINAPI FrameRgn(HDC hdc, HRGN hrgn, HBRUSH hbr, int w, int h);

// The clip region is in device coordinates; SelectClipRgn copies it (null removes it).
PLATFORM_API int WINAPI SelectClipRgn(HDC hdc, HRGN hrgn);
// Copies the clip region into hrgn: 1, or 0 when the DC has none.
PLATFORM_API int WINAPI GetClipRgn(HDC hdc, HRGN hrgn);
// Both take logical coordinates; without a clip region they start from the whole surface.
PLATFORM_API int WINAPI IntersectClipRect(HDC hdc, int left, int top, int right, int bottom);
PLATFORM_API int WINAPI ExcludeClipRect(HDC hdc, int left, int top, int right, int bottom);
// The smallest rectangle around what can be drawn (surface, visible part of a window and
// clip region), in logical coordinates; answers its complexity.
PLATFORM_API int WINAPI GetClipBox(HDC hdc, LPRECT lprect);
}
