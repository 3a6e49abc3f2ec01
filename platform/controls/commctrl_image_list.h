// Image lists: rows of same-sized images with an optional mask, drawn by the tree view (its
// item and state images) and by callers. Handles are never reused; a destroyed list's
// handle is refused by every function.
#pragma once

#include "platform/types.h"

PLATFORM_DECLARE_HANDLE(HIMAGELIST);

// ImageList_Create flags: the colour depth (images are kept at 32 bits whatever is asked)
// and whether the list keeps a mask. Images are opaque where the mask does not make them
// transparent (the layer's bitmaps carry no alpha).
#define ILC_MASK 0x00000001
#define ILC_COLOR 0x00000000
#define ILC_COLORDDB 0x000000FE
#define ILC_COLOR4 0x00000004
#define ILC_COLOR8 0x00000008
#define ILC_COLOR16 0x00000010
#define ILC_COLOR24 0x00000018
#define ILC_COLOR32 0x00000020

// ImageList_Draw styles.
#define ILD_NORMAL 0x00000000
#define ILD_TRANSPARENT 0x00000001
#define ILD_BLEND25 0x00000002
#define ILD_BLEND50 0x00000004
#define ILD_MASK 0x00000010
#define ILD_IMAGE 0x00000020
#define ILD_FOCUS ILD_BLEND25
#define ILD_SELECTED ILD_BLEND50
#define ILD_BLEND ILD_BLEND50

// Colours: none (draw transparently) and the default (the list's background colour for
// rgbBk, the highlight colour for rgbFg).
#define CLR_NONE 0xFFFFFFFFL
#define CLR_DEFAULT 0xFF000000L
#define CLR_HILIGHT CLR_DEFAULT

extern "C" {
// Images of cx x cy pixels; cInitial and cGrow only size the storage. Null for a size
// that is not positive or absurdly large.
PLATFORM_API HIMAGELIST WINAPI ImageList_Create(int cx, int cy, UINT flags, int cInitial, int cGrow);
PLATFORM_API BOOL WINAPI ImageList_Destroy(HIMAGELIST himl);
PLATFORM_API int WINAPI ImageList_GetImageCount(HIMAGELIST himl);
PLATFORM_API BOOL WINAPI ImageList_GetIconSize(HIMAGELIST himl, int* cx, int* cy);
// Adds as many images as the bitmap is wide (width / cx, at least one; rows below cy and a
// last partial image are ignored). The mask is a bitmap of the same size whose white
// pixels are transparent; without one every pixel is opaque. Answers the index of the first
// new image, -1 on failure.
PLATFORM_API int WINAPI ImageList_Add(HIMAGELIST himl, HBITMAP hbmImage, HBITMAP hbmMask);
// The mask is made from the pixels of colour crMask, which become transparent; in a list
// without ILC_MASK they are drawn black.
PLATFORM_API int WINAPI ImageList_AddMasked(HIMAGELIST himl, HBITMAP hbmImage, COLORREF crMask);
// Removes image i, or every image for -1.
PLATFORM_API BOOL WINAPI ImageList_Remove(HIMAGELIST himl, int i);
// The list's background colour fills the transparent pixels when ILD_NORMAL draws; CLR_NONE
// (the default) draws them transparent. Answers the previous colour.
PLATFORM_API COLORREF WINAPI ImageList_SetBkColor(HIMAGELIST himl, COLORREF clrBk);
PLATFORM_API COLORREF WINAPI ImageList_GetBkColor(HIMAGELIST himl);
// Draws image i at (x, y): ILD_NORMAL (background colour under the transparent part),
// ILD_TRANSPARENT, ILD_MASK (the mask alone: black where opaque, white elsewhere),
// ILD_BLEND25 / ILD_BLEND50 (mixed with the highlight colour).
PLATFORM_API BOOL WINAPI ImageList_Draw(HIMAGELIST himl, int i, HDC hdcDst, int x, int y, UINT fStyle);
// The same within dx x dy (0: the whole image) with rgbBk for the transparent part (CLR_NONE:
// transparent, CLR_DEFAULT: the list's colour) and rgbFg for blending (CLR_DEFAULT: the
// highlight colour).
PLATFORM_API BOOL WINAPI ImageList_DrawEx(HIMAGELIST himl, int i, HDC hdcDst, int x, int y, int dx, int dy,
                                          COLORREF rgbBk, COLORREF rgbFg, UINT fStyle);
}
