// Mouse capture: one window in the process holds all mouse input while it has it.
#include "platform/kernel/error.h"
#include "platform/kernel/thread.h"
#include "platform/user/input.h"
#include "platform/user/message.h"
#include "platform/wm/window_internal.h"

namespace platform::wm {

namespace {

// Tells the window that lost the capture; without waiting when it is another thread's.
void TellCaptureChanged(HWND lost, HWND now) {
    // Covers both a null handle, when nobody held the capture, and a holder destroyed in the
    // meantime.
    if (!lost || !IsWindow(lost)) return;
    DWORD thread = 0;
    {
        // The lock is held for the lookup only, so no message goes out from under it. If the
        // window vanishes first, thread stays 0 and the posting branch is taken.
        UserGuard lock(UserLock());
        if (Window* w = Find(lost)) thread = w->threadId;
    }
    if (thread == GetCurrentThreadId())
        SendTo(lost, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(now));
    else
        NotifyTo(lost, WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(now));
}

} // namespace

} // namespace platform::wm

using namespace platform::wm;

extern "C" {

PLATFORM_API HWND WINAPI SetCapture(HWND hWnd) {
    const DWORD me = GetCurrentThreadId();
    HWND previous;
    bool previousOurs;
    {
        UserGuard lock(UserLock());
        Window* w = FindOrFail(hWnd);
        if (!w) return nullptr;
        if (IsDesktop(hWnd) || w->threadId != me) {
            SetLastError(ERROR_ACCESS_DENIED);
            return nullptr;
        }
        previous = S().capture;
        Window* p = Find(previous);
        // Judged before the capture is overwritten: a holder on another thread is still told of
        // its loss, but the caller gets null instead of its handle.
        previousOurs = p && p->threadId == me;
        // Stored before WM_CAPTURECHANGED goes out, so the loser's handler already finds the new
        // state.
        S().capture = hWnd;
    }
    if (previous != hWnd) TellCaptureChanged(previous, hWnd);
    ActiveDriver().SetCapture(hWnd);
    return previousOurs ? previous : nullptr;
}

PLATFORM_API BOOL WINAPI ReleaseCapture() {
    const DWORD me = GetCurrentThreadId();
    HWND previous;
    {
        UserGuard lock(UserLock());
        previous = S().capture;
        Window* p = Find(previous);
        // A thread that does not hold the capture changes nothing here, yet the call still
        // succeeds.
        if (!p || p->threadId != me) return TRUE;
        S().capture = nullptr;
    }
    TellCaptureChanged(previous, nullptr);
    ActiveDriver().SetCapture(nullptr);
    return TRUE;
}

PLATFORM_API HWND WINAPI GetCapture() {
    const DWORD me = GetCurrentThreadId();
    UserGuard lock(UserLock());
    Window* c = Find(S().capture);
    return c && c->threadId == me ? c->hwnd : nullptr;
}
}
