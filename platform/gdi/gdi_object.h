// GDI objects by handle: selecting, deleting, describing, and the stock objects.
#pragma once

#include "platform/types.h"

// GetCurrentObject kinds.
#define OBJ_PEN 1
#define OBJ_BRUSH 2
#define OBJ_DC 3
#define OBJ_FONT 6
#define OBJ_BITMAP 7
#define OBJ_REGION 8
#define OBJ_MEMDC 10

// Stock objects.
#define WHITE_BRUSH 0
#define LTGRAY_BRUSH 1
#define GRAY_BRUSH 2
#define DKGRAY_BRUSH 3
#define BLACK_BRUSH 4
#define NULL_BRUSH 5
#define HOLLOW_BRUSH NULL_BRUSH
#define WHITE_PEN 6
#define BLACK_PEN 7
#define NULL_PEN 8
#define OEM_FIXED_FONT 10
#define ANSI_FIXED_FONT 11
#define ANSI_VAR_FONT 12
#define SYSTEM_FONT 13
#define DEVICE_DEFAULT_FONT 14
#define SYSTEM_FIXED_FONT 16
#define DEFAULT_GUI_FONT 17

#define HGDI_ERROR (reinterpret_cast<HGDIOBJ>(static_cast<LONG_PTR>(-1)))
#define CLR_INVALID 0xFFFFFFFF

extern "C" {
// FALSE for an unknown handle and for an object selected into a DC (deselect it first);
// TRUE and nothing done for a stock object.
PLATFORM_API BOOL WINAPI DeleteObject(HGDIOBJ ho);
// Answers the object of the same kind that was selected before, or null on failure (a
// bitmap already selected into another DC, a bitmap into a window DC, an unknown handle).
// A region is copied as the clip region (SelectClipRgn) and the answer is its complexity.
PLATFORM_API HGDIOBJ WINAPI SelectObject(HDC hdc, HGDIOBJ h);
// Copies the object's description (LOGPEN, LOGBRUSH, LOGFONTW, BITMAP or DIBSECTION) into pv,
// at most c bytes; with pv null answers the size needed. 0 on failure.
PLATFORM_API int WINAPI GetObjectW(HANDLE h, int c, LPVOID pv);
PLATFORM_API HGDIOBJ WINAPI GetStockObject(int i);
PLATFORM_API HGDIOBJ WINAPI GetCurrentObject(HDC hdc, UINT type);
}
