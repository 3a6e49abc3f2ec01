// Test-facing layer calls: choosing the null display driver and delivering mouse and key
// input as if it came from the display. With the null driver the input is queued when the
// call returns; a display driver may route it through its server (see driver.h).
#pragma once

#include "platform/types.h"

extern "C" {
// Makes the null driver (no display; windows and their pixels kept in memory) the driver,
// unless another one was chosen already (FALSE then). The driver is otherwise chosen at the
// first window or screen query: QUARNEL_DRIVER=null, else X11 when it is built and DISPLAY
// is set, else null.
PLATFORM_API BOOL WINAPI PlatformUseNullDriver();
// "null", "x11", ... or "" before the first window.
PLATFORM_API const char* WINAPI PlatformDriverName();

// Screen coordinates; `time` is the event's millisecond time stamp, 0 for now.
PLATFORM_API void WINAPI PlatformInjectMouseMove(int x, int y, DWORD time);
// VK_LBUTTON, VK_RBUTTON, VK_MBUTTON, VK_XBUTTON1 or VK_XBUTTON2, at the pointer.
PLATFORM_API void WINAPI PlatformInjectMouseButton(UINT vkButton, BOOL down, DWORD time);
// Multiples of WHEEL_DELTA (120); positive turns away from the user.
PLATFORM_API void WINAPI PlatformInjectMouseWheel(int delta, DWORD time);
// A key to the foreground thread; `character` is what it types (0: what a US keyboard
// types for it), turned into WM_CHAR by TranslateMessage.
PLATFORM_API void WINAPI PlatformInjectKey(UINT vk, BOOL down, WCHAR character, DWORD time);
// Text typed without a key (an input method's result): WM_CHAR to the focus window.
PLATFORM_API void WINAPI PlatformInjectChar(WCHAR character, DWORD time);
// The window manager's request to close a top-level window (its close button, Alt+F4).
PLATFORM_API void WINAPI PlatformInjectCloseRequest(HWND hwnd);
}
