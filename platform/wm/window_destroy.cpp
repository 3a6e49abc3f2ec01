// DestroyWindow and the end of windows: owned windows first, WM_DESTROY down the tree
// (parents first), WM_NCDESTROY up it (children first), then the record leaves the table
// and its handle is dead. When a thread ends, its windows go without messages.
#include <algorithm>

#include "platform/controls/commctrl_menu.h"
#include "platform/kernel/error.h"
#include "platform/kernel/thread.h"
#include "platform/user/clipboard_owner.h"
#include "platform/user/message.h"
#include "platform/wm/window_internal.h"

namespace platform::wm {

namespace {

std::vector<HWND> ChildrenOf(HWND hwnd) {
    UserGuard lock(UserLock());
    Window* w = Find(hwnd);
    return w ? w->children : std::vector<HWND>{};
}

// Takes the window (and anything still below it) out of every table; no messages.
void FreeWindow(HWND hwnd, int depth) {
    if (depth > 256) return;
    for (HWND child : ChildrenOf(hwnd))
        FreeWindow(child, depth + 1);
    HDC ownDC = nullptr;
    bool releaseCapture = false;
    {
        UserGuard lock(UserLock());
        std::shared_ptr<Window> w = FindShared(hwnd);
        if (!w) return;
        RemoveWindowTimersLocked(hwnd);
        ForgetPaintLocked(*w);
        if (Window* parent = Find(w->parent)) UnlinkLocked(*parent, hwnd);
        if (Queue* q = w->queue.get()) {
            auto& posted = q->posted;
            posted.erase(std::remove_if(posted.begin(), posted.end(),
                                        [&](const PostedMessage& m) { return m.hwnd == hwnd; }),
                         posted.end());
            auto& input = q->input;
            input.erase(std::remove_if(input.begin(), input.end(),
                                       [&](const InputRecord& r) { return r.target == hwnd; }),
                        input.end());
            if (q->focus == hwnd) q->focus = nullptr;
            if (q->active == hwnd) q->active = nullptr;
            if (q->tracking.hwnd == hwnd) q->tracking = MouseTracking{};
            if (q->click.hwnd == hwnd) q->click = LastClick{};
            ForgetCaretLocked(*q, hwnd);
        }
        State& s = S();
        if (s.capture == hwnd) {
            s.capture = nullptr;
            releaseCapture = true;
        }
        if (s.foreground == hwnd) s.foreground = nullptr;
        if (s.pointerWindow == hwnd) s.pointerWindow = nullptr;
        for (auto& [value, other] : s.windows)
            if (other->owner == hwnd) other->owner = nullptr;
        if (w->ownDC && !(w->cls && w->cls->classDC == w->ownDC)) ownDC = w->ownDC;
        if (w->cls) --w->cls->windows;
        w->subclass.reset();
        w->props.clear();
        s.windows.erase(reinterpret_cast<UINT_PTR>(hwnd));
    }
    ClipboardOwnerGone(hwnd);
    if (ownDC) ReleaseOwnDC(ownDC);
    if (releaseCapture) ActiveDriver().SetCapture(nullptr);
    ActiveDriver().DestroyWindow(hwnd);
}

void SendDestroy(HWND hwnd, int depth) {
    if (depth > 256 || !IsWindow(hwnd)) return;
    bool hadCapture = false;
    {
        UserGuard lock(UserLock());
        Window* w = Find(hwnd);
        if (!w) return;
        w->destroying = true;
        if (S().capture == hwnd) {
            S().capture = nullptr;
            hadCapture = true;
        }
        if (w->queue) ForgetCaretLocked(*w->queue, hwnd);
    }
    if (hadCapture) ActiveDriver().SetCapture(nullptr);
    ClipboardOwnerDestroying(hwnd); // an owner renders what it delayed while it still can
    SendTo(hwnd, WM_DESTROY, 0, 0);
    for (HWND child : ChildrenOf(hwnd))
        SendDestroy(child, depth + 1);
}

void FinalDestroy(HWND hwnd, int depth) {
    if (depth > 256) return;
    for (HWND child : ChildrenOf(hwnd))
        FinalDestroy(child, depth + 1);
    bool owed = false;
    {
        UserGuard lock(UserLock());
        Window* w = Find(hwnd);
        if (!w) return;
        owed = w->createNotified;
        w->createNotified = false;
    }
    if (owed) SendTo(hwnd, WM_NCDESTROY, 0, 0);
    FreeWindow(hwnd, depth);
}

} // namespace

void LeaveFocusAndActivation(HWND hwnd) {
    std::shared_ptr<Queue> q = CurrentQueue();
    bool wasActive;
    HWND parent = nullptr;
    {
        UserGuard lock(UserLock());
        Window* w = Find(hwnd);
        if (!w || w->threadId != q->threadId) return;
        wasActive = q->active == hwnd;
        if (w->IsChild()) parent = w->parent;
    }
    if (wasActive) ActivateOtherWindow(hwnd);
    bool focusInside;
    {
        UserGuard lock(UserLock());
        focusInside = q->focus && (q->focus == hwnd || IsDescendant(hwnd, q->focus));
    }
    if (focusInside) SetFocusInternal(parent);
}

void AbortCreation(HWND hwnd) {
    FinalDestroy(hwnd, 0);
}

void DestroyThreadWindows(DWORD threadId) {
    std::vector<HWND> windows;
    {
        UserGuard lock(UserLock());
        for (auto& [value, w] : S().windows)
            if (w->threadId == threadId && w->queue) windows.push_back(w->hwnd);
    }
    for (HWND hwnd : windows)
        FreeWindow(hwnd, 0);
}

} // namespace platform::wm

using namespace platform::wm;

extern "C" {

PLATFORM_API BOOL WINAPI DestroyWindow(HWND hWnd) {
    const DWORD me = GetCurrentThreadId();
    bool child;
    bool visible;
    {
        UserGuard lock(UserLock());
        Window* w = FindOrFail(hWnd);
        if (!w) return FALSE;
        if (IsDesktop(hWnd) || w->threadId != me) {
            SetLastError(ERROR_ACCESS_DENIED);
            return FALSE;
        }
        if (w->destroying) return TRUE; // already on its way (a second call from WM_DESTROY)
        w->destroying = true;
        child = w->IsChild();
        visible = (w->style & WS_VISIBLE) != 0;
    }
    if (child) NotifyParents(hWnd, WM_DESTROY, reinterpret_cast<LPARAM>(hWnd));
    if (visible)
        SetWindowPosInternal(hWnd, nullptr, 0, 0, 0, 0,
                             SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);

    std::vector<HWND> owned;
    {
        UserGuard lock(UserLock());
        for (auto& [value, w] : S().windows)
            if (w->owner == hWnd && w->threadId == me) owned.push_back(w->hwnd);
    }
    for (HWND o : owned)
        if (IsWindow(o)) DestroyWindow(o);
    LeaveFocusAndActivation(hWnd);

    SendDestroy(hWnd, 0);
    // The menu bar the window has now goes with it (read after WM_DESTROY, which may take it).
    HMENU menu = nullptr;
    {
        UserGuard lock(UserLock());
        Window* w = Find(hWnd);
        if (w && !w->IsChild()) menu = reinterpret_cast<HMENU>(w->id);
    }
    FinalDestroy(hWnd, 0);
    if (menu && IsMenu(menu)) DestroyMenu(menu);
    return TRUE;
}
}
