// Icons and image cursors: making them from bitmaps, drawing them, and loading icons, cursors
// and bitmaps from a module's resources (LoadImageW, LoadIconW).
#pragma once

#include "platform/gdi/bitmap.h"
#include "platform/module/resource.h"
#include "platform/types.h"

#ifndef ERROR_INVALID_DATA
#define ERROR_INVALID_DATA 13L
#endif

// LoadImageW's kinds (the same numbers as BM_SETIMAGE and STM_SETIMAGE take).
#define IMAGE_BITMAP 0
#define IMAGE_ICON 1
#define IMAGE_CURSOR 2

#define LR_DEFAULTCOLOR 0x00000000
#define LR_MONOCHROME 0x00000001
#define LR_LOADFROMFILE 0x00000010
#define LR_LOADTRANSPARENT 0x00000020
#define LR_DEFAULTSIZE 0x00000040
#define LR_VGACOLOR 0x00000080
#define LR_LOADMAP3DCOLORS 0x00001000
#define LR_CREATEDIBSECTION 0x00002000
#define LR_SHARED 0x00008000

// The system icons of LoadIconW(nullptr, ...) and LoadImageW(nullptr, ..., IMAGE_ICON, ...).
#define IDI_APPLICATION MAKEINTRESOURCEW(32512)
#define IDI_HAND MAKEINTRESOURCEW(32513)
#define IDI_QUESTION MAKEINTRESOURCEW(32514)
#define IDI_EXCLAMATION MAKEINTRESOURCEW(32515)
#define IDI_ASTERISK MAKEINTRESOURCEW(32516)
#define IDI_WINLOGO MAKEINTRESOURCEW(32517)
#define IDI_WARNING IDI_EXCLAMATION
#define IDI_ERROR IDI_HAND
#define IDI_INFORMATION IDI_ASTERISK

// DrawIconEx flags.
#define DI_MASK 0x0001
#define DI_IMAGE 0x0002
#define DI_NORMAL 0x0003
#define DI_COMPAT 0x0004
#define DI_DEFAULTSIZE 0x0008
#define DI_NOMIRROR 0x0010

struct ICONINFO {
    BOOL fIcon; // TRUE: an icon (hot spot in its middle); FALSE: a cursor
    DWORD xHotspot;
    DWORD yHotspot;
    HBITMAP hbmMask;  // monochrome; with no colour bitmap, the AND mask over the XOR mask
    HBITMAP hbmColor; // may be null
};
using PICONINFO = ICONINFO*;

extern "C" {
// An icon or cursor from a mask and an optional colour bitmap, both copied. Where the colour
// bitmap (32 bits a pixel) carries alpha in its fourth bytes, that alpha is the image's and
// the mask is not used; otherwise a mask bit of 0 shows the colour, and a 1 keeps the screen,
// inverted by the bits set in the colour there (a cursor shows such pixels in white with a
// black edge where the display cannot invert). Null with ERROR_INVALID_PARAMETER for missing
// or unusable bitmaps (sides up to 1024 pixels).
PLATFORM_API HICON WINAPI CreateIconIndirect(PICONINFO piconinfo);
// Frees an icon or cursor made by CreateIconIndirect or LoadImageW; shared ones (LR_SHARED,
// the system icons and cursors) stay and answer TRUE. FALSE with ERROR_INVALID_CURSOR_HANDLE
// for a handle that is not one.
PLATFORM_API BOOL WINAPI DestroyIcon(HICON hIcon);
// New bitmaps of the image (the caller deletes them): a 32-bit colour bitmap (alpha in the
// fourth bytes) and its monochrome mask, and the hot spot. FALSE for the system cursors,
// whose pictures are the display's.
PLATFORM_API BOOL WINAPI GetIconInfo(HICON hIcon, PICONINFO piconinfo);
// Draws the image with its top left corner at (xLeft, yTop), scaled to cxWidth x cyWidth (0:
// the image's own size, or the system's icon size with DI_DEFAULTSIZE). DI_NORMAL blends the
// alpha and inverts where the mask says so; DI_IMAGE draws the colours alone, DI_MASK the mask
// alone (black where the image is). A non-null hbrFlickerFreeDraw is painted under the image
// instead of the DC's pixels. istepIfAniCur is not used.
PLATFORM_API BOOL WINAPI DrawIconEx(HDC hdc, int xLeft, int yTop, HICON hIcon, int cxWidth, int cyWidth,
                                    UINT istepIfAniCur, HBRUSH hbrFlickerFreeDraw, UINT diFlags);

// An image from hInst's resources: IMAGE_ICON and IMAGE_CURSOR from ICON (RT_ICON) and
// CURSOR (RT_CURSOR) resources, which hold a whole .ico or .cur file; IMAGE_BITMAP from a
// BITMAP resource, a whole .bmp file. With hInst null, the system icons (IDI_*) and cursors
// (IDC_*). cx x cy is the size wanted: 0 takes the system's icon or cursor size with
// LR_DEFAULTSIZE, else the size of the file's first image; the picture of that size in the
// file is used, else the nearest one scaled. A bitmap is a 32-bit DIB section with
// LR_CREATEDIBSECTION (rows bottom-up), else a compatible bitmap, scaled when cx and cy ask for
// another size. LR_SHARED answers the same handle for the same resource and size each time.
// Null with the error of the resource lookup, or ERROR_INVALID_DATA for a file that is
// truncated or corrupt; LR_LOADFROMFILE and other kinds: ERROR_INVALID_PARAMETER.
PLATFORM_API HANDLE WINAPI LoadImageW(HINSTANCE hInst, LPCWSTR name, UINT type, int cx, int cy, UINT fuLoad);
// LoadImageW(hInstance, lpIconName, IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED); with
// hInstance null the system icons IDI_APPLICATION, IDI_HAND, IDI_QUESTION, IDI_EXCLAMATION,
// IDI_ASTERISK and IDI_WINLOGO.
PLATFORM_API HICON WINAPI LoadIconW(HINSTANCE hInstance, LPCWSTR lpIconName);
}
