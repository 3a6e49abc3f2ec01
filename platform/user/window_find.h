// Finding windows: the top-level windows in Z order, by class and title, and message-only
// windows.
//
// A message-only window is made with HWND_MESSAGE as its parent. It receives sent and posted
// messages and timers like any window, but is never shown or drawn, has no place among the
// top-level windows (EnumWindows, FindWindowW, WindowFromPoint and activation never see it)
// and is found only by FindWindowExW with HWND_MESSAGE as the parent.
#pragma once

#include "platform/types.h"
#include "platform/user/window.h"

#define HWND_MESSAGE (reinterpret_cast<HWND>(static_cast<LONG_PTR>(-3)))

extern "C" {
// Every top-level window, shown or hidden, in Z order (topmost first); stops when the
// callback answers FALSE. Windows made or destroyed meanwhile are not looked at twice.
PLATFORM_API BOOL WINAPI EnumWindows(WNDENUMPROC lpEnumFunc, LPARAM lParam);
// The first top-level window in Z order whose class (a name or MAKEINTATOM; null: any) and
// text (null: any) match, both compared without case; null when none.
PLATFORM_API HWND WINAPI FindWindowW(LPCWSTR lpClassName, LPCWSTR lpWindowName);
// As FindWindowW among the children of hWndParent (not their descendants): null means the
// top-level windows, HWND_MESSAGE the message-only windows. The search starts after
// hWndChildAfter (one of those children) or, when it is null, at the first.
PLATFORM_API HWND WINAPI FindWindowExW(HWND hWndParent, HWND hWndChildAfter, LPCWSTR lpszClass,
                                       LPCWSTR lpszWindow);
}
