// Window classes: registration per module instance (or global), lookup and removal.
#include "platform/kernel/error.h"
#include "platform/wm/atom_table.h"
#include "platform/wm/window_internal.h"

namespace platform::wm {

namespace {

// Windows caps the extra bytes of a class and of its windows at 40000.
constexpr int kMaxExtraBytes = 40000;

// A global lookup ignores the instance; a local one needs the same instance and skips global
// classes. One name can therefore exist once as a global class and once per instance as a local
// one.
std::shared_ptr<WindowClass> FindExactLocked(ATOM atom, HINSTANCE instance, bool global) {
    for (auto& c : S().classes) {
        if (c->atom != atom) continue;
        const bool isGlobal = (c->style & CS_GLOBALCLASS) != 0;
        if (global ? isGlobal : (!isGlobal && c->instance == instance)) return c;
    }
    return nullptr;
}

// Both registration calls end here. The answer is the class atom, or 0 with the last error set;
// nothing is added to the class list on failure.
ATOM Register(const WNDCLASSEXW& wc) {
    // Exactly 40000 extra bytes are still accepted, 40001 are not.
    if (!wc.lpfnWndProc || !wc.lpszClassName || wc.cbClsExtra < 0 || wc.cbWndExtra < 0 ||
        wc.cbClsExtra > kMaxExtraBytes || wc.cbWndExtra > kMaxExtraBytes) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const ATOM atom = AtomOf(wc.lpszClassName, true);
    if (!atom) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const bool global = (wc.style & CS_GLOBALCLASS) != 0;
    // Held from the duplicate check until the class is in the list, so two threads cannot both
    // register the same name.
    UserGuard lock(UserLock());
    if (FindExactLocked(atom, wc.hInstance, global)) {
        SetLastError(ERROR_CLASS_ALREADY_EXISTS);
        return 0;
    }
    // Shared, because each window keeps a reference to its class besides the one in the list.
    auto c = std::make_shared<WindowClass>();
    c->atom = atom;
    // The name is read back through the atom, as lpszClassName may itself be an atom instead of a
    // string.
    AtomName(atom, &c->name);
    c->instance = wc.hInstance;
    c->style = wc.style;
    c->proc = wc.lpfnWndProc;
    c->classExtra = wc.cbClsExtra;
    c->windowExtra = wc.cbWndExtra;
    c->icon = wc.hIcon;
    c->iconSmall = wc.hIconSm;
    c->cursor = wc.hCursor;
    c->background = wc.hbrBackground;
    c->menuName = wc.lpszMenuName;
    S().classes.push_back(std::move(c));
    return atom;
}

// Lets the older structure take the same path as the extended one. The zeroed record leaves
// hIconSm null, the one handle WNDCLASSW does not have.
WNDCLASSEXW ToEx(const WNDCLASSW& wc) {
    WNDCLASSEXW ex{};
    ex.cbSize = sizeof ex;
    ex.style = wc.style;
    ex.lpfnWndProc = wc.lpfnWndProc;
    ex.cbClsExtra = wc.cbClsExtra;
    ex.cbWndExtra = wc.cbWndExtra;
    ex.hInstance = wc.hInstance;
    ex.hIcon = wc.hIcon;
    ex.hCursor = wc.hCursor;
    ex.hbrBackground = wc.hbrBackground;
    ex.lpszMenuName = wc.lpszMenuName;
    ex.lpszClassName = wc.lpszClassName;
    return ex;
}

} // namespace

// A local class of the instance hides a global one with the same name. Null means that neither
// exists; the last error is left to the caller. The lock must be held.
std::shared_ptr<WindowClass> FindClassLocked(LPCWSTR name, HINSTANCE instance) {
    const ATOM atom = AtomOf(name, false);
    if (!atom) return nullptr;
    if (auto c = FindExactLocked(atom, instance, false)) return c;
    return FindExactLocked(atom, nullptr, true);
}

} // namespace platform::wm

using namespace platform::wm;

extern "C" {

PLATFORM_API ATOM WINAPI RegisterClassW(const WNDCLASSW* lpWndClass) {
    if (!lpWndClass) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return Register(ToEx(*lpWndClass));
}

PLATFORM_API ATOM WINAPI RegisterClassExW(const WNDCLASSEXW* lpWndClass) {
    // The size must match exactly, which catches a caller that left cbSize unset.
    if (!lpWndClass || lpWndClass->cbSize != sizeof(WNDCLASSEXW)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    return Register(*lpWndClass);
}

PLATFORM_API BOOL WINAPI UnregisterClassW(LPCWSTR lpClassName, HINSTANCE hInstance) {
    // An unknown name gives atom 0. Register never stores a class with atom 0, so the loop then
    // finds nothing and the call ends in ERROR_CLASS_DOES_NOT_EXIST.
    const ATOM atom = AtomOf(lpClassName, false);
    UserGuard lock(UserLock());
    auto& classes = S().classes;
    for (auto it = classes.begin(); it != classes.end(); ++it) {
        const auto& c = *it;
        // The instance must be the registering one for global classes too, although their lookup
        // ignores it.
        if (c->atom != atom || c->instance != hInstance) continue;
        // CreateWindowExW raises this count for each window it makes. While it is above zero the
        // class stays registered.
        if (c->windows > 0) {
            SetLastError(ERROR_CLASS_HAS_WINDOWS);
            return FALSE;
        }
        // Copied out first: `c` refers to the list element, which erase destroys. The DC is then
        // released without the lock.
        const HDC classDC = c->classDC;
        classes.erase(it);
        lock.unlock();
        if (classDC) ReleaseOwnDC(classDC);
        return TRUE;
    }
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
}

// Success is answered with the class atom, not plain TRUE, so callers should test for non-zero.
PLATFORM_API BOOL WINAPI GetClassInfoExW(HINSTANCE hInstance, LPCWSTR lpszClass, LPWNDCLASSEXW lpwcx) {
    if (!lpwcx) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    UserGuard lock(UserLock());
    auto c = FindClassLocked(lpszClass, hInstance);
    if (!c) {
        SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
        return FALSE;
    }
    // The size is written, never read, so GetClassInfoW can pass a zeroed record.
    lpwcx->cbSize = sizeof(WNDCLASSEXW);
    lpwcx->style = c->style;
    lpwcx->lpfnWndProc = c->proc;
    lpwcx->cbClsExtra = c->classExtra;
    lpwcx->cbWndExtra = c->windowExtra;
    // The instance that registered the class. For a global class it may differ from the hInstance
    // asked with.
    lpwcx->hInstance = c->instance;
    lpwcx->hIcon = c->icon;
    lpwcx->hCursor = c->cursor;
    lpwcx->hbrBackground = c->background;
    lpwcx->lpszMenuName = c->menuName;
    // The caller's own pointer handed back, so it lives no longer than what the caller passed in.
    lpwcx->lpszClassName = lpszClass;
    lpwcx->hIconSm = c->iconSmall;
    return c->atom;
}

PLATFORM_API BOOL WINAPI GetClassInfoW(HINSTANCE hInstance, LPCWSTR lpClassName, LPWNDCLASSW lpWndClass) {
    if (!lpWndClass) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Filled through the extended call, then copied without the size and the small icon. The
    // caller's structure stays untouched when the class is not found.
    WNDCLASSEXW ex{};
    const BOOL found = GetClassInfoExW(hInstance, lpClassName, &ex);
    if (!found) return FALSE;
    lpWndClass->style = ex.style;
    lpWndClass->lpfnWndProc = ex.lpfnWndProc;
    lpWndClass->cbClsExtra = ex.cbClsExtra;
    lpWndClass->cbWndExtra = ex.cbWndExtra;
    lpWndClass->hInstance = ex.hInstance;
    lpWndClass->hIcon = ex.hIcon;
    lpWndClass->hCursor = ex.hCursor;
    lpWndClass->hbrBackground = ex.hbrBackground;
    lpWndClass->lpszMenuName = ex.lpszMenuName;
    lpWndClass->lpszClassName = ex.lpszClassName;
    return found;
}
}
