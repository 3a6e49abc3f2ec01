// Window subclassing as the common-controls library offers it: a chain of subclass
// procedures in front of a window's own procedure, each named by (procedure, id).
//
// The most recently installed subclass runs first; DefSubclassProc hands the message to the
// next one and, after the last, to the window's procedure. A subclass may be removed (or
// added) while messages run through the chain: a removed one is skipped from then on, an
// added one takes part from the next message. All subclasses are removed after the window's
// WM_NCDESTROY has passed through them.
#pragma once

#include "platform/types.h"

using SUBCLASSPROC = LRESULT(CALLBACK*)(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam,
                                        UINT_PTR uIdSubclass, DWORD_PTR dwRefData);

extern "C" {
// Installs, or changes the reference data of an installed (procedure, id). Only for a window
// of the calling thread.
PLATFORM_API BOOL WINAPI SetWindowSubclass(HWND hWnd, SUBCLASSPROC pfnSubclass, UINT_PTR uIdSubclass,
                                           DWORD_PTR dwRefData);
PLATFORM_API BOOL WINAPI GetWindowSubclass(HWND hWnd, SUBCLASSPROC pfnSubclass, UINT_PTR uIdSubclass,
                                           DWORD_PTR* pdwRefData);
PLATFORM_API BOOL WINAPI RemoveWindowSubclass(HWND hWnd, SUBCLASSPROC pfnSubclass, UINT_PTR uIdSubclass);
// Only inside a subclass procedure of that window; elsewhere answers 0.
PLATFORM_API LRESULT WINAPI DefSubclassProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam);
}
