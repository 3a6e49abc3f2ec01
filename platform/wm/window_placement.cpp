// GetWindowPlacement and SetWindowPlacement: the show state and the restored rectangle.
#include "platform/kernel/error.h"
#include "platform/user/window_placement.h"
#include "platform/wm/window_internal.h"

namespace platform::wm {

namespace {

// Lock held: where (0, 0) of the placement's coordinates lies in the window's own (parent)
// coordinates: the work area's corner for top-level windows that are not tool windows.
POINT PlacementOrigin(const Window& w) {
    if (!IsTopLevel(w) || (w.exStyle & WS_EX_TOOLWINDOW)) return POINT{0, 0};
    const RECT work = ActiveDriver().Screen().workArea;
    return POINT{work.left, work.top};
}

DWORD ShowState(DWORD style) {
    return style & (WS_MINIMIZE | WS_MAXIMIZE);
}

DWORD StateOfCommand(UINT showCmd, DWORD current) {
    switch (showCmd) {
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
    case SW_FORCEMINIMIZE:
        return WS_MINIMIZE;
    case SW_SHOWMAXIMIZED:
        return WS_MAXIMIZE;
    case SW_SHOWNORMAL:
    case SW_SHOWNOACTIVATE:
    case SW_RESTORE:
    case SW_SHOWDEFAULT:
        return 0;
    default: // SW_HIDE, SW_SHOW, SW_SHOWNA keep the state
        return current;
    }
}

} // namespace

} // namespace platform::wm

using namespace platform::wm;

extern "C" {

PLATFORM_API BOOL WINAPI GetWindowPlacement(HWND hWnd, WINDOWPLACEMENT* lpwndpl) {
    if (!lpwndpl || lpwndpl->length != sizeof(WINDOWPLACEMENT)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    UserGuard lock(UserLock());
    Window* w = FindOrFail(hWnd);
    if (!w) return FALSE;
    if (IsDesktop(hWnd)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    const DWORD state = ShowState(w->style);
    const POINT origin = PlacementOrigin(*w);
    lpwndpl->flags = 0;
    lpwndpl->showCmd = state == WS_MINIMIZE ? SW_SHOWMINIMIZED : state == WS_MAXIMIZE ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL;
    lpwndpl->ptMinPosition = POINT{-1, -1};
    lpwndpl->ptMaxPosition = POINT{-1, -1};
    lpwndpl->rcNormalPosition = RectOffset(state ? w->normal : w->window, -origin.x, -origin.y);
    return TRUE;
}

PLATFORM_API BOOL WINAPI SetWindowPlacement(HWND hWnd, const WINDOWPLACEMENT* lpwndpl) {
    if (!lpwndpl || lpwndpl->length != sizeof(WINDOWPLACEMENT)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    RECT normal;
    DWORD state;
    bool visible;
    {
        UserGuard lock(UserLock());
        Window* w = FindOrFail(hWnd);
        if (!w) return FALSE;
        if (IsDesktop(hWnd)) {
            SetLastError(ERROR_ACCESS_DENIED);
            return FALSE;
        }
        const POINT origin = PlacementOrigin(*w);
        normal = RectOffset(lpwndpl->rcNormalPosition, origin.x, origin.y);
        if (normal.right < normal.left) normal.right = normal.left;
        if (normal.bottom < normal.top) normal.bottom = normal.top;
        state = ShowState(w->style);
        visible = (w->style & WS_VISIBLE) != 0;
        // A minimized or maximized window keeps it for its restoring.
        if (state) w->normal = normal;
    }
    // A window in the normal state is there at once; ShowWindow then keeps that rectangle as
    // the one to restore when it minimizes or maximizes.
    if (!state)
        SetWindowPosInternal(hWnd, nullptr, normal.left, normal.top, normal.right - normal.left,
                             normal.bottom - normal.top, SWP_NOZORDER | SWP_NOACTIVATE);
    const UINT showCmd = lpwndpl->showCmd;
    const bool show = showCmd != SW_HIDE;
    if (StateOfCommand(showCmd, state) != state || show != visible) ShowWindow(hWnd, static_cast<int>(showCmd));
    return IsWindow(hWnd);
}
}
