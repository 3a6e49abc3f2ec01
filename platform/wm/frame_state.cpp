// The caption's active state and redrawing the frame at once.
#include "platform/wm/frame_state.h"

#include "platform/user/paint.h"
#include "platform/wm/dc_hooks.h"
#include "platform/wm/window_internal.h"

namespace platform::wm {

// Records the caption's active state under the user lock, then repaints the frame at once through
// the paintNonClient hook. The lock is released before drawing starts, and a window that is gone
// by then is simply skipped.
void SetFrameActive(HWND hwnd, bool active) {
    {
        UserGuard lock(UserLock());
        Window* w = Find(hwnd);
        if (!w) return;
        w->frameActive = active;
    }
    RedrawCaption(hwnd);
}

bool FrameActive(HWND hwnd) {
    UserGuard lock(UserLock());
    const Window* w = Find(hwnd);
    return w && w->frameActive;
}

std::wstring CaptionText(HWND hwnd) {
    UserGuard lock(UserLock());
    const Window* w = Find(hwnd);
    return w ? w->text : std::wstring();
}

void RedrawCaption(HWND hwnd) {
    {
        UserGuard lock(UserLock());
        const Window* w = Find(hwnd);
        // WS_CAPTION is two bits, WS_BORDER and WS_DLGFRAME, so both must be set: a window with
        // just a border is not redrawn.
        if (!w || (w->style & WS_CAPTION) != WS_CAPTION || !IsVisibleLocked(*w)) return;
    }
    const GdiHooks& hooks = CurrentGdiHooks();
    if (!hooks.paintNonClient) return;
    HDC hdc = MakeWindowDC(hwnd, DCX_WINDOW | DCX_CACHE, nullptr, nullptr, false);
    if (!hdc) return;
    hooks.paintNonClient(hwnd, hdc);
    ReleaseWindowDC(hwnd, hdc);
}

} // namespace platform::wm
