// The window tree: parents, owners, siblings in Z order, enumeration and control ids.
#include <unistd.h>

#include <algorithm>

#include "platform/kernel/error.h"
#include "platform/user/message.h"
#include "platform/wm/window_internal.h"

namespace platform::wm {

namespace {

bool IsTopmost(const Window* w) {
    return w && (w->exStyle & WS_EX_TOPMOST);
}

// Index of the first child below every WS_EX_TOPMOST child (top-level windows only).
std::size_t FirstNonTopmost(const Window& parent) {
    std::size_t i = 0;
    if (!IsDesktop(parent.hwnd)) return 0;
    while (i < parent.children.size() && IsTopmost(Find(parent.children[i])))
        ++i;
    return i;
}

void Collect(HWND parent, std::vector<HWND>& out, int depth) {
    Window* w = Find(parent);
    if (!w || depth > 256) return;
    for (HWND child : w->children) {
        out.push_back(child);
        Collect(child, out, depth + 1);
    }
}

} // namespace

void UnlinkLocked(Window& parent, HWND hwnd) {
    auto& c = parent.children;
    for (auto it = c.begin(); it != c.end(); ++it) {
        if (*it == hwnd) {
            c.erase(it);
            return;
        }
    }
}

void LinkLocked(Window& parent, Window& w, HWND insertAfter) {
    UnlinkLocked(parent, w.hwnd);
    auto& c = parent.children;
    const bool topLevel = IsDesktop(parent.hwnd);
    if (insertAfter == HWND_TOPMOST) {
        if (topLevel) w.exStyle |= WS_EX_TOPMOST;
        insertAfter = HWND_TOP;
    } else if (insertAfter == HWND_NOTOPMOST) {
        w.exStyle &= ~static_cast<DWORD>(WS_EX_TOPMOST);
        insertAfter = HWND_TOP;
    }
    if (insertAfter == HWND_TOP) {
        const std::size_t at = (topLevel && !IsTopmost(&w)) ? FirstNonTopmost(parent) : 0;
        c.insert(c.begin() + static_cast<std::ptrdiff_t>(at), w.hwnd);
        return;
    }
    if (insertAfter == HWND_BOTTOM) {
        c.push_back(w.hwnd);
        return;
    }
    for (auto it = c.begin(); it != c.end(); ++it) {
        if (*it == insertAfter) {
            c.insert(it + 1, w.hwnd);
            return;
        }
    }
    c.insert(c.begin(), w.hwnd); // an unknown sibling: the top
}

namespace {

// Whether `w` is owned by `owner`, directly or through owners of owners.
bool OwnedBy(const Window& w, HWND owner) {
    HWND at = w.owner;
    for (int depth = 0; at && depth < 256; ++depth) {
        if (at == owner) return true;
        const Window* next = Find(at);
        at = next ? next->owner : nullptr;
    }
    return false;
}

} // namespace

std::vector<HWND> KeepOwnedAboveLocked(Window& desktop, const Window& w) {
    auto& c = desktop.children;
    const auto self = std::find(c.begin(), c.end(), w.hwnd);
    if (self == c.end()) return {};
    // Only the windows the move left below their owner are moved, in their own order; those
    // still above keep their places (a topmost tip stays in the topmost band).
    std::vector<HWND> below;
    for (auto it = self + 1; it != c.end(); ++it) {
        const Window* o = Find(*it);
        if (!o || !OwnedBy(*o, w.hwnd)) continue;
        if (IsTopmost(&w) && !IsTopmost(o)) continue; // it would break into the topmost band
        below.push_back(*it);
    }
    if (below.empty()) return {};
    for (HWND h : below)
        UnlinkLocked(desktop, h);
    const auto at = std::find(c.begin(), c.end(), w.hwnd);
    c.insert(at, below.begin(), below.end());
    return below;
}

void NotifyParents(HWND child, UINT event, LPARAM lParam) {
    HWND cur = child;
    for (int depth = 0; depth < 256; ++depth) {
        HWND parent;
        WPARAM wParam;
        {
            UserGuard lock(UserLock());
            Window* w = Find(cur);
            if (!w || !w->IsChild() || (w->exStyle & WS_EX_NOPARENTNOTIFY)) return;
            Window* p = ParentOf(*w);
            if (!p || IsDesktop(p->hwnd) || IsMessageRoot(p->hwnd)) return;
            parent = p->hwnd;
            wParam = MAKEWPARAM(event, static_cast<WORD>(w->id));
        }
        SendTo(parent, WM_PARENTNOTIFY, wParam, lParam);
        cur = parent;
    }
}

} // namespace platform::wm

using namespace platform::wm;

extern "C" {

PLATFORM_API BOOL WINAPI IsWindow(HWND hWnd) {
    UserGuard lock(UserLock());
    return Find(hWnd) != nullptr;
}

PLATFORM_API HWND WINAPI GetDesktopWindow() {
    UserGuard lock(UserLock());
    return S().desktop;
}

PLATFORM_API HWND WINAPI GetParent(HWND hWnd) {
    UserGuard lock(UserLock());
    Window* w = FindOrFail(hWnd);
    if (!w || IsDesktop(hWnd)) return nullptr;
    if (w->IsChild()) return IsDesktop(w->parent) ? nullptr : w->parent;
    if (w->style & WS_POPUP) return w->owner;
    return nullptr;
}

PLATFORM_API HWND WINAPI GetAncestor(HWND hwnd, UINT gaFlags) {
    UserGuard lock(UserLock());
    Window* w = FindOrFail(hwnd);
    if (!w || IsDesktop(hwnd)) return nullptr;
    switch (gaFlags) {
    case GA_PARENT:
        return w->parent;
    case GA_ROOT:
        return RootOf(w)->hwnd;
    case GA_ROOTOWNER: {
        Window* root = RootOf(w);
        for (int depth = 0; depth < 256 && root->owner; ++depth) {
            Window* owner = Find(root->owner);
            if (!owner) break;
            root = RootOf(owner);
        }
        return root->hwnd;
    }
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
}

PLATFORM_API HWND WINAPI GetWindow(HWND hWnd, UINT uCmd) {
    UserGuard lock(UserLock());
    Window* w = FindOrFail(hWnd);
    if (!w) return nullptr;
    if (uCmd == GW_CHILD) return w->children.empty() ? nullptr : w->children.front();
    if (uCmd == GW_OWNER) return w->owner;
    if (uCmd == GW_ENABLEDPOPUP) return nullptr;
    Window* parent = ParentOf(*w);
    if (!parent) return nullptr;
    const auto& siblings = parent->children;
    switch (uCmd) {
    case GW_HWNDFIRST:
        return siblings.empty() ? nullptr : siblings.front();
    case GW_HWNDLAST:
        return siblings.empty() ? nullptr : siblings.back();
    case GW_HWNDNEXT:
    case GW_HWNDPREV:
        for (std::size_t i = 0; i < siblings.size(); ++i) {
            if (siblings[i] != hWnd) continue;
            if (uCmd == GW_HWNDNEXT) return i + 1 < siblings.size() ? siblings[i + 1] : nullptr;
            return i > 0 ? siblings[i - 1] : nullptr;
        }
        return nullptr;
    default:
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
}

PLATFORM_API BOOL WINAPI IsChild(HWND hWndParent, HWND hWnd) {
    UserGuard lock(UserLock());
    Window* w = Find(hWnd);
    for (int depth = 0; w && depth < 256; ++depth) {
        if (!w->IsChild()) return FALSE;
        if (w->parent == hWndParent) return TRUE;
        w = ParentOf(*w);
    }
    return FALSE;
}

PLATFORM_API BOOL WINAPI EnumChildWindows(HWND hWndParent, WNDENUMPROC lpEnumFunc, LPARAM lParam) {
    if (!lpEnumFunc) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::vector<HWND> all;
    {
        UserGuard lock(UserLock());
        if (!hWndParent) {
            if (Window* desktop = Desktop()) all = desktop->children; // as EnumWindows does
        } else {
            if (!FindOrFail(hWndParent)) return FALSE;
            Collect(hWndParent, all, 0);
        }
    }
    for (HWND hwnd : all) {
        if (!IsWindow(hwnd)) continue;
        if (!lpEnumFunc(hwnd, lParam)) break;
    }
    return TRUE;
}

PLATFORM_API HWND WINAPI GetDlgItem(HWND hDlg, int nIDDlgItem) {
    UserGuard lock(UserLock());
    Window* w = FindOrFail(hDlg);
    if (!w) return nullptr;
    for (HWND child : w->children) {
        Window* c = Find(child);
        if (c && c->id == static_cast<LONG_PTR>(nIDDlgItem)) return child;
    }
    SetLastError(ERROR_CONTROL_ID_NOT_FOUND);
    return nullptr;
}

PLATFORM_API int WINAPI GetDlgCtrlID(HWND hWnd) {
    UserGuard lock(UserLock());
    Window* w = FindOrFail(hWnd);
    return w ? static_cast<int>(w->id) : 0;
}

PLATFORM_API DWORD WINAPI GetWindowThreadProcessId(HWND hWnd, LPDWORD lpdwProcessId) {
    UserGuard lock(UserLock());
    Window* w = FindOrFail(hWnd);
    if (!w) return 0;
    if (lpdwProcessId) *lpdwProcessId = static_cast<DWORD>(getpid());
    return w->threadId;
}

PLATFORM_API HMENU WINAPI GetMenu(HWND hWnd) {
    UserGuard lock(UserLock());
    Window* w = FindOrFail(hWnd);
    if (!w || w->IsChild()) return nullptr;
    return reinterpret_cast<HMENU>(w->id);
}

PLATFORM_API HWND WINAPI SetParent(HWND hWndChild, HWND hWndNewParent) {
    HWND previous;
    bool visible;
    {
        UserGuard lock(UserLock());
        Window* w = FindOrFail(hWndChild);
        if (!w || IsDesktop(hWndChild)) return nullptr;
        Window* np = hWndNewParent ? FindOrFail(hWndNewParent) : Desktop();
        if (!np) return nullptr;
        if (np->hwnd == hWndChild || IsDescendant(hWndChild, np->hwnd)) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
        previous = w->parent;
        visible = (w->style & WS_VISIBLE) != 0;
        if (previous == np->hwnd) return previous;
    }
    // Hidden while it moves, shown again in its new place: the old parent repaints where it
    // was, the new one under it.
    if (visible)
        SetWindowPosInternal(hWndChild, nullptr, 0, 0, 0, 0,
                             SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    NativeWindowState state;
    {
        UserGuard lock(UserLock());
        Window* w = Find(hWndChild);
        Window* np = hWndNewParent ? Find(hWndNewParent) : Desktop();
        if (!w || !np) return nullptr;
        if (Window* old = Find(w->parent)) UnlinkLocked(*old, hWndChild);
        w->parent = np->hwnd;
        if (!IsDesktop(np->hwnd)) w->owner = nullptr;
        LinkLocked(*np, *w, HWND_TOP);
        state = NativeStateLocked(*w);
    }
    ActiveDriver().SetParent(hWndChild, state);
    if (visible)
        SetWindowPosInternal(hWndChild, nullptr, 0, 0, 0, 0,
                             SWP_SHOWWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return previous;
}
}
