// Painting bookkeeping: update regions, which window gets WM_PAINT, forced redraws, and
// BeginPaint/EndPaint.
#include <functional>

#include "platform/kernel/error.h"
#include "platform/user/message.h"
#include "platform/user/paint.h"
#include "platform/wm/dc_hooks.h"
#include "platform/wm/message_internal.h"
#include "platform/wm/window_internal.h"

namespace platform::wm {

namespace {

RECT ClientBox(const Window& w) {
    return RECT{0, 0, w.client.right - w.client.left, w.client.bottom - w.client.top};
}

bool HasFrame(const Window& w) {
    return w.window.left != w.client.left || w.window.top != w.client.top || w.window.right != w.client.right ||
           w.window.bottom != w.client.bottom;
}

void Redraw(Window& w, const std::vector<RECT>* rects, UINT flags, int depth) {
    if (depth > 256) return;
    const bool visible = IsVisibleLocked(w);
    const RECT box = ClientBox(w);
    std::vector<RECT> area;
    if (rects) {
        for (const RECT& r : *rects) {
            const RECT cut = RectIntersection(r, box);
            if (!RectIsEmpty(cut)) area.push_back(cut);
        }
    } else if (!RectIsEmpty(box)) {
        area.push_back(box);
    }

    if ((flags & RDW_INVALIDATE) && visible) {
        for (const RECT& r : area)
            w.update.Add(r);
        if (!area.empty() && (flags & RDW_ERASE)) w.eraseNeeded = true;
        if ((flags & RDW_FRAME) && HasFrame(w)) w.frameNeeded = true;
    }
    if ((flags & RDW_INTERNALPAINT) && visible) w.internalPaint = true;
    if ((flags & (RDW_INVALIDATE | RDW_INTERNALPAINT)) && visible && w.NeedsPaint() && w.queue) {
        w.queue->paintPending = true;
        WakeLocked(*w.queue, QS_PAINT);
    }
    if (flags & RDW_VALIDATE) {
        if (rects) {
            for (const RECT& r : area)
                w.update.Subtract(r);
        } else {
            w.update.Clear();
        }
        if (w.update.Empty() || (flags & RDW_NOERASE)) w.eraseNeeded = false;
        if (flags & RDW_NOFRAME) w.frameNeeded = false;
        if (flags & RDW_NOINTERNALPAINT) w.internalPaint = false;
    }

    const bool children =
        (flags & RDW_ALLCHILDREN) || (!(flags & RDW_NOCHILDREN) && !(w.style & WS_CLIPCHILDREN));
    if (!children) return;
    for (HWND h : w.children) {
        Window* c = Find(h);
        if (!c || !(c->style & WS_VISIBLE)) continue;
        std::vector<RECT> inner;
        for (const RECT& r : area) {
            const RECT cut = RectIntersection(r, c->window);
            if (RectIsEmpty(cut)) continue;
            inner.push_back(RectOffset(cut, -c->client.left, -c->client.top));
        }
        if (inner.empty()) continue;
        Redraw(*c, rects ? &inner : nullptr, flags, depth + 1);
    }
}

HWND FindPaint(Window& w, DWORD threadId, HWND filter, bool inFilter, int depth) {
    if (depth > 256 || !(w.style & WS_VISIBLE)) return nullptr;
    inFilter = inFilter || !filter || w.hwnd == filter;
    if (inFilter && w.threadId == threadId && w.NeedsPaint()) return w.hwnd;
    for (HWND h : w.children) {
        Window* c = Find(h);
        if (!c) continue;
        if (HWND found = FindPaint(*c, threadId, filter, inFilter, depth + 1)) return found;
    }
    return nullptr;
}

void CollectVisible(HWND hwnd, bool children, std::vector<HWND>& out, int depth) {
    Window* w = Find(hwnd);
    if (!w || depth > 256 || !IsVisibleLocked(*w)) return;
    out.push_back(hwnd);
    if (!children) return;
    for (HWND c : w->children)
        CollectVisible(c, true, out, depth + 1);
}

// The rectangles of a GDI region, through the GDI floor; false without one.
bool RegionRects(HRGN region, std::vector<RECT>* rects) {
    const GdiHooks& hooks = CurrentGdiHooks();
    return region && hooks.regionRects && hooks.regionRects(region, rects);
}

BOOL RedrawRects(HWND hwnd, const std::vector<RECT>* rects, UINT flags) {
    std::vector<HWND> targets;
    {
        UserGuard lock(UserLock());
        if (!hwnd) {
            if (Window* desktop = Desktop()) targets = desktop->children;
        } else {
            if (!FindOrFail(hwnd)) return FALSE;
            targets.push_back(hwnd);
        }
        for (HWND h : targets)
            if (Window* w = Find(h)) Redraw(*w, hwnd ? rects : nullptr, flags, 0);
    }
    if (flags & (RDW_UPDATENOW | RDW_ERASENOW)) {
        const bool children = (flags & RDW_ALLCHILDREN) || !(flags & RDW_NOCHILDREN);
        for (HWND h : targets)
            UpdateNow(h, !(flags & RDW_UPDATENOW), children);
    }
    return TRUE;
}

} // namespace

void RedrawLocked(Window& w, const std::vector<RECT>* rects, UINT flags) {
    Redraw(w, rects, flags, 0);
}

void ForgetPaintLocked(Window& w) {
    w.update.Clear();
    w.eraseNeeded = false;
    w.frameNeeded = false;
    w.internalPaint = false;
}

HWND FindPaintWindowLocked(Queue& q, HWND filter) {
    if (!q.paintPending) return nullptr;
    Window* desktop = Desktop();
    for (HWND h : desktop->children) {
        Window* w = Find(h);
        if (!w) continue;
        if (HWND found = FindPaint(*w, q.threadId, filter, false, 0)) return found;
    }
    if (!filter) q.paintPending = false; // nothing of this thread needs painting any more
    return nullptr;
}

void UpdateNow(HWND hwnd, bool eraseOnly, bool children) {
    std::vector<HWND> order;
    {
        UserGuard lock(UserLock());
        CollectVisible(hwnd, children, order, 0);
    }
    for (HWND h : order) {
        bool frame = false;
        bool erase = false;
        bool needs = false;
        {
            UserGuard lock(UserLock());
            Window* w = Find(h);
            if (!w || !IsVisibleLocked(*w)) continue;
            frame = w->frameNeeded;
            erase = w->eraseNeeded;
            needs = w->NeedsPaint();
            if (eraseOnly) w->frameNeeded = false;
        }
        if (!eraseOnly) {
            if (needs) SendTo(h, WM_PAINT, 0, 0);
            continue;
        }
        if (frame) SendTo(h, WM_NCPAINT, 1, 0);
        if (!erase) continue;
        std::vector<RECT> area;
        {
            UserGuard lock(UserLock());
            Window* w = Find(h);
            if (!w) continue;
            area = w->update.Rects();
        }
        HDC hdc = MakeWindowDC(h, 0, &area, nullptr, false);
        const LRESULT erased = SendTo(h, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0);
        ReleaseWindowDC(h, hdc);
        if (erased) {
            UserGuard lock(UserLock());
            if (Window* w = Find(h)) w->eraseNeeded = false;
        }
    }
}

} // namespace platform::wm

using namespace platform::wm;

extern "C" {

PLATFORM_API BOOL WINAPI InvalidateRect(HWND hWnd, const RECT* lpRect, BOOL bErase) {
    const UINT flags = RDW_INVALIDATE | (bErase ? RDW_ERASE : 0);
    if (!lpRect) return RedrawRects(hWnd, nullptr, flags);
    const std::vector<RECT> rects{*lpRect};
    return RedrawRects(hWnd, &rects, flags);
}

PLATFORM_API BOOL WINAPI ValidateRect(HWND hWnd, const RECT* lpRect) {
    const UINT flags = RDW_VALIDATE | RDW_NOCHILDREN;
    if (!lpRect) return RedrawRects(hWnd, nullptr, flags);
    const std::vector<RECT> rects{*lpRect};
    return RedrawRects(hWnd, &rects, flags);
}

PLATFORM_API BOOL WINAPI InvalidateRgn(HWND hWnd, HRGN hRgn, BOOL bErase) {
    const UINT flags = RDW_INVALIDATE | (bErase ? RDW_ERASE : 0);
    if (!hRgn) return RedrawRects(hWnd, nullptr, flags);
    std::vector<RECT> rects;
    if (!RegionRects(hRgn, &rects)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return RedrawRects(hWnd, &rects, flags);
}

PLATFORM_API BOOL WINAPI ValidateRgn(HWND hWnd, HRGN hRgn) {
    const UINT flags = RDW_VALIDATE | RDW_NOCHILDREN;
    if (!hRgn) return RedrawRects(hWnd, nullptr, flags);
    std::vector<RECT> rects;
    if (!RegionRects(hRgn, &rects)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return RedrawRects(hWnd, &rects, flags);
}

PLATFORM_API BOOL WINAPI RedrawWindow(HWND hWnd, const RECT* lprcUpdate, HRGN hrgnUpdate, UINT flags) {
    if (hrgnUpdate) {
        std::vector<RECT> rects;
        if (!RegionRects(hrgnUpdate, &rects)) {
            SetLastError(ERROR_INVALID_HANDLE);
            return FALSE;
        }
        return RedrawRects(hWnd, &rects, flags);
    }
    if (lprcUpdate) {
        const std::vector<RECT> rects{*lprcUpdate};
        return RedrawRects(hWnd, &rects, flags);
    }
    return RedrawRects(hWnd, nullptr, flags);
}

PLATFORM_API BOOL WINAPI UpdateWindow(HWND hWnd) {
    {
        UserGuard lock(UserLock());
        if (!FindOrFail(hWnd)) return FALSE;
    }
    UpdateNow(hWnd, false, true);
    return TRUE;
}

PLATFORM_API BOOL WINAPI GetUpdateRect(HWND hWnd, LPRECT lpRect, BOOL bErase) {
    bool erase = false;
    RECT box{0, 0, 0, 0};
    bool any;
    {
        UserGuard lock(UserLock());
        Window* w = FindOrFail(hWnd);
        if (!w) return FALSE;
        box = w->update.Box();
        any = !w->update.Empty();
        erase = bErase && w->eraseNeeded;
    }
    if (erase) UpdateNow(hWnd, true, false);
    if (lpRect) *lpRect = box;
    return any ? TRUE : FALSE;
}

PLATFORM_API HDC WINAPI BeginPaint(HWND hWnd, LPPAINTSTRUCT lpPaint) {
    if (!lpPaint) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    bool frame;
    {
        UserGuard lock(UserLock());
        Window* w = FindOrFail(hWnd);
        if (!w) return nullptr;
        frame = w->frameNeeded;
        w->frameNeeded = false;
    }
    CaretHideForPaint(hWnd);
    if (frame) SendTo(hWnd, WM_NCPAINT, 1, 0);
    std::vector<RECT> area;
    bool erase;
    RECT box;
    {
        UserGuard lock(UserLock());
        Window* w = FindOrFail(hWnd);
        if (!w) {
            CaretShowAfterPaint(hWnd);
            return nullptr;
        }
        area = w->update.Rects();
        box = w->update.Box();
        erase = w->eraseNeeded;
        ForgetPaintLocked(*w);
    }
    HDC hdc = MakeWindowDC(hWnd, 0, &area, nullptr, true);
    *lpPaint = PAINTSTRUCT{};
    lpPaint->hdc = hdc;
    lpPaint->rcPaint = box;
    if (erase && hdc) {
        const LRESULT erased = SendTo(hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(hdc), 0);
        lpPaint->fErase = erased ? FALSE : TRUE;
    }
    return hdc;
}

PLATFORM_API BOOL WINAPI EndPaint(HWND hWnd, const PAINTSTRUCT* lpPaint) {
    if (!lpPaint) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    if (lpPaint->hdc) ReleaseWindowDC(hWnd, lpPaint->hdc);
    CaretShowAfterPaint(hWnd);
    return TRUE;
}
}
