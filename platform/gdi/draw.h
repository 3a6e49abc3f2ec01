// Lines, outlines and filled shapes with the DC's pen, brush and binary raster operation,
// drawn without antialiasing, and single pixels.
#pragma once

#include "platform/types.h"

extern "C" {
PLATFORM_API BOOL WINAPI MoveToEx(HDC hdc, int x, int y, LPPOINT lppt);
PLATFORM_API BOOL WINAPI GetCurrentPositionEx(HDC hdc, LPPOINT lppt);
// From the current position to (x, y), which becomes the current position; the end pixel
// itself is not drawn.
PLATFORM_API BOOL WINAPI LineTo(HDC hdc, int x, int y);
// Connected segments; the last point is not drawn. Needs at least 2 points.
PLATFORM_API BOOL WINAPI Polyline(HDC hdc, const POINT* apt, int cpt);
// Filled with the brush by the polygon fill mode, outlined with the pen, closed. At least 2 points.
PLATFORM_API BOOL WINAPI Polygon(HDC hdc, const POINT* apt, int cpt);
PLATFORM_API BOOL WINAPI PolyPolygon(HDC hdc, const POINT* apt, const INT* asz, int csz);
// The outline covers columns left .. right - 1 and rows top .. bottom - 1; the brush fills
// inside it. With the null pen the fill covers left .. right - 2 and top .. bottom - 2.
PLATFORM_API BOOL WINAPI Rectangle(HDC hdc, int left, int top, int right, int bottom);
// The ellipse inscribed in the same pixels as Rectangle's outline.
PLATFORM_API BOOL WINAPI Ellipse(HDC hdc, int left, int top, int right, int bottom);
// A rectangle as Rectangle draws it with its corners rounded by an ellipse of width x height:
// the brush fills the pixels of CreateRoundRectRgn over the same corners, a one-pixel pen
// takes the outermost of them.
PLATFORM_API BOOL WINAPI RoundRect(HDC hdc, int left, int top, int right, int bottom, int width, int height);
// Fills [left, right) x [top, bottom) with the brush (copying, whatever the ROP2). The brush
// may be a system colour index + 1, as window classes give it.
PLATFORM_API int WINAPI FillRect(HDC hDC, const RECT* lprc, HBRUSH hbr);
// A one-pixel frame just inside the rectangle, with the brush.
PLATFORM_API int WINAPI FrameRect(HDC hDC, const RECT* lprc, HBRUSH hbr);
// Inverts every pixel of the rectangle.
PLATFORM_API BOOL WINAPI InvertRect(HDC hDC, const RECT* lprc);
// A dotted one-pixel frame by inversion: drawing it again removes it.
PLATFORM_API BOOL WINAPI DrawFocusRect(HDC hDC, const RECT* lprc);
// Answers the colour set, CLR_INVALID outside the DC's surface or clip region.
PLATFORM_API COLORREF WINAPI SetPixel(HDC hdc, int x, int y, COLORREF color);
PLATFORM_API COLORREF WINAPI GetPixel(HDC hdc, int x, int y);
}
