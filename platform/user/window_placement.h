// A window's placement: its show state and the rectangle it has when restored.
//
// Coordinates: for a top-level window without WS_EX_TOOLWINDOW, workspace coordinates (the
// work area's top-left corner is (0, 0)); for a tool window, screen coordinates; for a child
// window, its parent's client coordinates.
#pragma once

#include "platform/types.h"

// flags
#define WPF_SETMINPOSITION 0x0001
#define WPF_RESTORETOMAXIMIZED 0x0002
#define WPF_ASYNCWINDOWPLACEMENT 0x0004

struct WINDOWPLACEMENT {
    UINT length; // sizeof(WINDOWPLACEMENT): the calls fail with anything else
    UINT flags;
    UINT showCmd; // SW_SHOWNORMAL, SW_SHOWMINIMIZED or SW_SHOWMAXIMIZED (Get); any ShowWindow command (Set)
    POINT ptMinPosition;
    POINT ptMaxPosition;
    RECT rcNormalPosition;
};
using LPWINDOWPLACEMENT = WINDOWPLACEMENT*;
using PWINDOWPLACEMENT = WINDOWPLACEMENT*;

extern "C" {
// showCmd from the window's state (minimized, maximized, else SW_SHOWNORMAL, shown or not);
// rcNormalPosition is the rectangle it has (normal state) or gets back when restored. The
// minimized and maximized positions are not kept: both are (-1, -1).
PLATFORM_API BOOL WINAPI GetWindowPlacement(HWND hWnd, WINDOWPLACEMENT* lpwndpl);
// Sets the restored rectangle (a window in the normal state moves there at once), then
// shows the window with showCmd as ShowWindow would.
PLATFORM_API BOOL WINAPI SetWindowPlacement(HWND hWnd, const WINDOWPLACEMENT* lpwndpl);
}
