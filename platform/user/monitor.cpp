// Monitors: the one screen the layer shows its windows on, as the display driver reports it,
// and that screen's display mode.
#include "platform/user/monitor.h"

#include <cwchar>

#include "platform/gdi/region.h"
#include "platform/kernel/codepage.h"
#include "platform/kernel/error.h"
#include "platform/user/window.h"
#include "platform/wm/driver.h"
#include "platform/wm/update_region.h"

using namespace platform::wm;

namespace {

// The handle of the one monitor; any other value is refused.
const HMONITOR kMonitor = reinterpret_cast<HMONITOR>(static_cast<ULONG_PTR>(0x4D0001));
constexpr wchar_t kDeviceName[] = L"\\\\.\\DISPLAY1";

RECT ScreenRect(const ScreenInfo& s) {
    return RECT{0, 0, s.width, s.height};
}

HMONITOR ForArea(const RECT& area, DWORD flags) {
    const RECT screen = ScreenRect(ChooseDriver().Screen());
    const bool empty = area.right <= area.left || area.bottom <= area.top;
    const bool meets = empty ? RectContains(screen, POINT{area.left, area.top})
                             : !RectIsEmpty(RectIntersection(screen, area));
    if (meets) return kMonitor;
    return flags == MONITOR_DEFAULTTONULL ? nullptr : kMonitor;
}

} // namespace

extern "C" {

PLATFORM_API HMONITOR WINAPI MonitorFromPoint(POINT pt, DWORD dwFlags) {
    return ForArea(RECT{pt.x, pt.y, pt.x + 1, pt.y + 1}, dwFlags);
}

PLATFORM_API HMONITOR WINAPI MonitorFromRect(LPCRECT lprc, DWORD dwFlags) {
    if (!lprc) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return ForArea(*lprc, dwFlags);
}

PLATFORM_API HMONITOR WINAPI MonitorFromWindow(HWND hwnd, DWORD dwFlags) {
    RECT r{};
    if (!GetWindowRect(hwnd, &r)) return nullptr; // the last error tells why
    return ForArea(r, dwFlags);
}

PLATFORM_API BOOL WINAPI GetMonitorInfoW(HMONITOR hMonitor, LPMONITORINFO lpmi) {
    if (!lpmi || hMonitor != kMonitor ||
        (lpmi->cbSize != sizeof(MONITORINFO) && lpmi->cbSize != sizeof(MONITORINFOEXW))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const ScreenInfo s = ChooseDriver().Screen();
    lpmi->rcMonitor = ScreenRect(s);
    lpmi->rcWork = s.workArea;
    lpmi->dwFlags = MONITORINFOF_PRIMARY;
    if (lpmi->cbSize == sizeof(MONITORINFOEXW)) {
        auto* ex = static_cast<MONITORINFOEXW*>(lpmi);
        std::wcsncpy(ex->szDevice, kDeviceName, CCHDEVICENAME - 1);
        ex->szDevice[CCHDEVICENAME - 1] = L'\0';
    }
    return TRUE;
}

PLATFORM_API BOOL WINAPI EnumDisplayMonitors(HDC hdc, LPCRECT lprcClip, MONITORENUMPROC lpfnEnum, LPARAM dwData) {
    if (!lpfnEnum) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    RECT area;
    if (hdc) {
        // The whole of a DC lies on the one monitor: what it may draw on is the part.
        if (GetClipBox(hdc, &area) == RGN_ERROR) return FALSE;
    } else {
        area = ScreenRect(ChooseDriver().Screen());
    }
    if (lprcClip) area = RectIntersection(area, *lprcClip);
    if (RectIsEmpty(area)) return TRUE;
    lpfnEnum(kMonitor, hdc, &area, dwData);
    return TRUE;
}

PLATFORM_API BOOL WINAPI EnumDisplaySettingsW(LPCWSTR lpszDeviceName, DWORD iModeNum, DEVMODEW* lpDevMode) {
    if (!lpDevMode || lpDevMode->dmSize < sizeof(DEVMODEW)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if ((lpszDeviceName && lstrcmpiW(lpszDeviceName, kDeviceName) != 0) ||
        (iModeNum != ENUM_CURRENT_SETTINGS && iModeNum != ENUM_REGISTRY_SETTINGS && iModeNum != 0)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const ScreenInfo s = ChooseDriver().Screen();
    const WORD size = lpDevMode->dmSize;
    const WORD extra = lpDevMode->dmDriverExtra;
    *lpDevMode = DEVMODEW{};
    lpDevMode->dmSize = size;
    lpDevMode->dmDriverExtra = extra;
    const char16_t name[] = u"DISPLAY";
    for (std::size_t i = 0; i < sizeof name / sizeof name[0]; ++i)
        lpDevMode->dmDeviceName[i] = name[i];
    lpDevMode->dmSpecVersion = 0x0401;
    lpDevMode->dmFields =
        DM_POSITION | DM_LOGPIXELS | DM_BITSPERPEL | DM_PELSWIDTH | DM_PELSHEIGHT | DM_DISPLAYFLAGS | DM_DISPLAYFREQUENCY;
    lpDevMode->dmPosition = POINT{0, 0};
    lpDevMode->dmLogPixels = static_cast<WORD>(s.dpi);
    lpDevMode->dmBitsPerPel = 32;
    lpDevMode->dmPelsWidth = static_cast<DWORD>(s.width);
    lpDevMode->dmPelsHeight = static_cast<DWORD>(s.height);
    lpDevMode->dmDisplayFlags = 0;
    lpDevMode->dmDisplayFrequency = 60;
    return TRUE;
}
}
