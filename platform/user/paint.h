// Painting: update regions, WM_PAINT with BeginPaint/EndPaint, forced redraws and the
// device contexts of windows.
//
// A window collects what needs painting in its update region; WM_PAINT is generated for it
// when its thread's queue holds nothing else. Hidden windows collect nothing: showing a
// window invalidates all of it. The DCs themselves are made by the GDI floor.
#pragma once

#include "platform/types.h"

struct PAINTSTRUCT {
    HDC hdc;
    BOOL fErase; // TRUE when WM_ERASEBKGND left the background to the window
    RECT rcPaint;
    BOOL fRestore;
    BOOL fIncUpdate;
    BYTE rgbReserved[32];
};
using LPPAINTSTRUCT = PAINTSTRUCT*;

// RedrawWindow flags.
#define RDW_INVALIDATE 0x0001
#define RDW_INTERNALPAINT 0x0002
#define RDW_ERASE 0x0004
#define RDW_VALIDATE 0x0008
#define RDW_NOINTERNALPAINT 0x0010
#define RDW_NOERASE 0x0020
#define RDW_NOCHILDREN 0x0040
#define RDW_ALLCHILDREN 0x0080
#define RDW_UPDATENOW 0x0100
#define RDW_ERASENOW 0x0200
#define RDW_FRAME 0x0400
#define RDW_NOFRAME 0x0800

// GetDCEx flags.
#define DCX_WINDOW 0x00000001L
#define DCX_CACHE 0x00000002L
#define DCX_NORESETATTRS 0x00000004L
#define DCX_CLIPCHILDREN 0x00000008L
#define DCX_CLIPSIBLINGS 0x00000010L
#define DCX_PARENTCLIP 0x00000020L
#define DCX_EXCLUDERGN 0x00000040L
#define DCX_INTERSECTRGN 0x00000080L
#define DCX_EXCLUDEUPDATE 0x00000100L
#define DCX_INTERSECTUPDATE 0x00000200L
#define DCX_LOCKWINDOWUPDATE 0x00000400L
#define DCX_VALIDATE 0x00200000L

extern "C" {
// Adds the rectangle (client coordinates; null: the whole client area) to the update region,
// and to the children under it unless the window has WS_CLIPCHILDREN. A null window
// invalidates every top-level window.
PLATFORM_API BOOL WINAPI InvalidateRect(HWND hWnd, const RECT* lpRect, BOOL bErase);
PLATFORM_API BOOL WINAPI ValidateRect(HWND hWnd, const RECT* lpRect);
// Regions come from the GDI floor; FALSE while there is none.
PLATFORM_API BOOL WINAPI InvalidateRgn(HWND hWnd, HRGN hRgn, BOOL bErase);
PLATFORM_API BOOL WINAPI ValidateRgn(HWND hWnd, HRGN hRgn);
// RDW_INVALIDATE/RDW_VALIDATE with their ERASE, FRAME and INTERNALPAINT companions, children
// as RDW_ALLCHILDREN / RDW_NOCHILDREN / WS_CLIPCHILDREN decide, then RDW_UPDATENOW paints
// at once (RDW_ERASENOW only erases).
PLATFORM_API BOOL WINAPI RedrawWindow(HWND hWnd, const RECT* lprcUpdate, HRGN hrgnUpdate, UINT flags);
// Sends WM_PAINT now to the window and its children that need it.
PLATFORM_API BOOL WINAPI UpdateWindow(HWND hWnd);
// The bounding box of the update region; with bErase the background is erased first.
PLATFORM_API BOOL WINAPI GetUpdateRect(HWND hWnd, LPRECT lpRect, BOOL bErase);
// Takes the update region (validating it), hides the caret, sends WM_NCPAINT when the frame
// needs it and WM_ERASEBKGND when erasing was asked for, and answers a DC clipped to what
// was invalid.
PLATFORM_API HDC WINAPI BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint);
PLATFORM_API BOOL WINAPI EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint);
// A DC for the client area (null window: the screen). Windows of a CS_OWNDC or CS_CLASSDC
// class keep one DC for their life; ReleaseDC leaves it.
PLATFORM_API HDC WINAPI GetDC(HWND hWnd);
PLATFORM_API HDC WINAPI GetDCEx(HWND hWnd, HRGN hrgnClip, DWORD flags);
PLATFORM_API HDC WINAPI GetWindowDC(HWND hWnd);
// 1 when the DC was the window's and is released, else 0.
PLATFORM_API int WINAPI ReleaseDC(HWND hWnd, HDC hDC);
}
