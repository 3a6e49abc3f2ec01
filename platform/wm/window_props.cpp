// Window properties: named handles kept with a window until it is destroyed.
#include "platform/kernel/error.h"
#include "platform/wm/atom_table.h"
#include "platform/wm/window_internal.h"

using namespace platform::wm;

extern "C" {

PLATFORM_API BOOL WINAPI SetPropW(HWND hWnd, LPCWSTR lpString, HANDLE hData) {
    const ATOM atom = AtomOf(lpString, true);
    if (!atom) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    UserGuard lock(UserLock());
    Window* w = FindOrFail(hWnd);
    if (!w) return FALSE;
    for (Property& p : w->props) {
        if (p.atom == atom) {
            p.value = hData;
            return TRUE;
        }
    }
    w->props.push_back(Property{atom, hData});
    return TRUE;
}

PLATFORM_API HANDLE WINAPI GetPropW(HWND hWnd, LPCWSTR lpString) {
    const ATOM atom = AtomOf(lpString, false);
    UserGuard lock(UserLock());
    Window* w = FindOrFail(hWnd);
    if (!w || !atom) return nullptr;
    for (const Property& p : w->props)
        if (p.atom == atom) return p.value;
    return nullptr;
}

PLATFORM_API HANDLE WINAPI RemovePropW(HWND hWnd, LPCWSTR lpString) {
    const ATOM atom = AtomOf(lpString, false);
    UserGuard lock(UserLock());
    Window* w = FindOrFail(hWnd);
    if (!w || !atom) return nullptr;
    for (auto it = w->props.begin(); it != w->props.end(); ++it) {
        if (it->atom == atom) {
            HANDLE value = it->value;
            w->props.erase(it);
            return value;
        }
    }
    return nullptr;
}
}
