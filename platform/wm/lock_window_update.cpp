// LockWindowUpdate: one window whose drawing (and its descendants') is held back, and the
// area its DCs would have drawn on, invalidated when the lock ends.
#include "platform/kernel/error.h"
#include "platform/user/lock_window_update.h"
#include "platform/user/paint.h"
#include "platform/wm/update_lock.h"
#include "platform/wm/window_internal.h"

namespace platform::wm {

namespace {

struct UpdateLock {
    HWND window = nullptr; // guarded by UserLock
    bool touched = false;  // a DC was asked for meanwhile
    RECT bounds{};         // screen coordinates of what those DCs could have drawn on
};

UpdateLock& Lock() {
    static UpdateLock* lock = new UpdateLock; // lives as long as the window table
    return *lock;
}

} // namespace

bool HoldBackDrawingLocked(const Window& w, POINT dcOrigin, const std::vector<RECT>& visible) {
    UpdateLock& l = Lock();
    if (!l.window) return false;
    if (!Find(l.window)) { // the locked window is gone, and with it its lock
        l = UpdateLock{};
        return false;
    }
    if (w.hwnd != l.window && !IsDescendant(l.window, w.hwnd)) return false;
    for (const RECT& r : visible) {
        const RECT onScreen = RectOffset(r, dcOrigin.x, dcOrigin.y);
        l.bounds = l.touched ? RectUnion(l.bounds, onScreen) : onScreen;
        l.touched = true;
    }
    return true;
}

} // namespace platform::wm

using namespace platform::wm;

extern "C" {

PLATFORM_API BOOL WINAPI LockWindowUpdate(HWND hWndLock) {
    UserGuard lock(UserLock());
    UpdateLock& l = Lock();
    if (l.window && !Find(l.window)) l = UpdateLock{};
    if (hWndLock) {
        Window* w = FindOrFail(hWndLock);
        if (!w || l.window || IsDesktop(hWndLock)) return FALSE;
        l.window = hWndLock;
        return TRUE;
    }
    if (!l.window) return FALSE;
    Window* w = Find(l.window);
    const UpdateLock ended = l;
    l = UpdateLock{};
    if (w && ended.touched) {
        // What the window's DCs could have drawn on meanwhile is painted again.
        const POINT origin = ClientOriginOnScreen(*w);
        const std::vector<RECT> area{RectOffset(ended.bounds, -origin.x, -origin.y)};
        RedrawLocked(*w, &area, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    }
    return TRUE;
}
}
