// Paths: figures recorded from drawing calls between BeginPath and EndPath, then stroked,
// filled, turned into a region or into the clip region.
#pragma once

#include "platform/types.h"

// GetPath point types.
#define PT_CLOSEFIGURE 0x01
#define PT_LINETO 0x02
#define PT_BEZIERTO 0x04
#define PT_MOVETO 0x06

extern "C" {
// Discards any path and starts recording: MoveToEx, LineTo, Polyline, Polygon, PolyPolygon,
// Rectangle, Ellipse and RoundRect then add figures (curves as fine line segments, in the
// world transform of the moment) and draw nothing. Text is not recorded.
PLATFORM_API BOOL WINAPI BeginPath(HDC hdc);
PLATFORM_API BOOL WINAPI EndPath(HDC hdc);
// Discards the path, recorded or being recorded.
PLATFORM_API BOOL WINAPI AbortPath(HDC hdc);
// Closes the figure being drawn with a line back to its first point.
PLATFORM_API BOOL WINAPI CloseFigure(HDC hdc);
// Each uses up the path; each fails when no path has been ended. FillPath closes open figures
// and fills by the polygon fill mode; StrokeAndFillPath fills and then outlines, as Polygon.
PLATFORM_API BOOL WINAPI StrokePath(HDC hdc);
PLATFORM_API BOOL WINAPI FillPath(HDC hdc);
PLATFORM_API BOOL WINAPI StrokeAndFillPath(HDC hdc);
// The pixels FillPath would fill, as a region in device coordinates.
PLATFORM_API HRGN WINAPI PathToRegion(HDC hdc);
// Combines the path's region with the clip region (RGN_AND, RGN_OR, RGN_XOR, RGN_DIFF, RGN_COPY).
PLATFORM_API BOOL WINAPI SelectClipPath(HDC hdc, int mode);
// The points of the ended path in logical coordinates and their PT_* types; with cpt 0 answers
// the number of points, -1 when cpt is too small or there is no ended path.
PLATFORM_API int WINAPI GetPath(HDC hdc, LPPOINT apt, BYTE* aj, int cpt);
}
