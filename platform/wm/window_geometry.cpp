// Window geometry: frames, coordinates on the screen, mapping points between windows and
// finding the window under a point.
#include "platform/kernel/error.h"
#include "platform/wm/metrics.h"
#include "platform/wm/window_internal.h"

namespace platform::wm {

POINT ClientOriginOnScreen(const Window& w) {
    POINT origin{0, 0};
    const Window* cur = &w;
    while (cur && !IsDesktop(cur->hwnd)) {
        origin.x += cur->client.left;
        origin.y += cur->client.top;
        cur = ParentOf(*cur);
    }
    return origin;
}

RECT WindowRectOnScreen(const Window& w) {
    if (IsDesktop(w.hwnd)) return w.window;
    POINT origin{0, 0};
    if (const Window* parent = ParentOf(w)) origin = ClientOriginOnScreen(*parent);
    return RectOffset(w.window, origin.x, origin.y);
}

namespace {

bool Excluded(HWND hwnd, const std::vector<HWND>& exclude) {
    for (HWND e : exclude)
        if (e == hwnd) return true;
    return false;
}

// The deepest window under `pt` (client coordinates of `parent`) among parent's children;
// `parent` itself when no child holds the point or the child holding it is disabled.
Window* Search(Window* parent, POINT pt, const std::vector<HWND>& exclude, int depth) {
    if (depth > 256) return parent; // a tree that deep is a fault elsewhere; stop looking
    for (HWND child : parent->children) {
        Window* c = Find(child);
        if (!c || !(c->style & WS_VISIBLE) || Excluded(child, exclude)) continue;
        if (!RectContains(c->window, pt)) continue;
        if (c->style & WS_DISABLED) return parent;
        if (RectContains(c->client, pt)) {
            const POINT inner{pt.x - c->client.left, pt.y - c->client.top};
            return Search(c, inner, exclude, depth + 1);
        }
        return c;
    }
    return parent;
}

} // namespace

Window* WindowFromPointLocked(POINT screen, const std::vector<HWND>& exclude) {
    Window* desktop = Desktop();
    Window* found = Search(desktop, screen, exclude, 0);
    return found == desktop ? nullptr : found;
}

NativeWindowState NativeStateLocked(const Window& w) {
    NativeWindowState state;
    state.parent = IsTopLevel(w) ? nullptr : w.parent;
    state.owner = w.owner;
    state.window = w.window;
    state.client = w.client;
    state.normal = (w.style & (WS_MINIMIZE | WS_MAXIMIZE)) ? w.normal : w.window;
    state.style = w.style;
    state.exStyle = w.exStyle;
    state.classStyle = w.cls ? w.cls->style : 0;
    state.visible = (w.style & WS_VISIBLE) != 0 || w.redrawOff;
    state.minimized = (w.style & WS_MINIMIZE) != 0;
    state.maximized = (w.style & WS_MAXIMIZE) != 0;
    return state;
}

RECT FrameInsets(HWND hwnd, DWORD style, DWORD exStyle, bool topLevel, bool scrollBars) {
    int border = 0;
    if (exStyle & WS_EX_CLIENTEDGE) border += kEdge;
    if (exStyle & WS_EX_STATICEDGE) border += kBorder;
    if (style & WS_THICKFRAME)
        border += kSizeFrame;
    else if ((style & WS_DLGFRAME) || (exStyle & WS_EX_DLGMODALFRAME))
        border += kFixedFrame;
    else if (style & WS_BORDER)
        border += kBorder;
    RECT insets{border, border, border, border};
    if ((style & WS_CAPTION) == WS_CAPTION) insets.top += (exStyle & WS_EX_TOOLWINDOW) ? kSmallCaption : kCaption;
    if (topLevel) ActiveDriver().AdjustFrame(hwnd, style, exStyle, &insets);
    if (scrollBars) {
        if (style & WS_VSCROLL) {
            if (exStyle & WS_EX_LEFTSCROLLBAR)
                insets.left += kScrollBar;
            else
                insets.right += kScrollBar;
        }
        if (style & WS_HSCROLL) insets.bottom += kScrollBar;
    }
    return insets;
}

} // namespace platform::wm

using namespace platform::wm;

extern "C" {

PLATFORM_API BOOL WINAPI GetWindowRect(HWND hWnd, LPRECT lpRect) {
    if (!lpRect) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    UserGuard lock(UserLock());
    Window* w = FindOrFail(hWnd);
    if (!w) return FALSE;
    *lpRect = WindowRectOnScreen(*w);
    return TRUE;
}

PLATFORM_API BOOL WINAPI GetClientRect(HWND hWnd, LPRECT lpRect) {
    if (!lpRect) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    UserGuard lock(UserLock());
    Window* w = FindOrFail(hWnd);
    if (!w) return FALSE;
    *lpRect = RECT{0, 0, w->client.right - w->client.left, w->client.bottom - w->client.top};
    return TRUE;
}

PLATFORM_API BOOL WINAPI ClientToScreen(HWND hWnd, LPPOINT lpPoint) {
    if (!lpPoint) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    UserGuard lock(UserLock());
    Window* w = FindOrFail(hWnd);
    if (!w) return FALSE;
    const POINT origin = ClientOriginOnScreen(*w);
    lpPoint->x += origin.x;
    lpPoint->y += origin.y;
    return TRUE;
}

PLATFORM_API BOOL WINAPI ScreenToClient(HWND hWnd, LPPOINT lpPoint) {
    if (!lpPoint) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    UserGuard lock(UserLock());
    Window* w = FindOrFail(hWnd);
    if (!w) return FALSE;
    const POINT origin = ClientOriginOnScreen(*w);
    lpPoint->x -= origin.x;
    lpPoint->y -= origin.y;
    return TRUE;
}

PLATFORM_API int WINAPI MapWindowPoints(HWND hWndFrom, HWND hWndTo, LPPOINT lpPoints, UINT cPoints) {
    UserGuard lock(UserLock());
    POINT from{0, 0};
    POINT to{0, 0};
    if (hWndFrom) {
        Window* w = FindOrFail(hWndFrom);
        if (!w) return 0;
        from = ClientOriginOnScreen(*w);
    }
    if (hWndTo) {
        Window* w = FindOrFail(hWndTo);
        if (!w) return 0;
        to = ClientOriginOnScreen(*w);
    }
    const LONG dx = from.x - to.x;
    const LONG dy = from.y - to.y;
    if (lpPoints) {
        for (UINT i = 0; i < cPoints; ++i) {
            lpPoints[i].x += dx;
            lpPoints[i].y += dy;
        }
    }
    SetLastError(ERROR_SUCCESS); // an answer of 0 is then told apart from a failure
    return MAKELONG(static_cast<WORD>(dx), static_cast<WORD>(dy));
}

PLATFORM_API HWND WINAPI WindowFromPoint(POINT Point) {
    UserGuard lock(UserLock());
    Window* w = WindowFromPointLocked(Point, {});
    return w ? w->hwnd : nullptr;
}

PLATFORM_API BOOL WINAPI AdjustWindowRectEx(LPRECT lpRect, DWORD dwStyle, BOOL bMenu, DWORD dwExStyle) {
    if (!lpRect) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const RECT insets = FrameInsets(nullptr, dwStyle, dwExStyle, !(dwStyle & WS_CHILD), false);
    lpRect->left -= insets.left;
    lpRect->top -= insets.top + (bMenu ? kMenuBar : 0);
    lpRect->right += insets.right;
    lpRect->bottom += insets.bottom;
    return TRUE;
}
}
