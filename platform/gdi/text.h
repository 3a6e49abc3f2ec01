// Text output and measurement with the DC's font, text colour and background.
// Text is drawn with greyscale antialiasing; the binary raster operation does not apply to it.
#pragma once

#include "platform/types.h"

// Text alignment.
#define TA_NOUPDATECP 0
#define TA_UPDATECP 1
#define TA_LEFT 0
#define TA_RIGHT 2
#define TA_CENTER 6
#define TA_TOP 0
#define TA_BOTTOM 8
#define TA_BASELINE 24

// SetTextAlign and GetTextAlign on failure.
#define GDI_ERROR 0xFFFFFFFFu

// ExtTextOutW options.
#define ETO_OPAQUE 0x0002
#define ETO_CLIPPED 0x0004

// DrawTextW formats.
#define DT_TOP 0x00000000
#define DT_LEFT 0x00000000
#define DT_CENTER 0x00000001
#define DT_RIGHT 0x00000002
#define DT_VCENTER 0x00000004
#define DT_BOTTOM 0x00000008
#define DT_WORDBREAK 0x00000010
#define DT_SINGLELINE 0x00000020
#define DT_EXPANDTABS 0x00000040
#define DT_TABSTOP 0x00000080
#define DT_NOCLIP 0x00000100
#define DT_EXTERNALLEADING 0x00000200
#define DT_CALCRECT 0x00000400
#define DT_NOPREFIX 0x00000800
#define DT_PATH_ELLIPSIS 0x00004000
#define DT_END_ELLIPSIS 0x00008000
#define DT_MODIFYSTRING 0x00010000
#define DT_WORD_ELLIPSIS 0x00040000
#define DT_HIDEPREFIX 0x00100000
#define DT_PREFIXONLY 0x00200000

// The tab length (in average character widths, with DT_EXPANDTABS), the margins inside the
// rectangle (logical units) and, on return, how many characters of the text were processed.
struct DRAWTEXTPARAMS {
    UINT cbSize; // sizeof(DRAWTEXTPARAMS)
    int iTabLength;
    int iLeftMargin;
    int iRightMargin;
    UINT uiLengthDrawn;
};
using LPDRAWTEXTPARAMS = DRAWTEXTPARAMS*;

extern "C" {
PLATFORM_API UINT WINAPI SetTextAlign(HDC hdc, UINT align);
PLATFORM_API UINT WINAPI GetTextAlign(HDC hdc);
// Width of the text as drawn and the font's cell height.
PLATFORM_API BOOL WINAPI GetTextExtentPoint32W(HDC hdc, LPCWSTR lpString, int c, LPSIZE psizl);
// Also how many characters fit in nMaxExtent (lpnFit) and the extent after each character
// (lpnDx); either may be null.
PLATFORM_API BOOL WINAPI GetTextExtentExPointW(HDC hdc, LPCWSTR lpszString, int cchString, int nMaxExtent,
                                               LPINT lpnFit, LPINT lpnDx, LPSIZE lpSize);
// One line at (x, y) placed by the text alignment; in opaque mode its cell is filled with the
// background colour first.
PLATFORM_API BOOL WINAPI TextOutW(HDC hdc, int x, int y, LPCWSTR lpString, int c);
// ETO_OPAQUE fills lprect with the background colour; ETO_CLIPPED clips the text to it;
// lpDx, when given, holds the advance after each character.
PLATFORM_API BOOL WINAPI ExtTextOutW(HDC hdc, int x, int y, UINT options, const RECT* lprect,
                                     LPCWSTR lpString, UINT c, const INT* lpDx);
// Formatted text in a rectangle; c = -1 for a zero-terminated text. Answers the height of the
// text (with DT_VCENTER or DT_BOTTOM: the offset from the top of the rectangle to the bottom
// of the text), 0 on failure. DT_CALCRECT measures only: right becomes left + the widest
// line (a word wider than the rectangle widens it) and bottom top + the height.
// DT_EXPANDTABS moves tabs to stops every 8 average character widths (with DT_TABSTOP, every
// n, n being bits 8-15 of the format, which then are no flags). Lines too wide are cut with
// "...": DT_END_ELLIPSIS after the last character that fits, DT_WORD_ELLIPSIS after the last
// whole word that fits, DT_PATH_ELLIPSIS in what comes before the last '\' or '/' so that the
// last part of a path stays whole.
PLATFORM_API int WINAPI DrawTextW(HDC hdc, LPCWSTR lpchText, int cchText, LPRECT lprc, UINT format);
// DrawTextW with DRAWTEXTPARAMS (null: none): iTabLength (> 0) sets the tab length, the margins
// narrow the rectangle (DT_CALCRECT answers them included), uiLengthDrawn receives the number
// of characters up to the end of the last line that starts inside the rectangle (all with
// DT_NOCLIP or DT_CALCRECT). DT_MODIFYSTRING with DT_END_ELLIPSIS or DT_PATH_ELLIPSIS writes a
// cut single line back into lpchText as shown (prefix marks removed), zero-terminated; the
// buffer must hold cchText + 4 characters.
PLATFORM_API int WINAPI DrawTextExW(HDC hdc, LPWSTR lpchText, int cchText, LPRECT lprc, UINT format,
                                    LPDRAWTEXTPARAMS lpdtp);
}
