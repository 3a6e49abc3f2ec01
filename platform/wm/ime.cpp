// Input-method contexts: one per window (its handle stands for it), holding where the
// composition window belongs; the driver places its input method's spot there.
#include "platform/kernel/error.h"
#include "platform/user/ime.h"
#include "platform/wm/window_internal.h"

using namespace platform::wm;

extern "C" {

// An input context is the window handle itself under another type, so getting one allocates
// nothing and releasing one frees nothing. The composition form lives in the Window, guarded by
// the user lock, and is lost with it. Setting a form stores it first, then passes its point to the
// driver once the lock is released.
PLATFORM_API HIMC WINAPI ImmGetContext(HWND hWnd) {
    UserGuard lock(UserLock());
    Window* w = Find(hWnd);
    if (!w || IsDesktop(hWnd)) return nullptr;
    return reinterpret_cast<HIMC>(hWnd);
}

PLATFORM_API BOOL WINAPI ImmReleaseContext(HWND hWnd, HIMC hIMC) {
    return hIMC && reinterpret_cast<HWND>(hIMC) == hWnd ? TRUE : FALSE;
}

PLATFORM_API BOOL WINAPI ImmSetCompositionWindow(HIMC hIMC, LPCOMPOSITIONFORM lpCompForm) {
    if (!lpCompForm) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const HWND hwnd = reinterpret_cast<HWND>(hIMC);
    {
        UserGuard lock(UserLock());
        Window* w = Find(hwnd);
        if (!w || IsDesktop(hwnd)) return FALSE;
        w->composition = *lpCompForm;
        w->hasComposition = true;
    }
    // Other styles, such as CFS_RECT alone, are stored and can be read back, but the driver is not
    // told.
    if (lpCompForm->dwStyle & (CFS_POINT | CFS_FORCE_POSITION))
        ActiveDriver().SetImeSpot(hwnd, lpCompForm->ptCurrentPos);
    return TRUE;
}

PLATFORM_API BOOL WINAPI ImmGetCompositionWindow(HIMC hIMC, LPCOMPOSITIONFORM lpCompForm) {
    if (!lpCompForm) return FALSE;
    UserGuard lock(UserLock());
    Window* w = Find(reinterpret_cast<HWND>(hIMC));
    // Fails until a form has been set for this window; the caller's structure is then left
    // untouched.
    if (!w || !w->hasComposition) return FALSE;
    *lpCompForm = w->composition;
    return TRUE;
}
}
