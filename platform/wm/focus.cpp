// The keyboard focus of a thread: SetFocus and GetFocus.
#include "platform/kernel/error.h"
#include "platform/user/input.h"
#include "platform/user/message.h"
#include "platform/wm/window_internal.h"

namespace platform::wm {

HWND SetFocusInternal(HWND hwnd) {
    std::shared_ptr<Queue> q = CurrentQueue();
    HWND before;
    HWND root = nullptr;
    {
        UserGuard lock(UserLock());
        before = q->focus;
        if (hwnd) {
            Window* w = FindOrFail(hwnd);
            if (!w) return nullptr;
            if (IsDesktop(hwnd) || w->threadId != q->threadId) {
                SetLastError(ERROR_ACCESS_DENIED);
                return nullptr;
            }
            root = RootOf(w)->hwnd;
            if (q->active == root) root = nullptr;
        }
    }
    // A window of an inactive root takes the focus only after its root was activated.
    if (root) ActivateWindow(root, WA_ACTIVE);
    HWND previous;
    {
        UserGuard lock(UserLock());
        if (hwnd && !Find(hwnd)) return nullptr;
        previous = q->focus;
        if (previous == hwnd) return before;
        q->focus = hwnd; // during WM_KILLFOCUS, GetFocus already answers the new window
    }
    if (previous && IsWindow(previous)) SendTo(previous, WM_KILLFOCUS, reinterpret_cast<WPARAM>(hwnd), 0);
    bool stillOurs;
    {
        UserGuard lock(UserLock());
        stillOurs = hwnd && q->focus == hwnd && Find(hwnd);
    }
    if (stillOurs) SendTo(hwnd, WM_SETFOCUS, reinterpret_cast<WPARAM>(previous), 0);
    return before;
}

} // namespace platform::wm

using namespace platform::wm;

extern "C" {

PLATFORM_API HWND WINAPI SetFocus(HWND hWnd) {
    return SetFocusInternal(hWnd);
}

PLATFORM_API HWND WINAPI GetFocus() {
    std::shared_ptr<Queue> q = CurrentQueue();
    UserGuard lock(UserLock());
    return Find(q->focus) ? q->focus : nullptr;
}
}
