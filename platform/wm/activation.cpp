// Activation: the active window of each thread, the foreground window, WM_ACTIVATE,
// WM_NCACTIVATE and WM_ACTIVATEAPP.
//
// Order when a thread activates a window (observed Windows behaviour):
//   the thread's CBT hooks: HCBT_ACTIVATE (a non-zero answer stops here)
//   old active: WM_NCACTIVATE(FALSE), WM_ACTIVATE(WA_INACTIVE, new)
//   new: brought to the top (WM_WINDOWPOSCHANGING/CHANGED), WM_ACTIVATEAPP(TRUE) to the
//   thread's top-level windows when the thread was not the foreground one,
//   WM_NCACTIVATE(TRUE), WM_ACTIVATE(state, old) -> default: SetFocus -> WM_KILLFOCUS to the
//   old focus, WM_SETFOCUS to the new window.
// The thread that loses the foreground gets, on its own thread: WM_NCACTIVATE(FALSE),
// WM_ACTIVATE(WA_INACTIVE) for its active window, WM_ACTIVATEAPP(FALSE) to its top-level
// windows, and loses its focus.
#include "platform/kernel/error.h"
#include "platform/kernel/thread.h"
#include "platform/user/hook.h"
#include "platform/user/input.h"
#include "platform/user/message.h"
#include "platform/wm/hook_chain.h"
#include "platform/wm/window_internal.h"

namespace platform::wm {

namespace {

WPARAM ActivateParam(WORD state, HWND hwnd) {
    return MAKEWPARAM(state, IsIconic(hwnd) ? 1 : 0);
}

void SendActivateApp(const std::vector<HWND>& windows, BOOL active, DWORD otherThread) {
    for (HWND t : windows)
        if (IsWindow(t)) SendTo(t, WM_ACTIVATEAPP, active, static_cast<LPARAM>(otherThread));
}

// On a thread that has just lost the foreground to `newThread`.
void LoseForeground(DWORD newThread) {
    std::shared_ptr<Queue> q = CurrentQueue();
    HWND previous;
    std::vector<HWND> tops;
    {
        UserGuard lock(UserLock());
        previous = q->active;
        q->active = nullptr;
        tops = ThreadTopLevelWindowsLocked(q->threadId);
    }
    if (previous && IsWindow(previous)) {
        SendTo(previous, WM_NCACTIVATE, FALSE, 0);
        SendTo(previous, WM_ACTIVATE, ActivateParam(WA_INACTIVE, previous), 0);
    }
    SendActivateApp(tops, FALSE, newThread);
    SetFocusInternal(nullptr);
}

} // namespace

std::vector<HWND> ThreadTopLevelWindowsLocked(DWORD threadId) {
    std::vector<HWND> out;
    if (Window* desktop = Desktop())
        for (HWND h : desktop->children)
            if (Window* w = Find(h); w && w->threadId == threadId) out.push_back(h);
    return out;
}

HWND ActivateWindow(HWND hwnd, WORD state) {
    std::shared_ptr<Queue> q = CurrentQueue();
    const DWORD me = q->threadId;
    HWND previous;
    DWORD oldForegroundThread;
    {
        UserGuard lock(UserLock());
        if (hwnd) {
            Window* w = FindOrFail(hwnd);
            if (!w) return nullptr;
            if (w->threadId != me) {
                SetLastError(ERROR_ACCESS_DENIED);
                return nullptr;
            }
            hwnd = RootOf(w)->hwnd;
        }
        previous = q->active;
        if (previous == hwnd) return previous;
        oldForegroundThread = S().foregroundThread;
    }
    if (hwnd) {
        // The thread's CBT hooks hear of it first, and may keep it from happening.
        CBTACTIVATESTRUCT cbt{state == WA_CLICKACTIVE ? TRUE : FALSE, previous};
        if (CallCbtHooks(HCBT_ACTIVATE, reinterpret_cast<WPARAM>(hwnd), reinterpret_cast<LPARAM>(&cbt)) != 0)
            return nullptr;
    }
    if (previous && IsWindow(previous)) {
        SendTo(previous, WM_NCACTIVATE, FALSE, 0);
        SendTo(previous, WM_ACTIVATE, ActivateParam(WA_INACTIVE, previous), reinterpret_cast<LPARAM>(hwnd));
    }
    std::vector<HWND> tops;
    {
        UserGuard lock(UserLock());
        if (hwnd && !Find(hwnd)) hwnd = nullptr;
        q->active = hwnd;
        State& s = S();
        if (hwnd) {
            s.foreground = hwnd;
            s.foregroundThread = me;
        } else if (s.foregroundThread == me) {
            s.foreground = nullptr;
        }
        tops = ThreadTopLevelWindowsLocked(me);
    }
    if (!hwnd) {
        if (oldForegroundThread == me) {
            SendActivateApp(tops, FALSE, 0);
            ActiveDriver().SetForeground(nullptr);
        }
        SetFocusInternal(nullptr);
        return previous;
    }
    if (oldForegroundThread != me) {
        if (oldForegroundThread) RunOnThread(oldForegroundThread, [me] { LoseForeground(me); });
        SendActivateApp(tops, TRUE, oldForegroundThread);
    }
    SetWindowPosInternal(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    SendTo(hwnd, WM_NCACTIVATE, TRUE, 0);
    SendTo(hwnd, WM_ACTIVATE, ActivateParam(state, hwnd), reinterpret_cast<LPARAM>(previous));
    bool giveFocus;
    {
        UserGuard lock(UserLock());
        Window* w = Find(hwnd);
        const HWND f = q->focus;
        giveFocus = w && q->active == hwnd && !(w->style & WS_MINIMIZE) && !(f == hwnd || IsDescendant(hwnd, f));
    }
    // A window procedure that kept WM_ACTIVATE from the default still ends with the focus in it.
    if (giveFocus) SetFocusInternal(hwnd);
    ActiveDriver().SetForeground(hwnd);
    return previous;
}

void ActivateOtherWindow(HWND leaving) {
    std::shared_ptr<Queue> q = CurrentQueue();
    HWND next = nullptr;
    {
        UserGuard lock(UserLock());
        if (q->active != leaving) return;
        auto usable = [&](Window* w) {
            return w && w->hwnd != leaving && w->threadId == q->threadId && (w->style & WS_VISIBLE) &&
                   !(w->style & WS_DISABLED) && !(w->style & WS_MINIMIZE) && !w->destroying &&
                   w->owner != leaving;
        };
        Window* l = Find(leaving);
        if (l && l->owner && usable(Find(l->owner))) next = l->owner;
        if (!next)
            for (HWND h : ThreadTopLevelWindowsLocked(q->threadId))
                if (usable(Find(h))) {
                    next = h;
                    break;
                }
    }
    ActivateWindow(next, WA_ACTIVE);
}

} // namespace platform::wm

using namespace platform::wm;

extern "C" {

PLATFORM_API HWND WINAPI SetActiveWindow(HWND hWnd) {
    return ActivateWindow(hWnd, WA_ACTIVE);
}

PLATFORM_API HWND WINAPI GetActiveWindow() {
    std::shared_ptr<Queue> q = CurrentQueue();
    UserGuard lock(UserLock());
    return Find(q->active) ? q->active : nullptr;
}

PLATFORM_API BOOL WINAPI SetForegroundWindow(HWND hWnd) {
    DWORD thread;
    HWND root;
    {
        UserGuard lock(UserLock());
        Window* w = FindOrFail(hWnd);
        if (!w || IsDesktop(hWnd)) return FALSE;
        thread = w->threadId;
        root = RootOf(w)->hwnd;
    }
    if (thread == GetCurrentThreadId()) {
        ActivateWindow(root, WA_ACTIVE);
        return TRUE;
    }
    return RunOnThread(thread, [root] { ActivateWindow(root, WA_ACTIVE); }) ? TRUE : FALSE;
}

PLATFORM_API HWND WINAPI GetForegroundWindow() {
    UserGuard lock(UserLock());
    return Find(S().foreground) ? S().foreground : nullptr;
}
}
