// The clipboard, kept in this process: one opener at a time, blocks of global memory by
// format in the order they were placed. The display driver offers it to other programs and
// reads theirs (under X11 through the CLIPBOARD selection); with the null driver it stays in
// this process.
//
// Text put in one of CF_TEXT, CF_OEMTEXT and CF_UNICODETEXT can be read in the other two:
// the clipboard makes them (through code page 936 for both 8-bit forms) when they are first
// asked for, from CF_UNICODETEXT when it was placed, else from CF_TEXT, else CF_OEMTEXT.
//
// A format placed with a null block is rendered later by the owner (the window that emptied
// the clipboard): it gets WM_RENDERFORMAT (sent) when someone asks for the data, in this
// process or another program through the display, and puts it with SetClipboardData without
// opening the clipboard. When the owner is destroyed while it owns formats it has not
// rendered, it gets WM_RENDERALLFORMATS first; what it leaves unrendered then is gone.
// EmptyClipboard sends the previous owner WM_DESTROYCLIPBOARD (not waiting for an owner on
// another thread); when another program takes the display's clipboard, the owner gets it
// posted. The layer waits for an owner's answer at most 30 s, and for another program's
// (through the display) 2 s.
//
// CF_BITMAP holds a bitmap handle (HBITMAP), not a block: the clipboard owns the bitmap once
// it is placed and deletes it (DeleteObject) when the format is replaced or the clipboard
// emptied. Bitmaps stay in this process: the display is not offered them.
#pragma once

#include "platform/types.h"

#define CF_TEXT 1
#define CF_BITMAP 2
#define CF_OEMTEXT 7
#define CF_UNICODETEXT 13

#define WM_RENDERFORMAT 0x0305
#define WM_RENDERALLFORMATS 0x0306
#define WM_DESTROYCLIPBOARD 0x0307

extern "C" {
// Opens the clipboard for `hWndNewOwner` (null: for the calling thread). FALSE with
// ERROR_ACCESS_DENIED while another window or thread has it open; opening it again with
// the same window on the same thread succeeds.
PLATFORM_API BOOL WINAPI OpenClipboard(HWND hWndNewOwner);
// FALSE with ERROR_CLIPBOARD_NOT_OPEN when the calling thread has not opened it.
PLATFORM_API BOOL WINAPI CloseClipboard();
// Frees everything on the clipboard; the opener becomes its owner.
PLATFORM_API BOOL WINAPI EmptyClipboard();
// Puts hMem under uFormat, replacing (and freeing) what was there; a block of GlobalAlloc
// then belongs to the clipboard and must not be freed by the caller. A null hMem delays the
// rendering (it needs an owner window: else null with ERROR_INVALID_WINDOW_HANDLE). Answers
// hMem, or null with ERROR_CLIPBOARD_NOT_OPEN unless the caller opened the clipboard or is
// the owner's thread answering WM_RENDERFORMAT or WM_RENDERALLFORMATS.
PLATFORM_API HANDLE WINAPI SetClipboardData(UINT uFormat, HANDLE hMem);
// The block under uFormat (still the clipboard's), or null when there is none or the
// clipboard is not open. A delayed format is rendered first; a text format that was not
// placed is made from the one that was. When another program holds the display's
// clipboard, its data is read through the driver and kept as a block of the clipboard's
// until CloseClipboard.
PLATFORM_API HANDLE WINAPI GetClipboardData(UINT uFormat);
// Needs no open clipboard. TRUE for delayed formats and the text formats the clipboard
// makes. Asks the driver, as GetClipboardData does, when another program holds the
// display's clipboard.
PLATFORM_API BOOL WINAPI IsClipboardFormatAvailable(UINT format);
// The format after `format` (0: the first): the placed ones in the order they were placed,
// then the text formats the clipboard makes. 0 at the end (last error ERROR_SUCCESS) or when
// the caller has not opened the clipboard (ERROR_CLIPBOARD_NOT_OPEN).
PLATFORM_API UINT WINAPI EnumClipboardFormats(UINT format);
// The window that emptied the clipboard last; null when that was done without a window,
// when it was destroyed, or when another program holds the display's clipboard.
PLATFORM_API HWND WINAPI GetClipboardOwner();
// Numbers from 0xC000 up; a name compared without case gives the number it got first.
// 0 for a null or empty name.
PLATFORM_API UINT WINAPI RegisterClipboardFormatW(LPCWSTR lpszFormat);
// The same for a name in the ANSI code page (936).
PLATFORM_API UINT WINAPI RegisterClipboardFormatA(LPCSTR lpszFormat);
}
