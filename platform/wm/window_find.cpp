// EnumWindows, FindWindowW and FindWindowExW: the top-level windows and the message-only
// windows by class and title.
#include "platform/kernel/codepage.h"
#include "platform/kernel/error.h"
#include "platform/user/window_find.h"
#include "platform/wm/atom_table.h"
#include "platform/wm/window_internal.h"

namespace platform::wm {

namespace {

// Lock held: whether a window's class (0: any) and text (null: any) are the ones asked for.
bool Matches(const Window& w, ATOM cls, LPCWSTR title) {
    if (cls && (!w.cls || w.cls->atom != cls)) return false;
    return !title || lstrcmpiW(w.text.c_str(), title) == 0;
}

} // namespace

} // namespace platform::wm

using namespace platform::wm;

extern "C" {

PLATFORM_API BOOL WINAPI EnumWindows(WNDENUMPROC lpEnumFunc, LPARAM lParam) {
    if (!lpEnumFunc) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::vector<HWND> all;
    {
        UserGuard lock(UserLock());
        if (Window* desktop = Desktop()) all = desktop->children;
    }
    for (HWND hwnd : all) {
        if (!IsWindow(hwnd)) continue;
        if (!lpEnumFunc(hwnd, lParam)) break;
    }
    return TRUE;
}

PLATFORM_API HWND WINAPI FindWindowExW(HWND hWndParent, HWND hWndChildAfter, LPCWSTR lpszClass,
                                       LPCWSTR lpszWindow) {
    // Class names live in the atom table, which compares them without case.
    const ATOM cls = lpszClass ? AtomOf(lpszClass, false) : 0;
    if (lpszClass && !cls) return nullptr; // no class of that name: no window of it
    UserGuard lock(UserLock());
    Window* parent = hWndParent == HWND_MESSAGE ? MessageRoot() : hWndParent ? FindOrFail(hWndParent) : Desktop();
    if (!parent) return nullptr;
    const std::vector<HWND>& children = parent->children;
    std::size_t from = 0;
    if (hWndChildAfter) {
        while (from < children.size() && children[from] != hWndChildAfter)
            ++from;
        if (from == children.size()) {
            SetLastError(ERROR_INVALID_WINDOW_HANDLE); // not one of those children
            return nullptr;
        }
        ++from;
    }
    for (std::size_t i = from; i < children.size(); ++i) {
        const Window* w = Find(children[i]);
        if (w && Matches(*w, cls, lpszWindow)) return w->hwnd;
    }
    return nullptr;
}

PLATFORM_API HWND WINAPI FindWindowW(LPCWSTR lpClassName, LPCWSTR lpWindowName) {
    return FindWindowExW(nullptr, nullptr, lpClassName, lpWindowName);
}
}
