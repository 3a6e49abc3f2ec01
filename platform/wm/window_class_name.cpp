// GetClassNameW: the name of a window's class, as it was registered.
#include <algorithm>
#include <cwchar>

#include "platform/kernel/error.h"
#include "platform/wm/window_internal.h"

using namespace platform::wm;

extern "C" {

PLATFORM_API int WINAPI GetClassNameW(HWND hWnd, LPWSTR lpClassName, int nMaxCount) {
    // At least one character of room is guaranteed from here on, so the terminator fits and
    // nMaxCount - 1 cannot wrap.
    if (!lpClassName || nMaxCount <= 0) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    UserGuard lock(UserLock());
    Window* w = FindOrFail(hWnd);
    if (!w || !w->cls) {
        lpClassName[0] = L'\0';
        return 0;
    }
    const std::wstring& name = w->cls->name;
    // nMaxCount counts the terminator: "Button" with room for 4 is cut to "But" and 3 is returned.
    const std::size_t n = std::min<std::size_t>(name.size(), static_cast<std::size_t>(nMaxCount) - 1);
    std::wmemcpy(lpClassName, name.data(), n);
    lpClassName[n] = L'\0';
    return static_cast<int>(n);
}
}
