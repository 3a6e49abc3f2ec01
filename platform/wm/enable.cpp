// Enabling and disabling windows.
#include "platform/kernel/error.h"
#include "platform/user/message.h"
#include "platform/wm/window_internal.h"

using namespace platform::wm;

namespace {

// The driver hears of it: a disabled owner makes its owned windows modal for a window manager.
void TellDriver(HWND hwnd) {
    NativeWindowState state;
    {
        UserGuard lock(UserLock());
        Window* w = Find(hwnd);
        if (!w) return;
        // Copied under the lock, so the driver can be called after the lock is released without
        // touching the Window.
        state = NativeStateLocked(*w);
    }
    ActiveDriver().SetWindowStyle(hwnd, state);
}

} // namespace

extern "C" {

// Returns whether the window was disabled before the call, not success. Enabling an already
// enabled window returns FALSE and sends nothing.
PLATFORM_API BOOL WINAPI EnableWindow(HWND hWnd, BOOL bEnable) {
    bool wasDisabled;
    {
        UserGuard lock(UserLock());
        Window* w = FindOrFail(hWnd);
        if (!w) return FALSE;
        wasDisabled = (w->style & WS_DISABLED) != 0;
        if (bEnable && wasDisabled) w->style &= ~static_cast<DWORD>(WS_DISABLED);
    }
    if (bEnable) {
        if (wasDisabled) {
            TellDriver(hWnd);
            SendTo(hWnd, WM_ENABLE, TRUE, 0);
        }
        return wasDisabled ? TRUE : FALSE;
    }
    if (wasDisabled) return TRUE;
    // A disabled window keeps no mode, no capture and no focus.
    SendTo(hWnd, WM_CANCELMODE, 0, 0);
    bool focusInside = false;
    const DWORD me = CurrentQueue()->threadId;
    {
        UserGuard lock(UserLock());
        // Looked up again because WM_CANCELMODE ran the window's procedure, which may have
        // destroyed it.
        Window* w = Find(hWnd);
        if (!w) return FALSE;
        w->style |= WS_DISABLED;
        // SetFocusInternal works on the calling thread's queue, so the focus is cleared only when
        // that thread owns the window. Focus on a descendant counts too.
        if (w->queue && w->threadId == me) {
            const HWND f = w->queue->focus;
            focusInside = f && (f == hWnd || IsDescendant(hWnd, f));
        }
    }
    if (focusInside) SetFocusInternal(nullptr);
    TellDriver(hWnd);
    SendTo(hWnd, WM_ENABLE, FALSE, 0);
    return FALSE;
}

PLATFORM_API BOOL WINAPI IsWindowEnabled(HWND hWnd) {
    UserGuard lock(UserLock());
    Window* w = Find(hWnd);
    // Tests the window's own style bit only: a child of a disabled parent still reports enabled.
    return w && !(w->style & WS_DISABLED);
}
}
