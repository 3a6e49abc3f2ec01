// Placing and showing windows: SetWindowPos (the one path every move, resize, Z-order
// change, show and hide goes through), MoveWindow, ShowWindow and the visibility queries.
#include <algorithm>

#include "platform/kernel/error.h"
#include "platform/kernel/thread.h"
#include "platform/user/message.h"
#include "platform/wm/window_internal.h"

namespace platform::wm {

namespace {

LONG Width(const RECT& r) {
    return r.right - r.left;
}
LONG Height(const RECT& r) {
    return r.bottom - r.top;
}

// Drops what would change nothing, as Windows does before WM_WINDOWPOSCHANGING.
void Normalize(const Window& w, WINDOWPOS& wp) {
    if (wp.cx < 0) wp.cx = 0;
    if (wp.cy < 0) wp.cy = 0;
    if (w.style & WS_VISIBLE)
        wp.flags &= ~static_cast<UINT>(SWP_SHOWWINDOW);
    else
        wp.flags &= ~static_cast<UINT>(SWP_HIDEWINDOW);
    if (!(wp.flags & SWP_NOSIZE) && wp.cx == Width(w.window) && wp.cy == Height(w.window)) wp.flags |= SWP_NOSIZE;
    if (!(wp.flags & SWP_NOMOVE) && wp.x == w.window.left && wp.y == w.window.top) wp.flags |= SWP_NOMOVE;
    if (wp.hwndInsertAfter == w.hwnd) wp.flags |= SWP_NOZORDER;
    if (!IsTopLevel(w) && (wp.hwndInsertAfter == HWND_TOPMOST || wp.hwndInsertAfter == HWND_NOTOPMOST))
        wp.hwndInsertAfter = HWND_TOP;
}

RECT ClampInside(RECT rc, const RECT& outer) {
    rc.left = std::clamp(rc.left, outer.left, outer.right);
    rc.right = std::clamp(rc.right, rc.left, outer.right);
    rc.top = std::clamp(rc.top, outer.top, outer.bottom);
    rc.bottom = std::clamp(rc.bottom, rc.top, outer.bottom);
    return rc;
}

// Lock held: what needs painting after the change, in w and in its parent.
void InvalidateAfterChange(Window& w, const RECT& oldWindow, const RECT& oldClient, bool wasVisible,
                           UINT flags) {
    const bool nowVisible = IsVisibleLocked(w);
    const bool sized = Width(oldWindow) != Width(w.window) || Height(oldWindow) != Height(w.window);
    const bool moved = oldWindow.left != w.window.left || oldWindow.top != w.window.top;
    const bool redraw = !(flags & SWP_NOREDRAW);
    if (nowVisible && (flags & SWP_SHOWWINDOW)) {
        RedrawLocked(w, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
    } else if (nowVisible && redraw && (sized || (flags & SWP_FRAMECHANGED))) {
        const UINT classStyle = w.cls ? w.cls->style : 0;
        const LONG oldW = Width(oldClient), oldH = Height(oldClient);
        const LONG newW = Width(w.client), newH = Height(w.client);
        if (((classStyle & CS_HREDRAW) && oldW != newW) || ((classStyle & CS_VREDRAW) && oldH != newH) ||
            (flags & SWP_FRAMECHANGED)) {
            RedrawLocked(w, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
        } else {
            std::vector<RECT> grown;
            if (newW > oldW) grown.push_back(RECT{oldW, 0, newW, newH});
            if (newH > oldH) grown.push_back(RECT{0, oldH, newW, newH});
            if (!grown.empty()) RedrawLocked(w, &grown, RDW_INVALIDATE | RDW_ERASE);
            if (w.window.right - w.window.left != newW || w.window.bottom - w.window.top != newH)
                RedrawLocked(w, &grown, RDW_INVALIDATE | RDW_FRAME);
        }
    }
    Window* parent = ParentOf(w);
    if (!parent || IsDesktop(parent->hwnd) || !wasVisible || !redraw) return;
    if (flags & SWP_HIDEWINDOW) {
        const std::vector<RECT> area{oldWindow};
        RedrawLocked(*parent, &area, RDW_INVALIDATE | RDW_ERASE);
    } else if (moved || sized) {
        // What the window no longer covers shows its parent again.
        UpdateRegion uncovered;
        uncovered.Add(oldWindow);
        if (nowVisible) uncovered.Subtract(w.window);
        if (!uncovered.Empty()) {
            const std::vector<RECT> area = uncovered.Rects();
            RedrawLocked(*parent, &area, RDW_INVALIDATE | RDW_ERASE | RDW_NOCHILDREN);
        }
    }
}

HWND SiblingAbove(const Window& w) {
    const Window* parent = ParentOf(w);
    if (!parent) return HWND_TOP;
    HWND above = HWND_TOP;
    for (HWND h : parent->children) {
        if (h == w.hwnd) return above;
        above = h;
    }
    return HWND_TOP;
}

} // namespace

BOOL SetWindowPosInternal(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags) {
    WINDOWPOS wp{hwnd, insertAfter, x, y, cx, cy, flags & 0xFFFFu};
    bool child;
    bool topLevel;
    DWORD owner;
    {
        UserGuard lock(UserLock());
        Window* w = FindOrFail(hwnd);
        if (!w) return FALSE;
        if (IsDesktop(hwnd)) {
            SetLastError(ERROR_ACCESS_DENIED);
            return FALSE;
        }
        Normalize(*w, wp);
        child = w->IsChild();
        topLevel = IsTopLevel(*w);
        owner = w->threadId;
    }
    if (!(wp.flags & SWP_NOSENDCHANGING)) {
        SendTo(hwnd, WM_WINDOWPOSCHANGING, 0, reinterpret_cast<LPARAM>(&wp));
        UserGuard lock(UserLock());
        Window* w = FindOrFail(hwnd);
        if (!w) return FALSE;
        Normalize(*w, wp);
    }
    RECT oldWindow, oldClient, newWindow;
    {
        UserGuard lock(UserLock());
        Window* w = FindOrFail(hwnd);
        if (!w) return FALSE;
        oldWindow = w->window;
        oldClient = w->client;
    }
    newWindow = oldWindow;
    if (!(wp.flags & SWP_NOMOVE)) newWindow = RectOffset(oldWindow, wp.x - oldWindow.left, wp.y - oldWindow.top);
    if (!(wp.flags & SWP_NOSIZE)) {
        newWindow.right = newWindow.left + wp.cx;
        newWindow.bottom = newWindow.top + wp.cy;
    }
    const bool sized = Width(newWindow) != Width(oldWindow) || Height(newWindow) != Height(oldWindow);
    RECT newClient;
    if (sized || (wp.flags & SWP_FRAMECHANGED)) {
        NCCALCSIZE_PARAMS params{};
        params.rgrc[0] = newWindow;
        params.rgrc[1] = oldWindow;
        params.rgrc[2] = oldClient;
        params.lppos = &wp;
        SendTo(hwnd, WM_NCCALCSIZE, TRUE, reinterpret_cast<LPARAM>(&params));
        newClient = ClampInside(params.rgrc[0], newWindow);
    } else {
        newClient = RectOffset(oldClient, newWindow.left - oldWindow.left, newWindow.top - oldWindow.top);
    }

    NativeWindowState state;
    HWND above;
    bool nowVisible;
    // Owned windows the move left below their owner and go above it again, topmost first.
    struct Restacked {
        HWND hwnd;
        NativeWindowState state;
        HWND above;
    };
    std::vector<Restacked> restacked;
    {
        UserGuard lock(UserLock());
        Window* w = FindOrFail(hwnd);
        if (!w) return FALSE;
        const bool wasVisible = IsVisibleLocked(*w);
        oldWindow = w->window;
        oldClient = w->client;
        w->window = newWindow;
        w->client = newClient;
        if (!(wp.flags & SWP_NOZORDER)) {
            if (Window* parent = ParentOf(*w)) {
                LinkLocked(*parent, *w, wp.hwndInsertAfter);
                if (IsDesktop(parent->hwnd))
                    for (HWND h : KeepOwnedAboveLocked(*parent, *w))
                        if (const Window* o = Find(h))
                            restacked.push_back({h, NativeStateLocked(*o), HWND_TOP});
            }
        }
        if (wp.flags & SWP_SHOWWINDOW) w->style |= WS_VISIBLE;
        if (wp.flags & SWP_HIDEWINDOW) w->style &= ~static_cast<DWORD>(WS_VISIBLE);
        if (Width(oldClient) == Width(newClient) && Height(oldClient) == Height(newClient))
            wp.flags |= SWP_NOCLIENTSIZE;
        if (oldClient.left == newClient.left && oldClient.top == newClient.top) wp.flags |= SWP_NOCLIENTMOVE;
        wp.x = newWindow.left;
        wp.y = newWindow.top;
        wp.cx = Width(newWindow);
        wp.cy = Height(newWindow);
        InvalidateAfterChange(*w, oldWindow, oldClient, wasVisible, wp.flags);
        nowVisible = IsVisibleLocked(*w);
        state = NativeStateLocked(*w);
        above = SiblingAbove(*w);
        for (Restacked& r : restacked)
            if (const Window* o = Find(r.hwnd)) r.above = SiblingAbove(*o);
    }
    // The driver stacks each window below the one above it, so the highest goes first and
    // the window that moved last: what each is put below is in its place by then.
    for (const Restacked& r : restacked)
        ActiveDriver().WindowPosChanged(r.hwnd, r.state, r.above, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ActiveDriver().WindowPosChanged(hwnd, state, above, wp.flags);

    if (!(wp.flags & (SWP_NOACTIVATE | SWP_HIDEWINDOW)) && nowVisible) {
        if (child)
            SendTo(hwnd, WM_CHILDACTIVATE, 0, 0);
        else if (topLevel && owner == GetCurrentThreadId())
            ActivateWindow(hwnd, WA_ACTIVE);
    }
    SendTo(hwnd, WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&wp));
    // A hidden window gives up the activation and the focus once it is gone from view.
    if (wp.flags & SWP_HIDEWINDOW) LeaveFocusAndActivation(hwnd);
    return TRUE;
}

} // namespace platform::wm

using namespace platform::wm;

extern "C" {

PLATFORM_API BOOL WINAPI SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int X, int Y, int cx, int cy,
                                      UINT uFlags) {
    return SetWindowPosInternal(hWnd, hWndInsertAfter, X, Y, cx, cy, uFlags & ~kSwpStateChanged);
}

PLATFORM_API BOOL WINAPI MoveWindow(HWND hWnd, int X, int Y, int nWidth, int nHeight, BOOL bRepaint) {
    return SetWindowPosInternal(hWnd, nullptr, X, Y, nWidth, nHeight,
                                SWP_NOZORDER | SWP_NOACTIVATE | (bRepaint ? 0u : static_cast<UINT>(SWP_NOREDRAW)));
}

PLATFORM_API BOOL WINAPI BringWindowToTop(HWND hWnd) {
    return SetWindowPosInternal(hWnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

PLATFORM_API BOOL WINAPI ShowWindow(HWND hWnd, int nCmdShow) {
    const RECT workArea = ActiveDriver().Screen().workArea;
    bool wasVisible;
    bool wasActive;
    UINT swp = 0;
    RECT target{};
    DWORD newState = 0;
    {
        std::shared_ptr<Queue> q = CurrentQueue();
        UserGuard lock(UserLock());
        Window* w = FindOrFail(hWnd);
        if (!w) return FALSE;
        if (IsDesktop(hWnd)) {
            SetLastError(ERROR_ACCESS_DENIED);
            return FALSE;
        }
        wasVisible = (w->style & WS_VISIBLE) != 0;
        wasActive = q->active == hWnd;
        const DWORD oldState = w->style & (WS_MINIMIZE | WS_MAXIMIZE);
        newState = oldState;
        switch (nCmdShow) {
        case SW_HIDE:
            if (!wasVisible) return FALSE;
            swp = SWP_HIDEWINDOW | SWP_NOACTIVATE | SWP_NOZORDER;
            break;
        case SW_SHOWMINNOACTIVE:
        case SW_MINIMIZE:
        case SW_FORCEMINIMIZE:
            swp = SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOZORDER;
            newState = WS_MINIMIZE;
            break;
        case SW_SHOWMINIMIZED:
            swp = SWP_SHOWWINDOW;
            newState = WS_MINIMIZE;
            break;
        case SW_SHOWMAXIMIZED:
            swp = SWP_SHOWWINDOW;
            newState = WS_MAXIMIZE;
            break;
        case SW_SHOWNA:
            swp = SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOZORDER;
            break;
        case SW_SHOW:
            swp = SWP_SHOWWINDOW;
            break;
        case SW_SHOWNOACTIVATE:
            swp = SWP_SHOWWINDOW | SWP_NOACTIVATE | SWP_NOZORDER;
            newState = 0;
            break;
        case SW_SHOWNORMAL:
        case SW_SHOWDEFAULT:
        case SW_RESTORE:
            swp = SWP_SHOWWINDOW;
            newState = 0;
            break;
        default:
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
        if (newState != oldState) {
            if (oldState == 0) w->normal = w->window;
            if (newState == WS_MAXIMIZE) {
                if (w->IsChild()) {
                    const Window* parent = ParentOf(*w);
                    target = parent ? RECT{0, 0, Width(parent->client), Height(parent->client)} : w->window;
                } else {
                    target = workArea;
                }
            } else if (newState == WS_MINIMIZE) {
                target = w->window;
            } else {
                target = w->normal;
            }
            w->style = (w->style & ~static_cast<DWORD>(WS_MINIMIZE | WS_MAXIMIZE)) | newState;
            swp |= SWP_FRAMECHANGED | kSwpStateChanged;
        } else {
            swp |= SWP_NOSIZE | SWP_NOMOVE;
        }
        if (w->IsChild()) swp |= SWP_NOACTIVATE | SWP_NOZORDER;
    }
    const bool show = nCmdShow != SW_HIDE;
    if (show != wasVisible) {
        SendTo(hWnd, WM_SHOWWINDOW, show ? TRUE : FALSE, 0);
        if (!IsWindow(hWnd)) return wasVisible;
    }
    SetWindowPosInternal(hWnd, HWND_TOP, target.left, target.top, Width(target), Height(target), swp);
    if (newState == WS_MINIMIZE && wasActive) ActivateOtherWindow(hWnd);
    return wasVisible ? TRUE : FALSE;
}

PLATFORM_API BOOL WINAPI IsWindowVisible(HWND hWnd) {
    UserGuard lock(UserLock());
    Window* w = Find(hWnd);
    return w && IsVisibleLocked(*w);
}

PLATFORM_API BOOL WINAPI IsIconic(HWND hWnd) {
    UserGuard lock(UserLock());
    Window* w = Find(hWnd);
    return w && (w->style & WS_MINIMIZE);
}

PLATFORM_API BOOL WINAPI IsZoomed(HWND hWnd) {
    UserGuard lock(UserLock());
    Window* w = Find(hWnd);
    return w && (w->style & WS_MAXIMIZE);
}
}
