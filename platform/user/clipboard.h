// The clipboard, kept in this process: one opener at a time, blocks of global memory by
// format. The display driver offers it to other programs and reads theirs (under X11 through
// the CLIPBOARD selection); with the null driver it stays in this process.
#pragma once

#include "platform/types.h"

#define CF_TEXT 1
#define CF_UNICODETEXT 13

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
// then belongs to the clipboard and must not be freed by the caller. Answers hMem, or null
// with ERROR_CLIPBOARD_NOT_OPEN.
PLATFORM_API HANDLE WINAPI SetClipboardData(UINT uFormat, HANDLE hMem);
// The block under uFormat (still the clipboard's), or null when there is none or the
// clipboard is not open. When another program holds the display's clipboard, its data is
// read through the driver and kept as a block of the clipboard's until CloseClipboard.
PLATFORM_API HANDLE WINAPI GetClipboardData(UINT uFormat);
// Needs no open clipboard. Asks the driver, as GetClipboardData does, when another program
// holds the display's clipboard.
PLATFORM_API BOOL WINAPI IsClipboardFormatAvailable(UINT format);
// Numbers from 0xC000 up; a name compared without case gives the number it got first.
// 0 for a null or empty name.
PLATFORM_API UINT WINAPI RegisterClipboardFormatW(LPCWSTR lpszFormat);
// The same for a name in the ANSI code page (936).
PLATFORM_API UINT WINAPI RegisterClipboardFormatA(LPCSTR lpszFormat);
}
