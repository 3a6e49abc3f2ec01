// Switching a window's redrawing off and on (WM_SETREDRAW).
#include "platform/wm/redraw_switch.h"

#include "platform/user/message.h"
#include "platform/wm/window_internal.h"

namespace platform::wm {

namespace {

// Lock held: wakes the owners of the windows in w's tree that still need painting.
void ResumePaintingLocked(Window& w, int depth) {
    if (depth > 256) return;
    if (w.NeedsPaint() && w.queue) {
        w.queue->paintPending = true;
        WakeLocked(*w.queue, QS_PAINT);
    }
    for (HWND h : w.children)
        if (Window* c = Find(h)) ResumePaintingLocked(*c, depth + 1);
}

} // namespace

void SetRedraw(HWND hwnd, bool on) {
    NativeWindowState state;
    {
        UserGuard lock(UserLock());
        Window* w = Find(hwnd);
        if (!w || IsDesktop(hwnd)) return;
        if (!on) {
            if (!(w->style & WS_VISIBLE)) return;
            w->style &= ~static_cast<DWORD>(WS_VISIBLE);
            w->redrawOff = true; // the display still shows it
            return;
        }
        const bool shownAlready = w->redrawOff;
        w->redrawOff = false;
        if (w->style & WS_VISIBLE) return;
        w->style |= WS_VISIBLE;
        if (IsVisibleLocked(*w)) ResumePaintingLocked(*w, 0);
        if (shownAlready) return;
        state = NativeStateLocked(*w);
    }
    // A hidden window that redrawing turned visible appears on the display too.
    ActiveDriver().WindowPosChanged(hwnd, state, HWND_TOP,
                                    SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

} // namespace platform::wm
