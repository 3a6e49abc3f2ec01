// Monitors and the display's settings. The layer shows its windows on one screen of the
// display (the X server's default screen), so there is one monitor: the whole screen, its
// work area and resolution as the display driver reports them.
#pragma once

#include "platform/dialogs/devmode.h"
#include "platform/types.h"

PLATFORM_DECLARE_HANDLE(HMONITOR);

#define MONITOR_DEFAULTTONULL 0x00000000
#define MONITOR_DEFAULTTOPRIMARY 0x00000001
#define MONITOR_DEFAULTTONEAREST 0x00000002

#define MONITORINFOF_PRIMARY 0x00000001

struct MONITORINFO {
    DWORD cbSize; // sizeof(MONITORINFO) or sizeof(MONITORINFOEXW)
    RECT rcMonitor;
    RECT rcWork;
    DWORD dwFlags;
};
using LPMONITORINFO = MONITORINFO*;

struct MONITORINFOEXW : MONITORINFO {
    WCHAR szDevice[CCHDEVICENAME]; // the display device's name, for EnumDisplaySettingsW
};
using LPMONITORINFOEXW = MONITORINFOEXW*;

using MONITORENUMPROC = BOOL(CALLBACK*)(HMONITOR, HDC, LPRECT, LPARAM);

// EnumDisplaySettingsW modes.
#define ENUM_CURRENT_SETTINGS (static_cast<DWORD>(-1))
#define ENUM_REGISTRY_SETTINGS (static_cast<DWORD>(-2))

// DEVMODEW fields of a display.
#define DM_POSITION 0x00000020L
#define DM_LOGPIXELS 0x00020000L
#define DM_BITSPERPEL 0x00040000L
#define DM_PELSWIDTH 0x00080000L
#define DM_PELSHEIGHT 0x00100000L
#define DM_DISPLAYFLAGS 0x00200000L
#define DM_DISPLAYFREQUENCY 0x00400000L

extern "C" {
// The monitor a window, point or rectangle lies on; when it lies on none, MONITOR_DEFAULTTONULL
// answers null and the other two the one monitor. A minimized window counts by its restored
// rectangle.
PLATFORM_API HMONITOR WINAPI MonitorFromWindow(HWND hwnd, DWORD dwFlags);
PLATFORM_API HMONITOR WINAPI MonitorFromPoint(POINT pt, DWORD dwFlags);
PLATFORM_API HMONITOR WINAPI MonitorFromRect(LPCRECT lprc, DWORD dwFlags);
// The monitor's rectangle and work area (screen coordinates), MONITORINFOF_PRIMARY, and with
// a MONITORINFOEXW the device name "\\.\DISPLAY1". FALSE for a wrong cbSize or monitor.
PLATFORM_API BOOL WINAPI GetMonitorInfoW(HMONITOR hMonitor, LPMONITORINFO lpmi);
// Calls lpfnEnum for each monitor that meets lprcClip with the part that does: screen
// coordinates without a DC; with one, DC coordinates within its clip box. Stops when the
// callback answers FALSE.
PLATFORM_API BOOL WINAPI EnumDisplayMonitors(HDC hdc, LPCRECT lprcClip, MONITORENUMPROC lpfnEnum, LPARAM dwData);
// The one display mode of the device (null or "\\.\DISPLAY1"): mode ENUM_CURRENT_SETTINGS,
// ENUM_REGISTRY_SETTINGS or 0 fills size, 32 bits per pixel, 60 Hz, position (0, 0) and
// dmLogPixels (the screen's pixels per inch) into the record's public part (dmSize must be
// at least 220). Other modes and devices: FALSE.
PLATFORM_API BOOL WINAPI EnumDisplaySettingsW(LPCWSTR lpszDeviceName, DWORD iModeNum, DEVMODEW* lpDevMode);
}
